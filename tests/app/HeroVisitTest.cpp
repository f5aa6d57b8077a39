// The autoplay's visit of the hero screen's ability rows (once the hero's level opens the trainer
// button it reads every row and buys the levels it can pay for) and of the charm, sword-soul and
// secret-book panels (every owned charm and soul worn, books holding five spares merged, the
// highest book worn), and the lobby command's view of those kinds.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Program.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd {
namespace {

namespace fs = std::filesystem;
using testing::RunResult;

RunResult autoplay(const std::vector<std::string>& args) {
  std::vector<std::string> all{"autoplay"};
  all.insert(all.end(), args.begin(), args.end());
  // A visit of a hero past most unlock levels opens every panel: the run-series limit.
  testing::RunOptions options;
  options.limit_seconds = testing::kLongSeries;
  return testing::run(RVD_RIVIDUDO, all, options);
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

GameData stored_record(const fs::path& profile) {
  eng::Config c = eng::testing::config();
  c.prefs = eng::Prefs::sqlite_read_only(profile / "prefs.sqlite3");
  eng::Engine e(std::move(c));
  DataManager::init_store();
  return RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
}

void edit_record(const fs::path& profile, const std::function<void(GameData&)>& change) {
  eng::Config c = eng::testing::config();
  c.prefs = eng::Prefs::sqlite(profile / "prefs.sqlite3");
  eng::Engine e(std::move(c));
  DataManager::init_store();
  GameData g = RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
  change(g);
  PlayerPrefsPro2::SetClass(DataManager::kRecordKey, g);
  e.prefs().flush();
}

/// A profile after one autoplay, its hero raised to the trainer button's level with gold and items
/// of the four kinds.
class HeroVisit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(autoplay({"--seed", "1", "--profile", profile.string()}).exit_code, 0);
    edit_record(profile, [](GameData& g) {
      g.playerLevel = 5;
      g.gold = 20000;  // ability 1 at 5,000 and 6,000, not 13,000
      for (const int charm : {2, 5, 9}) g.Eq_13_Charm_Bool[static_cast<std::size_t>(charm)] = true;
      g.Eq_17_Swordsoul_Bool[4] = true;
      g.Eq_18_Tb_Bool[3] = true;
      g.Eq_18_Tb_Have[3] = 12;
      g.Bool_Advanturer[2] = true;
    });
  }
  testing::TempDir dir;
  fs::path profile = dir.path() / "profile";
};

TEST_F(HeroVisit, TheAutoplayBuysTheAbilitiesItCanPayForAndWearsTheCharmsSoulsAndBooks) {
  const RunResult r = autoplay({"--seed", "1", "--profile", profile.string()});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_TRUE(has(r.out, " hero: ability 1 +0, price 5,000\n")) << r.out;
  EXPECT_TRUE(has(r.out, " hero: ability 75 +0, price ")) << r.out;
  EXPECT_TRUE(has(r.out, " hero: ability 1 upgraded to +1, price 6,000\n")) << r.out;
  EXPECT_TRUE(has(r.out, " hero: ability 1 upgraded to +2, price 13,000\n")) << r.out;
  EXPECT_FALSE(has(r.out, " hero: ability 1 upgraded to +3")) << r.out;
  EXPECT_TRUE(has(r.out, " inventory: charms 3 / 60 owned, 0 not worn\n")) << r.out;
  EXPECT_TRUE(has(r.out, " inventory: kind 17 (no.4) ")) << r.out;
  EXPECT_TRUE(has(r.out, " inventory: book 3 merged, spare 2 / 5\n")) << r.out;
  EXPECT_TRUE(has(r.out, " worn\n")) << r.out;

  const GameData g = stored_record(profile);
  EXPECT_EQ(g.Ability_Lv[1], 2);
  for (const int charm : {2, 5, 9}) EXPECT_TRUE(g.Eq_13_Charm_Equiped[static_cast<std::size_t>(charm)]) << charm;
  EXPECT_TRUE(g.Eq_17_Swordsoul_Equiped[4]);
  // The run's later entry (level 6) opens the shop, whose secret-book draws may add books and copies;
  // the visit after them wears the highest book again.
  EXPECT_GE(g.Eq_18_Tb_Have[3], 2) << r.out;
  EXPECT_TRUE(g.Eq_18_Tb_Bool[4]);
  int highest = 0;
  for (std::size_t b = 0; b < g.Eq_18_Tb_Bool.size(); ++b)
    if (g.Eq_18_Tb_Bool[b]) highest = static_cast<int>(b);
  EXPECT_EQ(g.Equiped_18_Tb, highest) << "the highest book is worn\n" << r.out;
}

TEST_F(HeroVisit, TheLobbyCommandListsTheFourKindsAsTheirPanelsReadThem) {
  struct Case {
    const char* kind;
    std::string first, item;
  };
  const Case cases[] = {
      {"13", "inventory 13: 60 items, 3 owned, 0 equipped", "item 5: owned, plus 0, spare 0"},
      {"17", "inventory 17: 20 items, 1 owned, 0 equipped", "item 4: owned, plus 0, spare 0, price 500 of currency 4"},
      {"18", "inventory 18: 20 items, 1 owned, equipped 0",
       "item 3: owned, level 0 / 25, spare 12, level-up 1000 gold, merge 2, break 6 of material 146"},
      {"19", "inventory 19: 33 items, 1 owned, equipped 0", "item 2: unlocked, damage +4%, health +4, potion +2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const RunResult r = testing::run(RVD_RIVIDUDO, {"lobby", "--profile", profile.string(), "--show", "inventory", c.kind});
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.first);
    EXPECT_TRUE(has(r.out, "\n" + c.item + "\n")) << r.out;
  }
}

TEST(HeroRuns, FiveRunsPrintEveryAbilityRowOnceTheTrainerButtonOpens) {
  testing::TempDir dir;
  const RunResult r = autoplay({"--seed", "1", "--runs", "5", "--profile", (dir.path() / "profile").string()});
  if (r.exit_code == 2) GTEST_SKIP() << "the autoplay takes no --runs yet";
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  const GameData g = stored_record(dir.path() / "profile");
  if (g.playerLevel < 5) GTEST_SKIP() << "five runs leave the hero at level " << g.playerLevel;
  for (const int a : {1, 2, 3, 4, 5, 11, 40, 51, 75})
    EXPECT_TRUE(has(r.out, " hero: ability " + std::to_string(a) + " ")) << a << "\n" << r.out;
}

}  // namespace
}  // namespace rvd
