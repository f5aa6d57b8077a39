/*
 * Stands the team's leader alone on the stage and has it attack twice. on_start builds the figure
 * before starting the attack sequence, and the gestures reach the figure as messages.
 */
#include "lobby/world/Main_Trainer_Monster.hpp"

#include "battle/BattleMessages.hpp"
#include "engine/core/MessageMap.hpp"

namespace rvd {

eng::Ref<Main_Trainer_Monster> Main_Trainer_Monster::instance;

namespace {
constexpr int kLeader = 0;
}  // namespace

void Main_Trainer_Monster::on_created() { instance = this; }

void Main_Trainer_Monster::on_start() {
  Make_Monsters_Go(true);
  start_routine(attacks(), "Attack_Sequence");
}

void Main_Trainer_Monster::Make_Rividudos() { start_routine(summoning_show(), "Make_Rividudos"); }

void Main_Trainer_Monster::Throw_Eggs() {
  if (const int m = team_monster(kLeader); m > 0) throw_egg(kLeader, m);
}

void Main_Trainer_Monster::Make_Monsters_Go(bool bool_start) {
  const eng::Obj figure = rebuild_slot(kLeader, team_monster(kLeader), kFrontDepth, bool_start);
  // Sent after each rebuild, since the message goes to the figure just returned; an empty result
  // is skipped.
  if (figure) eng::send(figure, msg::Deactive_Level_View);
}

void Main_Trainer_Monster::toAttack_Go() { start_routine(attack(), "toAttack_Go"); }

eng::Routine Main_Trainer_Monster::attacks() {
  co_await eng::seconds(kFirstAttack);
  // Starts a separate routine and returns at once, so the 0.35 s wind-up does not push back the
  // second attack.
  toAttack_Go();
  co_await eng::seconds(kSecondAttack);
  toAttack_Go();
}

eng::Routine Main_Trainer_Monster::attack() {
  co_await eng::seconds(kAttackWindUp);
  // The figure is looked up after the wait, so one rebuilt in the meantime gets the gesture, and
  // an empty slot gets none.
  if (const eng::Obj figure = OB_Rividudo[kLeader]) eng::send(figure, msg::Attack_Fake);
}

}  // namespace rvd
