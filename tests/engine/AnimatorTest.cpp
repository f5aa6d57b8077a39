// Animator parameters are recorded; triggers go to a bounded log and to the scene's hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/eng.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/view/Animator.hpp"

namespace {

// Drives an animator through its setters and checks what it recorded. A trigger takes two routes,
// into the log and into the on_trigger hook, and both must show the same names in call order,
// repeats included. Bools, floats and ints are kept by name, and the last value set is the one
// read back, so "walk" ends false after true.
TEST(Animator, RecordsParametersAndTriggers) {
  eng::Engine e(eng::testing::config());
  auto& a = e.create_object("rig")->add<eng::Animator>();
  std::vector<std::string> hooked;
  a.on_trigger = [&](std::string_view t) { hooked.emplace_back(t); };
  a.set_trigger("attack");
  a.set_trigger("TOLEFT");
  a.set_trigger("attack");
  a.set_bool("walk", true);
  a.set_float("attackType", 2.5f);
  a.set_int("stage", 3);
  a.set_bool("walk", false);
  EXPECT_EQ(a.trigger_log(), (std::deque<std::string>{"attack", "TOLEFT", "attack"}));
  EXPECT_EQ(a.trigger_count("attack"), 2u);
  EXPECT_EQ(a.trigger_count("Attack"), 0u) << "names are case-sensitive";
  EXPECT_EQ(hooked, (std::vector<std::string>{"attack", "TOLEFT", "attack"}));
  EXPECT_FALSE(a.get_bool("walk"));
  EXPECT_EQ(a.get_float("attackType"), 2.5f);
  EXPECT_EQ(a.get_int("stage"), 3);
  EXPECT_FALSE(a.get_bool("Mine")) << "never set reads false";
  EXPECT_EQ(a.get_float("never"), 0);
}

TEST(Animator, TriggerLogKeepsOnlyTheNewestEntries) {
  eng::Engine e(eng::testing::config());
  auto& a = e.create_object("rig")->add<eng::Animator>();
  a.set_log_capacity(3);
  for (const char* t : {"a", "b", "c", "d", "e"}) a.set_trigger(t);
  // Five triggers against a capacity of three: "a" and "b" fall off the front as "d" and "e"
  // arrive.
  EXPECT_EQ(a.trigger_log(), (std::deque<std::string>{"c", "d", "e"}));
}

}  // namespace
