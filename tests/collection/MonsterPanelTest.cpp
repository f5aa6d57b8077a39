// The monster panel in the game's lobby: the level-up with stones and its cap, the advance with
// spare copies, the passive points and their reset, the team buttons and the automatic team
// choice, the grid's element filter, the summon rows of the soul pieces, and a tamed monster that
// the panel lists and the showcase stands once it is in the team.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

#include "MonsterLobby.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "collection/inventory/INVEN_UI_0_TMon.hpp"
#include "data/record/GameData.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ScrollSpring.hpp"
#include "feedback/timed/UI_MOVE.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "scenes/lobby/Page_Hub.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;
using MonsterPanel = MonsterLobby;

// These are compared with whole label colours by exact equality, so alpha counts too: a green at
// half alpha would fail against kGreen.
const eng::Color kRed{1, 0, 0, 1};
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGreen{0, 1, 0, 1};

/// Monsters of the shipped tables (see MonsterLobby.hpp).
constexpr int kRarity1 = 2;
constexpr int kRarity2 = 5;
// The twins have the same numbers in the table, so at equal level and grade they tie in power. The
// automatic choice then has nothing but the index to order them by.
constexpr int kTwinA = 1;
constexpr int kTwinB = 11;
constexpr int kRarity4 = 12;

// Reads the power through the rules' live instance, so the result follows the record as it stands
// at the call. Compare two monsters only while neither record entry changes in between.
int power(int m) { return DataBaseScript_QEL::instance->Get_Power_Monster_with_Passive(m); }

// One click must pay the price, raise the level, grant the point, empty the experience, save and
// redraw. The price is 10 at level 9 and 11 at level 10, so 15 stones buy exactly one level and
// leave 5.
TEST_F(MonsterPanel, ALevelUpFrom9To10Costs10StonesGivesAPointAndClearsTheExperience) {
  own_monster(kRarity1, 9);
  // Has to follow own_monster, which sets the experience to 0. Starting from 50 makes the clearing
  // visible.
  record().Eq_0_Mon_Exp[kRarity1] = 50;
  record().exp_stone = 15;
  team({kRarity1});
  open_monsters();
  pick(kRarity1);
  EXPECT_EQ(label(n::kLabelMonExp), "50 / 100");
  EXPECT_EQ(label(n::kLabelMonPriceLvup), "10");
  click(n::kBtnMonLvup);
  EXPECT_EQ(record().Eq_0_Mon_Level[kRarity1], 10);
  EXPECT_EQ(record().Eq_0_Mon_Exp[kRarity1], 0);
  // own_monster leaves the points alone, so this 1 counts from the 0 of a fresh record.
  EXPECT_EQ(record().Eq_0_Mon_Stat_Point[kRarity1], 1);
  EXPECT_EQ(lobby().Now_ExpStone(), 5);
  // The stored copy is read beside the live record, so a level-up that changed only memory and
  // never saved would fail here.
  EXPECT_EQ(stored().Eq_0_Mon_Level[kRarity1], 10);
  EXPECT_EQ(stored().exp_stone, 5);
  EXPECT_EQ(label(n::kLabelMonLv), "Lv.10");
  EXPECT_EQ(label(n::kLabelMonPriceLvup), "11");
  // Five stones short of the next price: the button is dimmed and does nothing.
  EXPECT_FLOAT_EQ(sprite_of(n::kBtnMonLvup).color.a, INVEN_UI_0_TMon::kShortAlpha);
  // The faded colour alone would not prove the refusal. The click has to leave the level at 10.
  click(n::kBtnMonLvup);
  EXPECT_EQ(record().Eq_0_Mon_Level[kRarity1], 10);
}

