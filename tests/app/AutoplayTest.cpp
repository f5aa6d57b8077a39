// The autoplay of a new game: whole runs of the built program from a fresh profile into the
// battle and back (the lobby's sign-in and cloud, the world visit, the battle's start, its result's
// exit to the lobby and what the battle brought), later runs on the
// same profile with a cloud save and a cloud load, runs whose lobby entry levels the hero up and
// whose popups it reads and closes, and the same transcript from the same seed (in-process, on the
// fake clock).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Program.hpp"
#include "app/Transcript.hpp"
#include "app/autoplay/Autoplay.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/TouchArea.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/SceneRegistry.hpp"

namespace rvd {
namespace {

namespace fs = std::filesystem;
using testing::RunResult;
using testing::autoplay;
using testing::has;
using testing::lines_with;
using testing::line_index;
using testing::stored_record;
using testing::edit_record;
using testing::kLongSeries;

using eng::testing::kFrame;
constexpr double kLimit = 600.0;

/// The lines of `out` that say "scene <name>", as the names.
std::vector<std::string> scenes_of(const std::string& out) {
  std::vector<std::string> names;
  std::size_t from = 0;
  while (from < out.size()) {
    const std::size_t end = out.find('\n', from);
    const std::string line = out.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (const std::size_t at = line.find(" scene "); at != std::string::npos)
      names.push_back(line.substr(at + 7));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return names;
}

/// The area the run clicked on the first-partner choice (1 to 5), or 0.
int area_of(const std::string& out) {
  const std::size_t at = out.find("click Btn_Area_");
  return at == std::string::npos ? 0 : out[at + 15] - '0';
}

/// A whole run in this process on memory prefs and the fake clock.
std::vector<std::string> in_process(std::uint64_t seed, const std::string& language,
                                    const std::string& country) {
  eng::Config c = eng::testing::config();
  c.seed = seed;
  c.assets_dir = fs::path(RVD_SOURCE_DIR) / "assets";
  c.device->system_language = language;
  c.device->network_country = country;
  eng::Engine e(std::move(c));
  SceneRegistry::define_all(e.scenes());
  autoplay::Autoplay player(e, seed);
  player.begin();
  EXPECT_EQ(player.run(kFrame, kLimit), autoplay::Autoplay::State::Reached);
  return player.transcript();
}

/// The autoplay's first lobby line of a new game in-process, in the phone language `language`.
std::string first_lobby_line(std::uint64_t seed, const std::string& language) {
  eng::Config c = eng::testing::config();
  c.seed = seed;
  c.assets_dir = fs::path(RVD_SOURCE_DIR) / "assets";
  c.device->system_language = language;
  eng::Engine e(std::move(c));
  SceneRegistry::define_all(e.scenes());
  autoplay::Autoplay player(e, seed);
  player.begin();
  const auto lobby_line = [&]() -> std::string {
    for (const std::string& line : player.transcript())
      if (has(line, " lobby: level ")) return line;
    return {};
  };
  player.run(kFrame, kLimit, [&] { return lobby_line().empty(); });
  return lobby_line();
}

/// Column `column` (1 English to 10 Russian) of name `id` in the shipped name table.
std::string shipped_name(int id, std::size_t column) {
  std::ifstream in(fs::path(RVD_SOURCE_DIR) / "assets" / "tables" / "csv_Name.csv");
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(std::to_string(id) + ",")) continue;
    std::vector<std::string> cells;
    for (std::size_t from = 0;;) {
      const std::size_t comma = line.find(',', from);
      cells.push_back(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    return column < cells.size() ? cells[column] : std::string();
  }
  return {};
}

TEST(Autoplay, ANewGameReachesTheBattleAndComesBackWithEachConsent) {
  struct Case {
    const char* name;
    const char* language;
    const char* country;
    int korean_boxes;  ///< Clicks on the Korean agreement's boxes.
    bool gdpr;         ///< Whether the GDPR panel was accepted.
  };
  const Case cases[] = {
      {"English, no network code: no consent panel", "English", "", 0, false},
      {"Korean on a German network: two boxes, then the GDPR panel", "Korean", "de", 2, true},
      {"English on a French network: the GDPR panel", "English", "FR", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    const fs::path profile = dir.path() / "profile";
    const RunResult r = autoplay(
        {"--seed", "11", "--profile", profile.string(), "--language", c.language, "--country", c.country});
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
    const std::vector<std::string> expected = {"0_Logo",         "GDPR_TAVRIN",     "1_AD",
                                               "2_Main",         "3_SelectMon",     "Loading_tolobby_main",
                                               "Gameplay_Lobby", "SelectMap",       "Loading_toworld",
                                               "GamePlay_World", "Loading_tolobby", "Gameplay_Lobby",
                                               "SelectMap",      "Loading_togame",  "Gameplay_Qel",
                                               "Loading_tolobby_game", "Gameplay_Lobby"};
    EXPECT_EQ(scenes_of(r.out), expected) << r.out;
    std::size_t boxes = 0;
    for (std::size_t at = r.out.find("click Btn_Korea_Check_"); at != std::string::npos;
         at = r.out.find("click Btn_Korea_Check_", at + 1))
      ++boxes;
    EXPECT_EQ(boxes, static_cast<std::size_t>(c.korean_boxes)) << r.out;
    EXPECT_EQ(has(r.out, "click Btn_GDPR_Accept"), c.gdpr) << r.out;
    EXPECT_TRUE(has(r.out, "lobby: level ")) << r.out;
    // The lobby: signed in by the local services; a new game's cloud buttons wait out their delay.
    EXPECT_TRUE(has(r.out, "lobby: signed in as ")) << r.out;
    EXPECT_TRUE(has(r.out, "click Btn_Option")) << r.out;
    EXPECT_TRUE(has(r.out, "settings: the cloud buttons are locked: they open in 00:")) << r.out;
    EXPECT_FALSE(has(r.out, "settings: state")) << r.out;
    // The world: walked right from its start at (0, -2), then left with the back key.
    EXPECT_TRUE(has(r.out, "stick right")) << r.out;
    EXPECT_EQ(lines_with(r.out, "world: at "), std::vector<std::string>{"world: at (3,-2)"}) << r.out;
    EXPECT_TRUE(has(r.out, "click Btn_Mode1_Stage1")) << r.out;
    // The battle: the tutorial closed, the start and the party and the enemies on the field.
    EXPECT_TRUE(has(r.out, "click BTN_END")) << r.out;
    EXPECT_TRUE(has(r.out, "battle: state 0 wave 1/")) << r.out;
    EXPECT_TRUE(has(r.out, "battle: spawn player slot 0 monster ")) << r.out;
    EXPECT_TRUE(has(r.out, "battle: spawn enemy cell 0 ")) << r.out;
    EXPECT_TRUE(has(lines_with(r.out, "battle: ").back(), "battle: cleared in state 9, wave 1/1, kills ")) << r.out;
    // The result panel's exit, the lobby again, and the run's last line: what the battle brought.
    EXPECT_TRUE(has(r.out, "click BTN_Exit_Clear")) << r.out;
    const std::vector<std::string> back = lines_with(r.out, "lobby: back from the battle, level ");
    ASSERT_EQ(back.size(), 1u) << r.out;
    EXPECT_TRUE(has(r.out.substr(r.out.rfind('\n', r.out.size() - 2)), back[0])) << r.out;
    EXPECT_TRUE(has(back[0], ", gold ") && has(back[0], ", new monster ")) << back[0];
    // The clear's experience raised the new game's level 0.
    EXPECT_FALSE(has(back[0], "level 0,")) << back[0];
    const int area = area_of(r.out);
    ASSERT_GE(area, 1) << r.out;
    ASSERT_LE(area, 5) << r.out;
    EXPECT_EQ(stored_record(profile).Selected_Partner_Monster,
              editor::Selected_Monster_Index[static_cast<std::size_t>(area)]);
  }
}

TEST(Autoplay, ASecondRunOnTheProfileAsksForNoConsentAndNoChoice) {
  testing::TempDir dir;
  const std::string profile = (dir.path() / "profile").string();
  ASSERT_EQ(autoplay({"--seed", "2", "--profile", profile}).exit_code, 0);
  const RunResult again = autoplay({"--seed", "3", "--profile", profile});
  ASSERT_EQ(again.exit_code, 0) << again.out << again.err;
  const std::vector<std::string> scenes = scenes_of(again.out);
  const std::vector<std::string> to_lobby = {"0_Logo", "1_AD", "2_Main", "Loading_tolobby_main",
                                             "Gameplay_Lobby"};
  ASSERT_GE(scenes.size(), to_lobby.size()) << again.out;
  EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 5), to_lobby) << again.out;
  EXPECT_EQ(scenes.back(), "Gameplay_Lobby");
  EXPECT_FALSE(has(again.out, "Btn_Korea") || has(again.out, "Btn_GDPR") || has(again.out, "Btn_Area"))
      << again.out;
}

TEST(Autoplay, ALaterRunSavesToTheCloudAndCloudLoadRestoresIt) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  ASSERT_EQ(autoplay({"--seed", "2", "--profile", profile.string()}).exit_code, 0);

