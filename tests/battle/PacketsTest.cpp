// The hit packets as messages carry them and the fixed order in which an attack object is loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleMessages.hpp"
#include "battle/IAttack.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd {
namespace {

/// An attack object that notes each load it is given.
class RecordingAttack : public eng::Component, public IAttack {
 public:
  // Static because the template's builder function creates the component and has no way to pass it
  // a list. The fixture points it at its own list, which must happen before an attack object
  // receives a load.
  static inline std::vector<std::string>* notes = nullptr;
  // Notes only the second value, cut to a whole number, so a hit of {1, 40, 5, 50, 0} becomes
  // "damage 40".
  void SET_DAMAGE(const DamagePacket& p) override { notes->push_back("damage " + std::to_string(int(p[1]))); }
  void SET_PLAYER(bool player) override { notes->push_back(player ? "side player" : "side enemy"); }
  void Condition_Hit(const ConditionPacket& c) override { notes->push_back("condition " + std::to_string(int(c[0]))); }
  // Receives the message form of a hit, an array of floats, and passes it on as a packet. A hit
  // therefore leaves the same note whether it comes by message or by a direct call.
  void take(const eng::Shared<float>& a) { SET_DAMAGE(damage_packet_of(a)); }
  const eng::MessageMap* message_map() const override {
    // Built on the first call and shared by all instances; being static, it outlives the call, so
    // its address can be returned.
    static const auto m = eng::MessageMap::of<RecordingAttack>().on("SET_DAMAGE", &RecordingAttack::take).done();
    return &m;
  }
};

const eng::Template kAttack{"Attack", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
                              const eng::Obj o = b.object("Attack");
                              b.add<RecordingAttack>(o);
                              return o;
                            }};
// Has neither the attack interface nor a message handler, for the cases where nothing can take the
// load.
const eng::Template kPlain{"Plain", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) { return b.object("Plain"); }};

class Packets : public ::testing::Test {
 protected:
  Packets() : engine(eng::testing::config()) {
    RecordingAttack::notes = &notes;
    // A scene with a single object, loaded at once so that the tests spawn into a running scene.
    engine.scenes().define("Fixture", [](eng::SceneBuilder& b) { b.object("root"); });
    engine.scenes().load_now("Fixture");
  }
  eng::Engine engine;
  std::vector<std::string> notes;
};

TEST_F(Packets, MessageArraysRoundTripAndShortArraysReadAsZeros) {
  const DamagePacket hit{2.0f, 99.9f, 100.0f, 50.0f, 0.0f};
  EXPECT_EQ(damage_packet_of(packet_arg(hit)), hit);
  const ConditionPacket cond{38.0f, 25.0f};
  EXPECT_EQ(condition_packet_of(packet_arg(cond)), cond);

  // Two values fill the front of the packet and the other three read as 0.
  EXPECT_EQ(damage_packet_of(eng::make_shared_array<float>({3.0f, 7.0f})), (DamagePacket{3.0f, 7.0f, 0, 0, 0}));
  // A missing array counts as an empty one and gives all zeros.
  EXPECT_EQ(condition_packet_of(nullptr), (ConditionPacket{0, 0}));
  // Values beyond the packet's length are dropped: of 1, 2, 3 only 1 and 2 remain.
  EXPECT_EQ(condition_packet_of(eng::make_shared_array<float>({1, 2, 3})), (ConditionPacket{1, 2}));
}

TEST_F(Packets, AttackObjectsAreLoadedSideFirstThenHitThenCondition) {
  const DamagePacket hit{1, 40, 5, 50, 0};
  const ConditionPacket cond{12, 3};
  struct Case {
    std::optional<bool> side;
    const ConditionPacket* condition;
    std::vector<std::string> expected;
  };
  // An absent side and a null condition each skip their step without changing the order of the
  // rest.
  const Case cases[] = {
      {false, &cond, {"side enemy", "damage 40", "condition 12"}},
      {true, nullptr, {"side player", "damage 40"}},
      {std::nullopt, nullptr, {"damage 40"}},  // the player monster's normal attack keeps the default
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.front());
    // The list belongs to the fixture and would otherwise still hold the notes of the case before.
    notes.clear();
    const eng::Obj made = launch_attack(&kAttack, {1, 2, 0}, {}, c.side, hit, c.condition);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->transform().position().x, 1.0f);
    // Comparing the whole list checks the order and also that no step ran that was not asked for.
    EXPECT_EQ(notes, c.expected);
  }
  EXPECT_TRUE(launch_attack(&kPlain, {}, {}, true, hit));  // no interface: only made
  // Without a template nothing is made, and the result is an empty object.
  EXPECT_FALSE(launch_attack(nullptr, {}, {}, true, hit));
}

TEST_F(Packets, DamageMessageNeedsAReceiver) {
  notes.clear();
  // Goes through the message map to take(), unlike the launches above, which call the interface.
  send_damage(eng::spawn(&kAttack, {}, {}), {1, 25, 0, 100, 0});
  EXPECT_EQ(notes, (std::vector<std::string>{"damage 25"}));
  // Without a handler the hit is not silently lost: the log names both the message and the object.
  send_damage(eng::spawn(&kPlain, {}, {}), {1, 25, 0, 100, 0});
  EXPECT_TRUE(engine.log().contains("message 'SET_DAMAGE' has no receiver on 'Plain'"));
}

TEST(SideTags, DamageOfASideHitsTheOtherSide) {
  EXPECT_EQ(side_tag(true), "PLAYERMM");
  EXPECT_EQ(target_tag(true), "ENEMYMM");
  // A hit from the enemy side looks for the very tag that the player's side carries.
  EXPECT_EQ(target_tag(false), "PLAYERMM");
}

}  // namespace
}  // namespace rvd
