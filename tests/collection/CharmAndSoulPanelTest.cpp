// The charm and sword-soul panels in the game's lobby: the owned count, equip-all and unequip-all
// with the slots' markers and the team's power, a charm's stat lines and elements, the plus labels,
// and a sword soul's purchase by the integer part of the currency held, its worn look and its dot.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

#include "InventoryLobby.hpp"
#include "collection/inventory/INVEN_UI_EQ_17.hpp"
#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "scenes/lobby/Page_Hero.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;
/// The inventory lobby, with the worn marker of a slot read.
class MarkedSlots : public InventoryLobby {
 protected:
  /// Whether the worn marker of slot `index` of `kind` shows.
  bool slot_marked(int kind, int index) const {
    // The slot must be found first, then its child. Without the child the answer is false, not a
    // crash.
    const eng::Obj marker = find_child(object(n::inventory_slot(kind, index)), "UI_EQUIP_Eq");
    return marker && marker->active_self();
  }
};
using CharmsAndSouls = MarkedSlots;

constexpr int kCharm = EquipmentType::Charm;
constexpr int kSoul = EquipmentType::SwordSoul;
// Charms are numbered from 1, so loops over them run from 1 up to and including this number. It is
// also the total in the count label.
constexpr int kCharms = 60;
/// The ruby (`WalletItemType` 3).
constexpr int kRuby = 3;

/// Row `key` of `table` replaced by `row`.
template <class Row>
void replace_row(RefTable<Row>& table, int key, Row row) {
  table.erase(key);
  table.add(key, std::move(row));
}

DataTableManager& tables() { return *DataTableManager::Instance; }


// ---- charms -------------------------------------------------------------------------------------

TEST_F(CharmsAndSouls, EquipAllWearsExactlyTheOwnedCharmsAndUnequipAllTakesOffEveryCharm) {
  // The rows are edited before the panel opens, and the three numbers are spread out so that
  // equipping a continuous range would fail the loop below.
  for (const int charm : {2, 5, 9}) {
    own(kCharm, charm);
    Ref13Charm row = tables().ref13Charm.at(charm);
    row.ITME_SP_1_INDEX = row.ITME_SP_2_INDEX = 0;  // no stat lines: only the count moves the power
    replace_row(tables().ref13Charm, charm, row);
  }
  record().Eq_13_Charm_Equiped[40] = true;  // not owned: only unequip-all reaches it
  open_kind(kCharm);
  EXPECT_EQ(label(of(n::kLabelNowOnCharm, kCharm)), "3 / 60");
  // Power is read with charm 40 already worn. It counts the same in both readings and drops out of
  // the difference, leaving the three charms put on by the click.
  const int power_before = DataBaseScript_QEL::instance->Get_Total_Team_Power();

  click(of(n::kBtnEquipAll, kCharm));
  for (int i = 1; i <= kCharms; ++i) {
    SCOPED_TRACE(i);
    // Charm 40 stays on because equip-all adds the owned charms without taking off one that is
    // worn but not owned.
    const bool expected = i == 2 || i == 5 || i == 9 || i == 40;
    EXPECT_EQ(static_cast<bool>(record().Eq_13_Charm_Equiped[static_cast<std::size_t>(i)]), expected);
  }
  for (const int charm : {2, 5, 9}) {
    SCOPED_TRACE(charm);
    EXPECT_TRUE(slot_marked(kCharm, charm));
  }
  EXPECT_TRUE(stored().Eq_13_Charm_Equiped[9]) << "the change is saved";
  EXPECT_EQ(DataBaseScript_QEL::instance->Get_Total_Team_Power() - power_before, 3) << "each worn charm adds 1";
  close_popups();

  click(of(n::kBtnUnequipAll, kCharm));
  // The loop covers all sixty flags, so it also shows that charm 40, worn without being owned, has
  // been taken off.
  for (int i = 1; i <= kCharms; ++i) EXPECT_FALSE(record().Eq_13_Charm_Equiped[static_cast<std::size_t>(i)]) << i;
  EXPECT_FALSE(slot_marked(kCharm, 5));
}

TEST_F(CharmsAndSouls, EquipAllDoesNothingWhileNoCharmIsOwned) {
  // The flag is set without ownership, and the count below still reads 0: the label counts owned
  // charms, not worn ones.
  record().Eq_13_Charm_Equiped[3] = true;
  open_kind(kCharm);
  EXPECT_EQ(label(of(n::kLabelNowOnCharm, kCharm)), "0 / 60");
  EXPECT_FALSE(shown(of(n::kObActive, kCharm))) << "nothing is selected";
  // With no charm owned, unequip-all leaves even a worn flag in place. In the test above, where
  // three were owned, it cleared the flag of a charm that was not.
  click(of(n::kBtnUnequipAll, kCharm));
  EXPECT_TRUE(record().Eq_13_Charm_Equiped[3]);
}

