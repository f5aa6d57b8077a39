// Crafting, the skin merge and the book's registrations, pressed through the lobby's own buttons
// over the shipped tables (skins 1..10 are of star 1, 11..20 of star 2, and so on).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "InventoryLobby.hpp"
#include "collection/craft/Break_Item_Message.hpp"
#include "collection/craft/Lobby_Skin_Merge.hpp"
#include "collection/craft/UI_Craft_Manager.hpp"
#include "collection/inventory/Lobby_Rividudo_Book_Infor.hpp"
#include "data/record/TrackingManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/Random.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/RuleInputs.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "scenes/lobby/Page_Craft.hpp"
#include "shell/services/ScriptedGameServices.hpp"
#include "shop/cards/Draw_Weapon.hpp"
#include "shop/cards/UI_GetWp_11x.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;

/// Armour, a plain equipment kind.
constexpr int kArmour = 5;
/// The need-login message's text.
constexpr int kTextNeedLogin = 923;
/// A charm of rarity 5 (charms stand in runs of ten by rarity).
constexpr int kRarityFiveCharm = 41;
/// The book panel's tab of the summary and the grids; the monster book's detail page.
constexpr int kBookGridsTab = 1;
// The value UI_STATE_9_0_MON_BOOK must take when a monster cell's info button is pressed.
constexpr int kMonsterDetail = 5;
/// The last kind whose book grid is redrawn after a registration.
constexpr int kLastRedrawnGrid = 11;
// Both constants are positions in Quest_Daily_Value, where crafts and merges are counted apart.
constexpr int kDailyCrafts = TrackingManager::kDailyCrafts;
constexpr int kDailyMerges = TrackingManager::kDailyMerges;

/// The first skin of star `star` (skins of a star stand in runs of ten).
int skin_of_star(int star) { return 10 * (star - 1) + 1; }

// Tests fill the record first, then open the lobby and press buttons found by object name. Values
// that the lobby reads when it opens or draws must therefore be set before the open call, or be
// followed by something that redraws.
class Craft : public InventoryLobby {
 protected:
  // A hero past the unlock levels of the craft, hero, book and bag buttons, which the tests press.
  Craft() {
    // Taking the highest of the four levels keeps every page reachable if one of the unlock levels
    // changes.
    record().playerLevel = std::max({editor::LV_3_CRAFT_BTN, editor::LV_1_Trainer_BTN, editor::LV_9_Book_BTN,
                                     editor::LV_11_Bag_BTN});
  }
  // Rows share child names such as the craft button's, so the lookup goes through the row. A
  // search by button name alone could hit another row.
  void press_in(const std::string& row, std::string_view button) { click(find_child(object(row), button)); }
  std::string text_in(const std::string& row, std::string_view child) {
    const eng::Obj o = find_child(object(row), child);
    const eng::ui::Label* l = o ? o->find<eng::ui::Label>() : nullptr;
    return l ? l->text : "<none>";
  }
  // Unlike text_in this has no fallback: the row, the child and its sprite must all exist.
  float alpha_in(const std::string& row, std::string_view child) {
    return find_child(object(row), child)->find<eng::ui::Sprite>()->color.a;
  }
  void open_craft() { click(n::kBtnBot(Lobby_Main::kPagePotionCraft)); }
  // The same bottom button closes the page when it is already open, so this must be called with
  // the hero page closed.
  void open_hero() { click(n::kBtnBot(Lobby_Main::kPageHero)); }
  /// The hero panel's merge on star tab `tab` and merge page `page`, through their buttons.
  void open_merge(int tab, int page) {
    // The order matters: the hero page has to be open before its star tab and merge page buttons
    // can be pressed.
    open_hero();
    click(n::kBtnMergeStar(tab));
    click(n::kBtnMergeMode(page));
  }
  /// The book panel on its summary and grids.
  void open_book() {
    click(n::kBtnBot(Lobby_Main::kPageBook));
    click(n::group_tab("UI_STATE_9_BOOK", kBookGridsTab));
  }
  /// Every copy (the owned first one and the spares) of the skins of star `star`.
  int copies_of_star(int star) {
    // The owned flag adds as 0 or 1, so an owned skin with four spares counts as five copies.
    // Counting the whole star lets a test ignore which skin a random merge gave.
    int copies = 0;
    // Item numbers start at 1 and include the table's maximum, hence the inclusive upper bound.
    for (int k = 1; k <= editor::MAX_EQ_INDEX[EquipmentType::Skin]; ++k)
      if (DataBaseScript_QEL::instance->Get_Rare_by_trainer_index(k) == star)
        copies += record().Skin_Bool[static_cast<std::size_t>(k)] + record().Skin_Have[static_cast<std::size_t>(k)];
    return copies;
  }
  float alpha_of(std::string_view name) { return object(name)->find<eng::ui::Sprite>()->color.a; }
  // The counterpart of text_in for a parent that the test already holds, with the same fallback
  // text.
  static std::string label_in(const eng::Obj& parent, std::string_view child) {
    const eng::Obj o = find_child(parent, child);
    const eng::ui::Label* l = o ? o->find<eng::ui::Label>() : nullptr;
    return l ? l->text : "<none>";
  }
};

