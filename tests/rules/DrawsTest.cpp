// Draw odds and random picks: the rarity bands of every draw kind with and without the VIP bonus,
// the picks by rarity and their retry limit, the skin merge, the boxes, the list picks and the
// displayed odds, and a long seeded run against the stated odds.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EconomyScene.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {
namespace {

using testing::EconomyScene;

/// A roll the tests never script as a real roll: what follows the one roll a call may take.
constexpr float kSentinelRoll = 42.25f;

// Scripted random numbers drive the draws so that each band edge, retry and list position can be
// checked exactly, and seeded runs then compare the observed shares with the odds. The scene
// shares one generator, one player record and one log between a test and the rules it calls. A
// test therefore sets the record and queues the numbers before the call, and often reads the
// generator afterwards to see how many numbers were used. VIP total and secret-book draw level
// come from the record, so they must be set before each draw that depends on them.
TEST_F(EconomyScene, EveryDrawKindWalksItsBandsHalfOpenFromTheRarestDown) {
  struct Case {
    const char* kind;
    int vip;  ///< VIP_IAP
    float roll;
    int want;
  };
  // The lambdas capture by reference and run only when called, so they see the record as each row
  // has set it, not as it was when the map was built.
  const std::map<std::string, std::function<int()>> draws{
      {"normal", [&] { return db->Get_Draw_Eq_Normal(); }},
      {"premium", [&] { return db->Get_Draw_Wp_Rare(); }},
      {"monster 1", [&] { return db->Get_Rare_Draw_Equipments(0, 1); }},
      {"monster 7", [&] { return db->Get_Rare_Draw_Equipments(0, 7); }},
      {"weapon 1", [&] { return db->Get_Rare_Draw_Equipments(1, 1); }},
      {"ring 2", [&] { return db->Get_Rare_Draw_Equipments(11, 2); }},
      {"weapon 7", [&] { return db->Get_Rare_Draw_Equipments(1, 7); }},
      {"secret book", [&] { return db->Get_Draw_TB_Index(); }},
  };
  // An upper edge belongs to the next band: a premium roll of 2.99 gives 4 and a roll of 3 gives
  // 3. The VIP bonus widens only the rarest band and shifts the others up. With VIP 250 the bonus
  // is 4, so the premium edges 3 and 20 become 7 and 24, and the last band ends at 104 instead of
  // 100.
  const Case cases[] = {
      {"normal", 0, 0, 4},
      {"normal", 0, 0.99f, 4},
      {"normal", 0, 1, 3},
      {"normal", 0, 5.99f, 3},
      {"normal", 0, 6, 2},
      {"normal", 0, 30.99f, 2},
      {"normal", 0, 31, 1},
      {"normal", 250, 100, 1},  // no VIP bonus on the normal draw
      {"premium", 0, 0, 4},
      {"premium", 0, 2.99f, 4},
      {"premium", 0, 3, 3},
      {"premium", 0, 19.99f, 3},
      {"premium", 0, 20, 2},
      {"premium", 0, 99.99f, 2},
      {"premium", 0, 100, 1},  // only a roll of exactly 100 misses every band
      {"premium", 250, 6.99f, 4},
      {"premium", 250, 7, 3},
      {"premium", 250, 23.99f, 3},
      {"premium", 250, 24, 2},
      {"premium", 250, 100, 2},  // the shifted last band holds 100
      {"premium", 5, 3.29f, 4},
      {"premium", 5, 3.3f, 3},
      {"premium", 5, 20.3f, 2},
      {"monster 1", 0, 0.99f, 5},
      {"monster 1", 0, 1, 4},
      {"monster 1", 0, 9.99f, 4},
      {"monster 1", 0, 10, 3},
      {"monster 1", 0, 99.99f, 3},
      {"monster 1", 0, 100, 1},
      {"monster 7", 0, 0.5f, 5},
      {"monster 7", 0, 5, 4},
      {"monster 7", 0, 50, 3},
      {"weapon 1", 0, 0.99f, 3},
      {"weapon 1", 0, 1, 2},
      {"weapon 1", 0, 10.99f, 2},
      {"weapon 1", 0, 11, 1},
      {"weapon 1", 0, 100, 1},
      {"ring 2", 0, 0.99f, 4},
      {"ring 2", 0, 1, 3},
      {"ring 2", 0, 19.99f, 3},
      {"ring 2", 0, 20, 2},
      {"ring 2", 0, 99.99f, 2},
      {"ring 2", 0, 100, 1},
      {"weapon 7", 0, 0, 1},
      {"weapon 7", 0, 0.5f, 1},
      // Draw level 3 plus the offset.
      {"secret book", 0, 0.5f, 9},
      {"secret book", 0, 2.99f, 9},
      {"secret book", 0, 3, 8},
      {"secret book", 0, 8.99f, 8},
      {"secret book", 0, 9, 7},
      {"secret book", 0, 17.99f, 7},
      {"secret book", 0, 18, 6},
      {"secret book", 0, 32.99f, 6},
      {"secret book", 0, 33, 5},
      {"secret book", 0, 40, 5},
      {"secret book", 0, 59.99f, 5},
      {"secret book", 0, 60, 4},
      {"secret book", 0, 75, 4},
      {"secret book", 0, 100, 4},
  };
  // Secret-book results are this level plus an offset of 1 to 6, which is why the rows expect 4 to
  // 9.
  record().TB_DRAW_LV = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " vip " + std::to_string(c.vip) + " roll " + std::to_string(c.roll));
    record().VIP_IAP = c.vip;
    // The second number is a probe. A draw that took no roll would leave c.roll to be read back
    // below, and one that took two would have used up the probe; either way the last check of the
    // loop fails.
    rng().script_floats({c.roll, kSentinelRoll});
    EXPECT_EQ(draws.at(c.kind)(), c.want);
    // One roll per draw, no more.
    EXPECT_EQ(rng().range(0.0f, 100.0f), kSentinelRoll);
  }
}

