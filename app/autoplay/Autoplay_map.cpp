// The autoplay on the world map. The first visit goes on to the walkable world; every later one
// plays the stage the map marks next in the current chapter (the highest one open): before any
// stage is cleared that is stage 1, which the map's quick start plays; after that the player opens
// the chapter's page and presses the stage button that carries the next-stage marker. After the
// battle and the way back to the lobby, a run follows while the runs asked for are not all played.
#include <string>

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

}  // namespace

void Autoplay::plan_map() {
  if (!world_done_) {
    then(click(names::map::kBtnWorld));
    return;
  }
  then([this] { return start_next_stage(); });
}

bool Autoplay::start_next_stage() {
  if (!input_gate_open()) return false;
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
  // The current chapter: the highest one whose button shows no lock.
  int chapter = 0;
  for (int c = 1; c <= editor::MAX_CHAPTER; ++c)
    if (e_.find_by_name(names::map::kBtnChapter(c)) && !e_.find_by_name(names::map::kLockChapter(c))) chapter = c;
  if (chapter == 0) return false;
  const std::string button = names::map::kBtnChapter(chapter);
  press(button, e_.find_by_name(button));
  then([this, chapter, run] {
    if (!input_gate_open() || !e_.find_by_name(names::map::kChapter(chapter))) return false;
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
  });
  return true;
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
