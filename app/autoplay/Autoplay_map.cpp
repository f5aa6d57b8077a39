// The autoplay on the world map. The first visit goes on to the walkable world; every later one
// first sweeps each dungeon whose button carries a red dot (a ticket left) once, on its last cleared
// stage, and then plays the stage the map marks next in the current chapter (the highest one
// open): before any stage is cleared that is stage 1, which the map's quick start plays; after that
// the player opens the chapter's page, claims the star rewards whose buttons show there, and
// presses the stage button that carries the next-stage marker. After the battle and the way back to
// the lobby, a run follows while the runs asked for are not all played.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "app/autoplay/Autoplay.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "feedback/InputGate.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Lobby.hpp"
#include "scenes/lobby/Page_SelectMap.hpp"
#include "scenes/lobby/SelectMapPanels.hpp"

namespace rvd::autoplay {

namespace {

constexpr int kAdventureMode = 1;
constexpr int kStagesPerChapter = 10;
/// The dungeons a sweep pays, in the order the player tries them.
constexpr int kSweptModes[] = {2, 3, 4, 5, 6, 7, 8, 12};
/// The last of the dungeon modes, whose panels open from the map's mode buttons.
constexpr int kLastDungeonMode = 12;
/// The stars each reward tier asks for.
constexpr int kTierStars[] = {10, 20, 30};

}  // namespace

void Autoplay::plan_map() {
  if (!world_done_) {
    then(click(names::map::kBtnWorld));
    return;
  }
  swept_.clear();
  then([this] { return start_next_stage(); });
}

void Autoplay::next_step(std::function<bool()> act) {
  steps_.insert(steps_.begin() + 1, Step{think(), std::move(act)});
}

bool Autoplay::sweep_dungeons() {
  for (const int mode : kSweptModes) {
    if (std::find(swept_.begin(), swept_.end(), mode) != swept_.end()) continue;
    if (!e_.find_by_name(names::map::kRedMode(mode))) continue;
    swept_.push_back(mode);
    const std::string button = names::map::kBtnMode(mode);
    press(button, e_.find_by_name(button));
    // After the panel: back to the map, and on (queued in reverse: each goes first).
    next_step([this] { return start_next_stage(); });
    next_step(click(names::map::kBtnCloseMode));
    next_step([this, mode] { return sweep_panel(mode); });
    return true;
  }
  return false;
}

bool Autoplay::sweep_panel(int mode) {
  if (!input_gate_open() || !e_.find_by_name(names::map::kPanel(mode))) return false;
  if (const eng::Obj pass = e_.find_by_name(names::map::kPanelPass(mode))) {
    write("map: sweep mode " + std::to_string(mode) + ", " + label_text(names::map::kPanelStageName(mode)));
    press(std::string(names::map::kPanelPass(mode)), pass);
    return true;  // the list it opens is read and closed as every popup
  }
  // The panel opens on the next stage to play; the one below it is the last cleared.
  const std::string left = names::map::kPanelLeft(mode);
  if (const eng::Obj arrow = e_.find_by_name(left)) {
    press(left, arrow);
    next_step([this, mode] { return sweep_panel(mode); });
  }
  return true;  // nothing cleared yet: nothing to sweep
}

bool Autoplay::start_next_stage() {
  if (!input_gate_open()) return false;
  if (sweep_dungeons()) return true;  // the sweeps first; this step comes back after them
  const DataManager* record = e_.find_first<DataManager>();
  if (!record) return false;
  const std::string run = "map: run " + std::to_string(run_) + " of " + std::to_string(plan_.runs) + ", start stage ";
  const auto& cleared = record->gameData.Max_Dungeon_Clear;
  if (cleared.size() <= kAdventureMode || cleared[kAdventureMode] <= 0) {
    const eng::Obj quick = e_.find_by_name(names::map::kBtnMode1Stage1);
    if (!quick) return false;
    write(run + "1");
    press(std::string(names::map::kBtnMode1Stage1), quick);
    return true;
  }
  if (start_pointed_dungeon(run)) return true;
  // The current chapter: the highest one whose button shows no lock.
  int chapter = 0;
  for (int c = 1; c <= editor::MAX_CHAPTER; ++c)
    if (e_.find_by_name(names::map::kBtnChapter(c)) && !e_.find_by_name(names::map::kLockChapter(c))) chapter = c;
  if (chapter == 0) return false;
  const std::string button = names::map::kBtnChapter(chapter);
  press(button, e_.find_by_name(button));
  then([this, chapter, run] { return chapter_page(chapter, run); });
  return true;
}

bool Autoplay::start_pointed_dungeon(const std::string& run) {
  // The lock shows over the chapters while the map points at a dungeon that has just opened and
  // was never cleared; the player follows the arrow and plays that dungeon's stage.
  if (!e_.find_by_name(names::map::kLockWorld)) return false;
  for (int mode = 2; mode <= kLastDungeonMode; ++mode) {
    if (!e_.find_by_name(names::map::kHighlightMode(mode))) continue;
    const std::string button = names::map::kBtnMode(mode);
    const eng::Obj target = e_.find_by_name(button);
    if (!target) continue;
    press(button, target);
    next_step([this, mode, run] {
      if (!input_gate_open() || !e_.find_by_name(names::map::kPanel(mode))) return false;
      const std::string go = names::map::kPanelGo(mode);
      const eng::Obj go_button = e_.find_by_name(go);
      if (!go_button) return false;
      write(run + "mode " + std::to_string(mode) + " " + label_text(names::map::kPanelStageName(mode)));
      press(go, go_button);
      return true;
    });
    return true;
  }
  return false;
}

bool Autoplay::chapter_page(int chapter, const std::string& run) {
  if (!input_gate_open() || !e_.find_by_name(names::map::kChapter(chapter))) return false;
  for (int tier = 0; tier < 3; ++tier) {
    const std::string claim = names::map::reward_claim(chapter, tier);
    if (const eng::Obj button = e_.find_by_name(claim)) {
      write("map: claim chapter " + std::to_string(chapter) + ", " + std::to_string(kTierStars[tier]) + " stars");
      press(claim, button);
      return false;  // back for the next one once its notice is closed
    }
  }
  {
    const int first = kStagesPerChapter * (chapter - 1) + 1;
    int stage = 0;
    for (int s = first; s < first + kStagesPerChapter; ++s)
      if (e_.find_by_name(names::map::kNowStage(s))) stage = s;
    // A chapter cleared to its end marks none: its last open stage is played again.
    if (stage == 0)
      for (int s = first; s < first + kStagesPerChapter; ++s)
        if (!e_.find_by_name(names::map::kLockStage(s))) stage = s;
    if (stage == 0) return false;
    write(run + std::to_string(stage));
    const std::string name = names::map::kBtnStage(stage);
    press(name, e_.find_by_name(name));
    return true;
  }
}

void Autoplay::next_run() {
  if (run_ >= plan_.runs) {
    state_ = State::Reached;
    return;
  }
  ++run_;
  then(click(names::lobby::kBtnWorld));
}

}  // namespace rvd::autoplay
