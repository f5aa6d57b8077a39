// The engine's services around the frame: the services it is built from, app events, posted
// callbacks, the debug GUI and log, clocks, text assets and the run helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/eng.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Sntp.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

using eng::testing::kFrame;

// Exercises the engine services that surround the frame loop, mostly by stepping an engine and
// looking at the state it leaves. Probe components stand in for game code: they override a hook
// and record what they were told or what they saw. This pointer lets AppProbe write into the list
// of the running test; the fixture sets it in its constructor and clears it in its destructor.
// Most tests pass a fixed frame length, so frame counts and times can be compared exactly.
std::vector<std::string>* g_events = nullptr;

// Writes its id and the hook's name into the fixture's list. It has no null check, so it can be
// used only while an EngineTest fixture is alive, and its engine must be gone before the fixture
// is.
class AppProbe : public eng::Component {
 public:
  std::string id;
  void on_app_pause(bool paused) override { g_events->push_back(id + (paused ? ".pause" : ".resume")); }
  void on_app_quit() override { g_events->push_back(id + ".quit"); }
  void on_destroyed() override { g_events->push_back(id + ".destroyed"); }
};

// Draws one label and one button per GUI pass and counts the passes in which the button reports a
// click.
class GuiProbe : public eng::Component {
 public:
  int clicks = 0;
  void on_gui(eng::DebugGui& gui) override {
    gui.label({0, 0, 100, 20}, "TestMode");
    if (gui.button({0, 20, 100, 20}, "Save")) ++clicks;
  }
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { g_events = &events; }
  ~EngineTest() override { g_events = nullptr; }
  std::vector<std::string> events;
};

