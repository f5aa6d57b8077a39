// The monster codex page in the game's lobby, opened from the monster panel's book button: the
// figures at level 1 and at a grade's cap, the grades a rarity browses, the arrows at the ends of
// the list, the owned bonus, and breaking spare copies into the element's material, also with a
// count gone stale and with no spare copy.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "MonsterLobby.hpp"
#include "collection/inventory/Lobby_Rividudo_Book_Infor.hpp"
#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/timed/UI_MOVE.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;

/// Shipped monsters (see MonsterLobby.hpp): rarity 5 of element 3, rarity 2 of element 1, rarity 4.
constexpr int kRarity5Element3 = 57;
constexpr int kRarity2 = 5;
constexpr int kRarity4 = 12;
constexpr int kLastMonster = 125;

class MonsterCodex : public MonsterLobby {
 protected:
  /// Opens the monster panel, picks monster `m` and opens its codex page with the book button.
  void open_codex(int m) {
    open_monsters();
    if (!shown(n::kBtnMonInven(m))) click(n::kBtnMonViewAll);
    pick(m);
    click(n::kBtnMonBook);
    ASSERT_TRUE(shown(n::kBookRoot));
  }
  const Lobby_Rividudo_Book_Infor& page() const { return *Lobby_Rividudo_Book_Infor::instance; }
  /// The codex's attack line for monster `m` at grade `g`: level 1 to the grade's cap.
  static std::string attack_line(int m, int g) {
    const DataBaseScript_QEL& q = *DataBaseScript_QEL::instance;
    return int_text(q.Get_Damage_By_Lv_Grade(m, 1, g)) + " -> [99FF66]" +
           int_text(q.Get_Damage_By_Lv_Grade(m, DataBaseScript::Get_Max_Level_Monster(g), g));
  }
};

TEST_F(MonsterCodex, BreakingAllSpareCopiesPaysTheElementsMaterialAndKeepsTheMonster) {
  own_monster(kRarity5Element3, 1, 1, 7);
  own_monster(kRarity2);
  team({kRarity2, kRarity5Element3});
  open_codex(kRarity5Element3);
  EXPECT_EQ(label(n::kBookLabelHaveBreak), "7");
  EXPECT_EQ(label(n::kBookLabelBreakMat), "250");
  EXPECT_EQ(face(n::kBookMaterialIcon), "m113");
  const double before = lobby().Now_Material(113);
  click(n::kBookBreakAll);
  EXPECT_EQ(lobby().Now_Material(113), before + 1750);
  EXPECT_EQ(stored().Material_Have[113], before + 1750);
  EXPECT_EQ(record().Eq_0_Mon_Have[kRarity5Element3], 0);
  EXPECT_TRUE(record().Eq_0_Mon_Bool[kRarity5Element3]);
  EXPECT_EQ(record().Equiped_0_Mon[1], kRarity5Element3);
  EXPECT_EQ(label("Material_Line"), "+1750");
  EXPECT_EQ(label(n::kBookLabelHaveBreak), "0");
  EXPECT_FLOAT_EQ(sprite_of(n::kBookBreakOne).color.a, Lobby_Rividudo_Book_Infor::kNoSpareAlpha);
  EXPECT_FLOAT_EQ(sprite_of(n::kBookBreakAll).color.a, Lobby_Rividudo_Book_Infor::kNoSpareAlpha);
}

TEST_F(MonsterCodex, OneCopyOfARarity2MonsterBreaksIntoOneOfItsElementsMaterial) {
  own_monster(kRarity2, 1, 1, 2);
  team({kRarity2});
  open_codex(kRarity2);
  const double before = lobby().Now_Material(111);
  click(n::kBookBreakOne);
  EXPECT_EQ(lobby().Now_Material(111), before + 1);
  EXPECT_EQ(record().Eq_0_Mon_Have[kRarity2], 1);
  EXPECT_EQ(label(n::kBookLabelHave), "1");
  EXPECT_FLOAT_EQ(sprite_of(n::kBookBreakOne).color.a, 1.0f);
}

TEST_F(MonsterCodex, ABreakTakesNoMoreCopiesThanAreHeldWhenItRuns) {
  own_monster(kRarity5Element3, 1, 1, 3);
  team({kRarity5Element3});
  open_codex(kRarity5Element3);
  const double before = lobby().Now_Material(113);
  record().Eq_0_Mon_Have[kRarity5Element3] = 1;  // spent elsewhere; the page still shows 3
  EXPECT_EQ(label(n::kBookLabelHaveBreak), "3");
  click(n::kBookBreakAll);
  EXPECT_EQ(record().Eq_0_Mon_Have[kRarity5Element3], 0);
  EXPECT_EQ(lobby().Now_Material(113), before + 250);
  // All of them gone meanwhile: the break row only shakes, and shows what is held now.
  own_monster(kRarity2, 1, 1, 2);
  team({kRarity5Element3, kRarity2});
  open_codex(kRarity2);
  record().Eq_0_Mon_Have[kRarity2] = 0;
  click(n::kBookBreakAll);
  EXPECT_EQ(record().Eq_0_Mon_Have[kRarity2], 0);
  EXPECT_EQ(label(n::kBookLabelHaveBreak), "0");
}

