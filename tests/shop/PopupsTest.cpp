// The shop's other popups: the sweep list and its cells, the grade advance, the ten-object panel,
// the skin popup and the battle's found notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopScene.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/io/DebugLog.hpp"
#include "scenes/kit/ShopTemplates.hpp"
#include "shop/cards/Draw_Advance_Monster.hpp"
#include "shop/cards/Draw_Items.hpp"
#include "shop/cards/Draw_Skin.hpp"
#include "shop/cards/Draw_Weapon_10X.hpp"
#include "shop/cards/UIPOPUP_INGAME_GETEQ.hpp"
#include "shop/cards/UI_GetSkin_11x.hpp"
#include "shop/cards/UI_Getreward_Pass.hpp"

namespace rvd {
namespace {

using testing::kFrame;

// Opens the shop's smaller popups through the hub or by spawning their templates, then checks
// their pictures, texts, timing and effect on the input gate. Popups opened through the hub are
// fetched by object name right after the call. Those that hold the gate are given one frame before
// it is read as closed, and pressing their close button must open it again; the ten-object panel
// and the found notice leave it alone. Timed changes are checked by stepping to just before the
// moment and then just past it.
class ShopPopups : public testing::ShopScene {
 protected:
  void SetUp() override { open(); }
  static bool shown(const eng::Obj& o) { return o && o->active_self(); }
};

TEST_F(ShopPopups, TheSweepListShowsOnlyTheFlaggedRewards) {
  // The four arrays run side by side: kind, index, count and flag of each reward. The second has a
  // false flag, so its 2,500 pieces must not appear.
  hub->UIPOPUP_SELECTMAP_GET_REWARDS(eng::make_shared_array<int>({1, 99, 0}), eng::make_shared_array<int>({3, 151, 52}),
                                     eng::make_shared_array<int>({1, 2500, 1}),
                                     eng::make_shared_array<bool>({true, false, true}));
  UI_Getreward_Pass* list = newest<UI_Getreward_Pass>("Sweep_Rewards");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->INVEN_DRAWS.size(), 12u);
  std::string cells;
  for (const auto& cell : list->INVEN_DRAWS) cells += shown(cell.object()) ? "1" : "0";
  // A reward left out keeps its cell, hidden, and the third stays in cell 2. The nine cells beyond
  // the three rewards are hidden as well.
  EXPECT_EQ(cells, "101000000000");
  EXPECT_EQ(list->INVEN_DRAWS[2]->Label_No->text, "no.52");
  // The gate is read after a frame has run, not directly after the popup was opened.
  engine.step(kFrame);
  EXPECT_FALSE(gate());
  screen.click(names::feedback::kBtnClose);
  EXPECT_TRUE(gate());
}

TEST_F(ShopPopups, ARewardCellShowsOnePictureByKind) {
  hub->UIPOPUP_SELECTMAP_GET_REWARDS(eng::make_shared_array<int>({1}), eng::make_shared_array<int>({1}),
                                     eng::make_shared_array<int>({1}), eng::make_shared_array<bool>({true}));
  // One cell is filled again for every case, so each filling must also hide the picture of the one
  // before.
  Draw_Items& cell = *newest<UI_Getreward_Pass>("Sweep_Rewards")->INVEN_DRAWS[0];
  struct Case {
    int kind, index;
    const char* shown;  // material, equipment, monster, soul frame
  };
  // The digits stand for the pictures in the order given above. Kind 97 shows two, the monster and
  // its soul frame; 51 and 96 show none, though the count, number and colour are still set.
  const Case cases[] = {{0, 52, "0010"}, {1, 3, "0100"},  {50, 1, "0100"}, {97, 52, "0011"},
                        {98, 1, "1000"}, {99, 151, "1000"}, {51, 1, "0000"}, {96, 1, "0000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << "/" << c.index);
    cell.Set_Item(c.kind, c.index, 12345);
    std::string pictures;
    for (const auto* s : {&cell.Sprite_Item_Material, &cell.Sprite_Item_Equipment, &cell.Sprite_Item_Monster,
                          &cell.Sprite_Item_Soul})
      pictures += shown(s->object()) ? "1" : "0";
    EXPECT_EQ(pictures, c.shown);
    EXPECT_EQ(cell.Label_Numb->text, "x" + db->Get_String_Number_Gold(12345));
    EXPECT_EQ(cell.Label_No->text, "no." + std::to_string(c.index));
    EXPECT_EQ(cell.Sprite_Color[0]->color, qel->Get_Color_Equipment(c.kind, c.index));
    if (c.kind == 97) {
      EXPECT_EQ(cell.Sprite_Item_Soul->sprite_name, db->Get_Sprite_Monster_Soul(c.index));
    }
  }
}

TEST_F(ShopPopups, TheAdvanceShowsTheOldGradesStarsThenTheNewOnesAfterFiveSeconds) {
  constexpr int kMonster = 12;  // of rarity 4
  const int rare = qel->Get_Equipment_Rare(0, kMonster);
  ASSERT_GE(rare, 3);
  struct Case {
    int grade, old_grade;
  };
  // Grade 3 comes from grade 2, but grade 1 keeps 1 as its old grade, so the count never starts
  // from 0 stars.
  for (const Case c : {Case{3, 2}, Case{1, 1}}) {
    SCOPED_TRACE(c.grade);
    hub->UIPOPUP_GET_MONSTER_ADVANCE(kMonster, c.grade);
    Draw_Advance_Monster& p = *newest<Draw_Advance_Monster>("Advance_Monster");
    // Counts the stars by the start of their sprite name, so it does not matter which kind of full
    // star is used.
    const auto full_stars = [&] {
      int n = 0;
      for (const auto& s : p.Grade_Star->Sprite_Star) n += s->sprite_name.starts_with("star_full_") ? 1 : 0;
      return n;
    };
    EXPECT_EQ(p.Old_Grade, c.old_grade);
    EXPECT_EQ(p.Sprite_Icon_Monster_Old[1]->sprite_name, qel->Get_Sprite_Name_Monster_by_Grade(kMonster, c.old_grade));
    EXPECT_EQ(p.Sprite_Icon_Monster_End->sprite_name, qel->Get_Sprite_Name_Monster_by_Grade(kMonster, c.grade));
    EXPECT_EQ(full_stars(), c.old_grade);
    // 4.9 seconds is still before the change and the further 0.2 makes 5.1, so the switch is
    // pinned to the five-second mark without resting on an exact frame.
    screen.step(4.9);
    EXPECT_EQ(full_stars(), c.old_grade);
    EXPECT_FALSE(gate());
    screen.step(0.2);
    EXPECT_EQ(full_stars(), c.grade);
    screen.click(names::feedback::kBtnClose);
    EXPECT_TRUE(gate());
  }
}

/// Takes "SetWeapon" and keeps the index.
class WeaponSlot : public eng::Component {
 public:
  int index = 0;
  void SetWeapon(int i) { index = i; }
  const eng::MessageMap* message_map() const override {
    // Built once and shared by every slot. The name in quotes is what the sender calls, so it must
    // match the message text exactly.
    static const auto m = eng::MessageMap::of<WeaponSlot>().on("SetWeapon", &WeaponSlot::SetWeapon).done();
    return &m;
  }
};

TEST_F(ShopPopups, TheTenObjectPanelHandsOutItsIndexesAndGoesAfterThirtySeconds) {
  const eng::Obj panel = engine.spawn_in_place(&ShopTemplates::ten_panel());
  Draw_Weapon_10X& p = *panel->find<Draw_Weapon_10X>();
  ASSERT_EQ(p.WEAPONOB.size(), 10u);
  // Clears what was logged while the panel was being made, so that the ten errors counted next
  // belong to the call.
  engine.log().clear();
  p.SetWeapon_10x(eng::make_shared_array<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(engine.log().count(eng::Level::Error), 10u);  // a receiver is required, and none is there
  // With a receiver on each object, the same call now delivers; the tenth object must get the
  // tenth index.
  for (const eng::Obj& o : p.WEAPONOB) o->add<WeaponSlot>();
  p.SetWeapon_10x(eng::make_shared_array<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(p.WEAPONOB[9]->find<WeaponSlot>()->index, 10);
  // 29.9 seconds leaves the panel standing and 30.1 has removed it.
  screen.step(29.9);
  EXPECT_TRUE(screen.shown("Weapons_10x"));
  EXPECT_TRUE(gate());  // the panel never holds the gate
  screen.step(0.2);
  EXPECT_FALSE(screen.shown("Weapons_10x"));
}

TEST_F(ShopPopups, TheSkinPopupOpensItsCardsAndClosesThemSilently) {
  const eng::Obj root = engine.spawn_in_place(&ShopTemplates::skins_popup());
  UI_GetSkin_11x& p = *root->find<UI_GetSkin_11x>();
  ASSERT_EQ(p.UI_OB_PARTS.size(), 11u);
  // Two skins for eleven places; the first card is then compared with the table's row for skin 2.
  p.Get_Skin11x_Data(eng::make_shared_array<int>({2, 3}));
  engine.step(kFrame);
  EXPECT_FALSE(gate());
  const Draw_Skin& card = *p.Skin_Script[0];
  const RefSkin& row = DataTableManager::Instance->refSkin.at(2);
  EXPECT_EQ(card.Sprite_Item->sprite_name, "h2");
  EXPECT_EQ(card.Label_Rare->text, db->Get_String_Rare_Name(row.EQ_RARE));
  EXPECT_EQ(card.Sprite_Color[1]->color, db->Get_Color_Star(row.EQ_RARE));
  // The glow follows the rarity, on from 3 upwards, and is computed from the row so that the check
  // holds whatever rarity skin 2 has.
  EXPECT_EQ(shown(card.Sprite_Shine_Glow.object()), row.EQ_RARE >= 3);
  // The OK button stays hidden until the cards have been opened.
  EXPECT_FALSE(shown(p.BTN_OK));
  screen.click(names::feedback::kBtnOpenAll);
  EXPECT_TRUE(shown(p.BTN_OK));
  EXPECT_TRUE(card.Bool_Opened);
  // A card closed alone makes no sound; the popup's close the standard click.
  const std::size_t before = clicks();
  // The other card is still open after this. The popup's own close must then give one click in
  // total, not a further one for that card.
  p.Skin_Script[1]->Desthis();
  engine.step(kFrame);
  EXPECT_EQ(clicks(), before);
  screen.click(names::feedback::kBtnClose);
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_TRUE(gate());
}

TEST_F(ShopPopups, TheFoundNoticeLeavesTheGateAloneAndItsCloseSetsIt) {
  hub->INGAME_GETEQ_POPUP(0, 52);
  UIPOPUP_INGAME_GETEQ& notice = *newest<UIPOPUP_INGAME_GETEQ>("Loot_Monster");
  // Closed by hand after the notice appears, so that a notice that opened the gate during its
  // frame would be noticed.
  State_Manager::instance->UI_ACTIVE = false;
  engine.step(kFrame);
  EXPECT_FALSE(gate());  // not opened by the notice either
  const eng::Color element = db->Get_Color_Elemental_By_Numb(qel->Get_Elemental_Eq(0, 52));
  EXPECT_EQ(notice.Label_Name->text, qel->Get_String_Equipment_Name(0, 52));
  EXPECT_EQ(notice.Label_Name->color, element);
  // For a monster the second background takes the colour of its element; for the item below it
  // takes the colour of its rarity.
  EXPECT_EQ(notice.Sprite_Color_Bg[1]->color, element);
  EXPECT_FLOAT_EQ(notice.Sprite_Color_Bg[0]->color.a, UIPOPUP_INGAME_GETEQ::kFirstBackgroundAlpha);
  EXPECT_EQ(notice.Label_Rare->color, db->Get_Color_Star(qel->Get_Equipment_Rare(0, 52)));
  screen.click(names::feedback::kBtnClose);
  // The gate was still false before this press, so closing the notice is what set it to true.
  EXPECT_TRUE(gate());

  hub->INGAME_GETEQ_POPUP(1, 3);
  const UIPOPUP_INGAME_GETEQ& item = *newest<UIPOPUP_INGAME_GETEQ>("Loot_Item");
  EXPECT_EQ(item.Sprite_Color_Bg[1]->color, db->Get_Color_Star(qel->Get_Equipment_Rare(1, 3)));
  engine.step(kFrame);
  EXPECT_TRUE(gate());
}

}  // namespace
}  // namespace rvd
