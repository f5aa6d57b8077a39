// The equipment panels in the game's lobby: the upgrade's price and cap, the upgrade with its
// counters and save, the break's yield, the lock, an item not owned, the grid's two views, equip and
// unequip, the weapon's attack, the input gate, copies spent on other screens, and a grant through
// the wallet.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "InventoryLobby.hpp"
#include "collection/inventory/ItemDetailPanel.hpp"
#include "data/record/GameData.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "feedback/InputGate.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;
using Panels = InventoryLobby;

constexpr int kWeapon = EquipmentType::Weapon;
constexpr int kHelmet = EquipmentType::Helmet;
/// The material a helmet of rarity 5 breaks into.
constexpr int kHelmetTopStone = 30;
/// What an item of rarity 7 breaks into, whatever its kind.
constexpr int kRarity7BreakMaterial = 31;
/// The daily counter of upgrades.
constexpr std::size_t kDailyUpgrades = 2;

const eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Each helmet has no spare copies, so the label reads "0 / price" and the upgrade button stays
// dimmed for every price, even the price of 1.
TEST_F(Panels, TheUpgradePriceInSpareCopiesFollowsThePlus) {
  struct Case {
    int plus, price;
  };
  // The price doubles with each plus shown up to 10, as in 2^0 = 1, 2^1 = 2 and 2^10 = 1024, and
  // is back at 1 for plus 11.
  const Case cases[] = {{0, 1}, {1, 2}, {10, 1024}, {11, 1}};
  const int first = item_of_rarity(7);  // a cap of 40, above every plus here
  // Four neighbouring helmets carry the four pluses, so one opening of the panel serves all cases
  // and a click on a slot switches between them.
  for (int c = 0; c < 4; ++c) own(kHelmet, first + c, 0, cases[c].plus);
  open_kind(kHelmet);
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(::testing::Message() << "plus " << cases[c].plus);
    click(n::inventory_slot(kHelmet, first + c));
    EXPECT_EQ(label(of(n::kLabelPriceUpgrade, kHelmet)), "0 / " + std::to_string(cases[c].price));
    EXPECT_FLOAT_EQ(sprite(n::kBtnUpgrade, kHelmet).color.a, ItemDetailPanel::kShortUpgradeAlpha);
  }
}

// Two helmets of each rarity stand on either side of the limit. For rarity 2 the one at plus 14
// still offers the upgrade, and the one at plus 15 shows the marker instead.
TEST_F(Panels, TheUpgradeButtonGivesWayToTheCapMarkerAtTheRaritysCap) {
  struct Case {
    int rarity, cap;
  };
  const Case cases[] = {{1, 10}, {2, 15}, {7, 40}};
  for (const Case& c : cases) {
    own(kHelmet, item_of_rarity(c.rarity), 0, c.cap - 1);
    // This needs the next index to have the same rarity, since the cap being tested belongs to the
    // rarity.
    own(kHelmet, item_of_rarity(c.rarity) + 1, 0, c.cap);
  }
  open_kind(kHelmet);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rarity " << c.rarity);
    click(n::inventory_slot(kHelmet, item_of_rarity(c.rarity)));
    EXPECT_TRUE(shown(of(n::kBtnUpgrade, kHelmet)));
    EXPECT_FALSE(shown(of(n::kBtnUpgradeMax, kHelmet)));
    click(n::inventory_slot(kHelmet, item_of_rarity(c.rarity) + 1));
    EXPECT_FALSE(shown(of(n::kBtnUpgrade, kHelmet)));
    EXPECT_TRUE(shown(of(n::kBtnUpgradeMax, kHelmet)));
  }
}