TEST_F(EconomyScene, VipBonusRisesByTheVipTotal) {
  struct Case {
    int vip;
    float bonus;
  };
  // The steps start at totals of 3, 10, 50, 100 and 200, and the rows test both sides of each.
  // Below 3, negative totals included, the bonus is 0, and beyond 200 it stays at 4.
  const Case cases[] = {{-5, 0}, {0, 0},  {2, 0},   {3, 0.3f}, {9, 0.3f}, {10, 1},  {49, 1},
                        {50, 2}, {99, 2}, {100, 3}, {199, 3},  {200, 4},  {5000, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vip);
    record().VIP_IAP = c.vip;
    EXPECT_EQ(db->Get_Plus_Persent_Vip(), c.bonus);
  }
}

TEST_F(EconomyScene, SkinMergeRollsFreshForLowStarsAndTakesThePreRolledNumberFromStarThree) {
  pre_rolled();
  struct Case {
    int star, vip;
    float roll, pre_rolled;
    int want;
  };
  // The limits are 40, 30, 10, 5, 4 and 3 for stars 1 to 6. In the rows for stars 1 to 3 the
  // number that must be ignored would give the opposite result, so reading the wrong source fails.
  // VIP 200 adds 4, so star 2 still wins at 34, while star 4 loses at 6 because its limit stays 5.
  // Stars 0 and 7 fail even with both numbers at 0.
  const Case cases[] = {
      {1, 0, 40, 99, 1},   {1, 0, 40.01f, 0, 0}, {1, 10, 41, 99, 1},  // the VIP bonus helps stars 1..3
      {2, 0, 30, 99, 1},   {2, 0, 30.5f, 0, 0},  {2, 200, 34, 99, 1},
      {3, 0, 99, 10, 1},   {3, 0, 0, 10.5f, 0},  {3, 3, 99, 10.3f, 1},  // the comparison includes equality
      {4, 0, 0, 5, 1},     {4, 0, 0, 5.01f, 0},  {4, 200, 0, 6, 0},     // no VIP bonus from star 4 on
      {5, 0, 0, 4, 1},     {5, 0, 0, 4.5f, 0},   {6, 0, 0, 3, 1},
      {6, 0, 0, 3.01f, 0}, {7, 200, 0, 0, 0},    {0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("star " + std::to_string(c.star) + " vip " + std::to_string(c.vip));
    record().VIP_IAP = c.vip;
    // The filler 50 lies above every limit that uses pre-rolled numbers, so a winning row for
    // stars 3 to 6 passes only if slot 7, the one Random_Numb_Num points at, is read.
    record().Random_Numb.assign(100, 50.0f);
    record().Random_Numb[7] = c.pre_rolled;
    record().Random_Numb_Num = 7;
    rng().script_floats({c.roll, kSentinelRoll});
    EXPECT_EQ(db->Get_Skin_Mix_Success(c.star), c.want);
    // Every merge takes the fresh roll; only stars 3..6 take a pre-rolled number.
    EXPECT_EQ(rng().range(0.0f, 100.0f), kSentinelRoll);
    // Using a pre-rolled number moves the position on by one, from 7 to 8; other stars must leave
    // it alone so that no stored number is skipped.
    EXPECT_EQ(record().Random_Numb_Num, c.star >= 3 && c.star <= 6 ? 8 : 7);
  }
}

TEST_F(EconomyScene, PickByRarityDrawsFromTheWholeRangeAndReturnsTheFirstMatch) {
  rng().script_ints({1, 2, 3});  // weapons of rarity 1, 2, 3
  EXPECT_EQ(db->Get_Eq_Index_By_Rare(1, 3), 3);
  rng().script_ints({100});  // held to the last weapon, 6 (rarity 2): the range includes the count
  EXPECT_EQ(db->Get_Eq_Index_By_Rare(1, 2), 6);
  rng().script_ints({4, 5});  // monster 4 is (4, 1), monster 5 (4, 2)
  EXPECT_EQ(db->Get_Monster_Index_By_Rare_Elemental(4, 2), 5);
  // From here the numbers come from a seeded generator, so the picks are repeatable. The fixture
  // has a single match for each of the two requests, which is why every pick must return the same
  // index however many misses come first.
  rng().seed(7);
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(db->Get_Monster_Index_By_Rare_Elemental(3, 1), 2);
    ASSERT_EQ(db->Get_Eq_Index_By_Rare(1, 4), 4);
  }
  EXPECT_FALSE(engine.log().contains("Unlimit Bug"));
}

