// The collection and proficiency steps, pressed through the rows' buttons: what each pays and
// keeps, the levels it raises, the commit and sound that follow, the redraws and the effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionScene.hpp"
#include "engine/core/SceneObject.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;

using CollectionSteps = CollectionScene;

// Both entries draw on one kill counter for monster 1, so buying one shrinks what the other can
// use: 25 - 10 leaves 15, and 15 - 6 leaves 9.
TEST_F(CollectionSteps, AMonsterEntrySpendsItsKillsAndTheNextEntryOfThatMonsterSeesTheRest) {
  open([](GameData& g) {
    g.KILL_MON[1] = 25;
    g.Material_Have[50] = 100;
  });
  press(n::kMonCL(1), n::kBtnBuy);
  EXPECT_TRUE(record().MONSTER_COLLECTION[1]);
  EXPECT_EQ(record().KILL_MON[1], 15);
  // record() is the live object and stored() reads the saved one back, so 15 here can come only
  // from a save made after the payment.
  EXPECT_EQ(stored().KILL_MON[1], 15) << "the step commits";
  EXPECT_TRUE(stored().MONSTER_COLLECTION[1]);
  EXPECT_EQ(played("sfx_equip_0"), 1u);
  EXPECT_TRUE(shows(n::kMonCL(1), n::kBtnUpgrade));
  // Once enabled, the row swaps its buy button for the upgrade button, so the same button cannot
  // be used to enable the entry again.
  EXPECT_FALSE(shows(n::kMonCL(1), n::kBtnBuy));

  // Entry 2 asks for 6 kills of the same monster and takes them from the 15 left.
  press(n::kMonCL(2), n::kBtnBuy);
  EXPECT_TRUE(record().MONSTER_COLLECTION[2]);
  EXPECT_EQ(record().KILL_MON[1], 9);
}

// An upgrade costs the base count times (level + 1). The 30 kills are exactly 10 + 20, so the
// second upgrade also shows that holding just the price is enough.
TEST_F(CollectionSteps, AMonsterEntrysUpgradesCostMaterialAndKillsTimesTheNextLevel) {
  open([](GameData& g) {
    // The flag is written before the lobby loads, so the row is drawn as already enabled and its
    // upgrade button can be pressed without buying first.
    g.MONSTER_COLLECTION[1] = true;
    g.KILL_MON[1] = 30;
    g.Material_Have[50] = 100;
  });
  // Base counts 10 kills and 3 of material 50: level 0 -> 1 takes 10 and 3, 1 -> 2 takes 20 and 6.
  press(n::kMonCL(1), n::kBtnUpgrade);
  EXPECT_EQ(record().MONSTER_COLLECTION_LV[1], 1);
  EXPECT_EQ(record().KILL_MON[1], 20);
  EXPECT_EQ(lobby->Now_Material(50), 97);
  press(n::kMonCL(1), n::kBtnUpgrade);
  EXPECT_EQ(record().MONSTER_COLLECTION_LV[1], 2);
  EXPECT_EQ(record().KILL_MON[1], 0);
  EXPECT_EQ(lobby->Now_Material(50), 91);
  EXPECT_EQ(stored().Material_Have[50], 91);
  EXPECT_EQ(played("sfx_upgrade_0"), 2u);

  // Level 2 -> 3 asks for 30 kills: short, so nothing is paid, raised, saved or heard.
  record().KILL_MON[1] = 29;
  press(n::kMonCL(1), n::kBtnUpgrade);
  EXPECT_EQ(record().MONSTER_COLLECTION_LV[1], 2);
  EXPECT_EQ(record().KILL_MON[1], 29);
  EXPECT_EQ(lobby->Now_Material(50), 91);
  // The saved counter still holds the 0 of the second upgrade while the live one holds 29, which
  // proves that the refused press did not save.
  EXPECT_EQ(stored().KILL_MON[1], 0);
  EXPECT_EQ(played("sfx_upgrade_0"), 2u);
}

