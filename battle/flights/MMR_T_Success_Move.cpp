/*
 * Flies a tamed egg to the player's trainer and closes the taming on arrival. The hop cues the
 * trainer's animation; the controller hears of the success only when the egg reaches the hand.
 */
#include "battle/flights/MMR_T_Success_Move.hpp"

#include "battle/BattleKit.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

namespace {
/// The hop's sideways force: always to the left of the screen.
constexpr int kHopLeftMin = -149;
constexpr int kHopLeftMax = -100;
}  // namespace

const eng::MessageMap* MMR_T_Success_Move::message_map() const {
  static const auto m =
      eng::MessageMap::of<MMR_T_Success_Move>().on("Set_Egg", &MMR_T_Success_Move::Set_Egg).done();
  return &m;
}

void MMR_T_Success_Move::Set_Egg(int numb_) {
  // Kept even when no figure matches, so egg() returns the number as it was sent.
  Numb_Egg = numb_;
  battle_kit::show_only(OB_EGGS, numb_, *this, "egg figure");
}

eng::Obj MMR_T_Success_Move::find_target() {
  playerob = eng::find_by_name(kPlayerHand);
  return playerob;
}

int MMR_T_Success_Move::hop_sideways() { return draw(kHopLeftMin, kHopLeftMax); }

void MMR_T_Success_Move::on_hop() {
  const GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  // The egg flies on even when there is no battle or trainer to animate.
  if (Player_Trainer* trainer = battle ? battle->Trainer_Player.get() : nullptr) trainer->toTaming_EggBack_Ani();
}

void MMR_T_Success_Move::on_home() {
  // Reached only through the arrival, so an egg removed in flight reports nothing.
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get()) battle->Taming_Success_End();
}

}  // namespace rvd