// One craft takes 10 of material 5, 1 of material 11 and 500 gold. The record holds exactly twelve
// times that, so one craft and then eleven must bring all three balances to zero.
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
  // The first craft's popups are closed before the eleven-fold button is pressed.
  close_popups();
  press_in(n::eq_craft_row(1, 1), n::kBtnCraft11x);
  EXPECT_EQ(lobby().Now_Material(5), 0);
  EXPECT_EQ(lobby().Now_Material(11), 0);
  EXPECT_EQ(lobby().Now_Gold(), 0);
  EXPECT_EQ(record().Infor_Craft, 12);
  EXPECT_EQ(stored().gold, 0) << "the craft saves";
  int copies = 0;
  for (int i = 1; i <= 5; ++i) copies += record().Eq_1_Wp_Bool[static_cast<std::size_t>(i)] + record().Eq_1_Wp_Have[static_cast<std::size_t>(i)];
  // This is a lower bound because the sum also includes copies held before the crafts.
  EXPECT_GE(copies, 12) << "every one of the twelve items lands";
}

// One craft costs 500,000,000 gold, which fits a 32-bit int, but eleven cost 5,500,000,000, above
// the limit of 2,147,483,647. The product must be formed in a wider type, or the charge would
// wrap.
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
  // The services are replaced before the lobby opens, so a sign-in tried on entry already meets
  // the refusing ones.
  cloud().services = refused;
  record().Material_Have[5] = 1000;
  record().Material_Have[14] = 100;
  record().gold = 2000000;
  open_lobby();
  open_craft();
  ASSERT_FALSE(cloud().IsLogined());
  // The count is taken after the lobby has opened, so attempts made on entry do not count towards
  // the one the press must start.
  const int sign_ins = refused->sign_ins_started;
  press_in(n::eq_craft_row(1, 4), n::kBtnCraft);
  EXPECT_TRUE(message_shown(rule_text(kTextNeedLogin)));
  EXPECT_EQ(refused->sign_ins_started, sign_ins + 1) << "the press starts a sign-in";
  // The login check has to come before the payment: the materials, the gold and the craft
  // statistic all stay as they were.
  EXPECT_EQ(lobby().Now_Material(5), 1000);
  EXPECT_EQ(lobby().Now_Material(14), 100);
  EXPECT_EQ(lobby().Now_Gold(), 2000000);
  EXPECT_EQ(record().Infor_Craft, 0);
}

