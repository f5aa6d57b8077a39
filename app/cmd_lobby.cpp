// rividudo lobby: enters the lobby on a profile's save record and prints what its first screen shows:
// the hero's header, the money bar with the potions carried, and the panel the entry's link opens;
// with --show NAME, one screen's view instead (app/lobby_show/).
// It only looks: the store is opened read-only and copied into a store kept in memory before the
// game starts, so the entry's level-up, its saves and its settings land in the copy and the
// profile is left as it was.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Boot.hpp"
#include "app/Commands.hpp"
#include "app/ProfileLock.hpp"
#include "app/cmd_record.hpp"
#include "app/lobby_show/Shows.hpp"
#include "app/log_lines.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "data/record/NumberText.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/ui/Label.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/hub/Top_Infor_Data.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/Managers.hpp"
#include "scenes/SceneRegistry.hpp"
#include "scenes/lobby/Page_Currency.hpp"

namespace rvd::app {

namespace {

constexpr const char* kUsage = "rividudo lobby [--profile DIR] [--show NAME [WORDS]]";
constexpr const char* kLobbyScene = "Gameplay_Lobby";
/// Game time the command looks at the lobby: its entry frame and the level-up's wait after it.
constexpr double kLookSeconds = 2.0;

/// A store in memory holding every entry of the profile's store and its last good record.
std::unique_ptr<eng::PrefsBackend> copy_of_store(const std::filesystem::path& prefs) {
  const std::unique_ptr<eng::PrefsBackend> stored = eng::Prefs::sqlite_read_only(prefs);
  std::unique_ptr<eng::PrefsBackend> copy = eng::Prefs::memory();
  std::vector<eng::PrefsChange> entries;
  for (auto& [key, value] : stored->load()) entries.push_back({key, std::move(value)});
  copy->commit(entries);
  if (const std::optional<std::string> last_good = stored->read_beside(RecordKeeper::kLastGood))
    copy->write_beside(RecordKeeper::kLastGood, *last_good);
  return copy;
}

/// The device identifier the profile keeps, read without making one; empty when there is none.
std::string kept_device_id(const std::filesystem::path& profile) {
  std::ifstream in(profile / "device-id");
  std::string id;
  std::getline(in, id);
  return id;
}

/// The text of the lobby's label `name`; "-" when the lobby has none.
std::string label(const eng::Engine& e, std::string_view name) {
  const eng::Obj o = e.find_by_name(name);
  const eng::ui::Label* l = o ? o->find<eng::ui::Label>() : nullptr;
  return l ? printable(l->text) : "-";
}

void print_header(const GameData& d) {
  std::string experience;
  number_text::append_double(experience, d.playerExp);
  std::printf("header: LV.%d, experience %s / %d\n", d.playerLevel, experience.c_str(),
              DataBaseScript::Need_Exp(d.playerLevel));
}

void print_bar(const eng::Engine& e) {
  namespace n = names::lobby;
  std::printf("bar: gold %s, gems %s, ruby %s, material 147 %s\n", label(e, n::kTopGold).c_str(),
              label(e, n::kTopGem).c_str(), label(e, n::kTopRuby).c_str(), label(e, n::kTopM147).c_str());
  std::string potions;
  for (int k = 0; k < Top_Infor_Data::kPotionKinds; ++k) potions += " " + label(e, n::kTopPotion(k));
  std::printf("potions:%s\n", potions.c_str());
}

/// The item each inventory panel highlights, by item kind ("0:1" the monster of index 1); kinds with
/// none left out.
void print_selection() {
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  std::string picks;
  if (lobby)
    for (std::size_t kind = 0; kind < lobby->Selected_Eq.size(); ++kind)
      if (lobby->Selected_Eq[kind] != 0) picks += " " + std::to_string(kind) + ":" + std::to_string(lobby->Selected_Eq[kind]);
  std::printf("selection:%s\n", picks.empty() ? " none" : picks.c_str());
}

/// The views of --show, one row each.
const std::vector<lobby_show::Show>& shows() {
  static const std::vector<lobby_show::Show> table = {
      {"inventory", 1, "K", &lobby_show::print_inventory},
      {"shop", 0, "", &lobby_show::show_shop},
      {"draws", 0, "", &lobby_show::show_draws},
      {"map", 0, "", &lobby_show::print_map},
      {"quests", 0, "", &lobby_show::show_quests},
      {"collections", 0, "", lobby_show::show_collections},
      {"team", 0, "", &lobby_show::print_team},
      {"stats", 0, "", &lobby_show::show_stats},
      {"book", 0, "", &lobby_show::show_book},
      {"badges", 0, "", &lobby_show::show_badges},
  };
  return table;
}

const lobby_show::Show* find_show(std::string_view name) {
  for (const lobby_show::Show& s : shows())
    if (s.name == name) return &s;
  return nullptr;
}

void print_entry_link(int panel) {
  if (panel == 0) std::printf("entry: no panel\n");
  else std::printf("entry: panel %d\n", panel);
}

}  // namespace

int cmd_lobby(const Args& args) {
  BootOptions boot;
  boot.read_only = true;
  const lobby_show::Show* show = nullptr;
  lobby_show::Words words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--profile" && args[i] != "--show") return usage_error(kUsage, "unknown option " + args[i]);
    if (i + 1 >= args.size() || args[i + 1].empty()) return usage_error(kUsage, args[i] + " needs a value");
    if (args[i] == "--profile") {
      boot.profile = args[++i];
      continue;
    }
    show = find_show(args[++i]);
    if (!show) return usage_error(kUsage, "no view " + args[i]);
    for (int w = 0; w < show->words; ++w) {
      if (i + 1 >= args.size()) return usage_error(kUsage, "--show " + std::string(show->name) + " needs " + std::string(show->usage));
      words.push_back(args[++i]);
    }
  }
  const std::optional<std::filesystem::path> found = profile_to_look_at(boot, "save record");
  if (!found) return 1;
  const std::filesystem::path& profile = *found;
  const ReadTraces traces(profile, prefs_file(profile));  // outlives the look at the store
  if (store_has_no_table(prefs_file(profile))) {
    std::fprintf(stderr, "rividudo: no save record in %s\n", profile.string().c_str());
    return 1;
  }

  std::unique_ptr<eng::Engine> engine;
  try {
    eng::Config c = make_config(boot);
    c.prefs = copy_of_store(prefs_file(profile));
    c.device->unique_id = kept_device_id(profile);
    engine = std::make_unique<eng::Engine>(std::move(c));
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "rividudo: %s\n", ex.what());
    return 1;
  }
  eng::Engine& e = *engine;
  LogFollower log;
  SceneRegistry::define_all(e.scenes());
  Managers::load_alone(e, Managers::kCarried);
  e.step(eng::testing::kFrame);  // the carried managers start: the record loads

  // The link the lobby's entry follows, as the screen that sent the player there left it.
  const int panel = settings::LOBBY_INVEN.get();
  e.scenes().load_now(kLobbyScene);
  e.run_for(kLookSeconds, eng::testing::kFrame);
  int code = 0;
  if (show) {
    code = show->print(e, words);
  } else {
    print_header(DataManager::Instance()->gameData);
    print_bar(e);
    print_selection();
    print_entry_link(panel);
  }
  std::fflush(stdout);
  log.print_new(e.log(), stderr);
  e.quit();
  return code;
}

}  // namespace rvd::app