  const RunResult save = autoplay({"--seed", "3", "--profile", profile.string()});
  ASSERT_EQ(save.exit_code, 0) << save.out << save.err;
  EXPECT_TRUE(has(save.out, "click to_s_save")) << save.out;
  // The confirmation, the wait, the menu again with the saved game's time.
  EXPECT_EQ(lines_with(save.out, "settings: state "),
            (std::vector<std::string>{"settings: state 4", "settings: state 3", "settings: state 1"}))
      << save.out;
  EXPECT_TRUE(has(save.out, "settings: saved to the cloud, saved time [")) << save.out;
  const GameData saved = stored_record(profile);
  // The cloud keeps the record as the lobby had it at the save; the run's battle may have paid since.
  const std::vector<std::string> at_save = lines_with(save.out, "lobby: level ");
  ASSERT_FALSE(at_save.empty()) << save.out;
  const double cloud_gold = std::stod(at_save.back().substr(at_save.back().find("gold ") + 5));

  // The game goes on after the save; the load brings the saved record back.
  edit_record(profile, [](GameData& g) { g.gold += 777; });
  const RunResult load = autoplay({"--seed", "4", "--profile", profile.string(), "--cloud-load"});
  ASSERT_EQ(load.exit_code, 0) << load.out << load.err;
  EXPECT_TRUE(has(load.out, "click to_s_load")) << load.out;
  EXPECT_EQ(lines_with(load.out, "settings: state "),
            (std::vector<std::string>{"settings: state 5", "settings: state 3", "settings: state 0"}))
      << load.out;
  EXPECT_TRUE(has(load.out, "settings: loaded from the cloud; the lobby reloads")) << load.out;
  const std::vector<std::string> lobbies = lines_with(load.out, "lobby: level ");
  ASSERT_EQ(lobbies.size(), 3u) << load.out;  // before the load, after it, back from the world
  EXPECT_TRUE(has(lobbies[0], "gold " + std::to_string(static_cast<long long>(saved.gold) + 777)))
      << load.out;
  EXPECT_TRUE(has(lobbies[1], "gold " + std::to_string(static_cast<long long>(cloud_gold)) + ","))
      << load.out;
  // The battle after the load saves its result: the loaded gold and what the clear paid.
  const std::vector<std::string> results = lines_with(load.out, "battle: result stars ");
  ASSERT_EQ(results.size(), 1u) << load.out;
  const std::size_t paid_at = results[0].find(" gold +");
  ASSERT_NE(paid_at, std::string::npos) << results[0];
  const double paid = std::stod(results[0].substr(paid_at + 7));  // stage 1 pays below 1,000
  // The chests the lobby's visit taps after the load pay too, as their lines say.
  double chests = 0;
  const std::size_t reloaded = load.out.find("settings: loaded from the cloud");
  for (const std::string& line : lines_with(load.out.substr(reloaded), "chest "))
    if (const std::size_t at = line.find(", gold +"); at != std::string::npos) chests += std::stod(line.substr(at + 8));
  const GameData loaded = stored_record(profile);
  EXPECT_EQ(loaded.gold, cloud_gold + paid + chests);
  EXPECT_EQ(loaded.Cloud_Load_Today, 1);
  EXPECT_EQ(scenes_of(load.out).back(), "Gameplay_Lobby");
}

TEST(Autoplay, RunsAfterABattleReadAndCloseTheLevelUpPopupOfTheirEntry) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  const RunResult first = autoplay({"--seed", "1", "--profile", profile.string()});
  ASSERT_EQ(first.exit_code, 0) << first.out << first.err;
  const int level = stored_record(profile).playerLevel;
  // A battle on the profile with no lobby after it: its experience waits for the next lobby entry.
  const RunResult battle = testing::run(RVD_RIVIDUDO, {"battle", "--mode", "1", "--stage", "1", "--seed", "1",
                                                       "--profile", profile.string(), "--pref", "AUTO_TAME=1"});
  ASSERT_EQ(battle.exit_code, 0) << battle.out << battle.err;
  ASSERT_GT(stored_record(profile).playerExp, 0);

