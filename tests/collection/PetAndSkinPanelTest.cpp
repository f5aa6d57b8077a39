// The pet panel's level, experience and attack sections, its equip and its tabs, and the skin
// panel's differences: a skin always shown, its value as a percentage, the worn marker, the
// trainer's new-item dot and the skin's upgrade.
#include <gtest/gtest.h>

#include <string>

#include "InventoryLobby.hpp"
#include "collection/inventory/INVEN_UI_15_Pet.hpp"
#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "feedback/InputGate.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;
using PetPanel = InventoryLobby;

// The kind goes along with the widget name in of(), so that a test reads the pet's or the skin's
// own copy of a widget.
constexpr int kPet = EquipmentType::Pet;
constexpr int kSkin = EquipmentType::Skin;
const eng::Color kGreen{0, 1, 0, 1};
const eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};

/// The caption of the pet's attack line.
std::string attack_caption() { return DataTableManager::Instance->GetLanguageData(INVEN_UI_15_Pet::kAttackCaptionText); }

// Level 15 is the maximum at rarity 3. The bonus reads "+3%" at both levels, so its colour alone
// tells whether it is in force.
TEST_F(PetPanel, ARarity3PetShowsItsMaximumLevelAndBonusInGreenOnlyAtLevel15) {
  struct Case {
    int level;
    std::string exp;
    float bar;
    eng::Color bonus;
  };
  // The experience is 0 in both cases. At level 15 the bar is full because of the level, while one
  // level below it shows 0 of the 274500 needed.
  const Case cases[] = {{15, "Max Lv", 1.0f, kGreen}, {14, "0 / 274500", 0.0f, kGrey}};
  const int pet = item_of_rarity(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level);
    own(kPet, pet);
    record().Eq_15_Pet_Level[pet] = c.level;
    record().Eq_15_Pet_Exp[pet] = 0;
    open_kind(kPet, pet);
    EXPECT_EQ(label(of(n::kLabelPetExp, kPet)), c.exp);
    EXPECT_FLOAT_EQ(object(of(n::kBarPetExp, kPet))->find<eng::ui::ProgressBar>()->value(), c.bar);
    EXPECT_EQ(label(of(n::kLabelPetMaxLv, kPet)), "(Max Lv.15)");
    EXPECT_EQ(label(of(n::kLabelPetLevel, kPet)), "Lv." + std::to_string(c.level));
    EXPECT_EQ(label(of(n::kLabelPetDamup, kPet)), "+3%");
    EXPECT_EQ(object(of(n::kLabelPetDamup, kPet))->find<eng::ui::Label>()->color, c.bonus);
    EXPECT_EQ(object(of(n::kLabelPetDamupCaption, kPet))->find<eng::ui::Label>()->color, c.bonus);
  }
}

// Level 1 needs 200, so 5000 would fill the bar 25 times over; it is held at 1. The text keeps the
// true amount, and opening the panel turns none of it into levels.
TEST_F(PetPanel, AnExperienceAboveTheNeedFillsTheBarNoMore) {
  const int pet = item_of_rarity(3);
  own(kPet, pet);
  record().Eq_15_Pet_Level[pet] = 1;
  record().Eq_15_Pet_Exp[pet] = 5000;
  open_kind(kPet, pet);
  EXPECT_EQ(label(of(n::kLabelPetExp, kPet)), "5000 / 200");
  EXPECT_FLOAT_EQ(object(of(n::kBarPetExp, kPet))->find<eng::ui::ProgressBar>()->value(), 1.0f);
}

