// The draw counter: gem, box and video batches with their prices, mileage, cards, counting and
// saves; the first-skin bonus; the secret books and their draw level; the mileage exchange; the
// video slots' cooldowns and countdowns; the input gate; and the odds each handler draws with.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DrawScene.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "engine/io/DebugLog.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {
namespace {

using testing::Item;
using testing::kFrame;
namespace n = names::lobby;

/// Rarity rolls at the rare end and at the common end of every band.
constexpr float kRareRoll = 0.5f;
constexpr float kCommonRoll = 99.5f;
/// The daily draw counter and the fast-quest items-drawn counter.
constexpr std::size_t kDailyDraws = 3;
constexpr std::size_t kFastDrawn = 3;

// The fixture gives short access to the record on top of the scene helpers. A test fills the
// record first and then calls enter(), which builds the page on those values, steps its first
// frame and clears the stored record, so that saved() afterwards tells only of what the test
// itself did.
class DrawCounter : public testing::DrawScene {
 protected:
  // Both counters are read live from the record, so a test has to copy them before a press. They
  // move at different rates: a batch of eleven adds 1 here and 11 to fast().
  int daily() { return record().Quest_Daily_Value[kDailyDraws]; }
  int fast() { return record().Fast_Quest_Now_Value[kFastDrawn]; }
  // Writes the amount straight into the record, without a save or a redraw. Inside this body n is
  // the amount and hides the namespace alias n used elsewhere for the button names.
  void set_material(int material, double n) { record().Material_Have[static_cast<std::size_t>(material)] = n; }
};

// The price of eleven is 2000, so 2500 gems leave 500, and the mileage earned is a tenth of the
// price, 200.
TEST_F(DrawCounter, AGemBatchOfElevenWeaponsPaysEarnsMileageGrantsCountsAndSaves) {
  record().gem = 2500;
  enter();
  // The snapshot has to lie between enter() and the press, because gained() can only report the
  // difference between it and the holdings at the time of the call.
  const auto before = holdings();
  const int daily_before = daily(), fast_before = fast(), infor_before = record().Infor_Draw;
  screen.click(n::kBtnWeaponGem(11));
  EXPECT_EQ(lobby->Now_Gem(), 500);
  EXPECT_EQ(lobby->Now_Mileage(), 200);
  const std::vector<Item> got = gained(before);
  ASSERT_EQ(got.size(), 11u);
  for (const Item& item : got) EXPECT_EQ(item.kind, 1);
  // One eleven-card popup showing exactly the items granted, in order.
  const std::vector<Item> cards = batch_cards();
  ASSERT_EQ(cards.size(), 11u);
  // The cards stand in the order drawn, while gained() lists by kind and then by index, so both
  // copies are sorted before they are compared. A copy drawn twice appears twice in both lists,
  // and the comparison covers the kind as well.
  std::vector<Item> sorted_cards = cards, sorted_got = got;
  auto by_index = [](const Item& a, const Item& b) { return a.index < b.index; };
  std::sort(sorted_cards.begin(), sorted_cards.end(), by_index);
  std::sort(sorted_got.begin(), sorted_got.end(), by_index);
  EXPECT_EQ(sorted_cards, sorted_got);
  EXPECT_FALSE(lone_card());
  EXPECT_EQ(daily(), daily_before + 1);
  EXPECT_EQ(fast(), fast_before + 11);
  EXPECT_EQ(record().Infor_Draw, infor_before + 11);
  // An assertion, because the next lines read the stored record back. They check the stored copy
  // and not the live one: the payment and the mileage must both be part of the commit.
  ASSERT_TRUE(saved());
  const GameData stored = PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey);
  EXPECT_EQ(stored.gem, 500);
  EXPECT_EQ(stored.mileage, 200);
}

