// The equipment information panel and the hero panel in the lobby: the element table's texts, the
// evasion cap, the stat-up buttons at the stat cap and without points, a full experience bar, the
// profile block without a pet, and the stat pages' ends.
#include <gtest/gtest.h>

#include <string>

#include "InventoryLobby.hpp"
#include "collection/info/UI_INFOR_EQUIPMENT.hpp"
#include "data/record/GameData.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Info.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;

constexpr int kWings = 7;  // wings (item kind 7)
constexpr int kWeapon = EquipmentType::Weapon;
constexpr int kRing = 11;  // rings (item kind 11)
const eng::Color kRed{1, 0, 0, 1};

class InfoLobby : public InventoryLobby {
 protected:
  eng::Color label_colour(std::string_view name) const { return object(name)->find<eng::ui::Label>()->color; }
  /// Gives item `index` of `kind` at plus `plus` and equips it.
  void wear(int kind, int index, int plus) {
    own(kind, index, 0, plus);
    items().equip(kind, index);
  }
  void open_info() {
    open_lobby();
    click(n::kBtnBot(Lobby_Main::kPageInfo));
  }
  void open_hero() {
    open_lobby();
    click(n::kBtnBot(Lobby_Main::kPageHero));
  }
};

TEST_F(InfoLobby, TheElementTableReadsPlusZeroWithoutBonusAndGreenFiguresWithIt) {
  open_info();
  // The new game's partner and starting items give bonuses to elements 1 and 3 only.
  const auto* qel = DataBaseScript_QEL::instance.get();
  for (const int e : {2, 4, 5}) {
    SCOPED_TRACE(e);
    ASSERT_EQ(qel->Get_Total_1_Elemental_ATK_Plus(e) + qel->Get_Total_2_Elemental_ATK_Per(e) +
                  qel->Get_Total_6_Elemental_Hp_Per(e) + qel->Get_Total_3_Elemental_DEF_Plus(e),
              0);
    for (const auto& name : {n::kLabelElementalAtk(e), n::kLabelElementalHp(e), n::kLabelElementalDef(e),
                             n::kLabelInforElementalAtk(e), n::kLabelInforElementalDef(e)})
      EXPECT_EQ(label(name), "+0") << name;
    EXPECT_EQ(label(n::kLabelElementalAs(e)), "+0%");
    EXPECT_EQ(label(n::kLabelInforElementalAs(e)), "+0%");
  }
}

TEST_F(InfoLobby, AnElementWithAPercentAndAFlatAttackShowsBothInGreen) {
  // The element-1 weapon's passive (4 flat attack, plus its 116 levels) and its special (1 %), the
  // element-1 ring's special (1 %) and the element-1 attack rows bought to 3 %.
  wear(kWeapon, 1, 116);
  wear(kRing, 1, 0);
  record().Ability_Lv[11] = 3;
  open_info();
  const auto* qel = DataBaseScript_QEL::instance.get();
  ASSERT_EQ(qel->Get_Total_2_Elemental_ATK_Per(1), 5);
  ASSERT_EQ(qel->Get_Total_1_Elemental_ATK_Plus(1), 120);
  EXPECT_EQ(label(n::kLabelElementalAtk(1)), "[99FF66]+5%[-]+[99FF66]120[-]");
  EXPECT_EQ(label(n::kLabelInforElementalAtk(1)), "[99FF66]+5%[-]+[99FF66]120[-]");
}

TEST_F(InfoLobby, EvasionIsRedFromItsCapOn) {
  // The wings give 1 evasion and one more per plus.
  struct Case {
    int plus;
    std::string text;
    bool red;
  };
  const Case cases[] = {{83, "84%", false}, {84, "85%", true}, {120, "85%", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plus);
    record().Eq_7_Wing_Plus[1] = 0;
    wear(kWings, 1, c.plus);
    open_info();
    EXPECT_EQ(label(n::kLabelEvade), c.text);
    const eng::Color want = c.red ? kRed : DataBaseScript::instance->Get_Color_Gray_Text();
    EXPECT_EQ(label_colour(n::kLabelEvade), want);
  }
}

