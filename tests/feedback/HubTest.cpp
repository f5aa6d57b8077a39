// The feedback hub: which template each operation copies, what it hands the copy and in what
// order, the slots that replace a popup of the same kind, the input gate across replacements, the
// delayed power-change notice and the hub's sounds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HubScene.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/ui/Label.hpp"
#include "feedback/widgets/Label_Message.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"

namespace rvd {
namespace {

using testing::HubScene;
using testing::kFrame;
using Notes = std::vector<std::string>;

// Calls one EffectManager, reached through the scene's `hub`, and judges it by what it leaves
// behind. After recorders(), each template copy and each message it receives adds a string to
// `notes`, so content and order can be compared as a list. HubSlots and PowerNotice install plain
// label popups instead, because there the question is which copy survives and what text it
// carries. Templates must be in place before the hub is called, and game time moves only when a
// test steps the engine.
eng::Shared<int> ints(std::vector<int> v) { return eng::make_shared_array<int>(std::move(v)); }
eng::Shared<bool> flags(std::vector<bool> v) { return eng::make_shared_array<bool>(std::move(v)); }

// The cases run one after another on the same hub, so popups from earlier rows may still be open;
// only the notes are compared, and those are emptied before each call.
TEST_F(HubScene, EachOperationCopiesItsTemplateAndHandsItsContentInOrder) {
  struct Case {
    const char* what;
    std::function<void(EffectManager&)> call;
    // The first note is "+" with the name of the copied template and, for lists, its index; each
    // later note is one message with its argument. Flags inside arrays print as 1 and 0, while a
    // single flag prints as true or false.
    Notes notes;
  };
  // The rows pin how arguments pick a template and a message. "Line" popups copy entry 0 and
  // "full" popups entry 1. The plus sign is put before the number whatever its sign, so 0 gives
  // "+0" and -5 gives "+-5". For upgrades the third argument picks the last message: 0 sends
  // toweapon, 1 sends toshield, and 2 sends neither. Loot of type 0 copies entry 0, and type 13
  // copies entry 1.
  const Case cases[] = {
      {"system message",
       [](EffectManager& h) { h.SystemMessage("Ticket bought", 1); },
       {"+SystemMessageOb[1]", "SetLabelMessage(Ticket bought)"}},
      {"sign-in notice",
       [](EffectManager& h) { h.SYS_MSG_NEED_LOGIN(); },
       {"+SystemMessageOb[10]", "SetLabelMessage(t923)"}},
      {"not ready",
       [](EffectManager& h) { h.SYS_MSG_NEED_WAIT(); },
       {"+SystemMessageOb[10]", "SetLabelMessage(t912)"}},
      {"inventory full",
       [](EffectManager& h) { h.SYS_MSG_INVEN_FULL(); },
       {"+SystemMessageOb[2]", "SetLabelMessage(t214)"}},
      {"material line",
       [](EffectManager& h) { h.UIPOPUP_GET_MATERIAL_LINE(151, 1500); },
       {"+SMSG_Material[0]", "SetLabelMessage(+1500)", "Set_Material(m151)"}},
      {"material full",
       [](EffectManager& h) { h.UIPOPUP_GET_MATERIAL_FULL(7, 3); },
       {"+SMSG_Material[1]", "SetLabelMessage(+3)", "Set_Material(m7)"}},
      {"three materials",
       [](EffectManager& h) { h.UIPOPUP_GET_MATERIAL_3_LINE(1, 2, 3, 4, 5, 6); },
       {"+SMSG_Material_3[0]", "Set_Materials([1,2,3,4,5,6])"}},
      {"gem line",
       [](EffectManager& h) { h.UIPOPUP_GET_GEM_LINE(20); },
       {"+SMSG_Gem[0]", "SetLabelMessage(+20)"}},
      {"gem full",
       [](EffectManager& h) { h.UIPOPUP_GET_GEM_FULL(-5); },
       {"+SMSG_Gem[1]", "SetLabelMessage(+-5)"}},
      {"gold line",
       [](EffectManager& h) { h.UIPOPUP_GET_GOLD_LINE(1500); },
       {"+SMSG_Gold[0]", "SetLabelMessage(+1500)"}},
      {"gold full",
       [](EffectManager& h) { h.UIPOPUP_GET_GOLD_FULL(0); },
       {"+SMSG_Gold[1]", "SetLabelMessage(+0)"}},
      {"ruby",
       [](EffectManager& h) { h.SystemMessage_Ruby("+3", 1); },
       {"+SystemMessageOb_Ruby[1]", "SetLabelMessage(+3)"}},
      {"offline gold",
       [](EffectManager& h) { h.SystemMessage_GET_OfflineReward(1234.5); },
       {"+OB_GET_Offline_Reward", "Set_Get_Gold(1234.5)"}},
      {"stat reset",
       [](EffectManager& h) { h.SystemMessage_Sp_Reset("reset"); },
       {"+SMSG_Sp", "SetLabelMessage(reset)"}},
      {"one item",
       [](EffectManager& h) { h.MAKE_POPUP_ITEMS(5, 9, 3); },
       {"+SMSG_GET_ITEMS", "Set_Item_One(5,9,3,0)"}},
      {"four items",
       [](EffectManager& h) {
         // Three arrays travel as three separate messages, in the order of the parameters.
         h.UIPOPUP_GET_ITEM_4_FULL(ints({1, 2, 0, 0}), ints({0, 0, 151, 7}), ints({9, 8, 7, 0}));
       },
       {"+SMSG_Get_Items_4", "GetData_Item_Type([1,2,0,0])", "GetData_Item_Index([0,0,151,7])",
        "GetData_Item_Numb([9,8,7,0])"}},
      {"single card, not new",
       [](EffectManager& h) { h.UIPOPUP_GETEQ_1X(2, 14, false); },
       {"+SMSG_GETEQ_1X", "SetEquipment([2,14])"}},
      {"single card, new",
       [](EffectManager& h) { h.UIPOPUP_GETEQ_1X(0, 3, true); },
       {"+SMSG_GETEQ_1X", "SetEquipment([0,3])", "SetNew()"}},
      {"eleven cards",
       [](EffectManager& h) {
         // The flags reach this popup before the indices, although the call passes them last.
         h.UIPOPUP_GETEQ_11X(ints({1, 2}), ints({30, 40}), flags({true, false}));
       },
       {"+SMSG_GETEQ_11X", "Set_eq11x_Type([1,2])", "Set_eq11x_Bool([1,0])", "Get_eq11x_Data([30,40])"}},
      {"fifty-five cards",
       [](EffectManager& h) {
         // Here the indices come before the flags, unlike the eleven-card popup, and a fourth
         // message without an argument follows once all three lists have been handed over.
         h.UIPOPUP_GETEQ_55X(ints({1, 2}), ints({30, 40}), flags({false, true}));
       },
       {"+SMSG_GETEQ_55X", "Set_Eq_Type_55([1,2])", "Set_Eq_Index_55([30,40])", "Set_Eq_Bool_New_55([0,1])",
        "SetUI_Eq_55x()"}},
      {"grade advance",
       [](EffectManager& h) { h.UIPOPUP_GET_MONSTER_ADVANCE(12, 4); },
       {"+SMSG_GETMON_ADVANCE", "SetMonster_Advance([12,4])"}},
      {"sweep rewards",
       [](EffectManager& h) {
         // All four lists travel in a single message as an array of arrays, with the flags turned
         // into 1 and 0 to fit beside the integers.
         h.UIPOPUP_SELECTMAP_GET_REWARDS(ints({99, 1}), ints({151, 3}), ints({10, 1}), flags({true, false}));
       },
       {"+SMSG_SELECTMAP_GET_ITEM", "SetUI_Items([99,1][151,3][10,1][1,0])"}},
      {"granted goods", [](EffectManager& h) { h.SystemMessage_IAP_Buy(3); }, {"+SMSG_IAP[3]"}},
      {"level up", [](EffectManager& h) { h.SystemMessage_LVUP(7); }, {"+SMSG_LVUP", "GetNum_(7)"}},
      {"lobby tutorial", [](EffectManager& h) { h.SystemMessage_Tuto_View(2); }, {"+SMSG_TUTO[2]"}},
      {"offer", [](EffectManager& h) { h.SystemMessage_IAP_ADS_View(); }, {"+SMSG_IAP_ADS"}},
      {"battle tutorial",
       [](EffectManager& h) { h.SystemMessage_Tuto_View_InGame(1); },
       {"+SMSG_TUTO_INGAME[1]"}},
      {"upgrade of a weapon",
       [](EffectManager& h) { h.Make_UIEF_Upgrade(3, true, 0, 5); },
       {"+UIEF_UPGRADE", "toplus(3)", "tosuccess(true)", "toweapon(5)"}},
      {"upgrade of a shield",
       [](EffectManager& h) { h.Make_UIEF_Upgrade(4, false, 1, 8); },
       {"+UIEF_UPGRADE", "toplus(4)", "tosuccess(false)", "toshield(8)"}},
      {"upgrade of a skin",
       [](EffectManager& h) { h.Make_UIEF_Upgrade(1, true, 2, 8); },
       {"+UIEF_UPGRADE", "toplus(1)", "tosuccess(true)"}},
      {"monster loot",
       [](EffectManager& h) { h.INGAME_GETEQ_POPUP(0, 4); },
       {"+SMSG_INGAME_GET_EQ[0]", "SetEquipment([0,4])"}},
      {"charm loot",
       [](EffectManager& h) { h.INGAME_GETEQ_POPUP(13, 2); },
       {"+SMSG_INGAME_GET_EQ[1]", "SetEquipment([13,2])"}},
      {"discovered monster",
       [](EffectManager& h) { h.INGAME_DISCOVER_MON_POPUP(9); },
       {"+SMSG_INGAME_DISCOVER_MON", "SetEquipment([0,9])"}},
      {"failed taming", [](EffectManager& h) { h.INGAME_FAIL_POPUP(); }, {"+SMSG_INGAME_FAIL"}},
  };
  recorders();
  // Cleared after the recorders are installed, so the error count at the end covers the hub's
  // calls alone.
  engine.log().clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notes.clear();
    c.call(*hub);
    // Comparing the whole list makes an extra, missing or reordered message fail, not just a wrong
    // value.
    EXPECT_EQ(notes, c.notes);
  }
  // Checked once for the whole table, outside the trace scope, so a failure here does not name the
  // row that logged the error.
  EXPECT_EQ(engine.log().count(eng::Level::Error), 0u);
}

// Swaps in a label popup that knows neither the card messages nor the item ones. The copy must
// appear all the same, because the template is copied before anything is sent to it.
TEST_F(HubScene, ATemplateWithoutTheReceiverStillShowsAndTheMissingReceiverIsLogged) {
  templates.push_back(FeedbackTemplates::label_popup("Plain", false));
  hub->SMSG_GETEQ_1X = &templates.back();
  // Passing true for the new flag makes the hub send both SetEquipment and SetNew, so two separate
  // log lines are expected.
  hub->UIPOPUP_GETEQ_1X(1, 2, true);
  EXPECT_EQ(living("Plain"), 1);
  EXPECT_TRUE(engine.log().contains("message 'SetEquipment' has no receiver on 'Plain'"));
  EXPECT_TRUE(engine.log().contains("message 'SetNew' has no receiver on 'Plain'"));
  // The item popup reports the gap differently: the hub itself says there is nothing to fill,
  // instead of a by-name message finding no receiver.
  hub->SMSG_GET_ITEMS = &templates.back();
  hub->MAKE_POPUP_ITEMS(1, 2, 3);
  // Both copies live because the card popup and the item popup do not replace one another.
  EXPECT_EQ(living("Plain"), 2);
  EXPECT_TRUE(engine.log().contains("EffectManager: the popup 'Plain' has nothing to fill"));
  // An index outside a list copies nothing and says so.
  hub->SystemMessage("lost", 30);
  // No system message was shown earlier in this test, so an empty slot means the call with index
  // 30 stored nothing.
  EXPECT_FALSE(hub->UI_ON_EXIST_TEXT);
}

// Gives the hub real label popups in place of recorders: two system message styles, one gem toast
// and one gold toast, none of them modal.
class HubSlots : public HubScene {
 protected:
  // The base SetUp must run first, since it supplies both `hub` and `templates`.
  void SetUp() override {
    HubScene::SetUp();
    for (const char* name : {"Message_A", "Message_B", "Gem", "Gold"})
      templates.push_back(label(name, false));
    // Indices 0 to 3 follow the order of the names in the loop above and rely on `templates` being
    // empty before it. The addresses are taken after the last push, so growth of the list during
    // this method cannot affect them.
    hub->SystemMessageOb = {&templates[0], &templates[1]};
    hub->SMSG_Gem = {&templates[2]};
    hub->SMSG_Gold = {&templates[3]};
  }