TEST_F(DrawCounter, GemBatchesCostTheirPricesOrNothingHappens) {
  struct Case {
    int gems;
    int batch;  ///< batch size pressed
    int spent, mileage;
    const char* popup;  ///< the cards that show; nullptr for none
  };
  // Two batches are paid with exactly or more than their price, and two are one gem short: 1999
  // against 2000 for eleven, 199 against 200 for one. The exact payment of 10000 must pass and
  // leave 0.
  const Case cases[] = {
      {200, 1, 200, 20, "Card_1x"},
      {10000, 55, 10000, 1000, "Cards_55x"},
      {1999, 11, 0, 0, nullptr},
      {199, 1, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.gems << " gems, batch of " << c.batch);
    record().gem = c.gems;
    // The record lives on from case to case, so without this the second case would start with the
    // 20 mileage of the first and end at 1020.
    record().mileage = 0;
    enter();
    const auto before = holdings();
    screen.click(n::kBtnSkinGem(c.batch));
    EXPECT_EQ(lobby->Now_Gem(), c.gems - c.spent);
    EXPECT_EQ(lobby->Now_Mileage(), c.mileage);
    EXPECT_EQ(gained(before).size(), c.popup ? static_cast<std::size_t>(c.batch) : 0u);
    EXPECT_EQ(saved(), c.popup != nullptr);
    // All three popups are asked for, so a refused batch may not open one of another size either.
    // The check below then tells whether a paid batch opened the right one.
    EXPECT_EQ(screen.shown("Card_1x") || screen.shown("Cards_11x") || screen.shown("Cards_55x"), c.popup != nullptr);
    if (c.popup) {
      EXPECT_TRUE(screen.shown(c.popup));
    }
  }
}

TEST_F(DrawCounter, TheFirstSkinBonusGoesToTheFirstSkinOfABatchOnceForEachDrawKind) {
  struct Case {
    const char* what;
    std::string button;
    int skins;
    std::vector<int> first_stars;  ///< what the first skin may have
    int rest_stars;                ///< every other skin, rolled at the common end
    bool normal_flag, rare_flag;   ///< the flags after the batch
  };
  // The first skin is compared with the rest of its batch. A single normal draw gets 1 star and
  // leaves its flag down, so it does not use up the bonus, while the batch of 11 gets 3 stars
  // first and raises the flag. Each draw kind raises its own flag and leaves the other alone.
  const Case cases[] = {
      {"normal batch of 11", n::btn_box(151, 11), 11, {3}, 1, true, false},
      {"normal batch of 1", n::btn_box(151, 1), 1, {1}, 1, false, false},
      {"premium batch of 11", n::kBtnSkinGem(11), 11, {3, 4}, 2, false, true},
      {"premium batch of 55", n::kBtnSkinGem(55), 55, {3, 4}, 2, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both flags are lowered for each case, as the premium batch of 11 would otherwise leave the
    // batch of 55 without its bonus.
    record().FIRST_GET_SKIN = false;
    record().FIRST_GET_SKIN_RARE = false;
    record().gem = 10000;
    set_material(151, 11);
    enter();
    // One roll at the common end for each skin: when the first skin still comes out with more
    // stars than the others, that can only be the bonus and not luck.
    rng().script_floats(std::vector<float>(static_cast<std::size_t>(c.skins), kCommonRoll));
    screen.click(c.button);
    std::vector<Item> shown;
    if (c.skins == 1) {
      ASSERT_TRUE(lone_card());
      shown = {*lone_card()};
    } else {
      shown = batch_cards(c.skins == 55 ? "Cards_55x" : "Cards_11x");
    }
    // This must hold before front() is called below, which is undefined on an empty list.
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.skins));
    for (const Item& item : shown) EXPECT_EQ(item.kind, 2);
    EXPECT_NE(std::find(c.first_stars.begin(), c.first_stars.end(), rarity(shown.front())), c.first_stars.end())
        << "first skin " << rarity(shown.front());
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(rarity(shown[i]), c.rest_stars) << "skin " << i;
    EXPECT_EQ(record().FIRST_GET_SKIN, c.normal_flag);
    EXPECT_EQ(record().FIRST_GET_SKIN_RARE, c.rare_flag);
  }
}