TEST_F(InfoLobby, StatUpButtonsShowOnlyWithPointsAndBelowTheCap) {
  struct Case {
    const char* what;
    int points;
    int str;
    bool str_button, others;
    bool str_red;
  };
  const Case cases[] = {
      {"points left", 3, 10, true, true, false},
      {"strength at its cap", 3, 50, false, true, true},
      {"no points", 0, 10, false, false, false},
      {"no points, strength capped", 0, 50, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record().Sp = c.points;
    record().Staus_Abiliy[0] = c.str;
    open_hero();
    const DataBaseScript* db = DataBaseScript::instance.get();
    EXPECT_EQ(shown(n::kBtnStatusUp(0)), c.str_button);
    for (int s = 1; s < 4; ++s) EXPECT_EQ(shown(n::kBtnStatusUp(s)), c.others) << s;
    EXPECT_EQ(label_colour(n::kHeroLabelStatus(0)), c.str_red ? kRed : db->Get_Color_Brown());
    EXPECT_EQ(label(n::kHeroLabelNowSp), std::to_string(c.points));
  }
}

TEST_F(InfoLobby, ExperienceAboveTheNeedFillsTheBarNoMore) {
  // The lobby's entry turns such experience into levels, so it comes after the entry and shows at
  // the wallet's next redraw.
  record().playerLevel = editor::LV_1_Trainer_BTN;  // the hero button's level
  open_hero();
  record().playerExp = 5.0 * DataBaseScript::Need_Exp(editor::LV_1_Trainer_BTN);
  lobby().DATA_CHANGED();
  EXPECT_FLOAT_EQ(object(n::kHeroBarExp)->find<eng::ui::ProgressBar>()->value(), 1.0f);
  EXPECT_EQ(label(n::kHeroLabelLv), "Lv." + std::to_string(editor::LV_1_Trainer_BTN));
  EXPECT_EQ(label(n::kHeroLabelExp), DataBaseScript::instance->View_Persent_Exp_String(1.0f) + "%");
}

TEST_F(InfoLobby, WithoutAPetTheProfileShowsTheEmptyPetWithoutGlowAndLevelZero) {
  record().Equiped_15_Pet = 0;
  open_info();
  click(n::group_tab("UI_STATE_7_INFOR", 1));
  EXPECT_EQ(face(n::kInforSpritePet), "eq_15_0");
  EXPECT_FALSE(object(n::kInforSpritePetGlow)->find<eng::ui::Sprite>()->enabled());
  EXPECT_EQ(label(n::kLabelPetLevelInfor), "Lv." + std::to_string(record().Eq_15_Pet_Level[0]));
}

TEST_F(InfoLobby, TheStatPagesStopAtBothEnds) {
  open_info();
  step(0.1);
  UI_INFOR_EQUIPMENT& panel = *UI_INFOR_EQUIPMENT::instance;
  const auto page_shown = [this](int p) { return shown(n::kUiStatInfor(p)); };
  EXPECT_TRUE(page_shown(0));
  EXPECT_FALSE(page_shown(1));
  click(n::kBtnInforStatLeft);  // already the first page
  EXPECT_EQ(panel.stat_page(), 0);
  click(n::kBtnInforStatRight);
  EXPECT_EQ(panel.stat_page(), 1);
  EXPECT_TRUE(page_shown(1));
  EXPECT_FALSE(page_shown(0));
  click(n::kBtnInforStatRight);  // the last page
  EXPECT_EQ(panel.stat_page(), 1);
  click(n::kBtnInforStatLeft);
  EXPECT_EQ(panel.stat_page(), 0);
}

}  // namespace
}  // namespace rvd::testing
