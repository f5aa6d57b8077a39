// The shop counter's pack grants, the three fixed coupon grants and the level passes in the game's
// lobby: the goods, VIP points, gems and notice of a pack, the save, sound and cloud save that
// follow any pack number, the countdowns and check-in of the time coupon, the apology skin, the
// claim buttons and marks of passes 1 and 2, the two tracks of pass 3 and the six red-dot tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/clock/DataStreamManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleInputs.hpp"
#include "scenes/LobbyRun.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_ShopPacks.hpp"
#include "shop/counter/Shop_Script.hpp"
#include "shop/coupons/Coupon_Tavrin.hpp"
#include "lobby/quests/Check_7.hpp"
#include "battle/results/Result_UI_Material.hpp"
#include "collection/views/UI_POPUP_ITEM_4.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;

// Runs the shop counter, the coupons and the level passes inside the assembled lobby and compares
// the state before and after. A test usually writes the record first, opens the lobby, then grants
// something by a direct call or by pressing a button. Results are read in three places: the
// lobby's running totals, the record in memory, and the record read back from the store, which
// shows whether a grant was saved. Totals and sound counts carry on within a lobby, so the tests
// compare differences. Notices stay open until closed, so tests with several grants clear them in
// between.
class PacksAndPasses : public LobbyRun {
 protected:
  Shop_Script& counter() { return *Shop_Script::instance; }
  // Reads the record back from the store at each call, so it shows what was last saved, whereas
  // record() shows the one in memory.
  GameData stored() { return PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey); }
  // A count over the whole run; callers take it before the action and compare afterwards.
  std::size_t successes() { return engine.audio().count(eng::AudioEvent::OneShot, "sfx_success"); }
  /// The newest living object `name`, shown or not.
  bool alive(std::string_view name) { return static_cast<bool>(object(name)); }
  /// The shop's menu page, where the passes' pages sit.
  void open_shop() { click(n::kBtnBot(Lobby_Main::kPageShop)); }
  /// Closes every open popup with its own button.
  void close_popups() {
    // The limit of ten ends the loop even if a popup refuses to close, so a failure shows up in
    // the checks and not as a hang.
    for (int i = 0; i < 10 && shown(names::feedback::kBtnClose); ++i) click(names::feedback::kBtnClose);
  }
  // Finds the sprite through the named object, so the object has to exist; a missing one is not
  // handled here.
  float face_alpha(const std::string& name) { return object(name)->find<eng::ui::Sprite>()->color.a; }
  /// What a claim can change: the passes' flags and what they pay.
  static bool same_claims(const GameData& a, const GameData& b) {
    // Narrower than comparing whole records: a press may change other fields without counting as a
    // claim, but no flag, gem, gold, material or soul piece may differ.
    return a.GOALPACK_END == b.GOALPACK_END && a.GOALPACK2_END == b.GOALPACK2_END &&
           a.GOALPACK_3_END == b.GOALPACK_3_END && a.GOALPACK_3_FREE_END == b.GOALPACK_3_FREE_END &&
           a.GOALPACK_4_END == b.GOALPACK_4_END && a.GOALPACK_4_FREE_END == b.GOALPACK_4_FREE_END &&
           a.gem == b.gem && a.gold == b.gold && a.Material_Have == b.Material_Have && a.Mon_Soul == b.Mon_Soul;
  }
};

