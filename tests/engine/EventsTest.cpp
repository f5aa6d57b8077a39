// UI pointer events: delivery only to touchable, visible objects; hooks then button bindings; a
// queued click's ticket tells whether it reached its object.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/eng.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Events.hpp"
#include "engine/ui/TouchArea.hpp"

namespace {

using eng::Obj;
using eng::testing::kFrame;

// Shared record of what ran, in order: the components and the button bindings below append to it.
// It is global and outlives each test, so the fixture clears it in SetUp and `take()` empties it
// between steps.
std::vector<std::string> g_calls;

// Writes down each hook together with the engine's frame number, so one list comparison checks
// both the order of delivery and the frame. Entries read "b click@2"; those from `on_frame` read
// "frame@2" and carry no name.
class Clicky : public eng::Component {
 public:
  const char* name = "clicky";
  void on_frame() override { g_calls.push_back(std::string("frame@") + std::to_string(engine().time().frame())); }
  void on_click() override { note("click"); }
  void on_double_click() override { note("double"); }
  void on_press(bool down) override { note(down ? "press down" : "press up"); }
  void on_hover(bool over) override { note(over ? "hover over" : "hover out"); }
  void on_select(bool s) override { note(s ? "select" : "deselect"); }

 private:
  void note(const char* what) {
    g_calls.push_back(std::string(name) + " " + what + "@" + std::to_string(engine().time().frame()));
  }
};

class Throws : public eng::Component {
 public:
  // The exception must stay within this component's turn: a test below expects the later
  // components and bindings to run anyway, and the text "locked" to reach the engine's log.
  void on_click() override { throw std::runtime_error("locked"); }
};

/// Hides its object when it starts: in the frame after a click was queued, before the UI phase.
class HideOnStart : public eng::Component {
 public:
  void on_start() override { obj()->set_active(false); }
};

class UiEvents : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  // Gives the object a touch area only. Tests that need bindings add an `eng::ui::Button`
  // themselves.
  Obj button(const char* name = "btn") {
    Obj o = e.create_object(name);
    o->add<eng::ui::TouchArea>();
    return o;
  }
  std::vector<std::string> take() { return std::exchange(g_calls, {}); }
  eng::Engine e{eng::testing::config()};
};

using Calls = std::vector<std::string>;

TEST_F(UiEvents, ClickReachesOnlyVisibleObjectsWithAnEnabledTouchArea) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they get the engine
    // and the object as arguments. It runs after the components are added and before the click is
    // queued.
    void (*setup)(eng::Engine&, Obj btn);
    bool delivered;
  };
  const Case cases[] = {
      {"visible and touchable", [](eng::Engine&, Obj) {}, true},
      {"hidden", [](eng::Engine&, Obj b) { b->set_active(false); }, false},
      {"parent hidden",
       [](eng::Engine& e, Obj b) {
         Obj parent = e.create_object("panel");
         b->set_parent(parent);
         // Only the parent is switched off; the button's own active flag is left alone, so the
         // case shows that visibility depends on the parent too.
         parent->set_active(false);
       },
       false},
      {"touch area disabled", [](eng::Engine&, Obj b) { b->find<eng::ui::TouchArea>()->set_enabled(false); }, false},
      {"destroyed", [](eng::Engine& e, Obj b) { e.destroy(b); }, false},
      {"second touch area enabled",
       [](eng::Engine&, Obj b) {
         // Disabled before the second area is added, while `find` has just one to return. A single
         // enabled area is enough for delivery.
         b->find<eng::ui::TouchArea>()->set_enabled(false);
         b->add<eng::ui::TouchArea>();
       },
       true},
      {"hidden when its frame starts, after the click was queued",
       [](eng::Engine&, Obj b) { b->add<HideOnStart>(); }, false},
  };
  // All cases run in one engine, so each one has to clean up its object and its recorded calls
  // before the next begins.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Obj b = button();
    auto& clicky = b->add<Clicky>();
    int bound = 0;
    // The binding refers to this iteration's `bound`, which is one more reason to destroy the
    // object before the loop moves on.
    b->add<eng::ui::Button>().on_click.push_back([&bound] { ++bound; });
    // Set before `setup` runs, because one case destroys the object and `clicky` with it.
    clicky.name = "b";
    // The counter runs on across the cases, so only its increase is compared: 0 for a delivered
    // click, 1 for a dropped one.
    const int dropped_before = e.ui().dropped();
    c.setup(e, b);
    const eng::ui::Events::Ticket tap = e.ui().click(b);
    // The answer has three states: nullopt while undecided, then true or false once the click was
    // handled.
    EXPECT_EQ(e.ui().reached(tap), std::nullopt) << "not known before its UI phase";
    e.step(kFrame);
    EXPECT_EQ(e.ui().reached(tap), c.delivered);
    // Looks for the start of an entry because the frame number after "@" grows from case to case,
    // and "frame@" entries may stand in the same list.
    const bool got = std::find_if(g_calls.begin(), g_calls.end(), [](const std::string& s) {
                       return s.rfind("b click", 0) == 0;
                     }) != g_calls.end();
    EXPECT_EQ(got, c.delivered);
    EXPECT_EQ(bound, c.delivered ? 1 : 0);
    EXPECT_EQ(e.ui().dropped() - dropped_before, c.delivered ? 0 : 1);
    take();
    // In the "destroyed" case the handle already tests false here.
    if (b) e.destroy(b);
    e.step(kFrame);
    take();
  }
}

