// The autoplay's craft and book steps, run by the built program: on a profile whose hero has
// reached the craft button's level, with a rarity-1 weapon's recipe paid for, an armour waiting in
// the book and four spare star-1 skins, a lobby visit registers the armour with the get-all button,
// crafts once and merges the skins, printing each; `lobby --show book` prints the book without
// writing to the profile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "app/Program.hpp"
#include "app/Transcript.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/TestConfig.hpp"
#include "scenes/kit/EditorValues.hpp"

namespace rvd {
namespace {

namespace fs = std::filesystem;
using testing::RunResult;
using testing::bytes_of;
using testing::has;
using testing::edit_record;

TEST(AutoplayCraft, ALobbyVisitRegistersTheBookCraftsAndMergesThroughTheButtons) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  const RunResult first = testing::run(RVD_RIVIDUDO, {"autoplay", "--seed", "1", "--profile", profile.string()});
  ASSERT_EQ(first.exit_code, 0) << first.out << first.err;
  edit_record(profile, [](GameData& g) {
    g.playerLevel = editor::LV_3_CRAFT_BTN;
    g.playerExp = 0;
    g.gold += 500;
    g.Material_Have[5] += 10;  // a rarity-1 weapon: 10 of material 5, 1 of 11 and 500 gold
    g.Material_Have[11] += 1;
    g.Eq_5_Armor_Bool[6] = true;  // owned, not registered
    g.Eq_5_Armor_Book[6] = false;
    g.Skin_Bool[1] = true;
    g.Skin_Have[1] += 4;  // four spare star-1 skins
  });
  testing::RunOptions options;
  options.limit_seconds = testing::kLongSeries;  // one run with every panel's visit under the sanitizers
  const RunResult r =
      testing::run(RVD_RIVIDUDO, {"autoplay", "--seed", "2", "--profile", profile.string()}, options);
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_TRUE(has(r.out, "book: register kind 5 ")) << r.out;
  EXPECT_TRUE(has(r.out, "craft: EqCraft_")) << r.out;
  EXPECT_TRUE(has(r.out, "merge: four star-1 skins")) << r.out;
  EXPECT_FALSE(has(r.out, "reached nothing")) << r.out;

  const std::string kept = bytes_of(profile / "prefs.sqlite3");
  const RunResult show = testing::run(RVD_RIVIDUDO, {"lobby", "--profile", profile.string(), "--show", "book"});
  ASSERT_EQ(show.exit_code, 0) << show.err;
  EXPECT_TRUE(has(show.out, "book: kind 5 ")) << show.out;
  EXPECT_FALSE(has(show.out, "book: kind 5 item 6 waits")) << show.out;  // registered by the visit
  EXPECT_EQ(bytes_of(profile / "prefs.sqlite3"), kept) << "the view writes nothing";
}

TEST(AutoplayCraft, SevenRunsCraftOnceTheCraftButtonOpensAndRegisterTheBook) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  testing::RunOptions options;
  options.limit_seconds = testing::kLongSeries;
  const RunResult r = testing::run(RVD_RIVIDUDO,
                                   {"autoplay", "--seed", "1", "--runs", "7", "--profile", profile.string()}, options);
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_TRUE(has(r.out, "craft: EqCraft_")) << r.out;
  EXPECT_TRUE(has(r.out, "book: register kind ")) << r.out;
}

}  // namespace
}  // namespace rvd