TEST_F(PacksAndPasses, EachPackGrantsItsGoodsWithItsNotice) {
  struct Case {
    int pack;
    int gems, vip;
    double gold;
    std::vector<std::array<int, 2>> materials;  // {material, count}
    const char* notice;                         // the object that tells the player
  };
  // Pack 9, for example, brings 2,000 gems, 20 VIP points, 2,000,000 gold and five of material
  // 106. Pack 0 brings gems and VIP points without materials and is announced by the gem notice;
  // pack 4 brings VIP points alone and is announced by a message.
  const Case cases[] = {
      {8, 100, 1, 0, {{151, 55}}, "IAP_Pack_8"},
      {9, 2000, 20, 2'000'000, {{106, 5}}, "IAP_Pack_9"},
      {0, 220, 2, 0, {}, "Gem_Full"},
      {12, 500, 5, 0, {{157, 55}, {158, 55}, {159, 55}, {160, 55}}, "IAP_Pack_12"},
      {4, 0, 10, 0, {}, "SystemMessage_9"},
  };
  open_signed_in_lobby();
  for (const Case& c : cases) {
    SCOPED_TRACE("pack " + std::to_string(c.pack));
    // One lobby serves all five packs, so each is measured from the totals the one before it left.
    const int gems = lobby().Now_Gem();
    const int vip = record().VIP_IAP;
    const double gold = lobby().Now_Gold();
    std::vector<double> held;
    // Read in the order of the case's materials, so that position i in both lists means the same
    // material below.
    for (const auto& m : c.materials) held.push_back(lobby().Now_Material(m[0]));
    counter().BuySuccess(c.pack);
    EXPECT_EQ(lobby().Now_Gem() - gems, c.gems);
    EXPECT_EQ(record().VIP_IAP - vip, c.vip);
    EXPECT_EQ(lobby().Now_Gold() - gold, c.gold);
    for (std::size_t i = 0; i < c.materials.size(); ++i)
      EXPECT_EQ(lobby().Now_Material(c.materials[i][0]) - held[i], c.materials[i][1]);
    EXPECT_TRUE(alive(c.notice));
    // Every case adds VIP points, so equal values here mean that the save came after the grant.
    EXPECT_EQ(stored().VIP_IAP, record().VIP_IAP);
    close_popups();
  }
  // Pack 8's monster comes new at level 5; pack 4's message joins its two texts.
  EXPECT_TRUE(record().Eq_0_Mon_Bool[106]);
  EXPECT_EQ(record().Eq_0_Mon_Level[106], 5);
}

TEST_F(PacksAndPasses, PackFourShowsOnlyItsMessage) {
  open_signed_in_lobby();
  const int gems = lobby().Now_Gem();
  counter().BuySuccess(4);
  // Rule text 269 comes first, then a space, then 268; swapping the two would fail.
  EXPECT_EQ(label("SystemMessage_9"), rule_text(269) + " " + rule_text(268));
  EXPECT_EQ(lobby().Now_Gem(), gems);
  // VIP points alone open neither a pack notice nor the gem notice, so the message is all the
  // player sees.
  EXPECT_FALSE(alive("IAP_Pack_4"));
  EXPECT_FALSE(alive("Gem_Full"));
}

TEST_F(PacksAndPasses, AnyPackNumberSavesSoundsAndSavesToTheCloud) {
  // The negative number is included because the save, the sound and the upload must not depend on
  // the number being a pack at all.
  for (const int pack : {19, -1, 49, 7}) {
    SCOPED_TRACE("pack " + std::to_string(pack));
    open_signed_in_lobby();
    // It has to happen before the marker text is written, so that the upload looked for at the end
    // is the one the purchase started.
    DataManager::Instance()->SaveData_Cloud(0);  // the first upload of a run opens the saved game
    step(1.0);
    // A marker in the cloud: once an upload has replaced it, the text read back is no longer
    // "before".
    put_cloud("before");
    lobby().GEM += 7;  // a wallet change that only a commit stores
    const std::size_t sounds = successes();
    // The gems added above sit only in the lobby's total, so the stored count can match it only if
    // this call commits the wallet.
    counter().BuySuccess(pack);
    // Gives the upload time to finish before the cloud text is read.
    step(1.0);
    EXPECT_EQ(stored().gem, lobby().Now_Gem());
    EXPECT_EQ(successes(), sounds + 1);
    EXPECT_NE(cloud_text(), "before");
  }
}