TEST_F(Panels, AnUpgradeSpendsTheCopiesRaisesThePlusAndTheCountersAndCommitsThePower) {
  record().Eq_1_Wp_Bool[1] = true;
  // Three copies less the price of 2 leave 1. At plus 2 the next price is 4, which is why the
  // redrawn label reads "1 / 4".
  record().Eq_1_Wp_Have[1] = 3;
  record().Eq_1_Wp_Plus[1] = 1;  // the price is 2
  // A full copy taken before the click, so the counters are checked by how much they rise and not
  // by what a new game starts with.
  const GameData before = record();
  open_kind(kWeapon, 1);
  // With zero in place, a save that did not recompute the power would leave 0 in the store and
  // fail the checks below.
  record().Power = 0;  // a power commit stores the team's power again
  click(of(n::kBtnUpgrade, kWeapon));
  EXPECT_EQ(record().Eq_1_Wp_Have[1], 1);
  EXPECT_EQ(record().Eq_1_Wp_Plus[1], 2);
  EXPECT_EQ(record().Infor_Upgrade_Eq, before.Infor_Upgrade_Eq + 1);
  EXPECT_EQ(record().Quest_Daily_Value[kDailyUpgrades], before.Quest_Daily_Value[kDailyUpgrades] + 1);
  EXPECT_EQ(stored().Eq_1_Wp_Plus[1], 2);
  EXPECT_EQ(stored().Power, DataBaseScript_QEL::instance->Get_Total_Team_Power());
  // Guards the comparison above, which would also pass if both sides were zero.
  EXPECT_GT(stored().Power, 0);
  // Redrawn, with the flash seated on the weapon panel's item.
  EXPECT_EQ(label(of(n::kLabelEqPlus, kWeapon)), "+2");
  EXPECT_EQ(label(of(n::kLabelPriceUpgrade, kWeapon)), "1 / 4");
  const eng::Obj flash = object("ui_flash_2");
  ASSERT_TRUE(flash);
  EXPECT_EQ(flash->parent(), object(of(n::kSpriteEq, kWeapon)));
  // Two copies short of the next price: nothing more happens.
  click(of(n::kBtnUpgrade, kWeapon));
  // One copy is left against a price of 4, so the second click must change neither the plus nor
  // the counter.
  EXPECT_EQ(record().Eq_1_Wp_Plus[1], 2);
  EXPECT_EQ(record().Infor_Upgrade_Eq, before.Infor_Upgrade_Eq + 1);
}

TEST_F(Panels, BreakingSpendsSpareCopiesOnlyForTheYieldOfTheRarity) {
  struct Case {
    std::string_view button;
    int gained, left, broken;
  };
  // A copy of rarity 5 yields 5 of the material. Breaking all three gives 3 x 5 = 15 and leaves
  // none; breaking one gives 5 and leaves 2.
  const Case cases[] = {{n::kBtnBreakAll, 15, 0, 3}, {n::kBtnBreakOne, 5, 2, 1}};
  const int helmet = item_of_rarity(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The fields are set again on each pass because the first pass uses up all the copies. The
    // plus of 2 and the worn state are there to show that a break leaves them alone.
    record().Eq_3_Helmet_Bool[helmet] = true;
    record().Eq_3_Have[helmet] = 3;
    record().Eq_3_Helmet_Plus[helmet] = 2;
    record().Equiped_3_Helmet = helmet;
    open_kind(kHelmet, helmet);
    // Read afresh on each pass, since the earlier break has already raised both the material and
    // the break counter.
    const double material = lobby().Now_Material(kHelmetTopStone);
    const int breaks = record().Infor_Break;
    EXPECT_EQ(face(of(n::kSpriteBreakIconMat, kHelmet)), "m" + std::to_string(kHelmetTopStone));
    click(of(c.button, kHelmet));
    EXPECT_EQ(lobby().Now_Material(kHelmetTopStone), material + c.gained);
    EXPECT_EQ(record().Eq_3_Have[helmet], c.left);
    EXPECT_EQ(record().Infor_Break, breaks + c.broken);
    EXPECT_EQ(label("Material_Line"), "+" + std::to_string(c.gained));
    EXPECT_EQ(stored().Material_Have[kHelmetTopStone], material + c.gained);
    // The item itself stays as it was.
    EXPECT_TRUE(record().Eq_3_Helmet_Bool[helmet]);
    EXPECT_EQ(record().Eq_3_Helmet_Plus[helmet], 2);
    EXPECT_EQ(record().Equiped_3_Helmet, helmet);
    // The result of this break is closed before the next pass opens the panel again.
    close_popups();
  }
}

