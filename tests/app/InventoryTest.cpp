// The autoplay's visit of the equipment page (once the hero's level opens the equipment button it
// wears the armour the level's gift brings and reads the detail of each kind it looks at), and the
// lobby command's view of a kind's items.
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
#include "rules/DataBaseScript.hpp"
#include "scenes/kit/EditorValues.hpp"

namespace rvd {
namespace {

namespace fs = std::filesystem;
using testing::RunResult;

/// The armour the hero's level-up to the equipment button's level brings.
constexpr int kArmourKind = 5;
constexpr int kGiftArmour = 1;

RunResult autoplay(const std::vector<std::string>& args) {
  std::vector<std::string> all{"autoplay"};
  all.insert(all.end(), args.begin(), args.end());
  return testing::run(RVD_RIVIDUDO, all);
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

/// The index of the first line of `lines` from `from` on that contains `part`; npos when none does.
std::size_t line_index(const std::vector<std::string>& lines, const std::string& part, std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (has(lines[i], part)) return i;
  return std::string::npos;
}

std::vector<std::string> lines_of(const std::string& out) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < out.size()) {
    const std::size_t end = out.find('\n', from);
    lines.push_back(out.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return lines;
}

/// The checks on a run that met the equipment button's level: the armour's slot picked and worn,
/// its detail read after, and the record wearing it.
void expect_armour_worn(const RunResult& r, const fs::path& profile) {
  const std::vector<std::string> lines = lines_of(r.out);
  const std::size_t page = line_index(lines, " click Btn_Bot_0");
  ASSERT_NE(page, std::string::npos) << r.out;
  const std::size_t slot = line_index(lines, " click BTN_Eq_Inven_5_1", page);
  ASSERT_NE(slot, std::string::npos) << r.out;
  const std::size_t equip = line_index(lines, " click BTN_EQUIP_5", slot);
  ASSERT_NE(equip, std::string::npos) << r.out;
  const std::size_t detail = line_index(lines, " inventory: kind 5 (no.1) ", equip);
  EXPECT_NE(detail, std::string::npos) << r.out;
  EXPECT_FALSE(has(r.out, "reached nothing")) << r.out;
  EXPECT_EQ(stored_record(profile).Equiped_5_Armor, kGiftArmour);
}

TEST(InventoryAutoplay, TheLevelThatOpensTheEquipmentButtonBringsArmourThatTheAutoplayWears) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  const RunResult first = autoplay({"--seed", "1", "--profile", profile.string()});
  ASSERT_EQ(first.exit_code, 0) << first.out << first.err;
  EXPECT_FALSE(has(first.out, " click Btn_Bot_0")) << "the equipment button opens later";
  // The hero one level short of the equipment button, with the experience for it.
  edit_record(profile, [](GameData& g) {
    g.playerLevel = editor::LV_0_Equipment_BTN - 1;
    g.playerExp = DataBaseScript::Need_Exp(g.playerLevel);
  });
  const RunResult r = autoplay({"--seed", "2", "--profile", profile.string()});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  expect_armour_worn(r, profile);
  // The weapon is read on every visit.
  EXPECT_TRUE(has(r.out, " inventory: kind 1 (no.1) ")) << r.out;
}

TEST(InventoryAutoplay, ThreeRunsFromANewGameWearTheArmourOfTheEquipmentLevel) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  const RunResult r = autoplay({"--seed", "1", "--runs", "3", "--profile", profile.string()});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  expect_armour_worn(r, profile);
}

TEST(InventoryShow, TheLobbyCommandListsAKindsItemsAndLeavesTheProfileAsItWas) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  ASSERT_EQ(autoplay({"--seed", "1", "--profile", profile.string()}).exit_code, 0);
  edit_record(profile, [](GameData& g) {
    g.Eq_3_Helmet_Bool[21] = true;  // a helmet of rarity 5
    g.Eq_3_Have[21] = 3;
    g.Eq_3_Helmet_Plus[21] = 2;
    g.Equiped_3_Helmet = 21;
  });
  const GameData before = stored_record(profile);
  const RunResult r = testing::run(RVD_RIVIDUDO, {"lobby", "--profile", profile.string(), "--show", "inventory", "3"});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  const std::vector<std::string> lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 1u + editor::kEquipmentCount) << r.out;
  EXPECT_EQ(lines[0], "inventory 3: 35 items, 1 owned, equipped 21");
  EXPECT_EQ(lines[1], "item 1: not owned, plus 0 / 10, spare 0, upgrade 1, break 1 of material 27");
  EXPECT_EQ(lines[21], "item 21: owned, plus 2 / 30, spare 3, equipped, upgrade 4, break 5 of material 30");
  EXPECT_EQ(stored_record(profile), before);

  for (const char* kind : {"20", "x", "-1"}) {
    SCOPED_TRACE(kind);
    const RunResult bad = testing::run(RVD_RIVIDUDO, {"lobby", "--profile", profile.string(), "--show", "inventory", kind});
    EXPECT_EQ(bad.exit_code, 2) << bad.out << bad.err;
  }
}

}  // namespace
}  // namespace rvd