TEST_F(EconomyScene, PickByRarityGivesUpAfterExactlyTenThousandMisses) {
  struct Case {
    const char* what;
    std::function<int()> pick;
    int miss, hit;
    int gave_up;  ///< what it returns once it gives up
    bool logs;
  };
  // The miss is an existing item that does not match and the hit is one that does. Weapons and
  // monsters give up with index 1 and a log entry, while the skin pick returns its last candidate,
  // 3, and logs nothing.
  const Case cases[] = {
      {"weapon", [&] { return db->Get_Eq_Index_By_Rare(1, 4); }, 2, 4, 1, true},
      {"monster", [&] { return db->Get_Monster_Index_By_Rare_Elemental(3, 2); }, 2, 3, 1, true},
      {"skin", [&] { return db->Get_Index_Skin_By_Star(4); }, 3, 6, 3, false},  // the last candidate stands
  };
  // The scripts below are sized from this constant, so the assertion is what ties the test to
  // 10000.
  const int limit = DataBaseScript::kMaxDrawRetries;
  ASSERT_EQ(limit, 10000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine.log().clear();
    // The last of 10000 candidates still counts.
    rng().script_ints(std::vector<int>(static_cast<std::size_t>(limit - 1), c.miss));
    // Scripted numbers queue up behind those already waiting, so this hit is candidate number
    // 10000, the last one allowed.
    rng().script_ints({c.hit});
    EXPECT_EQ(c.pick(), c.hit);
    // 10000 misses: the pick stops and leaves the next scripted candidate untouched.
    rng().script_ints(std::vector<int>(static_cast<std::size_t>(limit), c.miss));
    rng().script_ints({c.hit, 1});
    EXPECT_EQ(c.pick(), c.gave_up);
    // The log was cleared before both picks, so a count of one also shows that the successful pick
    // logged nothing.
    EXPECT_EQ(engine.log().count("Unlimit Bug"), c.logs ? 1u : 0u);
    // The first number read back must be the hit, which proves that the pick stopped after 10000.
    // These two reads also empty the queue, so the next row starts with its own script.
    EXPECT_EQ(rng().range(0, 100), c.hit);
    EXPECT_EQ(rng().range(0, 100), 1);
  }
  // A rarity no item of the kind has ends the same way.
  engine.log().clear();
  EXPECT_EQ(db->Get_Eq_Index_By_Rare(1, 7), 1);
  EXPECT_EQ(engine.log().count("Unlimit Bug"), 1u);
}

TEST_F(EconomyScene, MergedSkinIsNeverTheStartingSkin) {
  rng().seed(11);
  std::map<int, int> seen;
  // The map starts a skin's count at zero on first use. Skin 1 is therefore looked up with count()
  // below, which does not add an entry, and the sum of 300 rules out any skin other than 4 and 5.
  for (int i = 0; i < 300; ++i) ++seen[db->Get_Index_Skin_By_Star(3)];
  // Skins of star 3 are 1, 4 and 5; skin 1 never comes up.
  EXPECT_EQ(seen.count(1), 0u);
  EXPECT_GT(seen[4], 0);
  EXPECT_GT(seen[5], 0);
  EXPECT_EQ(seen[4] + seen[5], 300);
}