// The kinds keep their copies in different record fields, so the counts go through items(), which
// takes the kind as an argument.
TEST_F(Panels, AnItemOfRarity7BreaksIntoOneOfMaterial31WhateverItsKind) {
  for (const int kind : {kWeapon, kHelmet, 9, EquipmentType::Honor}) {
    SCOPED_TRACE(::testing::Message() << "kind " << kind);
    own(kind, item_of_rarity(7), 1);
    open_kind(kind, item_of_rarity(7));
    // All the kinds feed the same material, so its total grows from pass to pass and only the
    // difference of one can be compared.
    const double material = lobby().Now_Material(kRarity7BreakMaterial);
    click(of(n::kBtnBreakOne, kind));
    EXPECT_EQ(lobby().Now_Material(kRarity7BreakMaterial), material + 1);
    EXPECT_EQ(items().count(kind, item_of_rarity(7)), 0);
  }
}

TEST_F(Panels, ALockedItemHidesOnlyItsBreakControlsAndStillEquipsAndUpgrades) {
  const int helmet = item_of_rarity(5);
  // Two copies are enough for the upgrade at plus 0, which costs 1, and leave one spare for when
  // the break button is checked again at the end.
  own(kHelmet, helmet, 2);
  open_kind(kHelmet, helmet);
  EXPECT_TRUE(shown(of(n::kBtnBreak, kHelmet)));
  click(of(n::kBtnToLock, kHelmet));
  EXPECT_TRUE(record().Eq_3_Locked[helmet]);
  EXPECT_TRUE(stored().Eq_3_Locked[helmet]);
  EXPECT_FALSE(shown(of(n::kBtnBreak, kHelmet)));
  // The lock and unlock buttons trade places, so exactly one of the pair shows for an owned item.
  EXPECT_FALSE(shown(of(n::kBtnToLock, kHelmet)));
  EXPECT_TRUE(shown(of(n::kBtnToUnlock, kHelmet)));
  click(of(n::kBtnEquip, kHelmet));
  EXPECT_EQ(record().Equiped_3_Helmet, helmet);
  close_popups();
  click(of(n::kBtnUpgrade, kHelmet));
  EXPECT_EQ(record().Eq_3_Helmet_Plus[helmet], 1);
  close_popups();
  click(of(n::kBtnToUnlock, kHelmet));
  EXPECT_FALSE(record().Eq_3_Locked[helmet]);
  EXPECT_TRUE(shown(of(n::kBtnBreak, kHelmet)));
}

TEST_F(Panels, AnItemNotOwnedShowsAGreyIconAndOnlyTheNotOwnedMarker) {
  open_kind(kHelmet);
  EXPECT_TRUE(shown(of(n::kObDeactive, kHelmet)));  // no helmet worn: nothing selected yet
  // Helmet 7 is not owned, so it has no visible slot until the view shows all items.
  click(of(n::kBtnViewAll, kHelmet));
  click(n::inventory_slot(kHelmet, 7));
  EXPECT_EQ(sprite(n::kSpriteEq, kHelmet).color, kGrey);
  EXPECT_TRUE(shown(of(n::kBtnLocked, kHelmet)));
  for (const std::string_view hidden : {n::kBtnEquip, n::kBtnEquiped, n::kBtnUpgrade, n::kBtnUpgradeMax, n::kBtnBreak,
                                        n::kBtnToLock, n::kBtnToUnlock}) {
    SCOPED_TRACE(hidden);
    EXPECT_FALSE(shown(of(hidden, kHelmet)));
  }
}