TEST_F(CharmsAndSouls, AStatLineOfAnElementsKindShowsTheElementAndALineOfKindZeroHides) {
  Ref13Charm row = tables().ref13Charm.at(1);
  row.ITME_SP_1_INDEX = 30;  // element ((30 - 28) mod 5) + 1 = 3
  row.ITME_SP_1_VAL = 7;
  // Kind 0 means that the line is unused, so the panel hides its name rather than showing an empty
  // value.
  row.ITME_SP_2_INDEX = 0;
  replace_row(tables().ref13Charm, 1, row);
  own(kCharm, 1);
  open_kind(kCharm);
  const DataBaseScript& db = *DataBaseScript::instance;
  EXPECT_TRUE(shown(of(n::kSpriteSp1Ele, kCharm)));
  EXPECT_EQ(sprite(n::kSpriteSp1Ele, kCharm).sprite_name, "ele_3");
  // The colour is read from the line's name label, and it must be the colour of the element worked
  // out from the kind, here 3.
  const eng::Color name_colour = object(of(n::kLabelSp1Name, kCharm))->find<eng::ui::Label>()->color;
  EXPECT_EQ(name_colour, db.Get_Color_Elemental_By_Numb(3));
  const auto s = db.Get_String_Sp_Data(30);
  // The text is a pattern in pieces: the value 7 goes between the second and the third.
  EXPECT_EQ(label(of(n::kLabelSp1, kCharm)), s[1] + "7" + s[2]);
  EXPECT_FALSE(shown(of(n::kLabelSp2Name, kCharm)));
}

TEST_F(CharmsAndSouls, EveryCharmIsNamedByItsNumberAndTheCharmWordAndShowsItsRaritysIcon) {
  struct Case {
    int charm;
    std::string icon;
  };
  // Charms 2 and 9 share an icon and 31 has another, so the picture cannot be following the
  // charm's own number.
  const Case cases[] = {{2, "eq_charm_1"}, {9, "eq_charm_1"}, {31, "eq_charm_4"}};
  for (const Case& c : cases) own(kCharm, c.charm);
  open_kind(kCharm);
  // All charms share this one word, and the number in front of it is what tells them apart.
  const std::string word = tables().GetLanguageData(876);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charm);
    click(n::inventory_slot(kCharm, c.charm));
    EXPECT_EQ(label(of(n::kLabelSelectedName, kCharm)), "(no." + std::to_string(c.charm) + ") " + word);
    EXPECT_EQ(sprite(n::kSpriteSelectedIcon, kCharm).sprite_name, c.icon);
  }
}

TEST_F(CharmsAndSouls, ACharmAtPlusZeroShowsNoPlusAndASoulShowsPlusZero) {
  own(kCharm, 2);
  own(kSoul, 1);
  open_kind(kCharm);
  // The charm's label is empty at plus zero, while the soul's below spells the zero out.
  EXPECT_EQ(label(of(n::kLabelSelectedPlus, kCharm)), "");
  // The panel is already open on charms, so the test changes kind as a player would: first the tab
  // of the group that holds souls, then the button of the kind.
  click(n::group_tab("UI_STATE_0_TYPE", scene::kind_selector_page(kSoul)));
  click(n::kBtnEqType(kSoul));
  EXPECT_EQ(label(of(n::kLabelDetailPlus, kSoul)), "+0");
}

TEST_F(CharmsAndSouls, WearingACharmClearsTheCharmDot) {
  own(kCharm, 2);
  // No charm is named here. The panel comes up on charm 2, the one owned, and so the equip click
  // below wears it.
  open_kind(kCharm);
  // The dot is lit after the panel has opened, so it is the equip click that is seen to put it
  // out.
  record().Red_On_Equipments[kCharm] = true;  // a charm gained on the page
  click(of(n::kBtnEquip, kCharm));
  EXPECT_TRUE(record().Eq_13_Charm_Equiped[2]);
  EXPECT_FALSE(record().Red_On_Equipments[kCharm]);
  EXPECT_TRUE(shown(of(n::kBtnUnequip, kCharm)));
}

// ---- sword souls ----------------------------------------------------------------------------------

class SoulPurchase : public MarkedSlots {
 protected:
  static constexpr int kPricedSoul = 3;
  // Soul 3 gets a fixed price of 300 rubies and the dot is put out before each test, so a dot seen
  // later comes from the purchase.
  void SetUp() override {
    RefSwordsoul row = tables().refSwordsoul.at(kPricedSoul);
    row.BUY_TYPE = kRuby;
    row.BUY_PRICE = 300;
    replace_row(tables().refSwordsoul, kPricedSoul, row);
    record().Red_On_Equipments[kSoul] = false;
  }
  void open_on_soul(double rubies) {
    // The amount is set before the panel opens, so the buy button is drawn for it from the start.
    record().ruby = rubies;
    open_kind(kSoul, kPricedSoul);
  }
  float buy_alpha() const { return sprite(n::kBtnBuy, kSoul).color.a; }
};

