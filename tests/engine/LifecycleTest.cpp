// The frame loop's lifecycle contract, driven only through Engine::step.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/eng.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

constexpr float kDt = 1.0f / 64.0f;

std::vector<std::string>* g_trace = nullptr;

/// Records every lifecycle call as "<object>.<hook>@<frame>".
class Probe : public eng::Component {
 public:
  void on_created() override { note("created"); }
  void on_enabled() override { note("enabled"); }
  void on_start() override { note("start"); }
  void on_frame() override { if (record_frames) note("frame"); }
  void on_disabled() override { note("disabled"); }
  void on_destroyed() override { note("destroyed"); }
  bool record_frames = false;

 private:
  void note(const char* hook) {
    if (g_trace)
      g_trace->push_back(object().name() + "." + hook + "@" + std::to_string(engine().time().frame()));
  }
};

struct Case {
  const char* name;
  std::function<void(eng::Engine&, std::vector<std::string>&)> act;
  std::vector<std::string> expected;
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { g_trace = &trace; }
  void TearDown() override { g_trace = nullptr; }
  std::vector<std::string> trace;
};

TEST_F(Lifecycle, OrderOfHooksAcrossFrames) {
  const Case cases[] = {
      {"created and enabled at build, start on the next frame",
       [](eng::Engine& e, std::vector<std::string>&) {
         e.scenes().define("S", [](eng::SceneBuilder& b) { b.add<Probe>(b.object("a")); });
         e.scenes().load_now("S");
         e.run_frames(2, kDt);
       },
       {"a.created@0", "a.enabled@0", "a.start@1"}},
      {"hidden object wakes only when first shown",
       [](eng::Engine& e, std::vector<std::string>& t) {
         e.scenes().define("S", [](eng::SceneBuilder& b) { b.add<Probe>(b.object("h", {}, false)); });
         e.scenes().load_now("S");
         e.run_frames(2, kDt);
         t.push_back("show");
         for (const auto& o : e.objects()) if (o->name() == "h") o->set_active(true);
         e.run_frames(1, kDt);
       },
       {"show", "h.created@2", "h.enabled@2", "h.start@3"}},
      {"re-show calls on_enabled only",
       [](eng::Engine& e, std::vector<std::string>& t) {
         e.scenes().define("S", [](eng::SceneBuilder& b) { b.add<Probe>(b.object("a")); });
         e.scenes().load_now("S");
         e.run_frames(1, kDt);
         eng::Obj a = e.find_by_name("a");
         a->set_active(false);
         t.push_back("hidden");
         a->set_active(true);
         e.run_frames(1, kDt);
       },
       {"a.created@0", "a.enabled@0", "a.start@1", "a.disabled@1", "hidden", "a.enabled@1"}},
      {"spawned at run time: created now, start next frame, destroyed at the flush",
       [](eng::Engine& e, std::vector<std::string>& t) {
         e.scenes().define("S", [](eng::SceneBuilder&) {});
         e.scenes().load_now("S");
         e.run_frames(1, kDt);
         eng::Obj o = e.create_object("r");
         o->add<Probe>();
         t.push_back("added");
         e.run_frames(1, kDt);
         e.destroy(o);
         t.push_back(o ? "still there" : "gone at once");
         e.run_frames(1, kDt);
       },
       {"r.created@1", "r.enabled@1", "added", "r.start@2", "gone at once", "r.disabled@3", "r.destroyed@3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    {
      eng::Engine e(eng::testing::config());
      c.act(e, trace);
      trace.push_back("end");
    }
    std::vector<std::string> expected = c.expected;
    expected.push_back("end");
    // Teardown lines after "end" are not part of these cases.
    std::vector<std::string> got(trace.begin(), std::find(trace.begin(), trace.end(), "end") + 1);
    EXPECT_EQ(got, expected);
  }
}

}  // namespace