TEST_F(Craft, MaterialCraftingGrantsOneOrElevenAndCountsNothing) {
  // Material 11 takes 10 of material 5 and 500 gold: 60 of material 5 pays one but not eleven.
  record().Material_Have[5] = 60;
  record().Material_Have[11] = 7;
  // The gold covers exactly twelve crafts at 500 each, so material 5 is the one thing that can
  // block a press here.
  record().gold = 6000;
  open_lobby();
  open_craft();
  // The label shows the amount made by one craft, with the amount already held in brackets.
  EXPECT_EQ(text_in(n::kMatCraft(11), n::kLabelCraftEndMat), "1(7)");
  // The button's opacity shows affordability: full when the recipe can be paid, fainter when it
  // cannot.
  EXPECT_EQ(alpha_in(n::kMatCraft(11), n::kBtnCraft), 1.0f);
  EXPECT_LT(alpha_in(n::kMatCraft(11), n::kBtnCraft11x), 1.0f) << "11 x 10 of material 5 is 110";
  press_in(n::kMatCraft(11), n::kBtnCraft);
  EXPECT_EQ(lobby().Now_Material(11), 8);
  EXPECT_EQ(lobby().Now_Material(5), 50);
  EXPECT_EQ(lobby().Now_Gold(), 5500);
  EXPECT_EQ(text_in(n::kMatCraft(11), n::kLabelCraftEndMat), "1(8)") << "the row redraws after the craft";
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_buy"), 1u);
  press_in(n::kMatCraft(11), n::kBtnCraft11x);
  // After the first craft 50 of material 5 are left, short of 110, so the press grants none. It
  // does not fall back to the five crafts that could be paid.
  EXPECT_EQ(lobby().Now_Material(11), 8) << "eleven are not paid";
  lobby().Plus_Material(5, 60);  // 110 now pays eleven
  press_in(n::kMatCraft(11), n::kBtnCraft11x);
  // Eleven more on top of 8 make 19, and 11 x 500 takes the last 5,500 gold.
  EXPECT_EQ(lobby().Now_Material(11), 19);
  EXPECT_EQ(lobby().Now_Material(5), 0);
  EXPECT_EQ(lobby().Now_Gold(), 0);
  // Twelve materials were made, yet the craft statistic stays at zero because it counts equipment
  // crafts.
  EXPECT_EQ(record().Infor_Craft, 0);
}

TEST_F(Craft, FourStarOneSparesMergeIntoOneSkinAndLeaveTheFirstCopies) {
  for (int k : {1, 2}) {
    // Each skin gets its first copy and two spares, so the four slots have to be filled from two
    // different skins.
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
  // The statistic counts results, so four spent copies that give one skin add 1.
  EXPECT_EQ(record().Infor_Merge, 1);
}

// The owned first copy is not offered as a fourth ingredient. With three spares the last slot,
// index 3, keeps its lock while index 2 is open.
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
  // Pressing the merge button with an incomplete selection must leave the spares untouched.
  EXPECT_EQ(record().Skin_Have[3], 3);
}

TEST_F(Craft, OneSkinWithFiveSparesFillsAllFourSlots) {
  own(EquipmentType::Skin, 4, 5);
  open_signed_in_lobby();
  open_hero();
  lobby().select_tap_1_2(0);
  click(n::kBtnFill4x);
  // The selection holds one skin number per slot and may repeat it, as long as the skin has a
  // spare for each slot.
  EXPECT_EQ(Lobby_Skin_Merge::instance->selection_4x(), (std::array<int, 4>{4, 4, 4, 4}));
  click(n::kBtnMix4x);
  // Four of the five spares are spent, so one remains. The result may be the same skin again,
  // hence at least one and not exactly one.
  EXPECT_GE(record().Skin_Have[4], 1);
}

// The selection is made from four spares and two of them then disappear. The merge has to check
// the record again when pressed, because trusting the old selection would take the count to -2.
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

// A registration pays by rarity. The weapon of rarity 5 gives 100 and the three armours together
// 190, which makes the 290 of the later checks.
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
  // With the saved record removed, the key can exist again only if something saves, so its absence
  // proves that the second call did not.
  PlayerPrefsPro2::DeleteKey(DataManager::kRecordKey);
  lobby().togetgem_book_all(kArmour);
  EXPECT_FALSE(PlayerPrefsPro2::HasKey(DataManager::kRecordKey)) << "nothing waiting makes no save";
  lobby().togetgem_book_weapon(item_of_rarity(2));
  EXPECT_EQ(lobby().Now_Gem(), gems + 290) << "a weapon never owned never pays";
}

// The two armours are put into the record while the lobby is already open. The save has to refresh
// the summary, or it would still show the old count.
TEST_F(Craft, TheSummaryReadsOwnedOfTotalAfterAnySave) {
  open_lobby();
  own(kArmour, 1);
  own(kArmour, 2);
  lobby().SAVE_DATA();
  // The owned number is wrapped in the label's colour markup, which is part of the text compared
  // here.
  EXPECT_EQ(label(n::kLabelBookInfor(kArmour)), "[99FF66]2[-] / " + std::to_string(editor::MAX_EQ_INDEX[kArmour]));
}