TEST_F(UiEvents, ObjectWithoutTouchAreaReceivesNothing) {
  Obj plain = e.create_object("plain");
  plain->add<Clicky>();
  // `click_now` answers in the call itself, while the press below waits for the step. Each is
  // dropped once, which makes the 2 expected after the step.
  EXPECT_FALSE(e.ui().click_now(plain));
  e.ui().press(plain, true);
  e.step(kFrame);
  EXPECT_EQ(e.ui().dropped(), 2);
  // The component still gets its frames, so the list need not be empty; an entry with any other
  // start would be a delivered hook.
  for (const auto& call : take()) EXPECT_EQ(call.rfind("frame@", 0), 0u) << call;
}

TEST_F(UiEvents, HooksRunOnEnabledComponentsThenEnabledButtonBindings) {
  Obj b = button();
  b->add<Clicky>().name = "first";
  b->add<Throws>();
  auto& off = b->add<Clicky>();
  off.name = "off";
  off.set_enabled(false);
  auto& btn = b->add<eng::ui::Button>();
  btn.on_click.push_back([] { g_calls.push_back("binding 1"); });
  btn.on_click.push_back([] { g_calls.push_back("binding 2"); });
  auto& disabled_btn = b->add<eng::ui::Button>();
  disabled_btn.on_click.push_back([] { g_calls.push_back("disabled binding"); });
  disabled_btn.set_enabled(false);
  b->add<Clicky>().name = "last";
  // True even though one of the hooks threw.
  EXPECT_TRUE(e.ui().click_now(b));
  // Hooks run in the order the components were added, and the bindings follow all of them,
  // although the button was added before "last". The frame is 0 because no step has run yet.
  EXPECT_EQ(take(), (Calls{"first click@0", "last click@0", "binding 1", "binding 2"}));
  EXPECT_TRUE(e.log().contains("Throws on_click: locked"));
}

TEST_F(UiEvents, QueuedEventsArriveInTheNextUiPhaseBeforeThatFramesUpdate) {
  Obj b = button();
  b->add<Clicky>().name = "b";
  e.step(kFrame);  // frame 1: started
  take();
  e.ui().click(b);
  e.ui().press(b, true);
  e.ui().press(b, false);
  e.ui().double_click(b);
  e.ui().hover(b, true);
  e.ui().select(b, false);
  EXPECT_EQ(e.ui().pending(), 6u);
  EXPECT_EQ(take(), Calls{}) << "nothing is delivered before the next step";
  e.step(kFrame);
  // The six events keep the order in which they were queued, whatever their kind, and "frame@2"
  // comes last because the UI phase precedes the update.
  EXPECT_EQ(take(), (Calls{"b click@2", "b press down@2", "b press up@2", "b double@2", "b hover over@2",
                           "b deselect@2", "frame@2"}));
  // The highlight follows the last hover delivered, so it goes out only after the step that
  // delivers `hover(b, false)`.
  EXPECT_TRUE(e.ui().highlighted(b));
  e.ui().hover(b, false);
  e.step(kFrame);
  EXPECT_FALSE(e.ui().highlighted(b));
}

class DestroyOnClick : public eng::Component {
 public:
  void on_click() override { engine().destroy(obj()); }
};

TEST_F(UiEvents, EachClickOfAPhaseKeepsItsOwnAnswerUntilTheNextPhaseThatDeliversEvents) {
  Obj closing = button("closing");
  closing->add<DestroyOnClick>();
  Obj hidden = button("hidden");
  hidden->set_active(false);
  const eng::ui::Events::Ticket first = e.ui().click(closing);
  const eng::ui::Events::Ticket second = e.ui().click(hidden);
  EXPECT_NE(first, second);
  e.step(kFrame);
  EXPECT_FALSE(closing) << "its own handler destroyed it";
  // The ticket holds the answer, not the object, so it can still be read after the object is gone.
  EXPECT_EQ(e.ui().reached(first), true);
  EXPECT_EQ(e.ui().reached(second), false);
  e.step(kFrame);  // a phase without events keeps the answers
  EXPECT_EQ(e.ui().reached(first), true);
  // A hover is enough to discard the old answers; the phase need not contain a click.
  e.ui().hover(button("other"), true);
  e.step(kFrame);
  EXPECT_EQ(e.ui().reached(first), std::nullopt);
  EXPECT_EQ(e.ui().reached(second), std::nullopt);
}

class ClickAgain : public eng::Component {
 public:
  void on_click() override {
    g_calls.push_back("click@" + std::to_string(engine().time().frame()));
    // The first click makes `count` 1 and queues another; the second makes it 2 and stops the
    // chain.
    if (++count < 2) engine().ui().click(obj());
  }
  int count = 0;
};

TEST_F(UiEvents, EventQueuedByAHandlerWaitsForTheNextFrame) {
  Obj b = button();
  b->add<ClickAgain>();
  e.ui().click(b);
  // The third frame shows that the chain has ended. Were the new click delivered within the same
  // phase, both entries would read "@1".
  e.run_frames(3, kFrame);
  EXPECT_EQ(take(), (Calls{"click@1", "click@2"}));
}

}  // namespace
