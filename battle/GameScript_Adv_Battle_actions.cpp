// The controller's actions beside the fight: the trainer's skill and potion (the buttons' and the
// manager's automatic ones), the potion gesture, the buff dispatch of the buff areas that buff a
// side without trigger contact, and the level-up effects of a victory.
#include <cstddef>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/hud/UI_Mon_Lobby.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {

namespace {

using MMS = GameScript_Adv_MMS;

/// The cell of the lowest HP fraction among the present units of `units`: the first below every
/// one before it, starting from a full bar, so 0 when all are full.
template <class Units>
int lowest_hp_cell(const Units& units) {
  float lowest = 1;
  int cell = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const BattleUnit* u = units[i].get();
    if (u && u->X_SIZE < lowest) {
      cell = static_cast<int>(i);
      lowest = u->X_SIZE;
    }
  }
  return cell;
}

/// Where the player's trainer's anchor `point` stands; a trainer without it casts from where it
/// stands, and without a trainer the cast comes from the controller.
eng::Vec3 trainer_point(const GameScript_Adv_Battle& c, eng::Obj TrainerFigure::*point) {
  const Player_Trainer* trainer = c.Trainer_Player.get();
  const eng::Obj o = trainer ? trainer->*point : eng::Obj{};
  if (o) return o->transform().position();
  return trainer ? trainer->transform().position() : c.transform().position();
}

void buff(BattleUnit* unit, int sp_index, float sp_value) {
  if (unit) unit->Condtion_Set_Buff(sp_index, sp_value);
}

/// Buffs every present unit of `units` (`all`) or the one of cell `cell`.
template <class Units>
void buff_side(const Units& units, bool all, int cell, int sp_index, float sp_value) {
  if (all) {
    for (const auto& u : units) buff(u.get(), sp_index, sp_value);
  } else if (cell >= 0 && static_cast<std::size_t>(cell) < units.size()) {
    buff(units[static_cast<std::size_t>(cell)].get(), sp_index, sp_value);
  }
}

}  // namespace

// ---- the trainer's skill ------------------------------------------------------------------------------

void GameScript_Adv_Battle::Use_Trainer_Skill() {
  start_routine(Wait_Trainer_Skill(), "Wait_Trainer_Skill");
  if (MMS* m = MMS::instance.get()) m->Trainer_Skill_Coldtime_Stream = 0;
  TOUIEFFECT_TRAINER_SKILL();
}

eng::Routine GameScript_Adv_Battle::Wait_Trainer_Skill() {
  if (Player_Trainer* trainer = Trainer_Player.get()) trainer->toSkill_Trainer();
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_FX_Ping(kTrainerSkillPing, trainer_point(*this, &TrainerFigure::Pos_Ping), transform().rotation());
  co_await eng::seconds(kTrainerSkillDelay);
  const MMS* m = MMS::instance.get();
  ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  if (m && factory)
    factory->MAKE_Trainer_Skill(m->Trainer_Skill_Index, m->Trainer_Skill_Value, true,
                                trainer_point(*this, &TrainerFigure::Pos_Skill), transform().rotation());
}

// ---- the trainer's potion ------------------------------------------------------------------------------

void GameScript_Adv_Battle::Use_Trainer_Potion() {
  MMS* m = MMS::instance.get();
  if (!m) return;
  const int kind = m->Now_Equiped_Trainer_Potion_Index;
  for (const eng::Ref<Player_Rividudo>& unit : INS_OB_IN_PLAYERMM_RARE_Compo)
    if (Player_Rividudo* u = unit.get()) u->Use_Trainer_Potion(kind);
  --m->Now_Trainer_Potion;
  m->Coldtime_Stream_Trainer_Potion = 0;
  Trainer_Animation_Potion_Use(kind);
  m->SetUI_Potion_Once();
}

void GameScript_Adv_Battle::Trainer_Animation_Potion_Use(int potion_index_) {
  if (Player_Trainer* trainer = Trainer_Player.get()) trainer->toPotion_Use_by_Index(potion_index_);
}

// ---- the buff dispatch ------------------------------------------------------------------------------------

void GameScript_Adv_Battle::to_Buff_Monster(bool bool_player, bool bool_all, int sp_index, float sp_value) {
  if (!InBattle) return;
  const int cell = bool_all ? 0 : Check_Low_Hp_Monster(bool_player);
  if (bool_player) {
    buff_side(INS_OB_IN_PLAYERMM_RARE_Compo, bool_all, cell, sp_index, sp_value);
    return;
  }
  buff_side(INS_OB_IN_ENEMYMM_Script, bool_all, cell, sp_index, sp_value);
  buff(INS_OB_IN_ENEMYMM_Boss_Script.get(), sp_index, sp_value);
}

int GameScript_Adv_Battle::Check_Low_Hp_Monster(bool bool_player_) {
  return bool_player_ ? lowest_hp_cell(INS_OB_IN_PLAYERMM_RARE_Compo) : lowest_hp_cell(INS_OB_IN_ENEMYMM_Script);
}

// ---- the level-up effects of a victory -----------------------------------------------------------------

void GameScript_Adv_Battle::Check_Levelup_Monster_Trainer() {
  // The result cards hold each fighting slot's level and experience as the battle began.
  if (const MMS* m = MMS::instance.get()) {
    for (std::size_t i = 0; i < m->Result_UI_Monster.size(); ++i) {
      Player_Rividudo* unit = INS_OB_IN_PLAYERMM_RARE_Compo[i].get();
      const UI_Mon_Lobby* card = m->Result_UI_Monster[i].get();
      if (unit && card && card->Check_Lvup_by_plus_exp(GET_EXP_MONSTER_ONE)) unit->Effect2D_LevelUp();
    }
  }
  Player_Trainer* trainer = Trainer_Player.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (trainer && db && db->Check_Lvup_Trainer_by_PlusExp(db->Get_Exp_by_PlayerLv(GET_EXP_PLAYER)))
    trainer->Effect2D_LevelUp();
  if (Equiped_Pet_Index > 0 && lv_now_pet < Max_Lv_pet &&
      need_exp_pet <= now_exp_pet + static_cast<float>(GET_EXP_PLAYER)) {
    eng::log().info("LVUP EF");
    if (trainer) trainer->Effect2D_LevelUp_Pet();
  }
}

}  // namespace rvd
