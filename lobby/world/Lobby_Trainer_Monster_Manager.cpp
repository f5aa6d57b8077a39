/*
 * Runs the lobby's four-monster showcase on top of TrainerShowcase. The overrides supply what is
 * particular to this scene: an egg for each filled slot, and four rebuilt figures followed by
 * their cards. Figures and cards both take their monster from team_monster, so they agree on who
 * stands in a slot.
 */
#include "lobby/world/Lobby_Trainer_Monster_Manager.hpp"

#include <cstddef>

#include "battle/hud/UI_Mon_Lobby.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd {

eng::Ref<Lobby_Trainer_Monster_Manager> Lobby_Trainer_Monster_Manager::instance;

void Lobby_Trainer_Monster_Manager::on_created() {
  instance = this;
  if (!Lobby_Main::instance) return;
  if (Player_Trainer* t = Player_Trainer_Script.get()) t->tobackward();
  Make_Rividudos();
}

void Lobby_Trainer_Monster_Manager::Make_Rividudos() { start_routine(summoning_show(), "Make_Rividudos"); }

void Lobby_Trainer_Monster_Manager::Throw_Eggs() {
  for (int slot = 0; slot < kSlots; ++slot)
    if (const int m = team_monster(slot); m > 0) throw_egg(slot, m);
}

void Lobby_Trainer_Monster_Manager::Make_Monsters_Go(bool bool_start) {
  // Depth falls by one per slot, from 5 for slot 0 to 2 for slot 3. Empty slots are passed on too,
  // not skipped as they are for the eggs.
  for (int slot = 0; slot < kSlots; ++slot) rebuild_slot(slot, team_monster(slot), kFrontDepth - slot, bool_start);
  SetUI_Monster();
}

void Lobby_Trainer_Monster_Manager::SetUI_Monster() {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  for (std::size_t i = 0; i < Lobby_UI_Monster.size(); ++i) {
    UI_Mon_Lobby* card = Lobby_UI_Monster[i].get();
    // A missing card is skipped without shifting the others, because the index is also the team
    // slot.
    if (!card) continue;
    const int m = team_monster(static_cast<int>(i));
    card->Set_Start_Monster(m, qel ? qel->Get_Grade_by_mon_index(m) : 0, qel ? qel->Get_Level_by_mon_index(m) : 0);
  }
}

}  // namespace rvd