// The Bool arrays mark an item's first copy and the Have arrays count its spares. A set is paid
// from the spares, so the owned flags must outlive every payment.
TEST_F(CollectionSteps, AnEquipmentSetTakesSpareCopiesOfExactlyTheListedItemsAndLeavesTheFirstCopies) {
  open([](GameData& g) {
    for (auto* owned : {&g.Eq_1_Wp_Bool, &g.Eq_3_Helmet_Bool, &g.Eq_4_Glove_Bool, &g.Eq_5_Armor_Bool})
      (*owned)[1] = true;
    g.Eq_1_Wp_Bool[2] = true;
    g.Eq_1_Wp_Have[1] = 1;  // the set asks for 2
    g.Eq_1_Wp_Have[2] = 5;  // another weapon, which does not count
    g.Eq_3_Have[1] = g.Eq_4_Have[1] = g.Eq_5_Have[1] = 1;
  });
  const std::string set = n::kEqCL1(1);
  EXPECT_EQ(piece_text(set, 0), "1/2");
  // One piece at 1/2 is enough to clear the row's flag, although the helmet, glove and armour are
  // each covered.
  EXPECT_FALSE(panel->UIOB_EQ_1_CL[1]->Bool_Can_Buy_Collection);
  press(set, n::kBtnBuy);
  EXPECT_FALSE(record().EQ_1_COLLECTION[1]);
  EXPECT_EQ(record().Eq_1_Wp_Have[2], 5);
  // The payment is all or nothing: the refused press leaves even the pieces that were covered.
  EXPECT_EQ(record().Eq_3_Have[1], 1);
  EXPECT_EQ(played("sfx_equip_0"), 0u);

  record().Eq_1_Wp_Have[1] = 2;
  // The spare count was changed directly in the record, so the row is redrawn by hand to bring its
  // affordability up to date before the press.
  panel->SetUI_UIOB(Lobby_Collection::kEquipmentSet1, 1);
  press(set, n::kBtnBuy);
  EXPECT_TRUE(record().EQ_1_COLLECTION[1]);
  EXPECT_EQ(record().Eq_1_Wp_Have[1], 0);
  EXPECT_EQ(record().Eq_1_Wp_Have[2], 5);
  for (int have : {record().Eq_3_Have[1], record().Eq_4_Have[1], record().Eq_5_Have[1]}) EXPECT_EQ(have, 0);
  for (bool owned : {record().Eq_1_Wp_Bool[1], record().Eq_3_Helmet_Bool[1], record().Eq_4_Glove_Bool[1],
                     record().Eq_5_Armor_Bool[1]})
    EXPECT_TRUE(owned);
  EXPECT_TRUE(stored().EQ_1_COLLECTION[1]);
  // Level 0 -> 1 asks for the same counts again, times 1; level 1 -> 2 for twice them.
  record().Eq_1_Wp_Have[1] = 6;
  // Two upgrades take 1 + 2 times the set's counts: 2 + 4 = 6 of the weapon and 1 + 2 = 3 of the
  // other pieces, so both must end at zero.
  record().Eq_3_Have[1] = record().Eq_4_Have[1] = record().Eq_5_Have[1] = 3;
  panel->SetUI_UIOB(Lobby_Collection::kEquipmentSet1, 1);
  press(set, n::kBtnUpgrade);
  press(set, n::kBtnUpgrade);
  EXPECT_EQ(record().EQ_1_COLLECTION_LV[1], 2);
  EXPECT_EQ(record().Eq_1_Wp_Have[1], 0);
  EXPECT_EQ(record().Eq_3_Have[1], 0);
}

// The cost factor is the level squared plus one, so levels 0 to 3 multiply the base by 1, 2, 5 and
// 10.
TEST_F(CollectionSteps, AMaterialSlotWithoutAMaterialIsNeverPaidNorBlocksAndUpgradesGrowWithTheLevelSquared) {
  // Entry 1: material 1 x 5, material 2 x 2, and an empty slot whose count column says 7.
  open([](GameData& g) {
    g.Material_Have[1] = 200;
    g.Material_Have[2] = 100;
  });
  press(n::kMatCL(1), n::kBtnBuy);
  ASSERT_TRUE(record().MATERIAL_COLLECTION[1]);
  EXPECT_EQ(lobby->Now_Material(1), 195);
  EXPECT_EQ(lobby->Now_Material(2), 98);
  // An empty slot names material 0. If its count of 7 were asked for, the purchase would be
  // refused here, and if it were paid, this balance would go negative.
  EXPECT_EQ(lobby->Now_Material(0), 0);
  // Base 5 costs 5, 10, 25 and 50 at levels 0 to 3 (base 2: 2, 4, 10, 20).
  const struct {
    int level, material_1, material_2;
  } costs[] = {{0, 5, 2}, {1, 10, 4}, {2, 25, 10}, {3, 50, 20}};
  for (const auto& c : costs) {
    SCOPED_TRACE(c.level);
    ASSERT_EQ(record().MATERIAL_COLLECTION_LV[1], c.level);
    // The balances are taken anew on each pass because every upgrade starts from what the last one
    // left.
    const double before_1 = lobby->Now_Material(1);
    const double before_2 = lobby->Now_Material(2);
    press(n::kMatCL(1), n::kBtnUpgrade);
    EXPECT_EQ(record().MATERIAL_COLLECTION_LV[1], c.level + 1);
    EXPECT_EQ(before_1 - lobby->Now_Material(1), c.material_1);
    EXPECT_EQ(before_2 - lobby->Now_Material(2), c.material_2);
    EXPECT_EQ(lobby->Now_Material(0), 0);
  }
  // Material 1 pays 5 for the purchase and 5 + 10 + 25 + 50 = 90 for the upgrades, so 200 - 95
  // leaves 105.
  EXPECT_EQ(stored().Material_Have[1], 105);
}