TEST_F(Craft, TheCraftStatisticAndDailyCounterFiveRiseByOneOrEleven) {
  struct Case {
    std::string_view button;
    int crafts;
  };
  const Case cases[] = {{n::kBtnCraft, 1}, {n::kBtnCraft11x, UI_Craft_Manager::kBatch}};
  // Enough for both: 10 + 110 of material 5, 1 + 11 of material 11, 500 + 5,500 gold.
  record().Material_Have[5] = 120;
  record().Material_Have[11] = 12;
  record().gold = 6000;
  open_signed_in_lobby();
  open_craft();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const int crafts = record().Infor_Craft;
    // Earlier values are read on each pass, since the second case starts from the counters that
    // the first one raised.
    const int daily = record().Quest_Daily_Value[kDailyCrafts];
    const int merges = record().Quest_Daily_Value[kDailyMerges];
    press_in(n::eq_craft_row(1, 1), c.button);
    EXPECT_EQ(record().Infor_Craft, crafts + c.crafts);
    EXPECT_EQ(record().Quest_Daily_Value[kDailyCrafts], daily + c.crafts);
    EXPECT_EQ(record().Quest_Daily_Value[kDailyMerges], merges) << "a craft is no merge";
    close_popups();
  }
}

// A set of eleven is granted one by one: the first sets the owned flag and the other ten become
// spares. A card's new mark must reflect ownership at its own grant, not before the whole batch.
TEST_F(Craft, ElevenCraftsOfOneItemShowItNewOnceAndAddCopiesAfter) {
  // A helmet of rarity 1 takes 10 of material 1, 1 of material 26 and 500 gold.
  constexpr int kHelmet = EquipmentType::Helmet;
  record().Material_Have[1] = 110;
  record().Material_Have[26] = 11;
  record().gold = 5500;
  ASSERT_FALSE(record().Eq_3_Helmet_Bool[2]);
  open_signed_in_lobby();
  open_craft();
  // Eleven scripted draws of 2 make every grant the same helmet. They are queued after the lobby
  // and page have opened, so that nothing earlier uses them up.
  engine.random().script_ints(std::vector<int>(UI_Craft_Manager::kBatch, 2));
  press_in(n::eq_craft_row(kHelmet, 1), n::kBtnCraft11x);
  EXPECT_TRUE(record().Eq_3_Helmet_Bool[2]);
  EXPECT_EQ(record().Eq_3_Have[2], UI_Craft_Manager::kBatch - 1);
  const UI_GetWp_11x* cards = engine.find_first<UI_GetWp_11x>();
  ASSERT_TRUE(cards);
  // The size is checked first because the loop would pass without testing anything if the list
  // were empty.
  ASSERT_EQ(cards->INVEN_DRAWS.size(), static_cast<std::size_t>(UI_Craft_Manager::kBatch));
  for (std::size_t i = 0; i < cards->INVEN_DRAWS.size(); ++i) {
    SCOPED_TRACE(i);
    const Draw_Weapon& card = *cards->INVEN_DRAWS[i];
    EXPECT_EQ(card.type_, kHelmet);
    EXPECT_EQ(card.eq_index_, 2);
    EXPECT_EQ(card.OB_NEW->active_self(), i == 0) << "only the first grant is new";
  }
}

// The roll succeeds up to and including the odds of 40 and then gives star 2, otherwise star 1.
// The cases cover both sides of the boundary and both ends of the range.
TEST_F(Craft, AStarOneMergeSucceedsOnARollUpToForty) {
  struct Case {
    float roll;
    int star;
  };
  const Case cases[] = {{40.0f, 2}, {40.5f, 1}, {0.0f, 2}, {100.0f, 1}};
  ASSERT_EQ(record().VIP_IAP, 0) << "no VIP bonus";
  open_signed_in_lobby();
  open_merge(0, 0);
  const int skin = skin_of_star(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    own(EquipmentType::Skin, skin);
    // The spare count is set outright on each pass because a failed merge can return this same
    // skin and leave an extra copy.
    record().Skin_Have[static_cast<std::size_t>(skin)] = Lobby_Skin_Merge::kSlots4x;
    // The four copies about to be spent are taken off in advance. With the first copy and four
    // spares the base is 1, and a failed merge must bring it to 2.
    const int star_1 = copies_of_star(1) - Lobby_Skin_Merge::kSlots4x;
    const int star_2 = copies_of_star(2);
    click(n::kBtnFill4x);
    // The roll is queued just before the merge press, so the merge is the next thing to draw a
    // random float.
    engine.random().script_floats({c.roll});
    click(n::kBtnMix4x);
    EXPECT_EQ(copies_of_star(1), star_1 + (c.star == 1 ? 1 : 0));
    EXPECT_EQ(copies_of_star(2), star_2 + (c.star == 2 ? 1 : 0));
    close_popups();
  }
}