TEST_F(SoulPurchase, WithLessThanTheWholePriceHeldTheBuyIsDimmedAndRefused) {
  // The integer part of 299.9 is 299, one short of the price. Rounding would give 300 and let the
  // purchase through, so this amount tells the two apart.
  open_on_soul(299.9);
  EXPECT_EQ(label(of(n::kLabelPriceBuy, kSoul)), "300");
  EXPECT_FLOAT_EQ(buy_alpha(), INVEN_UI_EQ_17::kShortBuyAlpha);
  click(of(n::kBtnBuy, kSoul));
  EXPECT_FALSE(record().Eq_17_Swordsoul_Bool[kPricedSoul]);
  // The fraction must survive the refusal: nothing is taken and the amount is not cut down to a
  // whole number.
  EXPECT_DOUBLE_EQ(record().ruby, 299.9);
}

TEST_F(SoulPurchase, TheExactPriceBuysTheSoulOwnedNotWornWithItsDotAndNoCopy) {
  open_on_soul(300);
  EXPECT_FLOAT_EQ(buy_alpha(), 1.0f);
  click(of(n::kBtnBuy, kSoul));
  EXPECT_DOUBLE_EQ(record().ruby, 0);
  // Owned, worn and spare copies are three separate fields. Buying sets the first and leaves the
  // other two, so the soul does not count as its own spare.
  EXPECT_TRUE(record().Eq_17_Swordsoul_Bool[kPricedSoul]);
  EXPECT_FALSE(record().Eq_17_Swordsoul_Equiped[kPricedSoul]);
  EXPECT_EQ(record().Eq_17_Swordsoul_Have[kPricedSoul], 0);
  EXPECT_TRUE(record().Red_On_Equipments[kSoul]);
  EXPECT_TRUE(stored().Eq_17_Swordsoul_Bool[kPricedSoul]) << "the purchase is saved";
  EXPECT_FALSE(shown(of(n::kBtnBuy, kSoul)));
  EXPECT_TRUE(shown(of(n::kBtnEquip, kSoul)));
}

TEST_F(SoulPurchase, AWornSoulShowsTheWornMarkerAndItsSlotTheWornLookAndKeepsItsDot) {
  open_on_soul(300);
  // The purchase is made through the panel because it also lights the dot, which the check further
  // down expects to find still lit.
  click(of(n::kBtnBuy, kSoul));
  close_popups();
  EXPECT_FALSE(slot_marked(kSoul, kPricedSoul));
  click(of(n::kBtnEquip, kSoul));
  EXPECT_TRUE(record().Eq_17_Swordsoul_Equiped[kPricedSoul]);
  EXPECT_TRUE(shown(of(n::kBtnEquiped, kSoul)));
  EXPECT_FALSE(shown(of(n::kBtnEquip, kSoul)));
  EXPECT_TRUE(slot_marked(kSoul, kPricedSoul));
  // This differs from charms, where wearing one puts the dot of its kind out.
  EXPECT_TRUE(record().Red_On_Equipments[kSoul]) << "wearing a soul leaves its dot";
  close_popups();
  click(of(n::kBtnEquiped, kSoul));
  EXPECT_FALSE(record().Eq_17_Swordsoul_Equiped[kPricedSoul]);
  EXPECT_FALSE(slot_marked(kSoul, kPricedSoul));
}

TEST_F(SoulPurchase, ASoulPricedInACurrencyTheWalletCannotTakeIsNotSold) {
  RefSwordsoul row = tables().refSwordsoul.at(kPricedSoul);
  row.BUY_TYPE = 5;  // experience stones: the wallet's spend takes nothing of them
  // The currency is changed before the panel opens, because whether the buy button is offered
  // depends on it.
  replace_row(tables().refSwordsoul, kPricedSoul, row);
  // The 1000 stones would cover the price of 300, so the missing button comes from the currency
  // and not from the amount.
  record().exp_stone = 1000;
  open_on_soul(0);
  EXPECT_FALSE(shown(of(n::kBtnBuy, kSoul)));
  // The hidden button cannot be used, so the purchase is called directly to show that it gives no
  // soul away either.
  INVEN_UI_EQ_17::instance->tobuy_eq();
  EXPECT_FALSE(record().Eq_17_Swordsoul_Bool[kPricedSoul]);
}

}  // namespace
}  // namespace rvd::testing