// Grade 1 caps the level at 30 and grade 2 at 40. The monster is of rarity 2, so the single
// advance both lifts the level cap and uses up its last grade.
TEST_F(MonsterPanel, AGrade1MonsterAtLevel30IsAtItsCapUntilOneCopyAdvancesIt) {
  own_monster(kRarity2, 30, 1, 1);
  // Plenty of stones, so that the missing level-up button can only come from the cap and not from
  // the price.
  record().exp_stone = 1000;
  team({kRarity2});
  open_monsters();
  pick(kRarity2);
  EXPECT_EQ(label(n::kLabelMonExp), "MAX LEVEL");
  // The experience is 0 here, yet the bar is full: at the cap the level decides the fill, not the
  // experience.
  EXPECT_FLOAT_EQ(bar(n::kBarMonExp), 1.0f);
  EXPECT_TRUE(shown(n::kBtnMonLvupMax));
  EXPECT_FALSE(shown(n::kBtnMonLvup));
  EXPECT_EQ(label(n::kLabelMonMaxLv), "Max Lv.30");
  EXPECT_EQ(label(n::kLabelMonPriceAdvance), "1 / 1");

  click(n::kBtnMonAdvance);
  EXPECT_EQ(record().Eq_0_Mon_Grade[kRarity2], 2);
  EXPECT_EQ(record().Eq_0_Mon_Have[kRarity2], 0);
  EXPECT_EQ(stored().Eq_0_Mon_Grade[kRarity2], 2);
  EXPECT_TRUE(shown("Advance_Monster"));
  // The advance opens its own popup over the panel. It is closed before the panel's labels and
  // buttons are read again.
  close_popups();
  EXPECT_EQ(label(n::kLabelMonMaxLv), "Max Lv.40");
  EXPECT_EQ(label(n::kLabelMonPriceLvup), "225");
  EXPECT_TRUE(shown(n::kBtnMonLvup));
  EXPECT_FALSE(shown(n::kBtnMonLvupMax));
  // The grade cap is the rarity.
  EXPECT_FALSE(shown(n::kBtnMonAdvance));
  EXPECT_TRUE(shown(n::kBtnMonAdvanceMax));
}

// Writing the record directly redraws nothing, so the button stays on offer with an outdated
// count. The click must check the record again: trusting the label would raise the grade to 2 and
// take the copies to -1.
TEST_F(MonsterPanel, TheAdvanceSpendsNoCopyThatAnotherScreenSpentSinceTheRedraw) {
  own_monster(kRarity2, 1, 1, 1);
  team({kRarity2});
  open_monsters();
  pick(kRarity2);
  record().Eq_0_Mon_Have[kRarity2] = 0;  // spent elsewhere; the panel still shows "1 / 1"
  click(n::kBtnMonAdvance);
  EXPECT_EQ(record().Eq_0_Mon_Grade[kRarity2], 1);
  EXPECT_EQ(record().Eq_0_Mon_Have[kRarity2], 0);
}

// The points given back come from the monster's level and not from the passive levels that were
// spent. Below level 10 there is nothing to give back, and the reset leaves the passives as they
// are.
TEST_F(MonsterPanel, AResetGivesBackLevelDiv10PointsFromLevel10On) {
  struct Case {
    int level;
    int levels_after, points_after;
  };
  // Level 25 gives 25 / 10 = 2 points and both passives drop to 0. Level 9 gives 9 / 10 = 0, so
  // the passives stay at 1 and the points at 0.
  const Case cases[] = {{25, 0, 2}, {9, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level);
    own_monster(kRarity1, c.level);
    // own_monster touches neither passives nor points. Without these three lines the second case
    // would start from what the first left behind: passives at 0 and 2 points.
    record().Eq_0_Mon_P_Skill_1_Level[kRarity1] = 1;
    record().Eq_0_Mon_P_Skill_2_Level[kRarity1] = 1;
    record().Eq_0_Mon_Stat_Point[kRarity1] = 0;
    team({kRarity1});
    open_monsters();
    pick(kRarity1);
    click(n::kBtnMonPage(1));
    EXPECT_EQ(label(n::kLabelMonPassiveResetSp), std::to_string(c.level / 10));
    click(n::kBtnMonPassiveReset);
    EXPECT_EQ(record().Eq_0_Mon_P_Skill_1_Level[kRarity1], c.levels_after);
    EXPECT_EQ(record().Eq_0_Mon_P_Skill_2_Level[kRarity1], c.levels_after);
    EXPECT_EQ(record().Eq_0_Mon_Stat_Point[kRarity1], c.points_after);
    EXPECT_EQ(label(n::kLabelMonPassiveSp), std::to_string(c.points_after));
    // The redraw after the reset must keep the passive page open and not fall back to page 0.
    EXPECT_EQ(lobby().UI_STATE_2_0_MONSTER, 1);
  }
}

