// rividudo restore: puts one of the copies of the save record that a profile keeps (a backup entry
// or the last good record) back in place as the record, when it decodes. The record in place goes to
// a backup entry first, so nothing is lost by a restore. It takes the profile's lock: never while a
// game plays on it.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Boot.hpp"
#include "app/Commands.hpp"
#include "app/ProfileLock.hpp"
#include "app/log_lines.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/RecordKeeper.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/PrefsFlusher.hpp"

namespace rvd::app {

namespace {
constexpr const char* kUsage = "rividudo restore [--profile DIR] NAME";
}  // namespace

int cmd_restore(const Args& args) {
  BootOptions boot;
  std::string name;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--profile") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return usage_error(kUsage, "--profile needs a directory");
      boot.profile = args[++i];
    } else if (name.empty() && !args[i].starts_with("-")) {
      name = args[i];
    } else {
      return usage_error(kUsage, "unexpected argument '" + args[i] + "'");
    }
  }
  if (!RecordKeeper::is_kept_name(name))
    return usage_error(kUsage, "NAME is a gameData_backup_<n> entry or last-good, not '" + name + "'");
  std::filesystem::path profile;
  bool exists = false;
  try {
    profile = profile_dir(boot);
    exists = std::filesystem::is_directory(profile);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rividudo: %s\n", e.what());
    return 1;
  }
  if (!exists) {  // never create a profile to put a record in it
    std::fprintf(stderr, "rividudo: no profile %s\n", profile.string().c_str());
    return 1;
  }
  boot.profile = profile;

  ProfileLock lock;
  const std::unique_ptr<eng::Engine> engine = start_engine(boot, &lock);
  if (!engine) return 1;
  eng::Engine& e = *engine;
  for (const eng::LogLine& line : e.log().lines())
    if (line.level != eng::Level::Info) std::fprintf(stderr, "rividudo: %s\n", printable(line.text).c_str());
  DataManager::init_store();
  if (const std::string why = RecordKeeper::restore(name); !why.empty()) {
    std::fprintf(stderr, "rividudo: %s; nothing restored\n", why.c_str());
    return 1;
  }
  e.quit();
  if (e.prefs().dirty()) {
    std::fprintf(stderr, "rividudo: error: the store could not be written (%s); nothing restored\n",
                 e.prefs_flusher().reason().c_str());
    return 1;
  }
  std::printf("restored %s as the save record of %s\n", name.c_str(), profile.string().c_str());
  return 0;
}

}  // namespace rvd::app