TEST_F(DrawCounter, TheBonusIsGivenOncePerRecord) {
  // Enough for two full batches of 11, so the second press is not refused for lack of boxes.
  set_material(151, 22);
  enter();
  rng().script_floats(std::vector<float>(11, kCommonRoll));
  screen.click(n::btn_box(151, 11));
  // The first popup is opened and closed before the second press, since a popup on show can hold
  // the input gate and the handlers ignore a press while it is closed.
  close_batch();
  // The second batch needs rolls of its own. With all of them at the common end, a bonus given
  // again would show as a first card of 3 stars.
  rng().script_floats(std::vector<float>(11, kCommonRoll));
  screen.click(n::btn_box(151, 11));
  for (const Item& item : batch_cards()) EXPECT_EQ(rarity(item), 1);
}

TEST_F(DrawCounter, TenBoxesRefuseABatchOfElevenSilentlyAndPayABatchOfOne) {
  set_material(153, 10);
  enter();
  const auto before = holdings();
  // A refusal must not even play a sound, so the number of audio events is kept to compare with
  // after the press.
  const std::size_t sounds = engine.audio().events().size();
  screen.click(n::btn_box(153, 11));
  EXPECT_EQ(lobby->Now_Material(153), 10);
  EXPECT_TRUE(gained(before).empty());
  EXPECT_FALSE(saved());
  EXPECT_FALSE(screen.shown("Cards_11x"));
  EXPECT_EQ(engine.audio().events().size(), sounds);
  EXPECT_FLOAT_EQ(alpha(n::btn_box(153, 11)), 0.5f);
  EXPECT_FLOAT_EQ(alpha(n::btn_box(153, 1)), 1.0f);

  screen.click(n::btn_box(153, 1));
  EXPECT_EQ(lobby->Now_Material(153), 9);
  // The snapshot is still the one from before the refused press, so the single item counted here
  // covers both presses together.
  const std::vector<Item> got = gained(before);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got.front().kind, 1);
  // An empty optional never equals an item, so this also proves that a card is on show.
  EXPECT_EQ(lone_card(), got.front());
  EXPECT_TRUE(saved());
}

