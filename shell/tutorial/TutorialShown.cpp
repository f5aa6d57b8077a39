/*
 * Collects the names of the arrows a decision turns on and joins them into one log line; the free
 * helpers read the hero level and put arrows away without touching that list.
 */
#include "shell/tutorial/TutorialShown.hpp"

#include "data/record/DataManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "feedback/widgets/ScreenKit.hpp"

namespace rvd {

void TutorialShown::show(eng::Obj o) {
  if (!o) return;
  o->set_active(true);
  names_.push_back(o->name());
}

void TutorialShown::show_all(const std::vector<eng::Obj>& list) {
  for (const eng::Obj& o : list) show(o);
}

void TutorialShown::log() const {
  std::string line = who_ + ": shows ";
  if (names_.empty()) line += "nothing";
  // The separator precedes every name but the first, as in "A, B".
  for (std::size_t i = 0; i < names_.size(); ++i) line += (i ? ", " : "") + names_[i];
  eng::log().info(std::move(line));
}

int hero_level() { return DataManager::Instance()->gameData.playerLevel; }

void hide(eng::Obj o) { show(o, false); }

void hide_all(const std::vector<eng::Obj>& list) {
  for (const eng::Obj& o : list) hide(o);
}

}  // namespace rvd
