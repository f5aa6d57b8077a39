// The result cards: a lone card and the batches of eleven and fifty-five as the hub makes them, the
// faces by rarity and kind, and the gate they hold while open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopScene.hpp"
#include "shop/cards/Draw_Weapon.hpp"
#include "shop/cards/UI_GetWp_11x.hpp"

namespace rvd {
namespace {

using testing::kFrame;

// Each test raises a popup through hub, steps one frame so that the popup starts, and then reads
// it. The tests expect gate() to be true up to that first frame, false while the cards are open,
// and true again after the click on the close button.
class Cards : public testing::ShopScene {
 protected:
  void SetUp() override { open(); }
  // A null reference counts as not shown: the check of o comes first and keeps active_self() from
  // being called on it.
  static bool shown(const eng::Obj& o) { return o && o->active_self(); }
};

TEST_F(Cards, ALoneCardShowsItsBackThenOpensByItselfAndClosesWithAClick) {
  hub->UIPOPUP_GETEQ_1X(1, 5, false);
  Draw_Weapon* card = newest<Draw_Weapon>("Card_1x");
  ASSERT_TRUE(card);
  EXPECT_TRUE(gate());
  EXPECT_FALSE(card->Bool_Opened);  // nothing happens before its first frame
  engine.step(kFrame);
  EXPECT_FALSE(gate());
  EXPECT_TRUE(card->Bool_Opened);  // the template opens a lone card as it starts
  EXPECT_FALSE(shown(card->OB_WAIT));
  EXPECT_TRUE(shown(card->OB_RESULT));
  // A second toOpen() on an open card must change nothing, so the result side has to stay shown.
  card->toOpen();  // once only
  EXPECT_TRUE(shown(card->OB_RESULT));
  // The count is taken just before the click, so the check below proves that closing adds exactly
  // one click whatever came earlier.
  const std::size_t before = clicks();
  screen.click(names::feedback::kBtnClose);
  EXPECT_TRUE(gate());
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_FALSE(screen.shown("Card_1x"));
}

TEST_F(Cards, ACardWithoutAutomaticOpeningWaitsOnItsBack) {
  hub->UIPOPUP_GETEQ_1X(1, 5, false);
  Draw_Weapon* card = newest<Draw_Weapon>("Card_1x");
  // This must be cleared before the first step, because the card opens itself in that frame when
  // the flag is set.
  card->AutoOpen = false;
  engine.step(kFrame);
  EXPECT_TRUE(shown(card->OB_WAIT));
  EXPECT_FALSE(shown(card->OB_RESULT));
  screen.click(card->OB_WAIT);
  EXPECT_TRUE(card->Bool_Opened);
  EXPECT_FALSE(shown(card->OB_WAIT));
  EXPECT_TRUE(shown(card->OB_RESULT));
}

TEST_F(Cards, TheFaceShowsTheItemInItsRarityColourWithAGlowFromRarityThree) {
  struct Case {
    int kind, index;
    bool is_new;
  };
  // Rarities 1 and 2 stand below the glow limit and 3 stands on it. Kind 0 takes the monster
  // picture, kinds 1 and 5 the ordinary one, and both values of the new mark occur.
  const Case cases[] = {{1, item_of_rarity(1, 2), false}, {1, item_of_rarity(1, 3), true},
                        {0, item_of_rarity(0, 3), true}, {5, item_of_rarity(5, 1), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << "/" << c.index);
    ASSERT_GT(c.index, 0);
    hub->UIPOPUP_GETEQ_1X(c.kind, c.index, c.is_new);
    // The face is read before any frame is stepped, so the hub call itself must have filled in the
    // texts, colours and sprites.
    const Draw_Weapon& card = *newest<Draw_Weapon>("Card_1x");
    const int rare = qel->Get_Equipment_Rare(c.kind, c.index);
    const eng::Color colour = db->Get_Color_Star(rare);
    EXPECT_EQ(card.rare_int, rare);
    EXPECT_EQ(card.Label_Name->text, qel->Get_String_Equipment_Name(c.kind, c.index));
    EXPECT_EQ(card.Label_No->text, "no." + std::to_string(c.index));
    EXPECT_EQ(card.Label_Rare->text, db->Get_String_Rare_Name(rare));
    EXPECT_EQ(card.Label_Name->color, colour);
    EXPECT_EQ(card.Label_Rare->color, colour);
    for (const auto& frame : card.Sprite_Color) EXPECT_EQ(frame->color, colour);
    for (const auto& icon : card.Sprite_Card_Eq_Type_Icon)
      EXPECT_EQ(icon->sprite_name, "eq_icon_" + std::to_string(c.kind));
    EXPECT_EQ(shown(card.Sprite_Shine_Glow.object()), rare >= 3);
    if (rare >= 3) {
      EXPECT_EQ(card.Sprite_Shine_Glow->color, colour);
    }
    const bool monster = c.kind == 0;
    // Exactly one of the two pictures may be shown. The sprite name is read from the one that fits
    // the kind.
    const eng::Ref<eng::ui::Sprite>& picture = monster ? card.Sprite_Item_Monster : card.Sprite_Item;
    EXPECT_EQ(shown(card.Sprite_Item_Monster.object()), monster);
    EXPECT_EQ(shown(card.Sprite_Item.object()), !monster);
    EXPECT_EQ(picture->sprite_name, qel->Get_Sprite_Name_Equipment(c.kind, c.index));
    EXPECT_EQ(shown(card.OB_NEW), c.is_new);
    // The frame starts the card, and the click then closes it, so the next case begins without
    // this popup.
    engine.step(kFrame);
    screen.click(names::feedback::kBtnClose);
  }
}

TEST_F(Cards, ABatchShowsItsCloseButtonOnlyOnceEveryCardIsOpen) {
  struct Case {
    const char* name;
    std::size_t cards;
  };
  const Case cases[] = {{"Cards_11x", 11}, {"Cards_55x", 55}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> kinds(c.cards, 1), indexes(c.cards, 2);
    std::vector<bool> flags(c.cards, false);
    // Only the last card is marked as new. A batch that mixed up the order of its flags would fail
    // the checks of the front and back cards below.
    flags.back() = true;
    if (c.cards == 11) {
      hub->UIPOPUP_GETEQ_11X(eng::make_shared_array(kinds), eng::make_shared_array(indexes),
                             eng::make_shared_array(flags));
    } else {
      hub->UIPOPUP_GETEQ_55X(eng::make_shared_array(kinds), eng::make_shared_array(indexes),
                             eng::make_shared_array(flags));
    }
    UI_GetWp_11x* popup = newest<UI_GetWp_11x>(c.name);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->INVEN_DRAWS.size(), c.cards);
    engine.step(kFrame);
    EXPECT_FALSE(gate());
    EXPECT_TRUE(shown(popup->INVEN_DRAWS.back()->OB_NEW));
    EXPECT_FALSE(shown(popup->INVEN_DRAWS.front()->OB_NEW));
    // Three by hand, one by one: the open-all button stays until the last.
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_TRUE(shown(popup->BTN_OPEN));
      EXPECT_FALSE(shown(popup->BTN_OK));
      screen.click(popup->INVEN_DRAWS[i]->OB_WAIT);
      EXPECT_TRUE(popup->INVEN_DRAWS[i]->Bool_Opened);
      // With i at most 2 this looks no further than card 3, inside even the batch of eleven. It
      // proves that a click opens its own card and not the neighbour.
      EXPECT_FALSE(popup->INVEN_DRAWS[i + 1]->Bool_Opened);
    }
    // Three cards are open already, so the button has to open the remaining eight or fifty-two and
    // leave the first three open.
    screen.click(names::feedback::kBtnOpenAll);
    for (const auto& card : popup->INVEN_DRAWS) EXPECT_TRUE(card->Bool_Opened && shown(card->OB_RESULT));
    EXPECT_FALSE(shown(popup->BTN_OPEN));
    EXPECT_TRUE(shown(popup->BTN_OK));
    const std::size_t before = clicks();
    screen.click(names::feedback::kBtnClose);
    EXPECT_TRUE(gate());
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_FALSE(screen.shown(c.name));
    // The cards must go together with their popup, so no living Card_0 may be found once it is
    // closed.
    EXPECT_FALSE(newest<Draw_Weapon>("Card_0"));
  }
}

TEST_F(Cards, TheLastCardOpenedByHandShowsTheCloseButton) {
  hub->UIPOPUP_GETEQ_11X(eng::make_shared_array(std::vector<int>(11, 1)),
                         eng::make_shared_array(std::vector<int>(11, 2)),
                         eng::make_shared_array(std::vector<bool>(11, false)));
  UI_GetWp_11x* popup = newest<UI_GetWp_11x>("Cards_11x");
  engine.step(kFrame);
  for (const auto& card : popup->INVEN_DRAWS) {
    // Checked before each click, so the button is still hidden with ten cards open and may appear
    // only after the eleventh.
    EXPECT_FALSE(shown(popup->BTN_OK));
    screen.click(card->OB_WAIT);
  }
  EXPECT_TRUE(shown(popup->BTN_OK));
  EXPECT_FALSE(shown(popup->BTN_OPEN));
}

}  // namespace
}  // namespace rvd