TEST_F(MonsterCodex, WithNoSpareCopyABreakOnlyShakesTheBreakRow) {
  own_monster(kRarity5Element3);
  team({kRarity5Element3});
  open_codex(kRarity5Element3);
  const double before = lobby().Now_Material(113);
  click(n::kBookBreakOne);
  EXPECT_EQ(lobby().Now_Material(113), before);
  EXPECT_EQ(object("Sprite_Icon_Monster_Break")->find<UI_MOVE>()->animation_name(), "shake");
  EXPECT_FALSE(shown("Material_Line"));
}

TEST_F(MonsterCodex, ARarity4MonsterBrowsesGrades1To4WithTheFiguresOfEachGradesCap) {
  own_monster(kRarity4);
  team({kRarity4});
  open_codex(kRarity4);
  struct Step {
    const char* button;
    int grade, cap;
  };
  const Step steps[] = {{nullptr, 1, 30},
                        {"right", 2, 40},
                        {"right", 3, 50},
                        {"right", 4, 60},
                        {"right", 4, 60},
                        {"left", 3, 50},
                        {"left", 2, 40},
                        {"left", 1, 30},
                        {"left", 1, 30}};
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << (s.button ? s.button : "first") << " to grade " << s.grade);
    if (s.button) click(std::string(s.button) == "right" ? n::kBookGradeRight : n::kBookGradeLeft);
    EXPECT_EQ(page().shown_grade(), s.grade);
    EXPECT_EQ(label(n::kBookLabelMaxLevel), "Max\nLv." + std::to_string(s.cap));
    EXPECT_EQ(label(n::kBookLabelDamage), attack_line(kRarity4, s.grade));
  }
}

TEST_F(MonsterCodex, TheArrowsHideAtTheEndsOfTheListAndAnotherMonsterStartsAtGrade1) {
  own_monster(1);
  own_monster(kRarity4, 1, 3);
  team({kRarity4});
  open_codex(kRarity4);
  EXPECT_EQ(page().shown_grade(), 3);  // the book button opens the monster at its grade
  click(n::kBookRight);
  EXPECT_EQ(page().shown_index(), kRarity4 + 1);
  EXPECT_EQ(page().shown_grade(), 1);
  EXPECT_EQ(label(n::kBookLabelNo), "No.13");

  open_codex(1);
  EXPECT_FALSE(shown(n::kBookLeft));
  EXPECT_TRUE(shown(n::kBookRight));
  open_codex(kLastMonster);
  EXPECT_TRUE(shown(n::kBookLeft));
  EXPECT_FALSE(shown(n::kBookRight));
  // Not owned: the lock mark, a grey image and the break lock instead of the break buttons.
  EXPECT_TRUE(shown(n::kBookLock));
  EXPECT_TRUE(shown(n::kBookBreakLock));
  EXPECT_FALSE(shown(n::kBookBreak));
  EXPECT_EQ(sprite_of(n::kBookSprite).color, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(MonsterCodex, TheOwnedBonusIsTheElementsFlatAttackWorthTheGradeAndTheDefenceSaysItsReduction) {
  struct Case {
    int monster, grade, ability;
  };
  // Elements 2 to 5 have their own ability (27 + element); element 1 shares ability 28.
  const Case cases[] = {{kRarity5Element3, 2, 30}, {kRarity2, 1, 28}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "monster " << c.monster);
    own_monster(c.monster, 1, c.grade);
    team({c.monster});
    open_codex(c.monster);
    const std::array<std::string, 3> s = DataBaseScript::instance->Get_String_Sp_Data(c.ability);
    EXPECT_EQ(label(n::kBookLabelOwnedEffect), s[0] + " " + s[1] + std::to_string(c.grade) + s[2]);
    const int defence = DataBaseScript_QEL::instance->Get_Def_By_Lv_Grade(c.monster, 1, c.grade);
    EXPECT_EQ(label(n::kBookLabelDefense),
              int_text(defence) + " [99FF66](" + DataTableManager::Instance->GetLanguageData(919) + " " +
                  int_text(DataBaseScript_QEL::Get_Defense_Damdown_Persent(defence)) + "%)[-]");
  }
}

}  // namespace
}  // namespace rvd::testing