TEST(EngineConfig, AnEngineWithoutAServiceSaysWhichOnesAreMissing) {
  struct Case {
    const char* name;
    std::function<void(eng::Config&)> strip;
    const char* message;
  };
  // Each message is matched up to its opening bracket, which proves that the list of names ends
  // there: removing the clock must name the clock and nothing after it. The last case removes
  // everything and fixes the order of the names.
  const Case cases[] = {
      {"prefs", [](eng::Config& c) { c.prefs.reset(); }, "the Config has no prefs ("},
      {"clock", [](eng::Config& c) { c.clock.reset(); }, "the Config has no clock ("},
      {"http", [](eng::Config& c) { c.http.reset(); }, "the Config has no http ("},
      {"sntp", [](eng::Config& c) { c.sntp.reset(); }, "the Config has no sntp ("},
      {"device", [](eng::Config& c) { c.device.reset(); }, "the Config has no device ("},
      {"an empty Config", [](eng::Config& c) { c = eng::Config(); },
       "the Config has no prefs, clock, http, sntp, device ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Config config = eng::testing::config();
    c.strip(config);
    try {
      eng::Engine e(std::move(config));
      ADD_FAILURE() << "an engine was made without its services";
    } catch (const std::invalid_argument& ex) {
      EXPECT_NE(std::string(ex.what()).find(c.message), std::string::npos) << ex.what();
    }
    // A refused engine leaves none behind on the thread.
    EXPECT_FALSE(eng::has_current());
  }
  eng::Engine complete(eng::testing::config());
  EXPECT_TRUE(eng::has_current());
}

TEST_F(EngineTest, AppEventsReachActiveComponentsAndQuitTearsDown) {
  {
    // The engine lives in an inner block so that its teardown is finished before the events are
    // compared.
    eng::Engine e(eng::testing::config());
    e.create_object("a")->add<AppProbe>().id = "a";
    eng::Obj hidden = e.create_object("h");
    hidden->add<AppProbe>().id = "h";
    hidden->set_active(false);
    e.step(kFrame);
    e.pause_app();
    e.resume_app();
    e.quit();
    EXPECT_TRUE(e.has_quit());
    e.step(kFrame);  // nothing runs after quitting
    EXPECT_EQ(e.time().frame(), 1u);
  }
  // The hidden object gets no pause, resume or quit, but its component is still told of its
  // destruction.
  EXPECT_EQ(events, (std::vector<std::string>{"a.pause", "a.resume", "a.quit", "a.destroyed", "h.destroyed"}));
}

TEST_F(EngineTest, PostedCallbacksRunInTheNextRoutinePhaseInOrder) {
  eng::Engine e(eng::testing::config());
  std::vector<int> order;
  e.post([&] {
    order.push_back(1);
    // Posting from inside a callback must not extend the batch being run, or a callback that
    // reposts itself would keep the frame from ending.
    e.post([&] { order.push_back(3); });  // next frame
  });
  e.post([&] { order.push_back(2); });
  // The exception must not escape step(); it ends up in the log.
  e.post([] { throw std::runtime_error("late reply"); });
  EXPECT_TRUE(order.empty());
  e.step(kFrame);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(e.log().contains("posted callback: late reply"));
  e.step(kFrame);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(EngineTest, DebugGuiButtonsAnswerQueuedClicksOnce) {
  eng::Engine e(eng::testing::config());
  auto& g = e.create_object("gui")->add<GuiProbe>();
  e.step(kFrame);
  e.gui().queue_click("Save");
  e.step(kFrame);
  e.step(kFrame);
  // The first step after queueing uses up the click, so the second finds none.
  EXPECT_EQ(g.clicks, 1);
  // Three frames have drawn two items each, yet two remain: the list holds the latest frame and
  // does not grow.
  ASSERT_EQ(e.gui().draws().size(), 2u);
  EXPECT_EQ(e.gui().draws()[0].text, "TestMode");
}

TEST(DebugLog, KeepsTheNewestLinesUpToItsCapacity) {
  eng::DebugLog log;
  log.set_capacity(3);
  for (int i = 0; i < 5; ++i) log.info("line " + std::to_string(i));
  log.error("bad line 5");
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(log.lines().front().text, "line 3");
  EXPECT_FALSE(log.contains("line 2"));
  EXPECT_EQ(log.count("line"), 3u);
  EXPECT_EQ(log.count(eng::Level::Error), 1u);
  // Counts the lines ever written, including the three that were dropped.
  EXPECT_EQ(log.written(), 6u);
  EXPECT_EQ(eng::DebugLog().capacity(), 10000u);
}

TEST(Clock, FakeClockIsSetAdvancedAndOptionallyFollowsFrames) {
  auto clock = std::make_unique<eng::FakeClock>();
  // Kept to steer the clock later. Moving the unique_ptr hands over ownership without moving the
  // object, so this pointer stays valid while the engine lives.
  eng::FakeClock* fake = clock.get();
  fake->set_utc_offset_minutes(540);
  eng::Config c = eng::testing::config();
  c.clock = std::move(clock);
  eng::Engine e(std::move(c));
  const auto start = e.clock().now_utc();
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(start.time_since_epoch()).count(), 1704067200);
  EXPECT_EQ(e.clock().now_local() - start, std::chrono::minutes(540));
  e.run_frames(4, 0.25f);
  EXPECT_EQ(e.clock().now_utc(), start);  // does not follow frames by default
  fake->advance_with_frames = true;
  e.run_frames(4, 0.25f);
  // Four frames of 0.25 s add up to one second.
  EXPECT_EQ(e.clock().now_utc() - start, std::chrono::seconds(1));
  // The monotonic clock also ignored the first four frames; otherwise it would read 2.
  EXPECT_DOUBLE_EQ(e.clock().monotonic_seconds(), 1.0);
}

TEST(Assets, TextsComeFromTheDirectoryOrFromTestsButNeverFromOutsideIt) {
  // Per process: other checkouts may run this test at the same time.
  const auto dir = std::filesystem::temp_directory_path() / ("rvd_assets_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "tables");
  // Binary mode keeps the newline bytes as written, so the text can be compared exactly. The
  // temporary stream closes at the end of the statement, before the file is read.
  std::ofstream(dir / "tables" / "a.csv", std::ios::binary) << "id\tname\n1\tx";
  eng::Assets assets(dir);
  EXPECT_EQ(assets.text("tables/a.csv"), std::optional<std::string>("id\tname\n1\tx"));
  EXPECT_FALSE(assets.text("tables/missing.csv"));
  // This path leads back to a file that exists, so the refusal is due to leaving the directory and
  // not to a missing file. The absolute path below names the same file.
  EXPECT_FALSE(assets.text("../" + dir.filename().string() + "/tables/a.csv"));
  EXPECT_FALSE(assets.text((dir / "tables" / "a.csv").string()));
  // A text put by a test wins over the file of the same name on disk.
  assets.put_text("tables/a.csv", "put");
  EXPECT_EQ(assets.text("tables/a.csv"), std::optional<std::string>("put"));
  std::filesystem::remove_all(dir);
}

TEST(RunHelpers, RunForAndRunUntilCountRealTime) {
  eng::Engine e(eng::testing::config());
  e.time().set_scale(2.0f);
  // One real second is 64 frames whatever the scale; at scale 2 game time advances by 2 seconds.
  e.run_for(1.0, kFrame);
  EXPECT_EQ(e.time().frame(), 64u);
  EXPECT_DOUBLE_EQ(e.time().now(), 2.0);
  // Six more frames reach frame 70, well within the limit of one second, and the run stops there.
  EXPECT_TRUE(e.run_until([&] { return e.time().frame() == 70; }, 1.0, kFrame));
  // The condition never holds, so the full 0.5 s is used: 32 frames, from 70 to 102.
  EXPECT_FALSE(e.run_until([] { return false; }, 0.5, kFrame));
  EXPECT_EQ(e.time().frame(), 102u);
}

TEST(Time, AScaleChangeAppliesFromTheNextFrame) {
  eng::Engine e(eng::testing::config());
  e.step(kFrame);
  e.time().set_scale(1.5f);
  // The delta of the frame already stepped is left alone, so code reading it between frames sees
  // one consistent value.
  EXPECT_EQ(e.time().delta(), kFrame);
  e.step(kFrame);
  EXPECT_EQ(e.time().delta(), kFrame * 1.5f);
  EXPECT_EQ(e.time().unscaled_delta(), kFrame);
  e.time().set_scale(-3.0f);
  // A negative scale is clamped to 0, so time can stand still but not run backwards.
  EXPECT_EQ(e.time().scale(), 0.0f);
}

/// A component type the engine's systems would track.
class Tracked : public eng::Component {};
class TrackedMore : public Tracked {};

/// Reads the tracked list during its own on_frame, after spawning one more.
class TrackedReader : public eng::Component {
 public:
  // Overwritten each frame, so after a run they hold the counts of the last frame.
  std::size_t seen_before = 0, seen_after = 0;
  void on_frame() override {
    seen_before = engine().live_components<Tracked>().size();
    engine().create_object("late")->add<Tracked>();
    seen_after = engine().live_components<Tracked>().size();
  }
};

TEST(LiveComponents, ListTheLivingEnabledActiveOnesInCreationOrder) {
  eng::Engine e(eng::testing::config());
  eng::Obj a = e.create_object("a");
  auto& t1 = a->add<Tracked>();
  eng::Obj b = e.create_object("b");
  auto& t2 = b->add<TrackedMore>();  // derived types count
  auto& t3 = a->add<Tracked>();
  EXPECT_EQ(e.live_components<Tracked>(), (std::vector<Tracked*>{&t1, &t2, &t3}));
  t1.set_enabled(false);
  b->set_active(false);
  // t1 is disabled and t2 sits on a hidden object, which leaves t3.
  EXPECT_EQ(e.live_components<Tracked>(), (std::vector<Tracked*>{&t3}));
  b->set_active(true);
  e.destroy(a);
  // Destroying "a" takes t1 and t3 with it at once, without a step in between. t2 is listed again
  // because its object was shown.
  EXPECT_EQ(e.live_components<Tracked>(), (std::vector<Tracked*>{&t2}));
  EXPECT_EQ(e.live_components<TrackedMore>(), (std::vector<TrackedMore*>{&t2}));
}

TEST(LiveComponents, StayAsTheyWereDuringAWalk) {
  eng::Engine e(eng::testing::config());
  e.create_object("t")->add<Tracked>();
  auto& reader = e.create_object("r")->add<TrackedReader>();
  e.run_frames(2, kFrame);
  // Inside on_frame the snapshot holds; between phases it catches up.
  EXPECT_EQ(reader.seen_before, 2u);
  // The first frame sees 1 and spawns one; the second sees 2 before and after spawning another.
  // The total is 3 once the walk is over.
  EXPECT_EQ(reader.seen_after, 2u);
  EXPECT_EQ(e.live_components<Tracked>().size(), 3u);
}

// A type of its own, so nothing in the test asks for its list before the hook does.
class FirstAsked : public eng::Component {};
class FirstAsker : public eng::Component {
 public:
  std::size_t seen = 0;
  void on_frame() override { seen = engine().live_components<FirstAsked>().size(); }
};

TEST(LiveComponents, AListFirstAskedForDuringAWalkIsFilledAtOnce) {
  eng::Engine e(eng::testing::config());
  e.create_object("x")->add<FirstAsked>();
  e.create_object("y")->add<FirstAsked>();
  auto& asker = e.create_object("asker")->add<FirstAsker>();
  e.run_frames(2, kFrame);  // the first on_frame is the first request for this type
  // Both objects existed before the list was first requested, so filling it has to look back at
  // components already created.
  EXPECT_EQ(asker.seen, 2u);
}

}  // namespace
