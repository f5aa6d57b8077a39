// The autoplay in the battle: it taps through the tutorial popup as a player would and writes what
// the battle shows, its states and every unit brought onto the field, until the fight has begun and
// the first wave stands.
#include <string>

#include "app/autoplay/Autoplay.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "engine/core/Engine.hpp"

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
  last_event_ = e_.time().now();
  watch_ = [this] { watch_battle(); };
  then([this] { return battle_tutorial(); });
}

bool Autoplay::battle_tutorial() {
  // Below level 4 the battle waits for its tutorial: the next page while there is one, then the
  // closing button.
  if (click("BTN_NEXT")()) {
    then([this] { return battle_tutorial(); });
    return true;
  }
  if (click("BTN_END")()) return true;
  const GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  return battle && battle->InBattle;  // no tutorial at this level
}

void Autoplay::watch_battle() {
  const double now = e_.time().now();
  for (const std::string& line : battle_watch_.after_frame(e_)) {
    write("battle: " + event_of(line));
    last_event_ = now;
  }
  // The fight itself is not watched yet: the run ends once it has begun and the first wave has
  // stood still for a moment (its units come 0.3 s apart).
  const GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  if (battle && battle->InBattle && now - last_event_ >= kWaveSettled) {
    write("battle: the fight begins");
    state_ = State::Reached;
  }
}

}  // namespace rvd::autoplay