// The first half spends the only point on one passive, and the second half tries another passive
// with no points left. The refusal must change no number and answer with the animation alone.
TEST_F(MonsterPanel, APassivePointRaisesAPassive10PercentAndWithoutOneOnlyTheRowShakes) {
  own_monster(kRarity1, 10);
  record().Eq_0_Mon_Stat_Point[kRarity1] = 1;
  team({kRarity1});
  open_monsters();
  pick(kRarity1);
  click(n::kBtnMonPage(1));
  // Buttons and labels count the passives from 0 while the record's fields count from 1, so button
  // 2 raises Eq_0_Mon_P_Skill_3_Level.
  click(n::kBtnMonPassiveUp(2));
  EXPECT_EQ(record().Eq_0_Mon_P_Skill_3_Level[kRarity1], 1);
  EXPECT_EQ(record().Eq_0_Mon_Stat_Point[kRarity1], 0);
  EXPECT_EQ(stored().Eq_0_Mon_P_Skill_3_Level[kRarity1], 1);
  EXPECT_EQ(label(n::kLabelMonPassiveLv(2)), "Lv.1");
  EXPECT_EQ(label(n::kLabelMonPassiveData(2)), "+10%");
  EXPECT_EQ(text_colour(n::kLabelMonPassiveData(2)), kGreen);
  EXPECT_EQ(text_colour(n::kLabelMonPassiveData(0)), kWhite);
  EXPECT_FLOAT_EQ(sprite_of(n::kBtnMonPassiveUp(0)).color.a, INVEN_UI_0_TMon::kNoPointAlpha);

  const eng::Obj icon = object("Icon_Passive_0");
  ASSERT_TRUE(icon);
  // The name is empty although button 2 has already been used, so the "shake" found below can only
  // come from the refused click.
  EXPECT_EQ(icon->find<UI_MOVE>()->animation_name(), "");
  click(n::kBtnMonPassiveUp(0));
  EXPECT_EQ(record().Eq_0_Mon_P_Skill_1_Level[kRarity1], 0);
  EXPECT_EQ(record().Eq_0_Mon_Stat_Point[kRarity1], 0);
  EXPECT_EQ(icon->find<UI_MOVE>()->animation_name(), "shake");
  EXPECT_EQ(label(n::kLabelMonPassiveLv(0)), "Lv.0");
}

// Slot 0 holds the leader, who can be replaced but not taken off here. The equip buttons depend on
// two things together: the slot tapped last and the monster shown for it.
TEST_F(MonsterPanel, TheLeaderShowsTheInTeamMarkerAndTheOtherSlotsTheirUnequipButton) {
  own_monster(kRarity1);
  own_monster(kRarity2);
  own_monster(kRarity4);
  team({kRarity1, kRarity2});
  open_monsters();
  // The grid marks team members with their slot, and covers the monsters not owned.
  const eng::Obj slot = object(n::kBtnMonInven(kRarity2));
  // The marker counts slots from 1, so slot 1 reads "2". While it shows, the element icon of the
  // same grid slot is hidden.
  EXPECT_TRUE(find_child(slot, "UI_EQUIP_Eq")->active_self());
  EXPECT_FALSE(find_child(slot, "Elemental_Ob")->active_self());
  EXPECT_EQ(find_child(find_child(slot, "UI_EQUIP_Eq"), "Label_Number_Slot")->find<eng::ui::Label>()->text, "2");
  EXPECT_FALSE(find_child(slot, "UIOB_LOCK")->active_self());
  // Monster 1 was never given to the record, so its cover stays on.
  EXPECT_TRUE(find_child(object(n::kBtnMonInven(1)), "UIOB_LOCK")->active_self());

  pick_slot(0);
  EXPECT_TRUE(shown(n::kBtnMonEquiped));
  EXPECT_FALSE(shown(n::kBtnMonUnequip));
  EXPECT_FALSE(shown(n::kBtnMonEquip));
  pick_slot(1);
  EXPECT_EQ(label(n::kLabelMonName), DataBaseScript_QEL::instance->Get_String_Equipment_Name(0, kRarity2));
  EXPECT_TRUE(shown(n::kBtnMonUnequip));
  EXPECT_FALSE(shown(n::kBtnMonEquiped));
  click(n::kBtnMonUnequip);
  close_popups();
  EXPECT_EQ(record().Equiped_0_Mon[1], 0);
  EXPECT_EQ(stored().Equiped_0_Mon[1], 0);
  // The monster taken off stays selected, and since it is now in no slot it is offered for
  // equipping again.
  EXPECT_TRUE(shown(n::kBtnMonEquip));
  // A monster in another slot is not offered for this one.
  pick(kRarity1);
  EXPECT_FALSE(shown(n::kBtnMonEquip));
  EXPECT_TRUE(shown(n::kBtnMonEquiped));
  pick(kRarity4);
  // The equip goes to slot 1, the slot picked last. Tapping grid monsters in between does not move
  // that choice, and the leader in slot 0 is untouched.
  click(n::kBtnMonEquip);
  close_popups();
  EXPECT_EQ(record().Equiped_0_Mon[1], kRarity4);
  EXPECT_EQ(record().Equiped_0_Mon[0], kRarity1);
  // An empty slot picked selects nothing.
  pick_slot(2);
  EXPECT_TRUE(shown(n::kMonEmpty));
  EXPECT_FALSE(shown(n::kMonDetail));
}