// The experience needed is the base times (level cubed plus one): factors 1, 2, 9 and 28 give 10,
// 20, 90 and 280. The four upgrades use 20 of the 100 material, so only experience can block a
// step.
TEST_F(CollectionSteps, ProficiencyNeedsItsExperienceThatTheLevelUpClearsAndMaterial) {
  open([](GameData& g) {
    g.Eq_1_Wp_Bool[1] = true;
    g.Material_Have[60] = 100;
  });
  // Base 10: 10, 20, 90 and 280 experience at levels 0 to 3; the material is 2 x (level + 1).
  const struct {
    int level, need, material;
  } steps[] = {{0, 10, 2}, {1, 20, 4}, {2, 90, 6}, {3, 280, 8}};
  const std::string wp = n::kProWp(1);
  for (const auto& s : steps) {
    SCOPED_TRACE(s.level);
    // One point short comes first, then the exact need, which pins the boundary on both sides at
    // every level.
    record().Pro_Exp_Wp[1] = static_cast<float>(s.need - 1);
    // The argument is the kind, 1 for weapons. This redraw refreshes Bool_Can_Upgrade after the
    // direct edit of the experience.
    panel->SetUI_Pro(1);
    EXPECT_FALSE(panel->UIOB_PRO_1_WP[1]->Bool_Can_Upgrade);
    press(wp, n::kBtnUpgrade);
    EXPECT_EQ(record().Pro_Level_Wp[1], s.level);
    record().Pro_Exp_Wp[1] = static_cast<float>(s.need);
    panel->SetUI_Pro(1);
    const double before = lobby->Now_Material(60);
    press(wp, n::kBtnUpgrade);
    EXPECT_EQ(record().Pro_Level_Wp[1], s.level + 1);
    EXPECT_EQ(record().Pro_Exp_Wp[1], 0.0f);
    EXPECT_EQ(before - lobby->Now_Material(60), s.material);
  }
  EXPECT_EQ(stored().Pro_Level_Wp[1], 4);
}