TEST_F(DrawCounter, TheArmourBoxGivesEachItemAKindOfItsOwn) {
  set_material(155, 55);
  enter();
  // A pick p becomes kind 3 + p, so the picks 0 to 5 must give the kinds 3 to 8 on the first six
  // cards. If the batch chose its kind only once, all of them would be kind 3.
  rng().script_ints({0, 1, 2, 3, 4, 5});  // the first six picks walk the armour kinds in order
  screen.click(n::btn_box(155, 55));
  const std::vector<Item> cards = batch_cards("Cards_55x");
  ASSERT_EQ(cards.size(), 55u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(cards[i].kind, 3 + static_cast<int>(i));
  for (const Item& item : cards) {
    EXPECT_GE(item.kind, 3);
    EXPECT_LE(item.kind, 8);
  }
  EXPECT_EQ(lobby->Now_Material(155), 0);
}

TEST_F(DrawCounter, SecretBooksRaiseTheDrawLevelWithoutADotOrACount) {
  struct Case {
    int level, exp;
    std::string button;
    int books;
    int want_level, want_exp;
  };
  // At level 1 the step costs 200: 190 + 55 = 245 gives level 2 with 45 left. At level 0 the step
  // costs 50, so 11 and 45 + 1 = 46 only gather.
  const Case cases[] = {
      {1, 190, n::kBtnTbMat(3), 55, 2, 45},
      {9, 7, n::kBtnTbMat(3), 55, 9, 7},  // nothing gathers at the top level
      {0, 0, n::kBtnTbGem(2), 11, 0, 11},
      {0, 45, n::kBtnTbGem(1), 1, 0, 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button + " at level " + std::to_string(c.level));
    record().TB_DRAW_LV = c.level;
    record().TB_DRAW_EXP = c.exp;
    record().gem = 5000;
    // Covers the batch of 55 books paid with material; the gems above cover the cases paid with
    // gems. Each case thus fails or passes on the level rule and not on the funds.
    set_material(148, 550);
    // Lowered beforehand, so that a dot seen after the press could only come from the draw.
    record().Red_On_Equipments[18] = false;
    enter();
    const auto before = holdings();
    const int daily_before = daily(), fast_before = fast(), infor_before = record().Infor_Draw;
    screen.click(c.button);
    EXPECT_EQ(record().TB_DRAW_LV, c.want_level);
    EXPECT_EQ(record().TB_DRAW_EXP, c.want_exp);
    const std::vector<Item> got = gained(before);
    EXPECT_EQ(got.size(), static_cast<std::size_t>(c.books));
    for (const Item& item : got) EXPECT_EQ(item.kind, 18);
    EXPECT_FALSE(record().Red_On_Equipments[18]);
    EXPECT_EQ(daily(), daily_before);
    EXPECT_EQ(fast(), fast_before);
    EXPECT_EQ(record().Infor_Draw, infor_before);
    EXPECT_TRUE(saved());
    // The panel follows the level at once.
    EXPECT_EQ(screen.label(n::kLabelDrawLv), c.want_level >= 9 ? "Level MAX" : "Level " + std::to_string(c.want_level));
  }
}

TEST_F(DrawCounter, TheDrawLevelRisesOneLevelACallAndKeepsTheSurplus) {
  struct Case {
    int level, exp, draws;
    int want_level, want_exp;
  };
  // The steps shown cost 50 at level 0, 200 at level 1, 450 at level 2 and 4050 at level 8. From 0
  // with 260 draws one step is taken and 210 stay, although that already covers the next step; a
  // later call with 0 draws then takes it, as 1/210 becomes 2/10. Reaching the cost exactly is
  // enough: 449 + 1 gives level 3 with 0. Level 9 is the top and its value stays as it was.
  const Case cases[] = {
      {1, 190, 55, 2, 45}, {0, 0, 49, 0, 49},      {0, 0, 50, 1, 0},   {0, 0, 260, 1, 210},
      {1, 210, 0, 2, 10},  {8, 4000, 55, 9, 5},    {9, 12, 550, 9, 12}, {2, 449, 1, 3, 0},
  };
  enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.level << "/" << c.exp << " + " << c.draws);
    record().TB_DRAW_LV = c.level;
    record().TB_DRAW_EXP = c.exp;
    draw->Check_Lvup_Draw_Lv(c.draws);
    EXPECT_EQ(record().TB_DRAW_LV, c.want_level);
    EXPECT_EQ(record().TB_DRAW_EXP, c.want_exp);
  }
}

TEST_F(DrawCounter, ASecretBookIsTheDrawLevelPlusARolledOffset) {
  struct Case {
    int level;
    float roll;
    int book;
  };
  // The rare end adds 6 to the level and the common end adds 1: level 9 gives book 15 or book 10,
  // level 0 gives book 6 or book 1.
  const Case cases[] = {{0, kRareRoll, 6}, {0, kCommonRoll, 1}, {9, kRareRoll, 15}, {9, kCommonRoll, 10}};
  // A single book costs 100, so the four presses use 400 of these gems.
  record().gem = 1000;
  enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " roll " << c.roll);
    record().TB_DRAW_LV = c.level;
    rng().script_floats({c.roll});
    screen.click(n::kBtnTbGem(1));
    ASSERT_TRUE(lone_card());
    EXPECT_EQ(*lone_card(), (Item{18, c.book}));
    // Closes the card so that it does not hold the input gate when the next case presses the
    // button.
    close_card();
  }
}

TEST_F(DrawCounter, ASecretBookOutsideTheBooksIsNotGiven) {
  record().gem = 1000;
  enter();
  // A draw level the record should never hold: its books would lie past the book arrays.
  record().TB_DRAW_LV = 500;
  const auto before = holdings();
  screen.click(n::kBtnTbGem(2));
  EXPECT_TRUE(gained(before).empty());
  // The message is logged once for each book of the batch and not once for the press, hence
  // eleven.
  EXPECT_EQ(engine.log().count("outside the books"), 11u);
  EXPECT_FALSE(screen.shown("Cards_11x"));
}

