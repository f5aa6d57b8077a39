// Crafting, the skin merge and the book's registrations, pressed through the lobby's own buttons
// over the shipped tables (skins 1..10 are of star 1, 11..20 of star 2, and so on).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "InventoryLobby.hpp"
#include "collection/craft/Lobby_Skin_Merge.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "rules/RuleInputs.hpp"
#include "scenes/lobby/Page_Craft.hpp"
#include "shell/services/ScriptedGameServices.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;

/// Armour, a plain equipment kind.
constexpr int kArmour = 5;
/// The need-login message's text.
constexpr int kTextNeedLogin = 923;

class Craft : public InventoryLobby {
 protected:
  void press_in(const std::string& row, std::string_view button) { click(find_child(object(row), button)); }
  std::string text_in(const std::string& row, std::string_view child) {
    const eng::Obj o = find_child(object(row), child);
    const eng::ui::Label* l = o ? o->find<eng::ui::Label>() : nullptr;
    return l ? l->text : "<none>";
  }
  float alpha_in(const std::string& row, std::string_view child) {
    return find_child(object(row), child)->find<eng::ui::Sprite>()->color.a;
  }
  void open_craft() { click(n::kBtnBot(Lobby_Main::kPagePotionCraft)); }
  void open_hero() { click(n::kBtnBot(Lobby_Main::kPageHero)); }
};

TEST_F(Craft, ARarityOneWeaponCostsItsRecipeOnceOrElevenTimes) {
  record().Material_Have[5] = 120;
  record().Material_Have[11] = 12;
  record().gold = 6000;
  open_signed_in_lobby();
  open_craft();
  press_in(n::eq_craft_row(1, 1), n::kBtnCraft);
  EXPECT_EQ(lobby().Now_Material(5), 110);
  EXPECT_EQ(lobby().Now_Material(11), 11);
  EXPECT_EQ(lobby().Now_Gold(), 5500);
  EXPECT_EQ(record().Infor_Craft, 1);
  close_popups();
  press_in(n::eq_craft_row(1, 1), n::kBtnCraft11x);
  EXPECT_EQ(lobby().Now_Material(5), 0);
  EXPECT_EQ(lobby().Now_Material(11), 0);
  EXPECT_EQ(lobby().Now_Gold(), 0);
  EXPECT_EQ(record().Infor_Craft, 12);
  EXPECT_EQ(stored().gold, 0) << "the craft saves";
  int copies = 0;
  for (int i = 1; i <= 5; ++i) copies += record().Eq_1_Wp_Bool[static_cast<std::size_t>(i)] + record().Eq_1_Wp_Have[static_cast<std::size_t>(i)];
  EXPECT_GE(copies, 12) << "every one of the twelve items lands";
}

TEST_F(Craft, ElevenRarestItemsCostMoreGoldThanAnIntHolds) {
  record().Material_Have[5] = 550000;
  record().Material_Have[15] = 55000;
  record().gold = 5500000000.0;
  open_signed_in_lobby();
  open_craft();
  press_in(n::eq_craft_row(1, 7), n::kBtnCraft11x);
  EXPECT_EQ(lobby().Now_Material(5), 0);
  EXPECT_EQ(lobby().Now_Material(15), 0);
  EXPECT_EQ(lobby().Now_Gold(), 0);
}

TEST_F(Craft, ARarityFourCraftSignedOutAsksForTheSignInAndTakesNothing) {
  // Services whose sign-in never succeeds keep the player signed out however long the lobby runs.
  auto refused = std::make_shared<ScriptedGameServices>();
  refused->runtime = true;
  cloud().services = refused;
  record().Material_Have[5] = 1000;
  record().Material_Have[14] = 100;
  record().gold = 2000000;
  open_lobby();
  open_craft();
  ASSERT_FALSE(cloud().IsLogined());
  const int sign_ins = refused->sign_ins_started;
  press_in(n::eq_craft_row(1, 4), n::kBtnCraft);
  EXPECT_TRUE(message_shown(rule_text(kTextNeedLogin)));
  EXPECT_EQ(refused->sign_ins_started, sign_ins + 1) << "the press starts a sign-in";
  EXPECT_EQ(lobby().Now_Material(5), 1000);
  EXPECT_EQ(lobby().Now_Material(14), 100);
  EXPECT_EQ(lobby().Now_Gold(), 2000000);
  EXPECT_EQ(record().Infor_Craft, 0);
}