// Level 0 needs 10 and the weapon has 15. The extra 5 is dropped and not carried into the next
// level.
TEST_F(CollectionSteps, ReachingAProficiencyLevelWithSurplusExperienceLeavesNone) {
  open([](GameData& g) {
    g.Eq_1_Wp_Bool[1] = true;
    g.Pro_Exp_Wp[1] = 15;
    g.Material_Have[60] = 10;
  });
  for (const auto& label : panel->Label_Pro_Damup_Total) {
    EXPECT_EQ(label->text, "+0%");
    EXPECT_EQ(label->color, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
  }
  EXPECT_EQ(panel->UIOB_PRO_1_WP[1]->SP_VALUE_Plus, 0) << "no damage bonus before a level";
  press(n::kProWp(1), n::kBtnUpgrade);
  EXPECT_EQ(record().Pro_Level_Wp[1], 1);
  EXPECT_EQ(record().Pro_Exp_Wp[1], 0.0f);
  // The commit redraws the weapons' total: level 1 of damage percent +1.
  EXPECT_EQ(panel->Label_Pro_Damup_Total[1]->text, "+1%");
  EXPECT_EQ(panel->Label_Pro_Damup_Total[1]->color, (eng::Color{0, 1, 0, 1}));
  // The other kinds' totals are separate, so a weapon level leaves the monster total at zero.
  EXPECT_EQ(panel->Label_Pro_Damup_Total[0]->text, "+0%");
}

TEST_F(CollectionSteps, AHeroStepRedrawsEveryHeroRowAlsoAnotherEntryOfTheSameSkin) {
  open([](GameData& g) {
    g.Skin_Bool[1] = true;
    g.Skin_Have[1] = 4;
  });
  // Entries 1 (2 copies) and 2 (3 copies) both list skin 1.
  EXPECT_EQ(text_of(n::kHeroCL(2), n::kLabelKillNumb), "4 / 3");
  press(n::kHeroCL(1), n::kBtnBuy);
  EXPECT_TRUE(record().Skin_Break_COLLECTION[1]);
  EXPECT_EQ(record().Skin_Have[1], 2);
  EXPECT_TRUE(record().Skin_Bool[1]);
  // Entry 1 took 2 of the 4 shared copies. Without a redraw of the whole list, entry 2 would still
  // show 4 / 3 and look affordable.
  EXPECT_EQ(text_of(n::kHeroCL(2), n::kLabelKillNumb), "2 / 3");
  EXPECT_EQ(color_of(n::kHeroCL(2), n::kLabelKillNumb), (eng::Color{1, 1, 1, 1}));
  EXPECT_EQ(played("sfx_equip_0"), 1u);
}

// Soul pieces and spare copies are separate counters. The 50 pieces would cover the price of 2
// many times over, so the first refusal shows that they do not count.
TEST_F(CollectionSteps, AMonsterSoulEntrySpendsSpareMonsterCopiesNotSoulPieces) {
  open([](GameData& g) {
    g.Eq_0_Mon_Bool[3] = true;
    g.Eq_0_Mon_Have[3] = 1;
    g.Mon_Soul[3] = 50;
  });
  press(n::kMonsoulCL(1), n::kBtnBuy);
  EXPECT_FALSE(record().Mon_Break_COLLECTION[1]);
  // No redraw is called after this edit, unlike in the equipment and proficiency tests, and the
  // next press must still succeed.
  record().Eq_0_Mon_Have[3] = 2;
  press(n::kMonsoulCL(1), n::kBtnBuy);
  EXPECT_TRUE(record().Mon_Break_COLLECTION[1]);
  EXPECT_EQ(record().Eq_0_Mon_Have[3], 0);
  EXPECT_EQ(record().Mon_Soul[3], 50);
  EXPECT_TRUE(record().Eq_0_Mon_Bool[3]);
}

// Index 1 of the totals is attack. The entry gives nothing until enabled, then 5 x (level + 1): 5
// at level 0 and 15 at level 2.
TEST_F(CollectionSteps, TheBonusesReachTheAbilityTotalsAndTheTeamPowerTheWalletCommits) {
  open([](GameData& g) {
    g.Eq_0_Mon_Bool[1] = true;
    g.Equiped_0_Mon[0] = 1;
    g.KILL_MON[1] = 100;
    g.Material_Have[50] = 100;
  });
  const int power_before = record().Power;  // the team power the lobby entry took
  // Entry 1 adds attack 5 x (level + 1).
  EXPECT_EQ(db->Get_All_Collection_Data(Lobby_Collection::kMonster)[1], 0);
  press(n::kMonCL(1), n::kBtnBuy);
  EXPECT_EQ(db->Get_All_Collection_Data(Lobby_Collection::kMonster)[1], 5);
  // The power is read from the saved record, so it must have been recalculated with the new bonus
  // before the step was saved.
  const int power_enabled = stored().Power;
  EXPECT_GT(power_enabled, power_before);
  press(n::kMonCL(1), n::kBtnUpgrade);
  press(n::kMonCL(1), n::kBtnUpgrade);
  EXPECT_EQ(db->Get_All_Collection_Data(Lobby_Collection::kMonster)[1], 15);
  // The skin part is read and not assumed to be zero, so the check holds whatever the skin sets
  // add to attack.
  EXPECT_EQ(db->Get_All_Collection_Data(Lobby_Collection::kAllKinds)[1],
            15 + db->Get_All_Collection_Data(Lobby_Collection::kSkin)[1]);
  EXPECT_GT(stored().Power, power_enabled);
  EXPECT_EQ(stored().Power, lobby->POWER);
}

TEST_F(CollectionSteps, AStepSeatsEffectNineUnderItsRowsFirstFrame) {
  open([](GameData& g) {
    g.KILL_MON[1] = 10;
    // Two spare copies are enough for the hero entry, even though the skin's owned flag is not set
    // here.
    g.Skin_Have[1] = 2;
  });
  press(n::kMonCL(1), n::kBtnBuy);
  press(n::kHeroCL(1), n::kBtnBuy);
  for (const std::string& r : {n::kMonCL(1), n::kHeroCL(1)}) {
    SCOPED_TRACE(r);
    const eng::Obj frame = part(r, n::kSpriteMonFrame(0));
    const eng::Obj effect = find_child(frame, "Frame_9");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->transform().local_position(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(effect->transform().local_scale(), (eng::Vec3{1, 1, 1}));
    // The second frame must stay empty, which shows that the effect is attached to one frame and
    // not to both.
    EXPECT_FALSE(find_child(part(r, n::kSpriteMonFrame(1)), "Frame_9"));
  }
  // open() clears the log after the first lobby frame, so this counts errors from the two steps
  // alone.
  EXPECT_EQ(engine.log().count(eng::Level::Error), 0u);
}

}  // namespace
}  // namespace rvd::testing
