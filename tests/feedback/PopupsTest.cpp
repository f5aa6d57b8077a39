// The hub with the game's own popups: the templates of the catalogue, the result cards and the
// item popups filled from the hub, and the input gate they hold while open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubScene.hpp"
#include "collection/views/UI_EQ.hpp"
#include "collection/views/UI_POPUP_GET_ITEMS.hpp"
#include "collection/views/UI_POPUP_ITEM_4.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/ui/Label.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "shop/cards/Draw_Weapon.hpp"
#include "shop/cards/UI_GetWp_11x.hpp"

namespace rvd {
namespace {

using testing::HubScene;
using testing::kFrame;

// Adds to the hub scene the lookups these tests need to reach inside an opened popup. They search
// by object name, so a popup has to be open, and the only one of its name, when it is asked for.
class Popups : public HubScene {
 protected:
  template <class T>
  T& popup(const char* name) {
    // Neither lookup is checked: the named object must exist and carry a T, or the test cannot go
    // on to its expectations.
    return *engine.find_by_name(name)->find<T>();
  }
  /// The close button of the popup `name` (each popup has one of that name).
  eng::Obj close_button(const char* name) {
    for (const eng::Obj& child : engine.find_by_name(name)->children())
      if (child->name() == "Btn_Close") return child;
    return {};
  }
  /// Each card as "kind:index", with "*" when marked new.
  static std::vector<std::string> cards(const UI_GetWp_11x& p, std::size_t n) {
    // The caller must not ask for more cards than the popup holds, because the slots are read by
    // position without a check. Kind 0 with index 23 marked new reads "0:23*".
    std::vector<std::string> v;
    for (std::size_t i = 0; i < n; ++i) {
      const Draw_Weapon& c = *p.INVEN_DRAWS[i];
      v.push_back(std::to_string(c.type_) + ":" + std::to_string(c.eq_index_) +
                  (c.OB_NEW->active_self() ? "*" : ""));
    }
    return v;
  }
};

TEST_F(Popups, TheSingleCardIsMarkedNewOnlyForANewItemAndHoldsTheGate) {
  // The arguments are kind, index and the new flag, and the first two are read back from the card
  // below.
  hub->UIPOPUP_GETEQ_1X(1, 5, false);
  Draw_Weapon& old_item = popup<Draw_Weapon>("Card_1x");
  EXPECT_EQ(old_item.type_, 1);
  EXPECT_EQ(old_item.eq_index_, 5);
  EXPECT_FALSE(old_item.OB_NEW->active_self());
  EXPECT_TRUE(gate());  // closed from the card's first frame
  engine.step(kFrame);
  EXPECT_FALSE(gate());
  screen.click(close_button("Card_1x"));
  EXPECT_TRUE(gate());

  // The first card has to be gone by now, since the lookup by name could otherwise return it, with
  // its mark still off.
  hub->UIPOPUP_GETEQ_1X(0, 12, true);
  EXPECT_TRUE(popup<Draw_Weapon>("Card_1x").OB_NEW->active_self());
}

TEST_F(Popups, ElevenCardsAreFilledFromTheKindsAndFlagsSentBeforeTheIndexes) {
  std::vector<int> kinds(11, 1), indexes(11);
  std::vector<bool> flags(11, false);
  // Indexes run from 20 to 30, one for each card, so a shifted or swapped card shows in the
  // comparison. Card 3 alone has another kind, and the flags sit on card 3 and on the last card,
  // which also catches a loop that stops one short.
  for (int i = 0; i < 11; ++i) indexes[static_cast<std::size_t>(i)] = 20 + i;
  kinds[3] = 0;
  flags[3] = flags[10] = true;
  hub->UIPOPUP_GETEQ_11X(eng::make_shared_array(kinds), eng::make_shared_array(indexes),
                         eng::make_shared_array(flags));
  const UI_GetWp_11x& p = popup<UI_GetWp_11x>("Cards_11x");
  EXPECT_EQ(cards(p, 11), (std::vector<std::string>{"1:20", "1:21", "1:22", "0:23*", "1:24", "1:25", "1:26",
                                                    "1:27", "1:28", "1:29", "1:30*"}));
  engine.step(kFrame);
  EXPECT_FALSE(gate());  // the batch holds the gate, not its cards
  screen.click(names::feedback::kBtnOpenAll);  // the close button shows once every card is open
  screen.click(close_button("Cards_11x"));
  EXPECT_TRUE(gate());
  // Closing the batch must take its cards along; one left behind would still be counted here.
  EXPECT_EQ(living("Card_0"), 0);
}

TEST_F(Popups, FiftyFiveCardsAreFilledByTheHubsDirectCalls) {
  std::vector<int> kinds(55, 2), indexes(55, 7);
  std::vector<bool> flags(55, false);
  // Only the last card differs from the rest, so a fill that stops early or repeats the first
  // values is noticed.
  indexes[54] = 70;
  flags[54] = true;
  hub->UIPOPUP_GETEQ_55X(eng::make_shared_array(kinds), eng::make_shared_array(indexes),
                         eng::make_shared_array(flags));
  const UI_GetWp_11x& p = popup<UI_GetWp_11x>("Cards_55x");
  const std::vector<std::string> all = cards(p, 55);
  EXPECT_EQ(all.front(), "2:7");
  EXPECT_EQ(all.back(), "2:70*");
  // The strings are compared whole, so a card wrongly marked new would read "2:7*" and drop out of
  // the 54.
  EXPECT_EQ(std::count(all.begin(), all.end(), "2:7"), 54);
}

TEST_F(Popups, TheOneItemPopupGetsItsFirstCellAndHoldsTheGateUntilItCloses) {
  hub->MAKE_POPUP_ITEMS(13, 4, 2);
  // Index 4 comes back as "no.4" and count 2 as "2", both in cell 0, the slot this popup fills.
  const UI_EQ& cell = *popup<UI_POPUP_GET_ITEMS>("Get_Items").INVENS_ITEMS[0];
  EXPECT_EQ(cell.Label_no->text, "no.4");
  EXPECT_EQ(cell.Label_Numb->text, "2");
  engine.step(kFrame);
  EXPECT_FALSE(gate());
  // Cleared so that the count below covers the click on the close button and nothing played while
  // opening.
  engine.audio().clear();
  screen.click(close_button("Get_Items"));
  EXPECT_TRUE(gate());
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_click"), 1u);
}

TEST_F(Popups, TheFourRewardPopupShowsOnlyRewardsCountedAndKeepsTheArrays) {
  // The count alone decides whether a cell shows: the third reward has kind 0 but a count of 22
  // and is shown, while the fourth has a count of 0 and is hidden. That gives "1110".
  const eng::Shared<int> counts = eng::make_shared_array<int>({200, 10000, 22, 0});
  hub->UIPOPUP_GET_ITEM_4_FULL(eng::make_shared_array<int>({1, 2, 0, 0}),
                               eng::make_shared_array<int>({0, 0, 151, 0}), counts);
  UI_POPUP_ITEM_4& p = popup<UI_POPUP_ITEM_4>("Get_Items_4");
  std::string shown;
  for (const auto& cell : p.Items_Result) shown += cell->object().active_self() ? "1" : "0";
  EXPECT_EQ(shown, "1110");
  // Hiding the fourth cell must not shorten or change the array, so the popup still holds the one
  // it was given, zero included.
  EXPECT_EQ(p.Get_Data_Item_Numb, counts);
  engine.step(kFrame);
  EXPECT_FALSE(gate());
  screen.click(close_button("Get_Items_4"));
  EXPECT_TRUE(gate());
}

TEST_F(Popups, EveryCataloguedPopupShowsItsContentWithoutAnError) {
  // Errors logged while the scene was set up would otherwise count against the popups.
  engine.log().clear();
  // Runs through every style the catalogue declares, so a style added there is covered here
  // without a change.
  for (int style = 0; style < FeedbackTemplates::kSystemMessageStyles; ++style)
    hub->SystemMessage("notice", style);
  hub->SYS_MSG_NEED_LOGIN();
  hub->UIPOPUP_GET_MATERIAL_LINE(151, 3);
  hub->UIPOPUP_GET_MATERIAL_FULL(151, 3);
  hub->UIPOPUP_GET_GEM_LINE(1);
  hub->UIPOPUP_GET_GEM_FULL(1);
  hub->UIPOPUP_GET_GOLD_LINE(1);
  hub->UIPOPUP_GET_GOLD_FULL(1);
  hub->SystemMessage_Ruby("+1", 0);
  hub->SystemMessage_Sp_Reset("reset");
  hub->MAKE_POPUP_ITEMS(1, 1, 1);
  hub->UIPOPUP_GET_ITEM_4_FULL(eng::make_shared_array<int>({1, 1, 1, 1}),
                               eng::make_shared_array<int>({1, 1, 1, 1}),
                               eng::make_shared_array<int>({1, 1, 1, 1}));
  hub->UIPOPUP_GETEQ_1X(1, 1, true);
  // The three arrays need one entry for each card, eleven here and fifty-five below, as the cards
  // are filled by position.
  hub->UIPOPUP_GETEQ_11X(eng::make_shared_array<int>(std::vector<int>(11, 1)),
                         eng::make_shared_array<int>(std::vector<int>(11, 1)),
                         eng::make_shared_array<bool>(std::vector<bool>(11, true)));
  hub->UIPOPUP_GETEQ_55X(eng::make_shared_array<int>(std::vector<int>(55, 1)),
                         eng::make_shared_array<int>(std::vector<int>(55, 1)),
                         eng::make_shared_array<bool>(std::vector<bool>(55, false)));
  hub->UIPOPUP_GET_MONSTER_ADVANCE(52, 2);
  hub->UIPOPUP_SELECTMAP_GET_REWARDS(eng::make_shared_array<int>({1, 99}), eng::make_shared_array<int>({1, 151}),
                                     eng::make_shared_array<int>({1, 5}), eng::make_shared_array<bool>({true, true}));
  hub->INGAME_DISCOVER_MON_POPUP(52);
  hub->INGAME_GETEQ_POPUP(0, 52);
  hub->INGAME_GETEQ_POPUP(1, 3);
  hub->INGAME_FAIL_POPUP();
  hub->LOBBY_POWER_CHANGE_POPUP(10, 1);
  // Half a second at 64 frames a second. The popups get their first frames and the replaced ones
  // are removed before the checks; short-lived notices such as the one read below must still be
  // there.
  engine.run_frames(32, kFrame);
  EXPECT_EQ(engine.log().count(eng::Level::Error), 0u);
  EXPECT_EQ(engine.find_by_name("Material_Full"), eng::Obj());  // replaced in the reward slot
  EXPECT_EQ(engine.find_by_name("Gold_Full"), eng::Obj());
  EXPECT_EQ(engine.find_by_name("Ruby")->find<eng::ui::Label>()->text, "+1");
  // The new total 10 comes first and the gain of 1 follows with its sign, inside the colour marks.
  EXPECT_EQ(engine.find_by_name("Power_Change")->find<eng::ui::Label>()->text, "t397 : 10 [99FF66](+1)[-]");
}

}  // namespace
}  // namespace rvd