  struct Case {
    const char* seed;
    bool levels_up_on_entry;
  };
  // The second run finds the experience its predecessor's return already turned into a level.
  const Case cases[] = {{"2", true}, {"3", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("seed ") + c.seed);
    const RunResult r = autoplay({"--seed", c.seed, "--profile", profile.string()});
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
    const std::vector<std::string> lines = lines_with(r.out, "");
    const std::size_t option = line_index(lines, " click Btn_Option");
    ASSERT_NE(option, std::string::npos) << r.out;
    const std::size_t read = line_index(lines, " popup LvUp: ");
    EXPECT_EQ(read < option, c.levels_up_on_entry) << r.out;
    if (c.levels_up_on_entry) {
      EXPECT_TRUE(has(lines[read], " popup LvUp: Lv." + std::to_string(level) + " / Lv." +
                                       std::to_string(level + 1)))
          << r.out;
      EXPECT_TRUE(has(lines[line_index(lines, " lobby: level ")], "level " + std::to_string(level + 1) + ","))
          << r.out;
    }
    // Every popup met is closed with its own button before the player taps anything else.
    for (std::size_t at = line_index(lines, " popup "); at != std::string::npos;
         at = line_index(lines, " popup ", at + 1)) {
      const std::size_t next_click = line_index(lines, " click ", at);
      ASSERT_NE(next_click, std::string::npos) << r.out;
      EXPECT_TRUE(has(lines[next_click], " click Btn_Close")) << lines[at];
    }
    EXPECT_TRUE(has(lines.back(), "lobby: back from the battle, level ")) << r.out;
  }
}

