// The message buttons: the number a row hands them, sent by name on their event to their target
// (and its active children), nothing while disabled, empty-named or locked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubScene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Events.hpp"
#include "engine/ui/TouchArea.hpp"
#include "feedback/buttons/BTN_MSG_INT.hpp"
#include "feedback/buttons/BtnMsg.hpp"
#include "feedback/buttons/BtnMsg_Array.hpp"
#include "feedback/buttons/UIButtonMessageInt.hpp"

namespace rvd {
namespace {

using testing::HubScene;
using testing::kFrame;

// Builds buttons in a running engine, hands them a number by message or direct call, then fires
// them by interface events or by Send(). A RowHandler on the target writes every arrival to this
// shared list, so its order is the order of delivery across all objects. Tests read it through
// got(), which also empties it; after an interface event they step one frame first.
std::vector<std::string> g_got;

/// A handler of the rows' operations: notes "<object> <operation> <number>".
class RowHandler : public eng::Component {
 public:
  void toDetail(int n) { g_got.push_back(object().name() + " toDetail " + std::to_string(n)); }
  // Reads two elements, so a shorter array must not be sent here. It keeps the shared handle and
  // not a copy of the values, which lets a test see later changes to the button's array.
  void toPair(eng::Shared<int> p) {
    kept = p;
    g_got.push_back(object().name() + " toPair " + std::to_string((*p)[0]) + "," + std::to_string((*p)[1]));
  }
  // Ties the names that buttons send to the methods above. The map is static, so it is built once
  // and shared by all handlers; a further operation must be added here to be reachable by name.
  const eng::MessageMap* message_map() const override {
    static const auto m = eng::MessageMap::of<RowHandler>()
                              .on("toDetail", &RowHandler::toDetail)
                              .on("toPair", &RowHandler::toPair)
                              .done();
    return &m;
  }
  eng::Shared<int> kept;
};

class MessageButtons : public HubScene {
 protected:
  void SetUp() override {
    HubScene::SetUp();
    // The list is global and outlives each fixture, so leftovers from the previous test are
    // dropped here.
    g_got.clear();
    handler = engine.create_object("handler");
    handler->add<RowHandler>();
  }

  /// A touchable button with `B` sending "toDetail" to the handler.
  template <class B>
  B& button(const char* name = "button") {
    const eng::Obj o = engine.create_object(name);
    o->add<eng::ui::TouchArea>();
    B& b = o->add<B>();
    b.target = handler;
    b.functionName = "toDetail";
    return b;
  }
  // Hands over the list and leaves an empty one, so each check sees only what arrived since the
  // last.
  std::vector<std::string> got() { return std::exchange(g_got, {}); }