TEST_F(Panels, TheOwnedViewPacksTheOwnedItemsAndTheAllViewPlacesEverySlotByItsIndex) {
  own(kHelmet, 2);
  own(kHelmet, 5);
  open_kind(kHelmet);
  EXPECT_TRUE(shown(of(n::kBtnViewAll, kHelmet)));
  EXPECT_FALSE(shown(of(n::kBtnViewOwn, kHelmet)));
  // Places start at x = -260 and are 130 apart. The owned view counts only owned items, so helmet
  // 2 takes the first place and helmet 5 the second, at -260 + 130 = -130.
  EXPECT_EQ(slot_at(kHelmet, 2), (eng::Vec3{-260, 0, 0}));
  EXPECT_EQ(slot_at(kHelmet, 5), (eng::Vec3{-130, 0, 0}));
  EXPECT_FALSE(shown(n::inventory_slot(kHelmet, 1)));
  EXPECT_FALSE(shown(n::inventory_slot(kHelmet, 6)));

  click(of(n::kBtnViewAll, kHelmet));
  EXPECT_TRUE(shown(of(n::kBtnViewOwn, kHelmet)));
  EXPECT_TRUE(shown(n::inventory_slot(kHelmet, 1)));
  EXPECT_EQ(slot_at(kHelmet, 1), (eng::Vec3{-260, 0, 0}));
  // In the all view the place is the index less one, in rows of five. Helmet 5 lands at -260 + 4 x
  // 130 = 260, and helmet 6 starts the next row at x = -260, y = -130.
  EXPECT_EQ(slot_at(kHelmet, 5), (eng::Vec3{260, 0, 0}));
  EXPECT_EQ(slot_at(kHelmet, 6), (eng::Vec3{-260, -130, 0}));

  // Going back must pack the slots again, or helmet 5 would stay at the place it had in the all
  // view.
  click(of(n::kBtnViewOwn, kHelmet));
  EXPECT_EQ(slot_at(kHelmet, 5), (eng::Vec3{-130, 0, 0}));
  EXPECT_FALSE(shown(n::inventory_slot(kHelmet, 6)));
}

TEST_F(Panels, EquippingReplacesTheKindsItemAndTheEquippedMarkerUnequips) {
  own(kHelmet, 2);
  own(kHelmet, 5);
  open_kind(kHelmet, 2);
  click(of(n::kBtnEquip, kHelmet));
  EXPECT_EQ(record().Equiped_3_Helmet, 2);
  EXPECT_TRUE(shown(of(n::kBtnEquiped, kHelmet)));
  EXPECT_FALSE(shown(of(n::kBtnEquip, kHelmet)));
  close_popups();
  click(n::inventory_slot(kHelmet, 5));
  click(of(n::kBtnEquip, kHelmet));
  EXPECT_EQ(record().Equiped_3_Helmet, 5);
  EXPECT_EQ(stored().Equiped_3_Helmet, 5);
  close_popups();
  // Helmet 2 offers the equip button again because putting on helmet 5 took its place; a kind has
  // one worn index, not a flag per item.
  click(n::inventory_slot(kHelmet, 2));
  EXPECT_TRUE(shown(of(n::kBtnEquip, kHelmet)));
  click(n::inventory_slot(kHelmet, 5));
  // For a helmet the equipped marker is itself the button that takes the item off. An index of 0
  // then stands for nothing worn.
  click(of(n::kBtnEquiped, kHelmet));
  EXPECT_EQ(record().Equiped_3_Helmet, 0);
  EXPECT_EQ(stored().Equiped_3_Helmet, 0);
  EXPECT_TRUE(shown(of(n::kBtnEquip, kHelmet)));
}

TEST_F(Panels, TheWeaponShowsTheTrainersAttackInBlueAndIsNeverTakenOff) {
  record().Eq_1_Wp_Bool[1] = true;
  open_kind(kWeapon);  // the new game's weapon is worn, so it is selected
  const std::string value = label(of(n::kLabelEqData, kWeapon));
  const std::string head = "([00D5FF]";
  const std::string tail = "[-])";
  // An assertion that stops the test here, because the length computed below would wrap around if
  // the text were shorter than its head and tail.
  ASSERT_TRUE(value.starts_with(head) && value.ends_with(tail)) << value;
  std::string digits = value.substr(head.size(), value.size() - head.size() - tail.size());
  // std::stoi stops at the first character that is not a digit, so "1,234" would be read as 1 with
  // its comma left in.
  std::erase(digits, ',');
  EXPECT_GE(std::stoi(digits), 10) << value;
  EXPECT_TRUE(shown(of(n::kBtnEquiped, kWeapon)));
  // The marker is visible yet takes no click, unlike the helmet's, so the weapon can be replaced
  // but not removed.
  EXPECT_FALSE(try_click(of(n::kBtnEquiped, kWeapon)));  // a marker, not a button
  EXPECT_EQ(record().Equiped_1_Wp, 1);
}