// The choice fills slots 0 to 3 from the owned monsters by falling power. With three owned, the
// fourth slot must end empty, whatever it held before.
TEST_F(MonsterPanel, AutoSelectFillsTheFourSlotsByPowerTheLaterIndexFirstOnATie) {
  struct Case {
    std::set<int> owned;
  };
  // The first set is ordered by power. The second holds the twins, where 11 must stand before 1
  // because a tie goes to the higher index.
  const Case cases[] = {{{kRarity1, kRarity2, kRarity4}}, {{kRarity1, kTwinA, kTwinB}}};
  // Guards the second case: if the table gave the twins different powers, the tie rule would go
  // untested without notice.
  ASSERT_EQ(power(kTwinA), power(kTwinB));
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "monsters " << *c.owned.begin() << " and on");
    for (const int m : c.owned) own_monster(m);
    // Monster 2 stands in slots 0 and 3 at once, so the choice must also clear the old entry in
    // slot 3.
    team({kRarity1, 0, 0, kRarity1, 7, 9});  // slots 4 and 5 are kept as they are
    open_monsters();
    click(n::kBtnMonAutoSelect);
    std::set<int> picked;
    // A set drops duplicates, so a monster chosen twice or a slot left at 0 makes it differ from
    // the owned set.
    for (int s = 0; s < 3; ++s) picked.insert(record().Equiped_0_Mon[static_cast<std::size_t>(s)]);
    EXPECT_EQ(picked, c.owned);
    for (int s = 0; s + 1 < 3; ++s) {
      const int here = record().Equiped_0_Mon[static_cast<std::size_t>(s)];
      const int next = record().Equiped_0_Mon[static_cast<std::size_t>(s) + 1];
      EXPECT_TRUE(power(here) > power(next) || (power(here) == power(next) && here > next)) << here << " before " << next;
    }
    EXPECT_EQ(record().Equiped_0_Mon[3], 0);
    EXPECT_EQ(record().Equiped_0_Mon[4], 7);
    EXPECT_EQ(record().Equiped_0_Mon[5], 9);
    EXPECT_EQ(stored().Equiped_0_Mon[3], 0);
    // Ownership is taken back after each case. Otherwise monsters 5 and 12 would still compete for
    // slots in the second one.
    for (const int m : c.owned) record().Eq_0_Mon_Bool[static_cast<std::size_t>(m)] = false;
  }
}

TEST_F(MonsterPanel, TheElementFilterPacksItsMonstersFromTheFirstPositionInBothViews) {
  own_monster(kRarity1);
  own_monster(30);
  own_monster(40);
  team({kRarity1});
  open_monsters();
  eng::ui::ScrollSpring* spring = object(n::kMonGrid)->find<eng::ui::ScrollSpring>();
  // The spring is switched off by hand before each click, so finding it on again proves that this
  // very click started the scroll.
  spring->set_enabled(false);
  click(n::kBtnMonViewAll);
  EXPECT_TRUE(spring->enabled());
  spring->set_enabled(false);
  click(n::kBtnMonEle(2));
  EXPECT_TRUE(spring->enabled());
  EXPECT_EQ(sprite_of(n::kBtnMonEle(2)).sprite_name, "Btn_Green_On");
  EXPECT_EQ(sprite_of(n::kBtnMonEle(0)).sprite_name, "Btn_Gray_Off");
  // The view of all monsters lists the 25 of element 2 owned or not, moved up to start at 0:
  // monster 26 takes position 0 and monster 50 position 24.
  for (int m = 26; m <= 50; ++m) {
    SCOPED_TRACE(::testing::Message() << "monster " << m);
    EXPECT_TRUE(shown(n::kBtnMonInven(m)));
    EXPECT_EQ(object(n::kBtnMonInven(m))->transform().local_position(), InventoryPanel::grid_position(m - 26));
  }
  EXPECT_FALSE(shown(n::kBtnMonInven(25)));
  EXPECT_FALSE(shown(n::kBtnMonInven(51)));
  // Changing the view keeps the element filter. Monsters 30 and 40 close up from positions 4 and
  // 14 to 0 and 1, and the owned monster 2 stays hidden as it is of element 1.
  click(n::kBtnMonViewOwn);
  EXPECT_EQ(object(n::kBtnMonInven(30))->transform().local_position(), InventoryPanel::grid_position(0));
  EXPECT_EQ(object(n::kBtnMonInven(40))->transform().local_position(), InventoryPanel::grid_position(1));
  EXPECT_FALSE(shown(n::kBtnMonInven(26)));
  EXPECT_FALSE(shown(n::kBtnMonInven(kRarity1)));
}

