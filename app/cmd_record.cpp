// rividudo record: prints the stored save record of a profile (or, with --entry, one of the copies
// kept beside it) as its JSON text, or why it cannot be read, so that a player's save can be
// inspected without starting the game. Standard error lists the kept copies. It only looks: the
// store is opened read-only and nothing is created, so it runs beside a game on the same profile.
#include "app/cmd_record.hpp"

#include <sqlite3.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Boot.hpp"
#include "app/Commands.hpp"
#include "app/ProfileLock.hpp"
#include "app/log_lines.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/NumberText.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd::app {

namespace {
constexpr const char* kUsage = "rividudo record [--profile DIR] [--entry NAME]";

/// Opens `prefs` read-only as the SQLite URI `uri_options` asks and answers whether its table of
/// entries is missing; nullopt when SQLite cannot tell.
std::optional<bool> lacks_table(const std::filesystem::path& prefs, const char* uri_options) {
  // The URI spells the absolute path, with the characters a URI gives a meaning escaped.
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(prefs).string()) {
    if (c == '%') uri += "%25";
    else if (c == '?') uri += "%3f";
    else if (c == '#') uri += "%23";
    else uri += c;
  }
  uri += std::string("?mode=ro") + uri_options;
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  std::optional<bool> lacks;
  sqlite3_stmt* st = nullptr;
  if (opened == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1, &st,
                         nullptr) == SQLITE_OK) {
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) lacks = rc == SQLITE_DONE;
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return lacks;
}
}  // namespace

bool store_has_no_table(const std::filesystem::path& prefs) {
  if (const std::optional<bool> lacks = lacks_table(prefs, "")) return *lacks;
  // A store in write-ahead mode whose side files cannot be made (a read-only folder) is read as it
  // lies on disk (what only its log holds is not seen).
  return lacks_table(prefs, "&immutable=1").value_or(false);
}

std::string player_line(const GameData& record) {
  std::string gold;
  number_text::append_double(gold, record.gold);
  return "player: id " + record.User_ID.value_or("(none)") + ", level " + std::to_string(record.playerLevel) +
         ", gold " + gold;
}

void print_player_once(bool& shown) {
  if (shown || !State_Manager::instance || !State_Manager::instance->ON_DataManager) return;
  shown = true;
  std::printf("%s\n", printable(player_line(DataManager::Instance()->gameData)).c_str());
}

int cmd_record(const Args& args) {
  BootOptions boot;
  boot.read_only = true;
  std::string name(RecordKeeper::kRecord);
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--profile" && args[i] != "--entry") return usage_error(kUsage, "unknown option " + args[i]);
    if (i + 1 >= args.size() || args[i + 1].empty()) return usage_error(kUsage, args[i] + " needs a value");
    if (args[i] == "--profile") {
      boot.profile = args[++i];
    } else {
      name = args[++i];
      if (!RecordKeeper::is_kept_name(name) && name != RecordKeeper::kRecord)
        return usage_error(kUsage, "--entry takes gameData, a gameData_backup_<n> entry or last-good, not '" +
                                       name + "'");
    }
  }
  const std::optional<std::filesystem::path> found = profile_to_look_at(boot, "save record");
  if (!found) return 1;
  const std::filesystem::path& profile = *found;

  const ReadTraces traces(profile, prefs_file(profile));  // outlives the engine's look
  if (store_has_no_table(prefs_file(profile))) {
    std::fprintf(stderr, "rividudo: no save record in %s\n", profile.string().c_str());
    return 1;
  }
  const std::unique_ptr<eng::Engine> engine = start_engine(boot);
  if (!engine) return 1;
  DataManager::init_store();
  print_kept_records(stderr);
  try {
    const std::optional<std::string> stored_text = RecordKeeper::text_of(name);
    if (!stored_text) {
      std::fprintf(stderr, "rividudo: no %s in %s\n", name == RecordKeeper::kRecord ? "save record" : name.c_str(),
                   profile.string().c_str());
      return 1;
    }
    // The text as stored, once it is known to read as a record.
    const std::string text = PlayerPrefsPro2::open(*stored_text);
    (void)game_data_from_json(text);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rividudo: %s cannot be read: %s\n",
                 name == RecordKeeper::kRecord ? "the save record" : name.c_str(), e.what());
    return 1;
  }
  return 0;
}

void print_kept_records(std::FILE* out) {
  const std::vector<RecordKeeper::Kept> kept = RecordKeeper::list();
  if (kept.empty()) std::fprintf(out, "kept: none\n");
  for (const RecordKeeper::Kept& k : kept) {
    const std::string where = k.where == k.name ? std::string() : " " + k.where;
    if (k.problem.empty()) {
      std::fprintf(out, "kept: %s%s: decodes (%s)\n", k.name.c_str(), where.c_str(), printable(k.player).c_str());
    } else {
      std::fprintf(out, "kept: %s%s: does not decode: %s\n", k.name.c_str(), where.c_str(), k.problem.c_str());
    }
  }
}

}  // namespace rvd::app