TEST(Autoplay, WithoutAProfileItPlaysOnATemporaryOneAndRemovesIt) {
  const RunResult r = autoplay({"--seed", "4"});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  const std::string first = r.out.substr(0, r.out.find('\n'));
  const std::size_t at = first.find("profile ");
  ASSERT_NE(at, std::string::npos) << first;
  const std::string path = first.substr(at + 8, first.find(" (temporary)") - at - 8);
  EXPECT_TRUE(has(first, "(temporary)")) << first;
  EXPECT_FALSE(fs::exists(path)) << path;
}

TEST(Autoplay, BadOptionsAreUsageErrors) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--seed", "x"},
                                               {"--frames", "3"},
                                               {"--language"},
                                               {"--profile", ""},
                                               {"--cloud-load"},
                                               {"--runs", "0"},
                                               {"--runs", "x"}}) {
    const RunResult r = autoplay(args);
    EXPECT_EQ(r.exit_code, 2) << r.err;
    EXPECT_TRUE(has(r.err, "usage: rividudo autoplay")) << r.err;
  }
}

TEST(Autoplay, TheLobbyLineNamesThePartnerInThePhonesLanguage) {
  // The lobby line prints the team's names as the name table gives them, and the phone's language
  // picks the table's column.
  struct Case {
    const char* language;
    std::size_t column;
  };
  const Case cases[] = {{"English", 1},    {"Korean", 2},  {"Japanese", 3}, {"ChineseSimplified", 4},
                        {"ChineseTraditional", 5}, {"French", 6}, {"Spanish", 7}, {"German", 8},
                        {"Portuguese", 9}, {"Russian", 10}};
  constexpr int kMonsterNameBase = 2000;  // the monster table names monster m by name 2000 + m
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const std::string line = first_lobby_line(7, c.language);
    const std::size_t team = line.find(", team ");
    ASSERT_NE(team, std::string::npos) << line;
    const std::string partner = line.substr(team + 7);  // "<monster> <name>": one partner on a new game
    const std::size_t space = partner.find(' ');
    ASSERT_NE(space, std::string::npos) << line;
    const int monster = std::stoi(partner.substr(0, space));
    EXPECT_EQ(partner.substr(space + 1), shipped_name(kMonsterNameBase + monster, c.column)) << line;
    if (c.column > 1) {
      EXPECT_NE(partner.substr(space + 1), shipped_name(kMonsterNameBase + monster, 1)) << line;
    }
  }
}