  eng::Obj handler;
};

// Rows hand over the number under two names: SetNum for the first two button types and GetNumb_
// for BtnMsg. All three then send the same operation to the handler.
TEST_F(MessageButtons, EachSendsTheNumberItsRowGaveItOnClick) {
  UIButtonMessageInt& a = button<UIButtonMessageInt>();
  BTN_MSG_INT& b = button<BTN_MSG_INT>();
  BtnMsg& c = button<BtnMsg>();
  eng::send(a.obj(), "SetNum", 4);
  eng::send(b.obj(), "SetNum", 5);
  eng::send(c.obj(), "GetNumb_", 6);
  engine.step(kFrame);
  for (const MessageButton* x : std::vector<MessageButton*>{&a, &b, &c}) engine.ui().click(x->obj());
  engine.step(kFrame);
  EXPECT_EQ(got(),
            (std::vector<std::string>{"handler toDetail 4", "handler toDetail 5", "handler toDetail 6"}));
  // The number at the moment of the tap counts.
  eng::send(c.obj(), "GetNumb_", 9);
  // The button has already sent 6, so receiving 9 shows that the number is read at the tap and not
  // fixed earlier.
  engine.ui().click(c.obj());
  engine.step(kFrame);
  EXPECT_EQ(got(), (std::vector<std::string>{"handler toDetail 9"}));
}

// Delivery goes depth first, each parent before its own children. Seven handlers exist and five
// receive the number.
TEST_F(MessageButtons, WithChildrenTheTargetAndThenItsActiveChildrenReceiveIt) {
  for (const char* name : {"child_1", "hidden", "child_2"}) {
    const eng::Obj child = engine.create_object(name, handler);
    child->add<RowHandler>();
    engine.create_object(std::string(name) + "_leaf", child)->add<RowHandler>();
  }
  // Switches off one child only. Its leaf is not switched off itself, yet it is skipped as well
  // because its parent is inactive.
  engine.find_by_name("hidden")->set_active(false);
  BtnMsg& b = button<BtnMsg>();
  b.includeChildren = true;
  b.GetNumb_(3);
  engine.ui().click(b.obj());
  engine.step(kFrame);
  EXPECT_EQ(got(),
            (std::vector<std::string>{"handler toDetail 3", "child_1 toDetail 3", "child_1_leaf toDetail 3",
                                      "child_2 toDetail 3", "child_2_leaf toDetail 3"}));
}

// The lock must hold on every path: the configured press, a click and a direct Send(). Giving the
// button a new number after the lock does not release it.
TEST_F(MessageButtons, ALockedButtonNeverSendsAgain) {
  BTN_MSG_INT& b = button<BTN_MSG_INT>();
  b.trigger = MessageButton::Trigger::OnPress;
  b.LockThis();
  b.SetNum(8);
  engine.ui().press(b.obj(), true);
  engine.ui().click(b.obj());
  engine.step(kFrame);
  b.Send();
  EXPECT_TRUE(got().empty());
}

// Tries all six events against each of the six triggers, 36 combinations, to show that a trigger
// answers its own event and no other.
TEST_F(MessageButtons, OnlyTheConfiguredEventSends) {
  using T = MessageButton::Trigger;
  struct Case {
    T trigger;
    int sends_on;  ///< index of the event below that sends; -1 none
  };
  const Case cases[] = {{T::OnClick, 0},   {T::OnDoubleClick, 1}, {T::OnPress, 2},
                        {T::OnRelease, 3}, {T::OnMouseOver, 4},   {T::OnMouseOut, 5}};
  UIButtonMessageInt& b = button<UIButtonMessageInt>();
  b.SetNum(1);
  // The numbers here are the ones `sends_on` refers to, so the two must be changed together. The
  // order also leaves the button released and no longer hovered before the next trigger is tried.
  const auto events = [&](int i) {
    switch (i) {
      case 0:
        engine.ui().click(b.obj());
        break;
      case 1:
        engine.ui().double_click(b.obj());
        break;
      case 2:
        engine.ui().press(b.obj(), true);
        break;
      case 3:
        engine.ui().press(b.obj(), false);
        break;
      case 4:
        engine.ui().hover(b.obj(), true);
        break;
      default:
        engine.ui().hover(b.obj(), false);
        break;
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.trigger));
    b.trigger = c.trigger;
    for (int i = 0; i < 6; ++i) {
      events(i);
      engine.step(kFrame);
      // got() empties the list each time, so the count belongs to this one event.
      EXPECT_EQ(got().size(), i == c.sends_on ? 1u : 0u) << "event " << i;
    }
  }
}

TEST_F(MessageButtons, NothingIsSentWhileDisabledOrWithoutAName) {
  BtnMsg& b = button<BtnMsg>();
  b.set_enabled(false);
  engine.ui().click(b.obj());
  engine.step(kFrame);
  EXPECT_TRUE(got().empty());
  // Enabled again first, so that the second silence can only come from the empty name.
  b.set_enabled(true);
  b.functionName.clear();
  engine.ui().click(b.obj());
  engine.step(kFrame);
  EXPECT_TRUE(got().empty());
}

// Under the starting scheme selecting does not count as hovering, but deselecting does count as
// leaving, so one message arrives from the two calls. Under the controller scheme selecting sends
// too.
TEST_F(MessageButtons, ASelectionSendsAsAHoverOnlyWhenDeselectedOrUnderAController) {
  BtnMsg& over = button<BtnMsg>("over");
  over.trigger = MessageButton::Trigger::OnMouseOver;
  BtnMsg& out = button<BtnMsg>("out");
  out.trigger = MessageButton::Trigger::OnMouseOut;
  engine.ui().select(over.obj(), true);
  engine.ui().select(out.obj(), false);
  engine.step(kFrame);
  EXPECT_EQ(got().size(), 1u);  // the deselection
  engine.ui().set_scheme(eng::ui::Scheme::Controller);
  engine.ui().select(over.obj(), true);
  engine.step(kFrame);
  EXPECT_EQ(got().size(), 1u);
}

TEST_F(MessageButtons, ShownAgainUnderThePointerAnOverButtonSendsAtOnce) {
  BtnMsg& b = button<BtnMsg>();
  b.trigger = MessageButton::Trigger::OnMouseOver;
  b.object().set_active(false);
  b.object().set_active(true);  // not started yet: nothing
  engine.step(kFrame);
  engine.ui().hover(b.obj(), true);
  engine.step(kFrame);
  // Exactly one message, from the hover. Had the early hide and show sent something as well, there
  // would be two.
  EXPECT_EQ(got().size(), 1u);
  b.object().set_active(false);
  b.object().set_active(true);
  // No frame is stepped here: becoming active again under the pointer must send within
  // set_active(true).
  EXPECT_EQ(got().size(), 1u);
}

// The button starts with no target and, by the time Send() returns, has its own object stored
// there. The message arrives without a step because Send() delivers directly.
TEST_F(MessageButtons, AnUnsetTargetIsTheButtonItself) {
  const eng::Obj o = engine.create_object("self");
  o->add<RowHandler>();
  BtnMsg& b = o->add<BtnMsg>();
  b.functionName = "toDetail";
  b.GetNumb_(2);
  b.Send();
  EXPECT_EQ(b.target, o);
  EXPECT_EQ(got(), (std::vector<std::string>{"self toDetail 2"}));
}

TEST_F(MessageButtons, APairButtonSendsItsOwnArray) {
  BtnMsg_Array& b = button<BtnMsg_Array>();
  b.functionName = "toPair";
  // Three numbers go in but the button's array holds two: the 5 is dropped.
  b.GetNumb_Array(eng::make_shared_array<int>({3, 4, 5}));
  b.Send();
  EXPECT_EQ(got(), (std::vector<std::string>{"handler toPair 3,4"}));
  b.GetNumb_Array(eng::make_shared_array<int>({7}));  // a short array changes only what it has
  const eng::Shared<int> kept = handler->find<RowHandler>()->kept;
  // The 7 overwrites the first element and the 4 stays. The handler sees this without a second
  // Send(), since it holds the button's own array and not a copy.
  EXPECT_EQ(*kept, (std::vector<int>{7, 4}));
  EXPECT_EQ(kept, b.num);
}

}  // namespace
}  // namespace rvd