TEST_F(EconomyScene, BoxesAndListPicks) {
  struct BoxCase {
    int kind, plain, rare_card;
  };
  // The rare-card flag changes the box only for kinds 1, 2 and 3, each time to the next index.
  // Kinds 12, 4 and -1 fall back to 151 with or without the flag.
  const BoxCase boxes[] = {{0, 161, 161},  {1, 153, 154},  {2, 151, 152},  {3, 155, 156},
                           {9, 159, 159},  {10, 160, 160}, {11, 158, 158}, {15, 157, 157},
                           {12, 151, 151}, {4, 151, 151},  {-1, 151, 151}};
  for (const BoxCase& c : boxes) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(db->Get_Box_Index_Eq_Type(c.kind, false), c.plain);
    EXPECT_EQ(db->Get_Box_Index_Eq_Type(c.kind, true), c.rare_card);
  }

  EXPECT_EQ(db->Get_Eq_Type_By_Random_Draw(1), 3);
  EXPECT_EQ(db->Get_Eq_Type_By_Random_Draw(0), 3);
  // With argument 3 the result follows the scripted number, three higher each time: 0, 5 and 2
  // give 3, 8 and 5. Arguments 0 and 1 gave 3 above with nothing scripted.
  rng().script_ints({0, 5, 2});
  EXPECT_EQ(db->Get_Eq_Type_By_Random_Draw(3), 3);
  EXPECT_EQ(db->Get_Eq_Type_By_Random_Draw(3), 8);
  EXPECT_EQ(db->Get_Eq_Type_By_Random_Draw(3), 5);
  EXPECT_EQ(db->Get_Index_Draw_Magicshop(), 1);

  const std::array<int, 4> gifts{9, 10, 11, 15};
  // The first number is used as a zero-based position, so 2 selects 11. The 100 is held to the
  // last position, 3, and selects 15. An empty list gives 0.
  rng().script_ints({2, 100});
  EXPECT_EQ(db->Random_Get_Select_One(gifts), 11);
  EXPECT_EQ(db->Random_Get_Select_One(gifts), 15);  // the last position is reachable
  EXPECT_EQ(db->Random_Get_Select_One({}), 0);

  const std::array<int, 3> items{7, 8, 9};
  const std::array<int, 3> counts{70, 80, 90};
  const std::array<int, 1> short_counts{70};
  // One position serves both lists: 1 gives item 8 with count 80. Position 2 lies beyond the
  // single entry of short_counts, so item 9 comes with count 0 instead of a read past the end.
  // Without items both values are 0.
  rng().script_ints({1, 2});
  EXPECT_EQ(db->Random_Get_Select(items, counts), (std::array<int, 2>{8, 80}));
  EXPECT_EQ(db->Random_Get_Select(items, short_counts), (std::array<int, 2>{9, 0}));
  EXPECT_EQ(db->Random_Get_Select({}, counts), (std::array<int, 2>{0, 0}));
}

TEST_F(EconomyScene, DisplayedOddsOfEveryDrawScreen) {
  struct Case {
    int rare;
    float normal, premium, monster;
  };
  // Each column adds up to 100 over rarities 1 to 5, and rarities outside that range show 0. An
  // equipment draw kind other than 1 or 2 also shows 0, while the monster odds are the same for
  // draw kinds 1 and 9.
  const Case cases[] = {{0, 0, 0, 0}, {1, 89, 0, 0}, {2, 10, 80, 0}, {3, 1, 19, 90},
                        {4, 0, 1, 9}, {5, 0, 0, 1},  {6, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rare);
    EXPECT_EQ(db->Get_Draw_Persent_Equipment(c.rare, 1), c.normal);
    EXPECT_EQ(db->Get_Draw_Persent_Equipment(c.rare, 2), c.premium);
    EXPECT_EQ(db->Get_Draw_Persent_Equipment(c.rare, 3), 0.0f);
    EXPECT_EQ(db->Get_Draw_Persent_Monster(c.rare, 1), c.monster);
    EXPECT_EQ(db->Get_Draw_Persent_Monster(c.rare, 9), c.monster);
  }
  // Offsets 1 to 6 add up to 100. Offsets 0 and 7 lie outside the list and get the same 40 as
  // offset 1.
  const float books[] = {40, 40, 27, 15, 9, 6, 3, 40};  // offsets 0..7
  for (int offset = 0; offset < 8; ++offset) {
    SCOPED_TRACE(offset);
    EXPECT_EQ(db->Get_Draw_Tb_Persent(offset), books[offset]);
  }
  const float merges[] = {5, 40, 30, 10, 5, 4, 3, 5};  // stars 0..7
  for (int star = 0; star < 8; ++star) {
    SCOPED_TRACE(star);
    EXPECT_EQ(db->Get_Persent_Merge_Skin(star), merges[star]);
  }
  EXPECT_EQ(db->Get_TB_INDEX_By_Rare(4, 9), 13);
  EXPECT_EQ(db->Max_Draw_Lv_Tb(), 9);
}

