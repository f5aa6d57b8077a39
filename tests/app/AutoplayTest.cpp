// The autoplay of a new game: whole runs of the built program from a fresh profile to the battle,
// a second run on the same profile, and the same transcript from the same seed (in-process, on the
// fake clock).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/Program.hpp"
#include "app/autoplay/Autoplay.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/RecordKeeper.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/TestConfig.hpp"
#include "scenes/EditorValues.hpp"
#include "scenes/SceneRegistry.hpp"

namespace rvd {
namespace {

namespace fs = std::filesystem;
using testing::RunResult;

constexpr float kFrame = 1.0f / 64.0f;
constexpr double kLimit = 600.0;

RunResult autoplay(const std::vector<std::string>& args) {
  std::vector<std::string> all{"autoplay"};
  all.insert(all.end(), args.begin(), args.end());
  return testing::run(RVD_RIVIDUDO, all);
}

/// The lines of `out` that say "scene <name>", as the names.
std::vector<std::string> scenes_of(const std::string& out) {
  std::vector<std::string> names;
  std::size_t from = 0;
  while (from < out.size()) {
    const std::size_t end = out.find('\n', from);
    const std::string line = out.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (const std::size_t at = line.find(" scene "); at != std::string::npos) names.push_back(line.substr(at + 7));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return names;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

/// The area the run clicked on the first-partner choice (1 to 5), or 0.
int area_of(const std::string& out) {
  const std::size_t at = out.find("click Btn_Area_");
  return at == std::string::npos ? 0 : out[at + 15] - '0';
}

/// The first partner stored in the profile's record.
int stored_partner(const fs::path& profile) {
  eng::Config c = eng::testing::config();
  c.prefs = eng::Prefs::sqlite_read_only(profile / "prefs.sqlite3");
  eng::Engine e(std::move(c));
  DataManager::init_store();
  return RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord)).Selected_Partner_Monster;
}

/// A whole run in this process on memory prefs and the fake clock.
std::vector<std::string> in_process(std::uint64_t seed, const std::string& language, const std::string& country) {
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

TEST(Autoplay, ANewGameReachesTheBattleWithEachConsent) {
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
    const RunResult r = autoplay({"--seed", "11", "--profile", profile.string(), "--language", c.language,
                                  "--country", c.country});
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
    const std::vector<std::string> expected = {"0_Logo", "GDPR_TAVRIN", "1_AD", "2_Main", "3_SelectMon",
                                               "Loading_tolobby_main", "Gameplay_Lobby", "SelectMap",
                                               "Loading_togame", "Gameplay_Qel"};
    EXPECT_EQ(scenes_of(r.out), expected) << r.out;
    std::size_t boxes = 0;
    for (std::size_t at = r.out.find("click Btn_Korea_Check_"); at != std::string::npos;
         at = r.out.find("click Btn_Korea_Check_", at + 1))
      ++boxes;
    EXPECT_EQ(boxes, static_cast<std::size_t>(c.korean_boxes)) << r.out;
    EXPECT_EQ(has(r.out, "click Btn_GDPR_Accept"), c.gdpr) << r.out;
    EXPECT_TRUE(has(r.out, "lobby: level ")) << r.out;
    EXPECT_TRUE(has(r.out, "click Btn_World")) << r.out;
    EXPECT_TRUE(has(r.out, "click Btn_Mode1_Stage1")) << r.out;
    const int area = area_of(r.out);
    ASSERT_GE(area, 1) << r.out;
    ASSERT_LE(area, 5) << r.out;
    EXPECT_EQ(stored_partner(profile), editor::Selected_Monster_Index[static_cast<std::size_t>(area)]);
  }
}

TEST(Autoplay, ASecondRunOnTheProfileAsksForNoConsentAndNoChoice) {
  testing::TempDir dir;
  const std::string profile = (dir.path() / "profile").string();
  ASSERT_EQ(autoplay({"--seed", "2", "--profile", profile}).exit_code, 0);
  const RunResult again = autoplay({"--seed", "3", "--profile", profile});
  ASSERT_EQ(again.exit_code, 0) << again.out << again.err;
  const std::vector<std::string> scenes = scenes_of(again.out);
  const std::vector<std::string> to_lobby = {"0_Logo", "1_AD", "2_Main", "Loading_tolobby_main", "Gameplay_Lobby"};
  ASSERT_GE(scenes.size(), to_lobby.size()) << again.out;
  EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 5), to_lobby) << again.out;
  EXPECT_EQ(scenes.back(), "Gameplay_Qel");
  EXPECT_FALSE(has(again.out, "Btn_Korea") || has(again.out, "Btn_GDPR") || has(again.out, "Btn_Area")) << again.out;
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
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--seed", "x"}, {"--frames", "3"}, {"--language"}, {"--profile", ""}}) {
    const RunResult r = autoplay(args);
    EXPECT_EQ(r.exit_code, 2) << r.err;
    EXPECT_TRUE(has(r.err, "usage: rividudo autoplay")) << r.err;
  }
}

TEST(Autoplay, TheSameSeedGivesTheSameTranscript) {
  const std::vector<std::string> first = in_process(9, "Korean", "de");
  EXPECT_EQ(in_process(9, "Korean", "de"), first);
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(has(first.back(), "scene Gameplay_Qel"));
}

}  // namespace
}  // namespace rvd