TEST_F(Craft, MaterialCraftingGrantsOneOrElevenAndCountsNothing) {
  // Material 11 takes 10 of material 5 and 500 gold: 60 of material 5 pays one but not eleven.
  record().Material_Have[5] = 60;
  record().Material_Have[11] = 7;
  record().gold = 6000;
  open_lobby();
  open_craft();
  EXPECT_EQ(text_in(n::kMatCraft(11), n::kLabelCraftEndMat), "1(7)");
  EXPECT_EQ(alpha_in(n::kMatCraft(11), n::kBtnCraft), 1.0f);
  EXPECT_LT(alpha_in(n::kMatCraft(11), n::kBtnCraft11x), 1.0f) << "11 x 10 of material 5 is 110";
  press_in(n::kMatCraft(11), n::kBtnCraft);
  EXPECT_EQ(lobby().Now_Material(11), 8);
  EXPECT_EQ(lobby().Now_Material(5), 50);
  EXPECT_EQ(lobby().Now_Gold(), 5500);
  EXPECT_EQ(text_in(n::kMatCraft(11), n::kLabelCraftEndMat), "1(8)") << "the row redraws after the craft";
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_buy"), 1u);
  press_in(n::kMatCraft(11), n::kBtnCraft11x);
  EXPECT_EQ(lobby().Now_Material(11), 8) << "eleven are not paid";
  lobby().Plus_Material(5, 60);  // 110 now pays eleven
  press_in(n::kMatCraft(11), n::kBtnCraft11x);
  EXPECT_EQ(lobby().Now_Material(11), 19);
  EXPECT_EQ(lobby().Now_Material(5), 0);
  EXPECT_EQ(lobby().Now_Gold(), 0);
  EXPECT_EQ(record().Infor_Craft, 0);
}

TEST_F(Craft, FourStarOneSparesMergeIntoOneSkinAndLeaveTheFirstCopies) {
  for (int k : {1, 2}) {
    own(EquipmentType::Skin, k, 2);
  }
  open_signed_in_lobby();
  open_hero();
  lobby().select_tap_1_2(0);
  click(n::kBtnFill4x);
  ASSERT_TRUE(Lobby_Skin_Merge::instance->can_mix_4x());
  click(n::kBtnMix4x);
  EXPECT_EQ(record().Skin_Have[1] + record().Skin_Have[2], 0);
  EXPECT_TRUE(record().Skin_Bool[1]);
  EXPECT_EQ(record().Infor_Merge, 1);
}

TEST_F(Craft, ThreeSparesLeaveALockedSlotAndNoMerge) {
  own(EquipmentType::Skin, 3, 3);
  open_signed_in_lobby();
  open_hero();
  lobby().select_tap_1_2(0);
  click(n::kBtnFill4x);
  EXPECT_FALSE(Lobby_Skin_Merge::instance->can_mix_4x());
  EXPECT_TRUE(object(n::kSkinMix4xLock(3))->active_in_tree());
  EXPECT_FALSE(object(n::kSkinMix4xLock(2))->active_in_tree());
  click(n::kBtnMix4x);
  EXPECT_EQ(record().Skin_Have[3], 3);
}

TEST_F(Craft, OneSkinWithFiveSparesFillsAllFourSlots) {
  own(EquipmentType::Skin, 4, 5);
  open_signed_in_lobby();
  open_hero();
  lobby().select_tap_1_2(0);
  click(n::kBtnFill4x);
  EXPECT_EQ(Lobby_Skin_Merge::instance->selection_4x(), (std::array<int, 4>{4, 4, 4, 4}));
  click(n::kBtnMix4x);
  EXPECT_GE(record().Skin_Have[4], 1);
}

TEST_F(Craft, CopiesSpentAfterTheFillRefuseTheMerge) {
  own(EquipmentType::Skin, 4, 4);
  open_signed_in_lobby();
  open_hero();
  lobby().select_tap_1_2(0);
  click(n::kBtnFill4x);
  record().Skin_Have[4] = 2;
  click(n::kBtnMix4x);
  EXPECT_EQ(record().Skin_Have[4], 2);
  EXPECT_EQ(record().Infor_Merge, 0);
}

TEST_F(Craft, ARegistrationPaysOnceAndGetAllPaysTheSumInOneSave) {
  own(EquipmentType::Weapon, item_of_rarity(5));
  own(kArmour, item_of_rarity(1));
  own(kArmour, item_of_rarity(2));
  own(kArmour, item_of_rarity(7));
  open_lobby();
  const int gems = lobby().Now_Gem();
  lobby().togetgem_book_equipmnet(EquipmentType::Weapon, item_of_rarity(5));
  EXPECT_EQ(lobby().Now_Gem(), gems + 100);
  lobby().togetgem_book_equipmnet(EquipmentType::Weapon, item_of_rarity(5));
  EXPECT_EQ(lobby().Now_Gem(), gems + 100) << "registered once";
  lobby().togetgem_book_all(kArmour);
  EXPECT_EQ(lobby().Now_Gem(), gems + 290);
  EXPECT_EQ(stored().gem, gems + 290);
  PlayerPrefsPro2::DeleteKey(DataManager::kRecordKey);
  lobby().togetgem_book_all(kArmour);
  EXPECT_FALSE(PlayerPrefsPro2::HasKey(DataManager::kRecordKey)) << "nothing waiting makes no save";
  lobby().togetgem_book_weapon(item_of_rarity(2));
  EXPECT_EQ(lobby().Now_Gem(), gems + 290) << "a weapon never owned never pays";
}

TEST_F(Craft, TheSummaryReadsOwnedOfTotalAfterAnySave) {
  open_lobby();
  own(kArmour, 1);
  own(kArmour, 2);
  lobby().SAVE_DATA();
  EXPECT_EQ(label(n::kLabelBookInfor(kArmour)), "[99FF66]2[-] / " + std::to_string(editor::MAX_EQ_INDEX[kArmour]));
}

}  // namespace
}  // namespace rvd::testing