TEST(Autoplay, RunAfterRunPlaysTheStageTheMapMarksNext) {
  const RunResult r = autoplay({"--seed", "1", "--runs", "3"});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  const std::vector<std::string> starts = lines_with(r.out, "map: run ");
  ASSERT_EQ(starts.size(), 3u) << r.out;
  // Each battle's outcome, in order: a cleared stage moves the mark on, a lost one keeps it.
  std::vector<bool> cleared;
  for (const std::string& line : lines_with(r.out, "battle: "))
    if (has(line, "battle: cleared in ") || has(line, "battle: lost in ")) cleared.push_back(has(line, "cleared"));
  ASSERT_EQ(cleared.size(), 3u) << r.out;
  int expected = 1;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE(starts[i]);
    EXPECT_EQ(starts[i], "map: run " + std::to_string(i + 1) + " of 3, start stage " + std::to_string(expected));
    if (cleared[i]) ++expected;
  }
  // Stage 1 by the map's quick start; later stages by their buttons on the chapter's page.
  EXPECT_TRUE(has(r.out, "click Btn_Mode1_Stage1")) << r.out;
  EXPECT_EQ(lines_with(r.out, "lobby: back from the battle").size(), 3u) << r.out;
}

TEST(Autoplay, OnTheMapItSweepsADottedDungeonAndClaimsTheStarsInReach) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  ASSERT_EQ(autoplay({"--seed", "2", "--profile", profile.string()}).exit_code, 0);
  edit_record(profile, [](GameData& g) {
    g.playerLevel = editor::LV_UNLOCK_MODE[2];
    g.Max_Dungeon_Clear[2] = 1;
    g.Max_Dungeon_Clear[1] = 4;
    for (int s = 1; s <= 4; ++s) g.Star_Dungeon_1[static_cast<std::size_t>(s)] = 3;
  });
  // A lobby visit of every panel a level-10 hero opens is long under the sanitizers.
  const RunResult r = autoplay({"--seed", "2", "--profile", profile.string()}, kLongSeries);
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  const std::vector<std::string> sweeps = lines_with(r.out, "map: sweep mode ");
  ASSERT_EQ(sweeps.size(), 1u) << r.out;
  EXPECT_TRUE(has(sweeps[0], "map: sweep mode 2, ")) << r.out;
  EXPECT_EQ(lines_with(r.out, "popup Sweep_Rewards").size(), 1u) << r.out;
  EXPECT_EQ(lines_with(r.out, "map: claim chapter "), std::vector<std::string>{"map: claim chapter 1, 10 stars"})
      << r.out;
  EXPECT_EQ(lines_with(r.out, "map: run "), std::vector<std::string>{"map: run 1 of 1, start stage 5"}) << r.out;
  const GameData g = stored_record(profile);
  EXPECT_EQ(g.TICKET_DAILY_USED[2], 1);
  EXPECT_TRUE(g.Reward_Dungeon_1_Star_10[1]);
}

TEST(Autoplay, TheSameSeedGivesTheSameTranscript) {
  const std::vector<std::string> first = in_process(9, "Korean", "de");
  EXPECT_EQ(in_process(9, "Korean", "de"), first);
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(has(first.back(), "lobby: back from the battle, level "));
}

TEST(Autoplay, ATapThatReachesNoEnabledButtonIsALineOfItsOwn) {
  eng::Config c = eng::testing::config();
  c.assets_dir = fs::path(RVD_SOURCE_DIR) / "assets";
  eng::Engine e(std::move(c));
  SceneRegistry::define_all(e.scenes());
  autoplay::Autoplay player(e, 3);
  player.begin();
  // The first-partner choice's go button is locked while it shows; the run stops at the line that
  // says so (or when the tap got through after all).
  const auto locked_go = [&] {
    if (const eng::Obj go = e.find_by_name("Btn_Go"))
      for (eng::ui::TouchArea* area : go->find_all<eng::ui::TouchArea>()) area->set_enabled(false);
    return !has(player.transcript().back(), "reached nothing") &&
           e.scenes().active_name() != "Loading_tolobby_main";
  };
  EXPECT_EQ(player.run(kFrame, kLimit, locked_go), autoplay::Autoplay::State::Stopped);
  std::vector<std::string> clicks;
  for (const std::string& line : player.transcript())
    if (const std::size_t at = line.find(" click "); at != std::string::npos) clicks.push_back(line.substr(at + 1));
  ASSERT_EQ(clicks.size(), 3u);
  EXPECT_EQ(clicks[0].substr(0, 15), "click Btn_Area_");  // the area's tap reached its button
  EXPECT_EQ(clicks[1], "click Btn_Go");
  EXPECT_EQ(clicks[2], "click Btn_Go reached nothing");
}