TEST_F(Craft, StarThreeMergesTakeTheNextPreRolledNumberNotAFreshRoll) {
  struct Case {
    float number;
    int star;
  };
  const Case cases[] = {{10.0f, 4}, {10.5f, 3}};
  open_signed_in_lobby();
  open_merge(2, 0);
  const int skin = skin_of_star(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    own(EquipmentType::Skin, skin);
    record().Skin_Have[static_cast<std::size_t>(skin)] = Lobby_Skin_Merge::kSlots4x;
    record().Random_Numb[0] = 50.0f;  // a filled table
    // The index of the next number is put back to 10 on each pass, because the previous merge
    // moved it on to 11.
    record().Random_Numb_Num = 10;
    record().Random_Numb[10] = c.number;
    const int star_3 = copies_of_star(3) - Lobby_Skin_Merge::kSlots4x;
    const int star_4 = copies_of_star(4);
    click(n::kBtnFill4x);
    engine.random().script_floats({0.0f});  // a fresh roll would succeed whatever the table says
    click(n::kBtnMix4x);
    // The index must advance even when the merge fails, or the same number would decide the next
    // merge as well.
    EXPECT_EQ(record().Random_Numb_Num, 11) << "one number taken";
    EXPECT_EQ(copies_of_star(3), star_3 + (c.star == 3 ? 1 : 0));
    EXPECT_EQ(copies_of_star(4), star_4 + (c.star == 4 ? 1 : 0));
    close_popups();
  }
}

// The twenty-copy merge takes no roll: it turns twenty spares of one star into one skin of the
// next star.
TEST_F(Craft, TwentyStarTwoSparesAlwaysGiveAStarThreeSkin) {
  const int skin = skin_of_star(2);
  own(EquipmentType::Skin, skin, Lobby_Skin_Merge::kSlots20x);
  open_signed_in_lobby();
  open_merge(1, Lobby_Skin_Merge::kTwentyPage);
  const int star_3 = copies_of_star(3);
  click(n::kBtnFill20x);
  EXPECT_EQ(label(n::kLabelNumbMix20x), "20 / 20");
  engine.random().script_floats({100.0f});  // a roll, were one taken, would fail
  click(n::kBtnMix20x);
  // Just the twenty spares are spent. The skin's first copy is not part of the selection.
  EXPECT_EQ(record().Skin_Have[static_cast<std::size_t>(skin)], 0);
  EXPECT_EQ(copies_of_star(3), star_3 + 1);
  // Both counters rise by one for the whole merge, whatever the number of copies spent.
  EXPECT_EQ(record().Infor_Merge, 1);
  EXPECT_EQ(record().Quest_Daily_Value[kDailyMerges], 1);
  EXPECT_EQ(label(n::kLabelNumbMix20x), "0 / 20") << "the merge clears the selection";
}

// Each group of four spares gives one skin, so 44 spares give 11. Unlike crafted items, the
// results carry no new mark, even for a skin that was not owned before.
TEST_F(Craft, FortyFourSparesGiveElevenSkinsNoneMarkedNew) {
  const int spent = skin_of_star(1);
  own(EquipmentType::Skin, spent, Lobby_Skin_Merge::kSlots44x);
  ASSERT_FALSE(record().Skin_Bool[5]);
  open_signed_in_lobby();
  open_merge(0, 1);
  const int star_1 = copies_of_star(1);
  click(n::kBtnFill44x);
  EXPECT_EQ(label(n::kLabelNumbMix44x), "44 / 44");
  // Every roll fails (star 1 again); the first two results are skin 5, not owned before.
  engine.random().script_floats(std::vector<float>(Lobby_Skin_Merge::kResults44x, 100.0f));
  // The draws are two of skin 5 and nine of skin 2, one for each of the eleven results.
  engine.random().script_ints({5, 5, 2, 2, 2, 2, 2, 2, 2, 2, 2});
  click(n::kBtnMix44x);
  EXPECT_TRUE(record().Skin_Bool[5]);
  // The first skin 5 sets the owned flag and the second adds a spare, so ownership is updated
  // between results of one merge.
  EXPECT_EQ(record().Skin_Have[5], 1) << "the second result is a spare copy";
  EXPECT_EQ(record().Skin_Have[static_cast<std::size_t>(spent)], 0);
  // The net change is 11 - 44 = -33 copies, since all the failed rolls return skins of the same
  // star.
  EXPECT_EQ(copies_of_star(1), star_1 - Lobby_Skin_Merge::kSlots44x + Lobby_Skin_Merge::kResults44x);
  EXPECT_EQ(record().Infor_Merge, Lobby_Skin_Merge::kResults44x);
  EXPECT_EQ(record().Quest_Daily_Value[kDailyMerges], Lobby_Skin_Merge::kResults44x);
  const UI_GetWp_11x* cards = engine.find_first<UI_GetWp_11x>();
  ASSERT_TRUE(cards);
  for (const eng::Ref<Draw_Weapon>& card : cards->INVEN_DRAWS) {
    EXPECT_EQ(card->type_, EquipmentType::Skin);
    EXPECT_FALSE(card->OB_NEW->active_self());
  }
}