TEST_F(EconomyScene, LongSeededRunsMeetTheStatedOdds) {
  constexpr int kDraws = 100000;
  // For 100000 draws the standard deviation of a share is at most about 0.16 points, so a full
  // point leaves ample room for chance.
  constexpr double kTolerance = 1.0;  // percentage points
  struct Case {
    const char* what;
    int vip;
    std::function<int()> draw;
    std::map<int, double> odds;  ///< result -> percent
  };
  // Some rows state the odds as numbers and others take them from the display functions, which
  // ties what the screens show to what the draws do. VIP 200 adds 4 points to rarity 4, from 3 to
  // 7, and takes them from rarity 2, from 80 to 76.
  const Case cases[] = {
      {"normal", 0, [&] { return db->Get_Draw_Eq_Normal(); }, {{4, 1}, {3, 5}, {2, 25}, {1, 69}}},
      {"premium", 0, [&] { return db->Get_Draw_Wp_Rare(); }, {{4, 3}, {3, 17}, {2, 80}}},
      {"premium, VIP 200", 200, [&] { return db->Get_Draw_Wp_Rare(); }, {{4, 7}, {3, 17}, {2, 76}}},
      {"monster",
       0,
       [&] { return db->Get_Rare_Draw_Equipments(0, 1); },
       {{5, db->Get_Draw_Persent_Monster(5, 1)},
        {4, db->Get_Draw_Persent_Monster(4, 1)},
        {3, db->Get_Draw_Persent_Monster(3, 1)}}},
      {"equipment normal",
       0,
       [&] { return db->Get_Rare_Draw_Equipments(1, 1); },
       {{3, db->Get_Draw_Persent_Equipment(3, 1)},
        {2, db->Get_Draw_Persent_Equipment(2, 1)},
        {1, db->Get_Draw_Persent_Equipment(1, 1)}}},
      {"equipment premium",
       0,
       [&] { return db->Get_Rare_Draw_Equipments(9, 2); },
       {{4, db->Get_Draw_Persent_Equipment(4, 2)},
        {3, db->Get_Draw_Persent_Equipment(3, 2)},
        {2, db->Get_Draw_Persent_Equipment(2, 2)}}},
      {"secret book offset",
       0,
       [&] { return db->Get_Draw_TB_Index(); },
       {{6, db->Get_Draw_Tb_Persent(6)},
        {5, db->Get_Draw_Tb_Persent(5)},
        {4, db->Get_Draw_Tb_Persent(4)},
        {3, db->Get_Draw_Tb_Persent(3)},
        {2, db->Get_Draw_Tb_Persent(2)},
        {1, db->Get_Draw_Tb_Persent(1)}}},
  };
  // At draw level 0 the secret-book result is the bare offset, which is how its odds are keyed.
  record().TB_DRAW_LV = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record().VIP_IAP = c.vip;
    // Seeding again for each row keeps its result independent of the rows before it and the same
    // on every run.
    rng().seed(20240611);
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[c.draw()];
    double stated = 0;
    for (const auto& [result, percent] : c.odds) {
      SCOPED_TRACE(result);
      stated += percent;
      EXPECT_NEAR(100.0 * counts[result] / kDraws, percent, kTolerance);
    }
    // The stated odds must cover everything, and the loop below rejects any result without a
    // stated share; together they leave no outcome unaccounted for.
    EXPECT_DOUBLE_EQ(stated, 100.0);
    for (const auto& [result, n] : counts)
      EXPECT_TRUE(c.odds.count(result)) << "unexpected result " << result;
  }
}

}  // namespace
}  // namespace rvd