TEST_F(DrawCounter, TheMileageExchangeGivesElevenBoxesForItsPrice) {
  struct Case {
    int mileage, exchange;
    int left, material, boxes;
  };
  // The prices are 500 for exchange 3 and 2000 for exchange 4. The last two cases are one point
  // short and must keep their mileage whole.
  const Case cases[] = {
      {600, 3, 100, 153, 11},
      {2500, 4, 500, 154, 11},
      {499, 3, 499, 153, 0},
      {1999, 4, 1999, 154, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mileage << " mileage, exchange " << c.exchange);
    record().mileage = c.mileage;
    // Emptied first, so the amount read after the press is exactly what the exchange gave.
    set_material(c.material, 0);
    enter();
    screen.click(n::kBtnMileage(c.exchange));
    EXPECT_EQ(lobby->Now_Mileage(), c.left);
    EXPECT_EQ(lobby->Now_Material(c.material), c.boxes);
    EXPECT_EQ(saved(), c.boxes > 0);
  }
}

TEST_F(DrawCounter, AVideoDrawPaysAtOnceAndItsSlotCoolsWithItsCountdown) {
  struct Case {
    int slot;
    std::size_t cards;  ///< 1 for a lone card
    int kind;           ///< the kind of every card; -1 for kinds 9, 10, 11 or 15
    const char* countdown;
    const char* a_frame_later;
  };
  // Each case uses a slot of its own, so none depends on a slot that an earlier case left cooling.
  // The cooldowns run from 7 minutes to an hour, and the last column is the label after a single
  // frame.
  const Case cases[] = {
      {2, 11, 2, "01:00:00", "00:59:59"},  {1, 1, 2, "00:07:00", "00:06:59"},
      {13, 1, -1, "00:10:00", "00:09:59"}, {14, 11, -1, "01:00:00", "00:59:59"},
      {11, 1, 1, "00:10:00", "00:09:59"},  {12, 11, 1, "01:00:00", "00:59:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    enter();
    const auto before = holdings();
    ASSERT_TRUE(screen.shown(n::kBtnAds(c.slot)));
    EXPECT_FALSE(screen.shown(n::kBtnAdsLocked(c.slot)));
    // The checks that follow expect the full cooldown on the label, so no frame may be stepped
    // between the press and them. The step at the end of the loop takes the first time off.
    screen.click_now(n::kBtnAds(c.slot));
    std::vector<Item> cards;
    if (c.cards == 1) {
      ASSERT_TRUE(lone_card());
      cards = {*lone_card()};
    } else {
      cards = batch_cards();
    }
    ASSERT_EQ(cards.size(), c.cards);
    EXPECT_EQ(gained(before).size(), c.cards);
    for (const Item& item : cards) {
      // Slots 13 and 14 choose among these kinds at random, so the kind can only be checked for
      // membership.
      const bool random_kind = item.kind == 9 || item.kind == 10 || item.kind == 11 || item.kind == 15;
      EXPECT_TRUE(c.kind >= 0 ? item.kind == c.kind : random_kind) << item.kind;
    }
    EXPECT_TRUE(slots().BuffBool[static_cast<std::size_t>(c.slot)]);
    EXPECT_GT(record().LastTime_Buff[static_cast<std::size_t>(c.slot)], 0);
    EXPECT_FALSE(screen.shown(n::kBtnAds(c.slot)));
    EXPECT_TRUE(screen.shown(n::kBtnAdsLocked(c.slot)));
    EXPECT_EQ(screen.label(n::kLabelLastTimeAds(c.slot)), c.countdown);
    EXPECT_TRUE(saved());
    engine.step(kFrame);
    EXPECT_EQ(screen.label(n::kLabelLastTimeAds(c.slot)), c.a_frame_later);
  }
}

TEST_F(DrawCounter, ACooledSlotShowsItsVideoButtonAgain) {
  enter();
  screen.click_now(n::kBtnAds(11));
  close_card();
  // Slot 11 cools for ten minutes; shortening what is left lets the next frame finish it.
  slots().TimeBuff[11] = 0.01f;
  engine.step(kFrame);  // the countdown runs out
  engine.step(kFrame);  // and the slot is idle
  EXPECT_FALSE(slots().BuffBool[11]);
  lobby->SAVE_DATA();  // any lobby save redraws the page
  EXPECT_TRUE(screen.shown(n::kBtnAds(11)));
  EXPECT_FALSE(screen.shown(n::kBtnAdsLocked(11)));
}

TEST_F(DrawCounter, GemBoxAndSkinVideoDrawsCloudSaveAboveLevelTenAndTheOtherVideosNever) {
  struct Case {
    const char* what;
    std::string button;
    int level;
    std::size_t uploads;
  };
  // The level must be above 10, not equal to it: the same gem draw uploads nothing at 10 and once
  // at 11. The item, weapon and book videos stay at 0 even at level 11.
  const Case cases[] = {
      {"gem draw", n::kBtnWeaponGem(1), 10, 0}, {"gem draw", n::kBtnWeaponGem(1), 11, 1},
      {"box draw", n::btn_box(153, 1), 11, 1},  {"skin video", n::kBtnAds(1), 11, 1},
      {"skin video", n::kBtnAds(2), 10, 0},     {"item video", n::kBtnAds(13), 11, 0},
      {"weapon video", n::kBtnAds(12), 11, 0},  {"book video", n::kBtnAds(4), 11, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " at level " + std::to_string(c.level));
    record().playerLevel = c.level;
    record().gem = 200;
    set_material(153, 1);
    enter();
    // Counted after enter(), so an upload made while the scene opens is not taken for one of the
    // draw. The local save is expected in every case, whether or not an upload follows.
    const std::size_t before = uploads();
    screen.click(c.button);
    EXPECT_TRUE(saved());
    EXPECT_EQ(uploads() - before, c.uploads);
  }
}

TEST_F(DrawCounter, WhileAPopupHoldsTheGateOnlyTheQuestDrawsWork) {
  record().gem = 100000;
  record().mileage = 5000;
  // With all these materials, the gems and the mileage in plenty, a handler that does nothing is
  // stopped by the gate and not by its funds.
  for (int m = 148; m <= 161; ++m) set_material(m, 1000);
  enter();
  // The handlers are called directly and not through buttons, so it is their own check of the gate
  // that is tested.
  const std::vector<std::pair<const char*, std::function<void()>>> handlers = {
      {"gem draw", [&] { draw->tobuy_eq_rare_gem_11X(1); }},
      {"normal box", [&] { draw->tobuy_eq_normal_box_1X(1); }},
      {"rare box", [&] { draw->tobuy_eq_rare_box_55X(2); }},
      {"random normal box", [&] { draw->tobuy_eq_random_normal_box_11X(3); }},
      {"random rare box", [&] { draw->tobuy_eq_random_rare_box_1X(3); }},
      {"books for gems", [&] { draw->tobuy_tb_gem(1); }},
      {"books for material", [&] { draw->tobuy_tb_mat(3); }},
      {"mileage", [&] { draw->tobuy_mileage(2); }},
      {"video", [&] { draw->toads_view(11); }},
      {"skin video", [&] { draw->tobuy_skin_ads(2); }},
      {"free draw", [&] { draw->toopen_free_equipments(); }},
  };
  // Has to follow enter(), which opens the gate.
  State_Manager::instance->UI_ACTIVE = false;
  // One snapshot serves the whole loop, as none of these handlers may change anything.
  const auto before = holdings();
  const std::size_t sounds = engine.audio().events().size();
  for (const auto& [what, press] : handlers) {
    SCOPED_TRACE(what);
    press();
    EXPECT_TRUE(gained(before).empty());
    EXPECT_EQ(lobby->Now_Gem(), 100000);
    EXPECT_EQ(lobby->Now_Mileage(), 5000);
    EXPECT_EQ(lobby->Now_Material(148), 1000);
    EXPECT_EQ(lobby->Now_Material(153), 1000);
    EXPECT_FALSE(saved());
    EXPECT_FALSE(slots().BuffBool[11]);
    EXPECT_EQ(engine.audio().events().size(), sounds);
  }
  // The quest draws grant straight into the record: no cards, no count, no save.
  const int daily_before = daily(), infor_before = record().Infor_Draw;
  const std::vector<std::pair<const char*, std::function<void()>>> quests = {
      {"quest draw 2", [&] { draw->Get_Eq_Drawed(2); }},
      {"quest draw 9", [&] { draw->Get_Eq_Drawed(9); }},
      {"daily quest draw", [&] { draw->to_open_daily_quest_11x(); }},
  };
  for (const auto& [what, press] : quests) {
    SCOPED_TRACE(what);
    // Taken anew for each quest draw, because unlike the handlers above each of them does add
    // eleven items.
    const auto held = holdings();
    press();
    const std::vector<Item> got = gained(held);
    EXPECT_EQ(got.size(), 11u);
    for (const Item& item : got) EXPECT_TRUE((item.kind >= 3 && item.kind <= 8) || item.kind == 11 || item.kind == 15);
  }
  EXPECT_FALSE(lone_card());
  EXPECT_TRUE(batch_cards().empty());
  EXPECT_EQ(daily(), daily_before);
  EXPECT_EQ(record().Infor_Draw, infor_before);
  EXPECT_FALSE(saved());
}

TEST_F(DrawCounter, AFreeDrawRaisesTheDotOfANewItemsKind) {
  enter();
  // All dots are lowered, since the kind of the item is not known before the draw and a dot
  // already raised would prove nothing.
  for (int kind = 0; kind < 20; ++kind) record().Red_On_Equipments[static_cast<std::size_t>(kind)] = false;
  const auto before = holdings();
  draw->Get_Eq_Drawed(1);
  const std::vector<Item> got = gained(before);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(record().Red_On_Equipments[static_cast<std::size_t>(got.front().kind)]);
}

TEST_F(DrawCounter, EachHandlerDrawsWithItsOwnOdds) {
  struct Case {
    const char* handler;
    // The counter comes in as an argument because the table is built before enter() sets draw.
    std::function<void(Shop_Draw&)> press;
    int at_rare, at_common;  ///< rarity (secret books: the book at level 0) for each roll
    bool free;               ///< a free draw: no card, read from the record
  };
  // Each row names the result at both ends of the roll, which tells the odds tables apart: normal
  // boxes give 3 and 1, gem draws and rare boxes 4 and 2, monster boxes 5 and 3. Quest draw 1
  // spans 4 to 1, unlike quest draw 0 with 4 to 2.
  const Case cases[] = {
      {"weapon gem draw", [](Shop_Draw& d) { d.tobuy_eq_rare_gem_1X(1); }, 4, 2, false},
      {"skin gem draw", [](Shop_Draw& d) { d.tobuy_eq_rare_gem_1X(2); }, 4, 2, false},
      {"weapon box", [](Shop_Draw& d) { d.tobuy_eq_normal_box_1X(1); }, 3, 1, false},
      {"ring box", [](Shop_Draw& d) { d.tobuy_eq_normal_box_1X(11); }, 3, 1, false},
      {"armour box", [](Shop_Draw& d) { d.tobuy_eq_random_normal_box_1X(3); }, 3, 1, false},
      {"rare weapon box", [](Shop_Draw& d) { d.tobuy_eq_rare_box_1X(1); }, 4, 2, false},
      {"rare skin box", [](Shop_Draw& d) { d.tobuy_eq_rare_box_1X(2); }, 4, 2, false},
      {"rare armour box", [](Shop_Draw& d) { d.tobuy_eq_random_rare_box_1X(3); }, 4, 2, false},
      {"monster box", [](Shop_Draw& d) { d.tobuy_eq_normal_box_1X(0); }, 5, 3, false},
      {"monster box, rare card", [](Shop_Draw& d) { d.tobuy_eq_rare_box_1X(0); }, 5, 3, false},
      {"skin video", [](Shop_Draw& d) { d.toend_skin_ads(1); }, 3, 1, false},
      {"weapon video", [](Shop_Draw& d) { d.toend_ads_view(11); }, 3, 1, false},
      {"item video", [](Shop_Draw& d) { d.toend_ads_view(13); }, 3, 1, false},
      {"quest draw 0", [](Shop_Draw& d) { d.Get_Eq_Drawed(0); }, 4, 2, true},
      {"quest draw 1", [](Shop_Draw& d) { d.Get_Eq_Drawed(1); }, 4, 1, true},
      {"secret books", [](Shop_Draw& d) { d.tobuy_tb_gem(1); }, 6, 1, false},
  };
  record().gem = 100000;
  for (int m = 151; m <= 161; ++m) set_material(m, 100);
  enter();
  for (const Case& c : cases) {
    for (const float roll : {kRareRoll, kCommonRoll}) {
      SCOPED_TRACE(::testing::Message() << c.handler << " roll " << roll);
      // At draw level 0 the number of a secret book is just its rolled offset, so the expected 6
      // and 1 hold for every press.
      record().TB_DRAW_LV = 0;
      const auto before = holdings();
      // The cards are not closed between presses and pile up, so only the change in their number
      // tells whether this press made one.
      const int cards_before = cards_alive();
      rng().script_floats({roll});
      c.press(*draw);
      const std::vector<Item> got = gained(before);
      ASSERT_EQ(got.size(), 1u);
      const int want = roll == kRareRoll ? c.at_rare : c.at_common;
      // Books have kind 18 and are checked by their index; everything else is checked by its
      // rarity.
      const int drawn = got.front().kind == 18 ? got.front().index : rarity(got.front());
      EXPECT_EQ(drawn, want);
      EXPECT_EQ(cards_alive(), cards_before + (c.free ? 0 : 1));
      if (!c.free) {
        EXPECT_EQ(lone_card(), got.front());
      }
    }
  }
}

TEST_F(DrawCounter, ThePagesPricesAndDimming) {
  // The funds sit at the edges of the prices: 2000 gems pay eleven weapons exactly but not 55, 500
  // mileage pays the first exchange exactly, 109 material is one short of 110, and 55 boxes are
  // just enough for the batch of 55.
  record().gem = 2000;
  record().mileage = 500;
  set_material(148, 109);
  set_material(161, 55);
  enter();
  struct Label {
    std::string name;
    const char* text;
  };
  const Label labels[] = {
      {n::kLabelPriceWeaponGem(1), "200"},   {n::kLabelPriceWeaponGem(11), "2,000"},
      {n::kLabelPriceSkinGem(55), "10,000"}, {n::kLabelPriceTb(1), "100"},
      {n::kLabelPriceTb(3), "5000"},         {n::kLabelPriceTbMat(2), "110"},
      {n::kLabelPriceMileage(1), "500"},     {n::kLabelPriceMileage(2), "2,000"},
  };
  for (const Label& l : labels) EXPECT_EQ(screen.label(l.name), l.text) << l.name;
  struct Dim {
    std::string name;
    float alpha;
  };
  // An alpha of 1 stands for a price the record can pay and 0.5 for one it cannot; a price met
  // exactly counts as payable.
  const Dim dims[] = {
      {n::kBtnWeaponGem(11), 1},  {n::kBtnWeaponGem(55), 0.5f}, {n::kBtnSkinGem(1), 1},
      {n::kBtnTbGem(2), 1},       {n::kBtnTbGem(3), 0.5f},      {n::kBtnTbMat(1), 1},
      {n::kBtnTbMat(2), 0.5f},    {n::kBtnMileage(1), 1},       {n::kBtnMileage(2), 0.5f},
      {n::btn_box(161, 55), 1},   {n::btn_box(160, 1), 0.5f},
  };
  for (const Dim& d : dims) EXPECT_FLOAT_EQ(alpha(d.name), d.alpha) << d.name;
  // A dimmed button still reaches its handler, which checks the funds again.
  EXPECT_TRUE(screen.try_click(n::kBtnWeaponGem(55)));
  EXPECT_EQ(lobby->Now_Gem(), 2000);
}

}  // namespace
}  // namespace rvd