// The login check applies to both merge sizes. It must come before the selection is used up, so
// that the player can sign in and press again without refilling.
TEST_F(Craft, StarThreeAndUpSignedOutIsRefusedAndTheSelectionStays) {
  struct Case {
    int tab;
    int page;
    int spares;
    std::string_view fill;
    std::string_view mix;
  };
  const Case cases[] = {{2, 0, Lobby_Skin_Merge::kSlots4x, n::kBtnFill4x, n::kBtnMix4x},
                        {3, Lobby_Skin_Merge::kTwentyPage, Lobby_Skin_Merge::kSlots20x, n::kBtnFill20x, n::kBtnMix20x}};
  auto refused = std::make_shared<ScriptedGameServices>();
  refused->runtime = true;
  cloud().services = refused;
  open_lobby();
  ASSERT_FALSE(cloud().IsLogined());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    const int skin = skin_of_star(c.tab + 1);
    own(EquipmentType::Skin, skin);
    record().Skin_Have[static_cast<std::size_t>(skin)] = c.spares;
    open_merge(c.tab, c.page);
    click(c.fill);
    // Full opacity means the selection is complete, so the refusal that follows is due to the
    // sign-in and not to an empty slot.
    ASSERT_EQ(alpha_of(c.mix), 1.0f) << "filled";
    // Read again for each case, because the previous case's press has already raised the count.
    const int sign_ins = refused->sign_ins_started;
    click(c.mix);
    EXPECT_TRUE(message_shown(rule_text(kTextNeedLogin)));
    EXPECT_EQ(refused->sign_ins_started, sign_ins + 1);
    EXPECT_EQ(record().Skin_Have[static_cast<std::size_t>(skin)], c.spares) << "nothing spent";
    EXPECT_EQ(record().Infor_Merge, 0);
    EXPECT_EQ(alpha_of(c.mix), 1.0f) << "the selection stays for a merge once signed in";
    // The message is closed first, then the hero page, because the next pass opens that page again
    // with the same button.
    close_popups();
    click(n::kBtnBot(Lobby_Main::kPageHero));  // closed, to be opened on the next star
  }
}

// With the bonus included, the first tab would read 44% instead of 40%. The labels keep to the
// base odds while the bonus is active.
TEST_F(Craft, TheShownOddsLeaveTheVipBonusOut) {
  struct Case {
    int tab;
    std::string percent;
  };
  const Case cases[] = {{0, "40%"}, {1, "30%"}, {2, "10%"}, {3, "5%"}, {4, "4%"}, {5, "3%"}};
  record().VIP_IAP = 200;  // the highest bonus, 4 points
  open_signed_in_lobby();
  open_hero();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    click(n::kBtnMergeStar(c.tab));
    EXPECT_EQ(label(std::string(n::kLabelPersentNext) + "_0"), c.percent);
  }
}

