// The autoplay in the battle: it taps through the tutorial popup as a player would and writes what
// the battle shows (its states, every unit brought onto the field, the deaths and the units that
// leave it, the result and its saves) until the result's work is over, then the waves, the kills and
// the final state; then it leaves through the result panel's exit, and back in the lobby it writes
// what the battle brought.
#include <string>

#include "app/autoplay/Autoplay.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "engine/core/Engine.hpp"
#include "scenes/battle/Page_Controls.hpp"
#include "scenes/battle/Page_Taming.hpp"
#include "scenes/kit/BattleTemplates.hpp"

namespace rvd::autoplay {

namespace {

/// An event line of the battle watch without its own frame and time ("frame 9 t=0.150 state 0"
/// gives "state 0"): the transcript has its own time column.
std::string event_of(const std::string& line) {
  const std::size_t at = line.find(" t=");
  if (at == std::string::npos) return line;
  const std::size_t end = line.find(' ', at + 1);
  return end == std::string::npos ? line : line.substr(end + 1);
}

}  // namespace

void Autoplay::plan_battle() {
  battle_watch_ = BattleWatch{};
  monsters_before_ = monster_copies();
  battle_over_ = false;
  watch_ = [this] { watch_battle(); };
  then([this] { return battle_tutorial(); });
}

bool Autoplay::battle_tutorial() {
  // Below level 4 the battle waits for its tutorial: the next page while there is one, then the
  // closing button.
  if (click_popup(names::battle::kBtnNext)()) {
    then([this] { return battle_tutorial(); });
    return true;
  }
  if (click_popup(names::battle::kBtnEnd)()) {
    then([this] { return taming_choice(); });
    return true;
  }
  const GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  if (!battle || !battle->InBattle) return false;
  then([this] { return taming_choice(); });  // no tutorial at this level
  return true;
}

bool Autoplay::taming_choice() {
  const GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get();
  if (!manager || manager->State_UI != GameScript_Adv_MMS::kStateTaming) return false;
  return click(names::battle::kBtnEgg)();
}

void Autoplay::watch_battle() {
  if (battle_over_) return;  // the outcome is written; the exit is on its way
  for (const std::string& line : battle_watch_.after_frame(e_)) write("battle: " + event_of(line));
  const GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get();
  // The result's lines and its saves come from the watch; after a clear the refill saves 2 s later.
  if (!manager || !manager->result_finished()) return;
  const GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  const bool cleared = manager->State_UI == GameScript_Adv_MMS::kStateCleared;
  write("battle: " + std::string(cleared ? "cleared" : "lost") + " in state " +
        std::to_string(manager->State_UI) + ", wave " + std::to_string(manager->GAME_Wave_Now + 1) + "/" +
        std::to_string(manager->GAME_Wave_Max + 1) +
        (battle ? ", kills " + std::to_string(battle->KILL_MON_NORMAL) + " normal and " +
                      std::to_string(battle->KILL_MON_BOSS) + " boss of " +
                      std::to_string(battle->MAX_THIS_DUNGEON_ALL_MONSTER)
                : std::string()) +
        ", party units fallen " + std::to_string(manager->DEATH_PLAYER_MONSTER_NUMB));
  battle_over_ = true;
  // A lost battle never reached its taming choice: the player turns to the result panel instead.
  steps_.clear();
  step_from_ = e_.time().now();
  plan_potion_panel();
  then(click(cleared ? names::battle::kBtnExitClear : names::battle::kBtnExitOver));
}

}  // namespace rvd::autoplay