  static eng::Template label(const char* name, bool modal) {
    return FeedbackTemplates::label_popup(name, modal);
  }

  // A handle to a destroyed object tests false, so a vanished popup gives "(gone)" and a readable
  // failure instead of a dereference. A living object must carry a label, as the lookup is not
  // checked.
  static std::string text_of(const eng::Obj& o) { return o ? o->find<eng::ui::Label>()->text : "(gone)"; }
};

// The two styles come from different templates but share the slot UI_ON_EXIST_TEXT, so replacement
// goes by kind of popup and not by template.
TEST_F(HubSlots, TwoSystemMessagesLeaveOnlyTheSecond) {
  hub->SystemMessage("first", 0);
  // Keeps its own handle to the first popup, because the next call overwrites the slot.
  const eng::Obj first = hub->UI_ON_EXIST_TEXT;
  hub->SystemMessage("second", 1);
  // No frame has passed since the second call, so the old popup must be gone by the time that call
  // returns.
  EXPECT_FALSE(first);
  EXPECT_EQ(text_of(hub->UI_ON_EXIST_TEXT), "second");
  EXPECT_EQ(living("Message_A"), 0);
  EXPECT_EQ(living("Message_B"), 1);
  // A message of the same style replaces it too.
  hub->SystemMessage("third", 1);
  engine.step(kFrame);
  EXPECT_EQ(living("Message_B"), 1);
  EXPECT_EQ(text_of(hub->UI_ON_EXIST_TEXT), "third");
}

// Gem and gold toasts share UI_ON_EXIST, while system messages use UI_ON_EXIST_TEXT. The message
// is shown between the two toasts so that the gold toast has both slots filled when it arrives and
// must empty just its own.
TEST_F(HubSlots, AGoldToastReplacesAGemToastWhileASystemMessageStays) {
  hub->UIPOPUP_GET_GEM_LINE(20);
  const eng::Obj gem = hub->UI_ON_EXIST;
  hub->SystemMessage("between", 0);
  hub->UIPOPUP_GET_GOLD_LINE(1500);
  EXPECT_FALSE(gem);
  EXPECT_EQ(text_of(hub->UI_ON_EXIST), "+1500");
  EXPECT_EQ(text_of(hub->UI_ON_EXIST_TEXT), "between");
  EXPECT_EQ(living("Gem"), 0);
  EXPECT_EQ(living("Gold"), 1);
  EXPECT_EQ(living("Message_A"), 1);
}

TEST_F(HubSlots, AToastThatClosedItselfLeavesNothingToReplace) {
  hub->UIPOPUP_GET_GEM_LINE(20);
  engine.step(kFrame);
  screen.click("Btn_Close");
  // The slot reads as empty once its popup has closed itself, so the next toast finds no old
  // object to destroy.
  EXPECT_FALSE(hub->UI_ON_EXIST);
  hub->UIPOPUP_GET_GOLD_LINE(5);
  EXPECT_EQ(text_of(hub->UI_ON_EXIST), "+5");
}

// Replacing must pair every closing of the gate with one opening: a modal popup gives it back when
// it goes, and a toast leaves it alone both when it appears and when it goes.
TEST_F(HubSlots, TheGateStaysClosedOnlyWhileAModalPopupIsOpen) {
  struct Case {
    const char* what;
    bool first_modal, second_modal;
    bool held_elsewhere;  ///< another popup, outside the slot, holds the gate
    // True means that input is open.
    bool gate_after_replacing, gate_after_closing;
  };
  // In the first row the old modal popup reopens the gate and the new one shuts it, giving false,
  // then true after the close. In the last row neither toast touches a gate that was shut
  // beforehand, so it stays false to the end.
  const Case cases[] = {
      {"modal replaced by modal", true, true, false, false, true},
      {"modal replaced by a toast", true, false, false, true, true},
      {"toast replaced by modal", false, true, false, false, true},
      {"toast replaced by a toast while another popup holds the gate", false, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Sets the starting state for each row, so no row depends on how the one before it ended.
    state->UI_ACTIVE = !c.held_elsewhere;
    templates.push_back(label("First", c.first_modal));
    templates.push_back(label("Second", c.second_modal));
    // Counted from the end because every row adds two more templates behind those from SetUp.
    hub->SystemMessageOb = {&templates[templates.size() - 2], &templates.back()};
    hub->SystemMessage("one", 0);
    EXPECT_EQ(gate(), !c.first_modal && !c.held_elsewhere);
    hub->SystemMessage("two", 1);
    EXPECT_EQ(gate(), c.gate_after_replacing);
    engine.step(kFrame);
    screen.click("Btn_Close");
    // Every "Second" popup is closed in its own row, so zero also shows that the next row starts
    // with an empty slot.
    EXPECT_EQ(living("Second"), 0);
    EXPECT_EQ(gate(), c.gate_after_closing);
  }
}

// Types 0 and 13 copy different templates but fill one slot, so the second loot toast removes the
// first. The discovery popup has a slot of its own: it outlives the loot toast, and a second
// discovery replaces it.
TEST_F(HubScene, ALootToastReplacesTheLastLootToastButNotTheDiscovery) {
  recorders(2);
  hub->INGAME_GETEQ_POPUP(0, 1);
  hub->INGAME_DISCOVER_MON_POPUP(4);
  hub->INGAME_GETEQ_POPUP(13, 2);
  EXPECT_EQ(living("SMSG_INGAME_GET_EQ[0]"), 0);
  EXPECT_EQ(living("SMSG_INGAME_GET_EQ[1]"), 1);
  EXPECT_EQ(living("SMSG_INGAME_DISCOVER_MON"), 1);
  hub->INGAME_DISCOVER_MON_POPUP(5);
  EXPECT_EQ(living("SMSG_INGAME_DISCOVER_MON"), 1);
  // Popups without a slot pile up.
  hub->INGAME_FAIL_POPUP();
  hub->INGAME_FAIL_POPUP();
  EXPECT_EQ(living("SMSG_INGAME_FAIL"), 2);
}

// Installs one label popup as the power notice, so its final text can be read back.
class PowerNotice : public HubScene {
 protected:
  void SetUp() override {
    HubScene::SetUp();
    templates.push_back(FeedbackTemplates::label_popup("Power", false));
    hub->SMSG_POWER_UPDOWN = &templates.back();
  }
  // Reads the first object found by that name. It cannot tell one notice from two, which is why
  // the replacement test counts them as well.
  std::string shown() const {
    const eng::Obj o = engine.find_by_name("Power");
    return o ? o->find<eng::ui::Label>()->text : "(none)";
  }
};

// The setting is looked at when the call is made: no routine may be scheduled, not even one that
// would wait and then show nothing.
TEST_F(PowerNotice, IsOffWhileTheSettingIsSet) {
  settings::popup_power.set(1);
  const std::size_t routines = engine.scheduler().size();
  hub->LOBBY_POWER_CHANGE_POPUP(12345, 1200);
  EXPECT_EQ(engine.scheduler().size(), routines);
  // 64 frames of 1/64 s are a full second, twice the usual delay.
  engine.run_frames(64, kFrame);
  EXPECT_EQ(living("Power"), 0);
}

TEST_F(PowerNotice, AppearsHalfASecondOfGameTimeLaterWithTheChangeInColour) {
  struct Case {
    int power, change;
    float time_scale;
    int frames;  ///< frames of 1/64 s until it shows
    const char* text;
  };
  // The wait is 0.5 s of scaled time: 32 frames at normal speed, 16 at double speed and 64 at half
  // speed. A gain is shown in 99FF66 with a plus sign. Zero and losses take FF0000, and zero
  // carries no sign. Both numbers are grouped by thousands.
  const Case cases[] = {
      {12345, 1200, 1.0f, 32, "t397 : 12,345 [99FF66](+1,200)[-]"},
      {12345, 0, 1.0f, 32, "t397 : 12,345 [FF0000](0)[-]"},
      {1000000, -2500, 1.0f, 32, "t397 : 1,000,000 [FF0000](-2,500)[-]"},
      {7, 1, 2.0f, 16, "t397 : 7 [99FF66](+1)[-]"},
      {7, 1, 0.5f, 64, "t397 : 7 [99FF66](+1)[-]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine.time().set_scale(c.time_scale);
    engine.step(kFrame);  // the scale holds from this frame on
    hub->LOBBY_POWER_CHANGE_POPUP(c.power, c.change);
    // Stopping one frame short and then stepping once pins the exact frame on which the notice
    // appears, so a delay off by one frame fails either way.
    engine.run_frames(c.frames - 1, kFrame);
    EXPECT_EQ(shown(), "(none)");
    engine.step(kFrame);
    EXPECT_EQ(shown(), c.text);
    // Without this the next row would find the old notice where it expects "(none)".
    engine.destroy(engine.find_by_name("Power"));
    engine.step(kFrame);
  }
}

// The calls are 16 frames apart and each waits its own 32 frames, so the notices fall due at
// frames 32 and 48. The second call must not cancel or restart the first wait.
TEST_F(PowerNotice, TwoChangesWithinHalfASecondBothRunAndTheLaterReplacesTheEarlier) {
  hub->LOBBY_POWER_CHANGE_POPUP(100, 10);
  engine.run_frames(16, kFrame);
  hub->LOBBY_POWER_CHANGE_POPUP(120, 20);
  engine.run_frames(16, kFrame);
  EXPECT_EQ(shown(), "t397 : 100 [99FF66](+10)[-]");
  engine.run_frames(16, kFrame);
  // Frame 48: the later notice has taken the place of the earlier one instead of lying on top of
  // it.
  EXPECT_EQ(living("Power"), 1);
  EXPECT_EQ(shown(), "t397 : 120 [99FF66](+20)[-]");
}

// AudioPlay and AudioPlay_Click both play as one-shots on the hub's source, and both fall silent
// while `effectoff` is 1.
TEST_F(HubScene, SoundsPlayOnTheHubsSourceUnlessEffectsAreOff) {
  hub->AudioPlay(1);
  hub->AudioPlay_Click(0);
  hub->AudioPlay_Click(0);  // layered: both are heard
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_back"), 1u);
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_click"), 2u);
  EXPECT_EQ(engine.audio().events().back().source, "hub");

  // Drops the sounds heard so far, so an empty list below speaks for the muted calls alone.
  engine.audio().clear();
  settings::effectoff.set(1);
  hub->AudioPlay(0);
  hub->AudioPlay_Click(0);
  EXPECT_TRUE(engine.audio().events().empty());

  // Effects are turned on again first; otherwise the silence for clip 7 could come from the
  // setting and not from the missing clip.
  settings::effectoff.set(0);
  hub->AudioPlay(7);
  EXPECT_TRUE(engine.audio().events().empty());
  EXPECT_TRUE(engine.log().contains("EffectManager: no clip 7"));
}

}  // namespace
}  // namespace rvd