// The percentage is the rarity's base plus step times level, cut to a whole number before it is
// shown and before the damage is worked out from it.
TEST_F(PetPanel, TheAttackLineGainsTheTruncatedStepPerLevelAndShowsTheDamageInBlue) {
  struct Case {
    int rarity, level, percent;
  };
  // Rarity 2 has a base of 15 and steps of 1.5; rarity 1 a base of 10 and steps of 1.
  const Case cases[] = {{2, 1, 16}, {2, 2, 18}, {1, 5, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rarity " << c.rarity << " level " << c.level);
    const int pet = item_of_rarity(c.rarity);
    own(kPet, pet);
    record().Eq_15_Pet_Level[pet] = c.level;
    open_kind(kPet, pet);
    const int power = DataBaseScript_QEL::instance->Get_Total_Team_Power();
    // The product is built in float, scaled last and then truncated. Another order of the factors
    // could land on the neighbouring whole number, and the text comparison would fail.
    const int damage = trunc_to_int(static_cast<float>(c.percent) * static_cast<float>(power) * 0.01f);
    // The label's text keeps its colour tags: [00D5FF] starts the blue and [-] ends it, so both
    // belong to the expected string.
    EXPECT_EQ(label(of(n::kLabelPetAtk, kPet)), attack_caption() + " " + std::to_string(c.percent) + "% ([00D5FF]" +
                                                    DataBaseScript::instance->Get_String_Number_Gold(damage) + "[-])");
  }
}

// The record has one field for the worn pet, so equipping a second one overwrites the first.
// Tapping the equipped marker writes 0, which stands for no pet.
TEST_F(PetPanel, EquipReplacesThePetAndTheEquippedMarkerLeavesNone) {
  own(kPet, item_of_rarity(1));
  own(kPet, item_of_rarity(3));
  open_kind(kPet, item_of_rarity(1));
  click(of(n::kBtnEquip, kPet));
  EXPECT_EQ(record().Equiped_15_Pet, item_of_rarity(1));
  // The equip leaves popups open, and they are closed before the next slot is tapped.
  close_popups();
  click(n::inventory_slot(kPet, item_of_rarity(3)));
  click(of(n::kBtnEquip, kPet));
  EXPECT_EQ(record().Equiped_15_Pet, item_of_rarity(3));
  close_popups();
  click(of(n::kBtnEquiped, kPet));
  EXPECT_EQ(record().Equiped_15_Pet, 0);
  EXPECT_EQ(stored().Equiped_15_Pet, 0);
}

// With the gate closed, a tap must change neither the tab number nor the visible page. The same
// tap works once the gate is open, which shows that the gate was what held it back.
TEST_F(PetPanel, ATabOpensItsPageOnlyWhileTheInputGateIsOpen) {
  own(kPet, item_of_rarity(1));
  open_kind(kPet, item_of_rarity(1));
  const INVEN_UI_15_Pet& panel = *INVEN_UI_15_Pet::instance;
  ASSERT_EQ(panel.open_tab(), 0);
  close_input_gate();
  click(n::kBtnPetTap(1));
  EXPECT_EQ(panel.open_tab(), 0);
  EXPECT_TRUE(shown(n::kPetPage(0)));
  EXPECT_FALSE(shown(n::kPetPage(1)));
  // The gate is opened through a free function and not through the panel. Only EXPECTs stand
  // between closing and opening, so a failed check cannot leave it closed.
  open_input_gate();
  click(n::kBtnPetTap(1));
  EXPECT_EQ(panel.open_tab(), 1);
  EXPECT_FALSE(shown(n::kPetPage(0)));
  EXPECT_TRUE(shown(n::kPetPage(1)));
}

/// The skin panel sits on the hero panel's skin page.
class SkinPanel : public InventoryLobby {
 protected:
  // The page has to be opened before its tab, because the skin tab belongs to the hero page.
  void open_skins() {
    open_lobby();
    click(n::kBtnBot(Lobby_Main::kPageHero));
    click(n::group_tab("UI_STATE_1_HERO", 1));
  }
};

// Selection 0 means that nothing is chosen yet. The skin panel has no empty view, so 0 must draw
// the same as 1.
TEST_F(SkinPanel, WithNoSkinPastTheFirstSelectedItShowsSkinOne) {
  for (const int selection : {0, 1}) {
    SCOPED_TRACE(selection);
    open_skins();
    lobby().Selected_Eq[kSkin] = selection;
    // Setting the selection draws nothing by itself; this call rebuilds the panel from it.
    lobby().SetUI_Equipments(kSkin);
    EXPECT_TRUE(label(of(n::kLabelEqName, kSkin)).starts_with("(no.1) ")) << label(of(n::kLabelEqName, kSkin));
  }
}

TEST_F(SkinPanel, ItsValueIsAPercentageWithTheUpgradeBonusInGreenOnOneLine) {
  const int skin = 31;  // rarity 4, a value of 5
  // The last two arguments are the spare copies and the upgrade level. The bonus of 3 stands in
  // its own green tags beside the 5 and is not added up to 8, and the percent sign follows both.
  own(kSkin, skin, 0, 3);
  open_skins();
  click(n::inventory_slot(kSkin, skin));
  EXPECT_EQ(label(of(n::kLabelEqData, kSkin)), "+5[99FF66](+3)[-]%");
}

TEST_F(SkinPanel, WearingAnotherSkinMovesTheWornMarker) {
  own(kSkin, 1);
  own(kSkin, 2);
  open_skins();
  EXPECT_TRUE(shown(of(n::kBtnEquiped, kSkin)));  // the worn skin 1 is shown at entry
  click(n::inventory_slot(kSkin, 2));
  EXPECT_TRUE(shown(of(n::kBtnEquip, kSkin)));
  click(of(n::kBtnEquip, kSkin));
  EXPECT_EQ(record().Equiped_Skin, 2);
  EXPECT_EQ(stored().Equiped_Skin, 2);
  EXPECT_TRUE(shown(of(n::kBtnEquiped, kSkin)));
  close_popups();
  click(n::inventory_slot(kSkin, 1));
  // Skin 1 showed the worn marker at entry. Now that skin 2 is worn it must offer the equip button
  // again, so the marker follows the record and not the slot.
  EXPECT_TRUE(shown(of(n::kBtnEquip, kSkin)));
  EXPECT_FALSE(shown(of(n::kBtnEquiped, kSkin)));
}

// The first pick clears the dot. The second finds it already cleared and must still change the
// selection.
TEST_F(SkinPanel, PickingASkinClearsTheTrainersNewItemDotOnce) {
  own(kSkin, 1);
  own(kSkin, 2);
  record().Red_On_Trainer = true;
  open_skins();
  click(n::inventory_slot(kSkin, 2));
  EXPECT_FALSE(record().Red_On_Trainer);
  EXPECT_EQ(lobby().Selected_Eq[kSkin], 2);
  click(n::inventory_slot(kSkin, 1));
  EXPECT_FALSE(record().Red_On_Trainer);
  EXPECT_EQ(lobby().Selected_Eq[kSkin], 1);
}

TEST_F(SkinPanel, TheUpgradeSpendsCopiesCountsNoStatisticAndPlaysTheSkinsClip) {
  own(kSkin, 1, 1);
  open_skins();
  // Taken before the click as the baseline: a skin's upgrade must leave this counter where it was.
  const int upgrades = record().Infor_Upgrade_Eq;
  click(of(n::kBtnUpgrade, kSkin));
  EXPECT_EQ(record().Eq_2_Skin_Plus[1], 1);
  EXPECT_EQ(record().Skin_Have[1], 0);
  EXPECT_EQ(stored().Eq_2_Skin_Plus[1], 1);
  EXPECT_EQ(record().Infor_Upgrade_Eq, upgrades);
  // Upgrade clips differ by kind. The skin's must play exactly once and the other not at all.
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_upgrade_1"), 1u);
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_upgrade_0"), 0u);
}

}  // namespace
}  // namespace rvd::testing