TEST_F(Panels, WithTheInputGateClosedNoHandlerActs) {
  const int helmet = item_of_rarity(5);
  // Three copies cover the upgrade price of 1 and both kinds of break, so a lack of copies cannot
  // be the reason that nothing happens.
  own(kHelmet, helmet, 3);
  // A second owned helmet gives the grid a visible slot whose click would otherwise move the
  // selection.
  own(kHelmet, 2);
  record().Equiped_3_Helmet = helmet;
  open_kind(kHelmet, helmet);
  const GameData before = record();
  const GameData stored_before = stored();
  const double material = lobby().Now_Material(kHelmetTopStone);
  // Closed only after the panel is open and the values are noted, since opening the panel needs
  // input to work.
  close_input_gate();
  for (const std::string& button :
       {of(n::kBtnEquiped, kHelmet), of(n::kBtnUpgrade, kHelmet), of(n::kBtnBreakOne, kHelmet),
        of(n::kBtnBreakAll, kHelmet), of(n::kBtnToLock, kHelmet), of(n::kBtnViewAll, kHelmet),
        n::inventory_slot(kHelmet, 2)}) {
    SCOPED_TRACE(button);
    click(button);
    EXPECT_EQ(record().Equiped_3_Helmet, helmet);
    EXPECT_EQ(record().Eq_3_Have[helmet], 3);
    EXPECT_EQ(record().Eq_3_Helmet_Plus[helmet], 0);
    EXPECT_FALSE(record().Eq_3_Locked[helmet]);
    EXPECT_EQ(record().Infor_Break, before.Infor_Break);
    EXPECT_EQ(lobby().Now_Material(kHelmetTopStone), material);
    EXPECT_EQ(lobby().Selected_Eq[kHelmet], helmet);
    // The button for viewing all is still offered, so the click on it did not switch the view.
    EXPECT_TRUE(shown(of(n::kBtnViewAll, kHelmet)));
  }
  // Comparing the whole stored record catches a save of any field, including those not checked in
  // the loop.
  EXPECT_EQ(stored(), stored_before);
}

TEST_F(Panels, CopiesSpentOnAnotherScreenAreNotBrokenAgain) {
  const int helmet = item_of_rarity(5);
  own(kHelmet, helmet, 3);
  open_kind(kHelmet, helmet);
  ASSERT_EQ(label(of(n::kLabelEqHave, kHelmet)), "3");
  // Three copies less two leave one in the record, while the panel was last drawn with 3.
  items().add_count(kHelmet, helmet, -2);  // spent by a screen that does not redraw this panel
  const double material = lobby().Now_Material(kHelmetTopStone);
  const int breaks = record().Infor_Break;
  click(of(n::kBtnBreakAll, kHelmet));
  EXPECT_EQ(record().Eq_3_Have[helmet], 0);
  // The break counts the copies in the record at the click: 1 x 5 = 5, where the drawn count would
  // have given 3 x 5 = 15.
  EXPECT_EQ(lobby().Now_Material(kHelmetTopStone), material + 5);
  EXPECT_EQ(record().Infor_Break, breaks + 1);
  EXPECT_EQ(label("Material_Line"), "+5");
  // With none left, the next break does nothing.
  click(of(n::kBtnBreakAll, kHelmet));
  // The count stays at zero and does not go negative.
  EXPECT_EQ(record().Eq_3_Have[helmet], 0);
}

TEST_F(Panels, AGrantThroughTheWalletRedrawsItsKindsPanel) {
  open_kind(kHelmet);
  EXPECT_FALSE(shown(n::inventory_slot(kHelmet, 4)));
  lobby().Plus_Equipment(kHelmet, 4, false);
  // No click or reopening comes between the grant and this check, so the grant itself must have
  // redrawn the panel.
  EXPECT_TRUE(shown(n::inventory_slot(kHelmet, 4)));
  // It is the only helmet owned, so the owned view puts it in the first place despite its index of
  // 4.
  EXPECT_EQ(slot_at(kHelmet, 4), (eng::Vec3{-260, 0, 0}));
}

}  // namespace
}  // namespace rvd::testing