TEST_F(Craft, AMonsterCellsInfoOpensTheCodexAtGradeOneAndOtherKindsInfoDoesNothing) {
  constexpr int kMonster = 7;
  ASSERT_FALSE(record().Eq_0_Mon_Bool[kMonster]);
  open_lobby();
  open_book();
  // The grade is set to 3 beforehand so that a reset to 1 can be seen. Otherwise the last check
  // could pass without any reset.
  Lobby_Rividudo_Book_Infor::instance->Selected_Rividudo_Grade = 3;
  const eng::Obj armour = find_child(object(n::book_cell(kArmour, item_of_rarity(7))), n::kBtnBookInfor);
  // The armour is not owned, so its cell shows the info button. This makes sure that the press
  // reaches a visible button and still changes nothing.
  ASSERT_TRUE(armour && armour->active_in_tree());
  click(armour);
  EXPECT_EQ(lobby().UI_STATE_9_BOOK, kBookGridsTab) << "an armour's info opens nothing";
  const eng::Obj cell = object(n::book_cell(EquipmentType::Monster, kMonster));
  EXPECT_FALSE(find_child(cell, n::kBtnBookGetGem)->active_in_tree()) << "never owned";
  click(find_child(cell, n::kBtnBookInfor));
  // Two states change together: the book leaves the grids for its tab 0, and the monster section
  // within it moves to the detail page.
  EXPECT_EQ(lobby().UI_STATE_9_BOOK, 0);
  EXPECT_EQ(lobby().UI_STATE_9_0_MON_BOOK, kMonsterDetail);
  EXPECT_EQ(Lobby_Rividudo_Book_Infor::instance->Selected_Rividudo_Book_Index, kMonster);
  // The detail page must start at grade 1 and not keep the grade chosen earlier.
  EXPECT_EQ(Lobby_Rividudo_Book_Infor::instance->shown_grade(), 1);
}

TEST_F(Craft, EachKindsCellOffersItsGetGemButtonOnlyForAnOwnedItemAndPaysOnce) {
  // Rarity-5 items pay 100 gems. Kinds 0 to 11 redraw their grid after a registration; the others
  // once shown again.
  struct Case {
    int kind;
    int index;
    bool owned;
  };
  const Case cases[] = {{EquipmentType::Weapon, item_of_rarity(5), true},
                        {EquipmentType::Weapon, item_of_rarity(5) + 1, false},
                        {EquipmentType::Skin, skin_of_star(5), true},
                        {EquipmentType::Charm, kRarityFiveCharm, true},
                        {EquipmentType::Pet, item_of_rarity(5), true},
                        {kArmour, item_of_rarity(5), true},
                        {kArmour, item_of_rarity(5) + 1, false}};
  // Ownership is set before the lobby opens, so the first drawing of the grids already offers the
  // right buttons.
  for (const Case& c : cases)
    if (c.owned) own(c.kind, c.index);
  open_lobby();
  open_book();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " item " << c.index);
    // This guards the numbers in the case table: if an item were of another rarity, the expected
    // payment of 100 would no longer apply.
    ASSERT_EQ(DataBaseScript_QEL::instance->Get_Equipment_Rare(c.kind, c.index), 5);
    const eng::Obj cell = object(n::book_cell(c.kind, c.index));
    const eng::Obj get_gem = find_child(cell, n::kBtnBookGetGem);
    const eng::Obj info = find_child(cell, n::kBtnBookInfor);
    EXPECT_EQ(get_gem->active_in_tree(), c.owned);
    // The two buttons exclude each other: an owned, unregistered item offers the gems, and an item
    // not owned offers the info.
    EXPECT_EQ(info->active_in_tree(), !c.owned) << "never both";
    EXPECT_EQ(label_in(cell, "Label_No_Numb"), "No." + std::to_string(c.index));
    if (!c.owned) continue;
    // The balance is read after the earlier cases have paid, so each item is checked for its own
    // 100.
    const int gems = lobby().Now_Gem();
    click(get_gem);
    EXPECT_EQ(lobby().Now_Gem(), gems + 100);
    EXPECT_TRUE(DataBaseScript_QEL::instance->Get_Equipment_Booked(c.kind, c.index));
    close_popups();
    if (c.kind <= kLastRedrawnGrid) {
      // The same button object is checked before and after the claim, so the redraw must hide it
      // for the registered item.
      EXPECT_FALSE(get_gem->active_in_tree()) << "the grid redraws";
      EXPECT_TRUE(info->active_in_tree());
    } else {
      // This grid is not redrawn, so the second claim goes straight to the lobby. It is the
      // registered flag that has to refuse it, not a hidden button.
      lobby().togetgem_book_equipmnet(c.kind, c.index);
    }
    EXPECT_EQ(lobby().Now_Gem(), gems + 100) << "paid once";
  }
}