/// The game time a transcript line was written at ("  163.27 quests: ..." reads 163.27).
double seconds_at(const std::string& line) { return std::stod(line); }

/// A countdown as the labels write it ("00:04:59" or "04:59") in seconds.
double clock_seconds(const std::string& text) {
  double total = 0;
  std::size_t from = 0;
  while (from < text.size() && std::isdigit(static_cast<unsigned char>(text[from]))) {
    total = total * 60 + std::stod(text.substr(from));
    from = text.find_first_not_of("0123456789", from);
    if (from == std::string::npos || text[from] != ':') break;
    ++from;
  }
  return total;
}

TEST(Autoplay, OnceTheShopOpensItDrawsElevenWeaponsAndEveryIdleVideoAndReadsTheCountdowns) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  ASSERT_EQ(autoplay({"--seed", "1", "--profile", profile.string()}).exit_code, 0);
  edit_record(profile, [](GameData& g) {
    g.playerLevel = 6;  // the shop's button opens
    g.playerExp = 0;
    g.gem = 2500;
  });
  const RunResult r = autoplay({"--seed", "2", "--profile", profile.string()});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  const std::vector<std::string> lines = lines_with(r.out, "");
  // Into the draw tab's equipment page through the shop's buttons, then eleven weapons for gems.
  std::size_t at = 0;
  for (const char* step : {" click Btn_Bot_4", " click UI_STATE_4_SHOP_Tab_1", " click UI_STATE_4_2_Tab_1",
                           " click Btn_Weapon_Gem_11", " click Btn_Open_All", " popup Cards_11x: "}) {
    at = line_index(lines, step, at);
    ASSERT_NE(at, std::string::npos) << step << "\n" << r.out;
  }
  // Every video of both pages, each with its cards, and the countdowns of the slots it left cooling.
  for (const int slot : {1, 2, 11, 12, 13, 14, 4, 5}) {
    SCOPED_TRACE(slot);
    const std::string press = " click Btn_Ads_" + std::to_string(slot);
    const std::vector<std::string> presses = lines_with(r.out, press);
    EXPECT_EQ(std::count(presses.begin(), presses.end(), press), 1) << r.out;
    EXPECT_NE(line_index(lines, " draws: video " + std::to_string(slot) + " again in 00:"), std::string::npos)
        << r.out;
  }
  // A lone card is read once its face shows: the item's name and number.
  for (const std::string& card : lines_with(r.out, " popup Card_1x")) EXPECT_TRUE(has(card, " / no.")) << card;
  EXPECT_FALSE(has(r.out, "reached nothing")) << r.out;
  // The later entry of the run finds the slots cooling and the gems spent.
  EXPECT_TRUE(has(r.out, "draws: too few gems for 11 weapons")) << r.out;
  EXPECT_TRUE(has(lines.back(), "lobby: back from the battle, level ")) << r.out;
  const GameData g = stored_record(profile);
  // The book's registrations of the same entries pay gems too, each in the popup after its press.
  int book_gems = 0;
  bool registered = false;
  for (const std::string& line : lines) {
    if (has(line, " book: register kind ")) registered = true;
    const std::size_t paid = line.find(" popup Gem_Line: +");
    if (registered && paid != std::string::npos) {
      book_gems += std::stoi(line.substr(paid + std::string(" popup Gem_Line: +").size()));
      registered = false;
    }
  }
  // The draw spent 2,000; the shop counter's gem video, taken on the same visit, pays 15.
  EXPECT_LE(g.gem, 2500 - 2000 + 15 + book_gems);
  EXPECT_GE(g.mileage, 200);
  // Each slot is still cooling in the saved record unless its countdown, as printed, ran out
  // before the run's end: the visit goes on through every other screen after the draws.
  const double end = seconds_at(lines.back());
  for (const int slot : {1, 2, 4, 5, 11, 12, 13, 14}) {
    SCOPED_TRACE(slot);
    const std::string said = " draws: video " + std::to_string(slot) + " again in ";
    const std::size_t line = line_index(lines, said);
    ASSERT_NE(line, std::string::npos) << r.out;
    const double free_at = seconds_at(lines[line]) + clock_seconds(lines[line].substr(lines[line].find(said) + said.size()));
    if (free_at > end + 1) {
      EXPECT_GT(g.LastTime_Buff[static_cast<std::size_t>(slot)], 0) << lines[line];
    }
  }
}