TEST_F(PacksAndPasses, TheTimeCouponEndsEveryCountdownSoonAndClaimsTheDay) {
  open_lobby();
  DataStreamManager& countdowns = *DataStreamManager::instance;
  // The slots start out different, one with a long 500 left and slot 3 switched off, so the loop
  // below can tell that each was really set to 20 and switched on.
  countdowns.TimeBuff[Shop_Script::kSlotFreeGift] = 500;
  countdowns.BuffBool[Shop_Script::kSlotFreeGift] = true;
  countdowns.BuffBool[3] = false;
  Check_7& check_in = *Check_7::instance;
  check_in.Ready_Get_Reward = false;  // taken today: the button waits for tomorrow
  // The day shown and the count in the record are kept separately; both must move on by exactly
  // one, and the count must be saved as well.
  const int day = check_in.Day_7;
  const int days = record().DAY7_GET_NUM;
  // The check-in was marked as not ready above, so the coupon has to claim the day in spite of
  // that.
  counter().Coupon_Fix_Time();
  for (std::size_t s = 0; s < DataStreamManager::kSlotCount; ++s) {
    SCOPED_TRACE("slot " + std::to_string(s));
    EXPECT_FLOAT_EQ(countdowns.TimeBuff[s], 20);
    EXPECT_TRUE(countdowns.BuffBool[s]);
  }
  EXPECT_EQ(check_in.Day_7, day + 1);
  EXPECT_EQ(record().DAY7_GET_NUM, days + 1);
  EXPECT_EQ(stored().DAY7_GET_NUM, days + 1);
}

TEST_F(PacksAndPasses, TheApologyCouponGivesSkin61OrACopyWithoutADot) {
  struct Case {
    bool owned;
    int copies;
    int copies_after;
  };
  // A new skin only sets the flag and leaves the copies at 0; an owned one turns 2 copies into 3.
  for (const Case c : {Case{false, 0, 0}, Case{true, 2, 3}}) {
    SCOPED_TRACE(c.owned ? "owned" : "new");
    record().Skin_Bool[61] = c.owned;
    record().Skin_Have[61] = c.copies;
    // Cleared first, so that a dot found after the coupon could only come from the grant.
    record().Red_On_Trainer = false;
    open_lobby();
    const std::size_t sounds = successes();
    counter().Coupon_Sorry();
    EXPECT_TRUE(record().Skin_Bool[61]);
    EXPECT_EQ(record().Skin_Have[61], c.copies_after);
    EXPECT_FALSE(record().Red_On_Trainer);
    EXPECT_TRUE(stored().Skin_Bool[61]);
    EXPECT_EQ(successes(), sounds + 1);
  }
}

TEST_F(PacksAndPasses, TheBirthdayCouponGivesBoxesTheMonsterAndGems) {
  // Taken away before the lobby opens, so that the monster arrives as a new one, at level 5, and
  // not as a copy.
  record().Eq_0_Mon_Bool[106] = false;
  open_lobby();
  const int gems = lobby().Now_Gem();
  const double boxes = lobby().Now_Material(151);
  // Checked against this call are 100 gems, 11 of material 151 and the monster, with a pack notice
  // although no pack was bought.
  counter().Coupon_Heva();
  EXPECT_EQ(lobby().Now_Gem(), gems + 100);
  EXPECT_EQ(lobby().Now_Material(151), boxes + 11);
  EXPECT_TRUE(record().Eq_0_Mon_Bool[106]);
  EXPECT_EQ(record().Eq_0_Mon_Level[106], 5);
  EXPECT_TRUE(alive("IAP_Pack_0"));
  EXPECT_EQ(stored().gem, gems + 100);
}