TEST_F(Craft, KindsWithoutRegistrationFlagsNeverPay) {
  // Two grades are marked as held, so a missing payment cannot be put down to not owning anything.
  record().Bool_Advanturer[1] = true;
  record().Bool_Advanturer[2] = true;
  open_lobby();
  EXPECT_FALSE(object(n::kBtnGemAll(EquipmentType::AdventurerGrade))) << "the summary offers no grades";
  const int gems = lobby().Now_Gem();
  PlayerPrefsPro2::DeleteKey(DataManager::kRecordKey);
  for (const int kind : {EquipmentType::AdventurerGrade, EquipmentType::Artifact}) {
    SCOPED_TRACE(kind);
    lobby().togetgem_book_all(kind);
    // The repeated call checks that a first call did not leave anything waiting to be paid.
    lobby().togetgem_book_all(kind);
    // The single-item entry points are tried too, so that none of the ways to claim pays for these
    // kinds.
    lobby().togetgem_book_equipmnet(kind, 1);
    lobby().togetgem_book_eq({kind, 2});
  }
  EXPECT_EQ(lobby().Now_Gem(), gems);
  EXPECT_FALSE(PlayerPrefsPro2::HasKey(DataManager::kRecordKey)) << "no save";
}

TEST_F(Craft, TheBagsMaterialCellsShowTheAmountHeld) {
  struct Case {
    int material;
    double held;
    std::string text;
    eng::Color colour;
    float frame;
  };
  // Amounts are cut to whole units, so 0.5 reads x0 and looks like having none: red text and a
  // faded frame. The large amount is written in full, without separators or an exponent.
  const Case cases[] = {{11, 7, "x7", {1, 1, 1, 1}, 1.0f}, {12, 0, "x0", {1, 0, 0, 1}, 0.35f},
                        {13, 0.5, "x0", {1, 0, 0, 1}, 0.35f}, {14, 1234567, "x1234567", {1, 1, 1, 1}, 1.0f}};
  for (const Case& c : cases) record().Material_Have[static_cast<std::size_t>(c.material)] = c.held;
  open_lobby();
  click(n::kBtnBot(Lobby_Main::kPageBag));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material);
    const eng::Obj cell = object(n::kBagMaterial(c.material));
    ASSERT_TRUE(cell && cell->active_in_tree());
    EXPECT_EQ(label_in(cell, "Label_no"), "no." + std::to_string(c.material));
    EXPECT_EQ(label_in(cell, "Label_num"), c.text);
    const eng::ui::Label* num = find_child(cell, "Label_num")->find<eng::ui::Label>();
    // Red and green are enough to tell the two colours apart, since white has full green and red
    // has none.
    EXPECT_EQ(num->color.r, c.colour.r);
    EXPECT_EQ(num->color.g, c.colour.g);
    EXPECT_EQ(find_child(cell, "Sprite_Frame_0")->find<eng::ui::Sprite>()->color.a, c.frame);
    EXPECT_EQ(find_child(cell, "Sprite_Icon")->find<eng::ui::Sprite>()->sprite_name, "m" + std::to_string(c.material));
  }
}

TEST_F(Craft, TheThreeMaterialToastShowsEachMaterialWithItsCount) {
  open_lobby();
  // The arguments alternate between material and count: 10 of material 5, 2 of material 11 and 300
  // of material 26.
  EffectManager::instance->UIPOPUP_GET_MATERIAL_3_LINE(5, 10, 11, 2, 26, 300);
  const Break_Item_Message* toast = engine.find_first<Break_Item_Message>();
  ASSERT_TRUE(toast);
  const std::array<std::pair<const char*, const char*>, 3> shown_as = {{{"m5", "+10"}, {"m11", "+2"}, {"m26", "+300"}}};
  for (std::size_t i = 0; i < shown_as.size(); ++i) {
    SCOPED_TRACE(i);
    // The icon name is the letter m followed by the material number, and each line must keep the
    // order of the call.
    EXPECT_EQ(toast->Sprite_Get_Material[i]->sprite_name, shown_as[i].first);
    EXPECT_EQ(toast->Label_Get_Numb[i]->text, shown_as[i].second);
  }
  click(names::feedback::kBtnClose);
  // Closing has to remove the toast itself, because a search of the scene must no longer find it.
  EXPECT_FALSE(engine.find_first<Break_Item_Message>());
}

}  // namespace
}  // namespace rvd::testing