TEST(Autoplay, RunAfterRunAVideoDrawsCardsAndItsCountdownShowOnceTheShopOpens) {
  const RunResult r = autoplay({"--seed", "1", "--runs", "6"}, kLongSeries);
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  const std::vector<std::string> lines = lines_with(r.out, "");
  const std::size_t video = line_index(lines, " click Btn_Ads_");
  ASSERT_NE(video, std::string::npos) << r.out;
  const std::size_t cards = line_index(lines, " popup Card", video);
  ASSERT_NE(cards, std::string::npos) << r.out;
  EXPECT_NE(line_index(lines, " draws: video ", cards), std::string::npos) << r.out;
}

TEST(Autoplay, AtTheCollectionsLevelTheLobbyVisitReadsTheSummaryAndPressesEveryStepItCanPay) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  ASSERT_EQ(autoplay({"--seed", "2", "--profile", profile.string()}).exit_code, 0);
  // Played on to the collections' level, with the kills of monster 1 that its entry asks for and
  // weapon 1 with the experience of its first proficiency level.
  edit_record(profile, [](GameData& g) {
    g.playerLevel = 12;
    g.Eq_1_Wp_Bool[1] = true;
    g.playerExp = 0;
    g.KILL_MON[1] = 60;
    g.Pro_Exp_Wp[1] = 10;
    g.Material_Have[61] = 5;
  });
  const RunResult r = autoplay({"--seed", "3", "--profile", profile.string()}, kLongSeries);
  ASSERT_EQ(r.exit_code, 0) << r.out;
  const std::vector<std::string> summary = lines_with(r.out, "collections: summary ");
  ASSERT_FALSE(summary.empty()) << r.out;
  EXPECT_TRUE(has(summary.front(), " / ")) << summary.front();
  const std::vector<std::string> enabled = lines_with(r.out, "collections: enable MonCL_1: ");
  ASSERT_EQ(enabled.size(), 1u) << r.out;
  EXPECT_TRUE(has(enabled.front(), "60 / 60")) << enabled.front();
  EXPECT_TRUE(has(r.out, "click MonCL_1 BTN_BUY"));
  EXPECT_EQ(lines_with(r.out, "proficiency: upgrade ProWp_1: ").size(), 1u) << r.out;
  const GameData after = stored_record(profile);
  EXPECT_TRUE(after.MONSTER_COLLECTION[1]);
  EXPECT_EQ(after.Pro_Level_Wp[1], 1);
  EXPECT_FALSE(has(r.out, "reached nothing")) << r.out;
}

TEST(Autoplay, TheRunThatReachesTheCollectionsLevelOpensTheCollectionsAndReadsTheSummary) {
  // A hero one battle short of the collections' level 12: the first visit is below it, and the
  // entry after the first run's battle levels up and its visit opens the collection panel. (From
  // level 11 a level takes several battles, so a new game needs more than a dozen runs for it.)
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  ASSERT_EQ(autoplay({"--seed", "2", "--profile", profile.string()}).exit_code, 0);
  edit_record(profile, [](GameData& g) {
    g.playerLevel = 11;
    g.playerExp = DataBaseScript::Need_Exp(11) - 1;
  });
  const RunResult r = autoplay({"--seed", "1", "--runs", "2", "--profile", profile.string()}, kLongSeries);
  ASSERT_EQ(r.exit_code, 0) << r.out;
  // Not on the visit before the first battle; on the entry after it.
  const std::size_t first_run = r.out.find("map: run 1 of 2");
  ASSERT_NE(first_run, std::string::npos) << r.out;
  const std::size_t opened = r.out.find("click Btn_Bot_13");
  ASSERT_NE(opened, std::string::npos) << r.out;
  EXPECT_GT(opened, first_run) << r.out;
  const std::vector<std::string> summary = lines_with(r.out, "collections: summary ");
  ASSERT_FALSE(summary.empty()) << r.out;
  EXPECT_TRUE(has(summary.back(), " / ") && has(summary.back(), "%")) << summary.back();
}

}  // namespace
}  // namespace rvd