TEST_F(PacksAndPasses, ACouponsRewardNumberGrantsByItsRange) {
  struct Case {
    int n;
    int gems, vip;
  };
  // Reward 5 gives 1,000 gems and 50 VIP points; 50, 98 and 100 pay their own number in gems and
  // no VIP points; -5, 0 and 20 pay nothing.
  const Case cases[] = {{-5, 0, 0}, {0, 0, 0}, {5, 1000, 50}, {20, 0, 0}, {50, 50, 0}, {98, 98, 0}, {100, 100, 0}};
  open_lobby();
  for (const Case& c : cases) {
    SCOPED_TRACE("reward " + std::to_string(c.n));
    const int gems = lobby().Now_Gem();
    const int vip = record().VIP_IAP;
    Coupon_Tavrin::instance->CouponSucceed(c.n);
    EXPECT_EQ(lobby().Now_Gem() - gems, c.gems);
    EXPECT_EQ(record().VIP_IAP - vip, c.vip);
    close_popups();
  }
  // Gems granted past the largest count stop there instead of wrapping round.
  lobby().GEM = 2'000'000'000;
  // The sum would be 4,000,000,000, above the int limit of 2,147,483,647, and wrapped to 32 bits
  // it would read -294,967,296.
  Coupon_Tavrin::instance->CouponSucceed(2'000'000'000);
  EXPECT_EQ(lobby().Now_Gem(), std::numeric_limits<int>::max());
  // The capped count is what gets saved, so loading the game again cannot bring back another
  // value.
  EXPECT_EQ(stored().gem, std::numeric_limits<int>::max());
}

TEST_F(PacksAndPasses, PassOneShowsItsTiersAndPaysTheReachedOne) {
  // Exactly the level of tier 2, which tests that reaching it is enough. With tiers 0 and 1
  // claimed, it is the one tier left to claim, and tiers 3 and 4 are still locked.
  record().playerLevel = editor::GOAL_LV_1[2];
  record().GOALPACK_END[0] = true;
  record().GOALPACK_END[1] = true;
  open_lobby();
  open_shop();
  // A tier shows one of three looks: the claimed mark, the claim button or the lock. Those that do
  // not apply must be hidden, not merely covered.
  EXPECT_TRUE(shown(n::kGoalPackGetEnd(0)));
  EXPECT_TRUE(shown(n::kGoalPackGetEnd(1)));
  EXPECT_TRUE(shown(n::kBtnGoalPackGet(2)));
  EXPECT_FALSE(shown(n::kGoalPackLocked(2)));
  for (const int t : {3, 4}) {
    EXPECT_TRUE(shown(n::kGoalPackLocked(t)));
    EXPECT_FALSE(shown(n::kBtnGoalPackGet(t)));
  }
  // True because of tier 2 alone, so the same test must turn false once that tier is claimed
  // below.
  EXPECT_TRUE(counter().Check_Goal_Pack_Exist());

  const int gems = lobby().Now_Gem();
  const double gold = lobby().Now_Gold();
  const double m152 = lobby().Now_Material(152), m102 = lobby().Now_Material(102);
  // Pressed through the page, so the button, the payment, the save and the redrawing of the row
  // are tested together.
  click(n::kBtnGoalPackGet(2));
  EXPECT_EQ(lobby().Now_Gem(), gems + 400);
  EXPECT_EQ(lobby().Now_Gold(), gold + 100'000);
  EXPECT_EQ(lobby().Now_Material(152), m152 + 33);
  EXPECT_EQ(lobby().Now_Material(102), m102 + 1);
  EXPECT_FALSE(counter().Check_Goal_Pack_Exist());
  EXPECT_TRUE(stored().GOALPACK_END[2]);
  EXPECT_TRUE(shown(n::kGoalPackGetEnd(2)));
  EXPECT_FALSE(shown(n::kBtnGoalPackGet(2)));
  // The four-item notice lists what came.
  const UI_POPUP_ITEM_4* notice = object("Get_Items_4")->find<UI_POPUP_ITEM_4>();
  // Stops the test here if the notice has no such component, since the loop reads through the
  // pointer.
  ASSERT_NE(notice, nullptr);
  std::vector<std::string> counts;
  for (const auto& cell : notice->Items_Result) counts.push_back(cell->Label_Numb->text);
  // The cells follow the order gems, gold, material 152, material 102, and large counts are
  // written with a thousands comma.
  EXPECT_EQ(counts, (std::vector<std::string>{"+400", "+100,000", "+33", "+1"}));
}

TEST_F(PacksAndPasses, PassTwoPaysItsOwnMaterial) {
  record().playerLevel = editor::GOAL_LV_2[0];
  open_lobby();
  const double m103 = lobby().Now_Material(103), m102 = lobby().Now_Material(102);
  // Called directly, without opening the shop page: the claim must not depend on the page being
  // shown.
  counter().get_reward_goalpack2(0);
  EXPECT_EQ(lobby().Now_Material(103), m103 + 1);
  // Material 102 belongs to the first pass's reward, so it must stay as it was when the second
  // pass pays 103.
  EXPECT_EQ(lobby().Now_Material(102), m102);
  EXPECT_TRUE(record().GOALPACK2_END[0]);
}

TEST_F(PacksAndPasses, AClaimPastTheLastTierPaysNothingAndOneOutsideTheFlagsChangesNothing) {
  // A high level, so that a refusal below cannot be put down to a tier not yet reached.
  record().playerLevel = 99;
  open_lobby();
  const int gems = lobby().Now_Gem();
  counter().get_reward_goalpack(7);  // a flag, but no reward
  EXPECT_TRUE(record().GOALPACK_END[7]);
  EXPECT_EQ(lobby().Now_Gem(), gems);
  close_popups();

  // Taken after the valid claim of tier 7, whose flag and save would otherwise count as a change.
  const GameData before = record();
  const std::size_t sounds = successes();
  // -1 lies before the first flag, 20 just past the last and 1000 far beyond; each must be turned
  // away before it is used as an index.
  for (const int tier : {-1, 20, 1000}) {
    SCOPED_TRACE("tier " + std::to_string(tier));
    counter().get_reward_goalpack(tier);
    counter().get_reward_goalpack2(tier);
    counter().get_reward_goalpack3(tier, true);
    counter().get_reward_goalpack4(tier, false);
  }
  // The whole record is compared, so a refused claim may not touch even a field that no reward
  // uses.
  EXPECT_TRUE(record() == before);
  EXPECT_EQ(successes(), sounds);
}

TEST_F(PacksAndPasses, PassThreePaysEachTrackOfATierOnce) {
  record().playerLevel = editor::GOAL_LV_3[1];
  open_lobby();
  open_shop();
  const DataBaseScript& db = *DataBaseScript::instance;
  // The expected rewards are asked from the rules for pass 3, tier 1; the last argument picks the
  // free track. Each answer holds a kind, an index and a count.
  const std::array<int, 3> paid = db.Get_LVPACK_GET_ITEM_One(3, 1, false);
  const std::array<int, 3> free = db.Get_LVPACK_GET_ITEM_One(3, 1, true);
  // The kind decides which total to read below, so the test stops if the table no longer gives
  // soul pieces here and a material there.
  ASSERT_EQ(paid[0], 97);  // soul pieces
  ASSERT_EQ(free[0], 99);  // a box material
  const double souls = lobby().Now_Mon_Soul(paid[1]);
  const double boxes = lobby().Now_Material(free[1]);

  click(n::pass_row(3, n::kPassRowGet, 1));
  EXPECT_EQ(lobby().Now_Mon_Soul(paid[1]), souls + paid[2]);
  // The two tracks have flags of their own: claiming the first marks it as taken but leaves the
  // free one's button in place.
  EXPECT_FALSE(shown(n::pass_row(3, n::kPassRowGet, 1)));
  EXPECT_TRUE(shown(n::pass_row(3, n::kPassRowGetted, 1)));
  EXPECT_TRUE(shown(n::pass_row(3, n::kPassRowGetFree, 1)));
  close_popups();

  click(n::pass_row(3, n::kPassRowGetFree, 1));
  EXPECT_EQ(lobby().Now_Material(free[1]), boxes + free[2]);
  EXPECT_TRUE(shown(n::pass_row(3, n::kPassRowGettedFree, 1)));
  EXPECT_FALSE(shown(n::pass_row(3, n::kPassRowGetFree, 1)));
  close_popups();
  // Nothing is left to press on that tier, and the totals stay.
  EXPECT_FALSE(shown(n::pass_row(3, n::kPassRowGet, 1)));
  EXPECT_EQ(lobby().Now_Mon_Soul(paid[1]), souls + paid[2]);
  EXPECT_TRUE(stored().GOALPACK_3_END[1]);
  EXPECT_TRUE(stored().GOALPACK_3_FREE_END[1]);
}

TEST_F(PacksAndPasses, RowsBelowTheirLevelAreDimmedAndTheirPressesDoNothing) {
  // Reaches tier 1 exactly, which makes row 1 the last open row and row 2 the first dimmed one.
  record().playerLevel = editor::GOAL_LV_3[1];
  open_lobby();
  open_shop();
  for (const std::string_view part : {n::kPassRowGet, n::kPassRowGetFree}) {
    EXPECT_FLOAT_EQ(face_alpha(n::pass_row(3, part, 1)), 1.0f);
    EXPECT_FLOAT_EQ(face_alpha(n::pass_row(3, part, 2)), Btn_Lvpacks_Pass::kLockedAlpha);
  }
  const GameData before = record();
  const std::size_t sounds = successes();
  // The press does land, since a dimmed button is still there to be hit, so it is the claim that
  // has to refuse it.
  EXPECT_TRUE(try_click(n::pass_row(3, n::kPassRowGet, 2)));
  EXPECT_TRUE(try_click(n::pass_row(3, n::kPassRowGetFree, 2)));
  EXPECT_TRUE(same_claims(record(), before));
  EXPECT_FALSE(alive("Get_Items"));
  EXPECT_EQ(successes(), sounds);
}

TEST_F(PacksAndPasses, TheRedDotsTellAReachedUnclaimedTier) {
  struct Case {
    const char* name;
    // Pointers to the test and to the flags let one loop run all six checks. The two tracks of a
    // pass share their levels but not their flags, so a check that read the wrong track's flags
    // would fail.
    bool (Shop_Script::*test)() const;
    const std::array<int, 20>& levels;
    std::vector<bool> GameData::*claimed;
  };
  const Case cases[] = {
      {"pass 1", &Shop_Script::Check_Goal_Pack_Exist, editor::GOAL_LV_1, &GameData::GOALPACK_END},
      {"pass 2", &Shop_Script::Check_Goal_Pack2_Exist, editor::GOAL_LV_2, &GameData::GOALPACK2_END},
      {"pass 3 track", &Shop_Script::Check_Goal_Pack3_Exist_Buy, editor::GOAL_LV_3, &GameData::GOALPACK_3_END},
      {"pass 3 free", &Shop_Script::Check_Goal_Pack3_Exist_Free, editor::GOAL_LV_3, &GameData::GOALPACK_3_FREE_END},
      {"pass 4 track", &Shop_Script::Check_Goal_Pack4_Exist_Buy, editor::GOAL_LV_4, &GameData::GOALPACK_4_END},
      {"pass 4 free", &Shop_Script::Check_Goal_Pack4_Exist_Free, editor::GOAL_LV_4, &GameData::GOALPACK_4_FREE_END},
  };
  // Opened once: each check has to read the level and the flags afresh from the record, since both
  // change between calls.
  open_lobby();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& claimed = record().*c.claimed;
    std::fill(claimed.begin(), claimed.end(), false);
    // Four steps for each check: one level short gives no dot, the exact level gives one, claiming
    // tier 0 removes it, and reaching tier 1 brings it back.
    record().playerLevel = c.levels[0] - 1;
    EXPECT_FALSE((counter().*c.test)());
    record().playerLevel = c.levels[0];
    EXPECT_TRUE((counter().*c.test)());
    claimed[0] = true;
    EXPECT_FALSE((counter().*c.test)());
    record().playerLevel = c.levels[1];
    EXPECT_TRUE((counter().*c.test)());
  }
}

}  // namespace
}  // namespace rvd::testing