TEST_F(MonsterPanel, ASummonRowShowsThePiecesOverTheNeedOfTheRarityAndSummonsOnceTheyReachIt) {
  struct Case {
    int monster;
    double pieces;
    std::string text;
    eng::Color colour;
    float bar, button;
  };
  // The need is 10 pieces at rarities 1 and 2 and 25 at rarity 4. No pieces still draw a sliver of
  // 0.01, 4 / 10 fills 0.4, and 30 / 25 = 1.2 is held at 1.
  const Case cases[] = {{kRarity1, 0, "0 / 10", kRed, 0.01f, 0.5f},
                        {kRarity2, 4, "4 / 10", kWhite, 0.4f, 0.5f},
                        {kRarity4, 30, "30 / 25", kGreen, 1.0f, 1.0f}};
  // The pieces are written before the lobby opens because the rows take their numbers when they
  // start.
  for (const Case& c : cases) record().Mon_Soul[static_cast<std::size_t>(c.monster)] = c.pieces;
  own_monster(kRarity1);
  team({kRarity1});
  open_monsters();
  click(n::group_tab("UI_STATE_2_MONSTER", 4));
  step(0.1);  // the rows draw as they start, in the frame after the tab shows them
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "monster " << c.monster);
    EXPECT_EQ(label(n::kLabelMonFragmentNumb(c.monster)), c.text);
    EXPECT_EQ(text_colour(n::kLabelMonFragmentNumb(c.monster)), c.colour);
    EXPECT_FLOAT_EQ(bar(n::kBarMonSummon(c.monster)), c.bar);
    EXPECT_FLOAT_EQ(sprite_of(n::kBtnMonSummon(c.monster)).color.a, c.button);
  }
  click(n::kBtnMonSummon(kRarity2));  // short of the need: nothing
  EXPECT_EQ(record().Mon_Soul[kRarity2], 4);
  EXPECT_FALSE(record().Eq_0_Mon_Bool[kRarity2]);
  click(n::kBtnMonSummon(kRarity4));
  EXPECT_TRUE(record().Eq_0_Mon_Bool[kRarity4]);
  // Only the need is spent: 30 - 25 leaves 5. The row redraws at once and its text turns from
  // green back to white.
  EXPECT_EQ(record().Mon_Soul[kRarity4], 5);
  EXPECT_TRUE(stored().Eq_0_Mon_Bool[kRarity4]);
  EXPECT_EQ(label(n::kLabelMonFragmentNumb(kRarity4)), "5 / 25");
  EXPECT_EQ(text_colour(n::kLabelMonFragmentNumb(kRarity4)), kWhite);
}

TEST_F(MonsterPanel, AMonsterTamedInBattleIsListedAndStandsInTheShowcaseOnceTheTeamTakesIt) {
  constexpr int kLeader = 101;
  constexpr int kTamed = 54;
  own_monster(kLeader);
  team({kLeader});
  DataBaseScript_QEL::instance->ToGet_Monster(kTamed, 1);  // what the battle's result saves
  open_monsters();
  EXPECT_TRUE(shown(n::kBtnMonInven(kTamed)));
  // The grid opens packed to the owned monsters in index order, so 54 comes before the leader 101
  // and takes the first position.
  EXPECT_EQ(object(n::kBtnMonInven(kTamed))->transform().local_position(), InventoryPanel::grid_position(0));
  click(n::kBtnMonAutoSelect);
  // The sum, 101 + 54 = 155, accepts the two in either order, since which one is stronger does not
  // matter here. The showcase check needs both in the team, hence the ASSERT.
  ASSERT_EQ(stored().Equiped_0_Mon[1] + stored().Equiped_0_Mon[0], kLeader + kTamed);

  open_lobby();  // the next entry
  step(1.0);
  // Figures are gathered from the living objects only, so one destroyed with the previous lobby
  // does not count.
  std::set<int> standing;
  for (const auto& o : engine.objects())
    if (const Player_Rividudo* figure = o->alive() ? o->find<Player_Rividudo>() : nullptr)
      standing.insert(figure->index_this);
  EXPECT_EQ(standing, (std::set<int>{kLeader, kTamed}));
}

}  // namespace
}  // namespace rvd::testing
