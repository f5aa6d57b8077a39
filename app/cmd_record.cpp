// rividudo record: prints the stored save record of a profile as its JSON text, or why it cannot be
// read, so that a player's save can be inspected without starting the game.
#include "app/cmd_record.hpp"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include "app/Boot.hpp"
#include "app/Commands.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/NumberText.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "shell/State_Manager.hpp"

namespace rvd::app {

namespace {
constexpr const char* kUsage = "rividudo record [--profile DIR]";
}  // namespace

std::string player_line(const GameData& record) {
  std::string gold;
  number_text::append_double(gold, record.gold);
  return "player: id " + record.User_ID.value_or("(none)") + ", level " + std::to_string(record.playerLevel) +
         ", gold " + gold;
}

void print_player_once(bool& shown) {
  if (shown || !State_Manager::instance || !State_Manager::instance->ON_DataManager) return;
  shown = true;
  std::printf("%s\n", player_line(DataManager::Instance()->gameData).c_str());
}

int cmd_record(const Args& args) {
  BootOptions boot;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--profile") return usage_error(kUsage, "unknown option " + args[i]);
    if (i + 1 >= args.size() || args[i + 1].empty())
      return usage_error(kUsage, "--profile needs a directory");
    boot.profile = args[++i];
  }
  std::filesystem::path profile;
  bool stored = false;
  try {  // a path the system cannot look at (too long, not allowed) is a failure, not a crash
    profile = boot.profile.empty() ? default_profile_dir() : boot.profile;
    stored = std::filesystem::exists(prefs_file(profile));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rividudo: %s\n", e.what());
    return 1;
  }
  if (!stored) {  // never create a profile just to look at it
    std::fprintf(stderr, "rividudo: no save record in %s\n", profile.string().c_str());
    return 1;
  }
  boot.profile = profile;

  const std::unique_ptr<eng::Engine> engine = start_engine(boot);
  if (!engine) return 1;
  DataManager::init_store();
  if (!PlayerPrefsPro2::HasKey(DataManager::kRecordKey)) {
    std::fprintf(stderr, "rividudo: no save record in %s\n", profile.string().c_str());
    return 1;
  }
  try {
    // The text as stored, once it is known to read as a record.
    const std::string text = PlayerPrefsPro2::open(PlayerPrefsPro2::get_string(DataManager::kRecordKey));
    (void)game_data_from_json(text);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rividudo: the save record cannot be read: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace rvd::app
