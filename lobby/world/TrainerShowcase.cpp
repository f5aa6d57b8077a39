/*
 * Dresses the trainer and stands monster figures at the team's anchors, while derived classes
 * decide which slots to fill. The SetOb methods read the equipped item from the record and pass it
 * to the trainer. summoning_show does the timing and hands over to the virtual Throw_Eggs and
 * Make_Monsters_Go, for which throw_egg and rebuild_slot do the work of a single slot.
 * index_this_rividudo and Ele_This hold just the last monster and element handled, not a value per
 * slot.
 */
#include "lobby/world/TrainerShowcase.hpp"

#include <cstddef>
#include <string>

#include "battle/BattleMessages.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "data/record/GameData.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/io/DebugLog.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace {
/// The spawn effect of a monster coming in.
constexpr int kSpawnEffect = 0;
}  // namespace

void TrainerShowcase::SetOb_Trainer() {
  index_this_skin = player_record().Equiped_Skin;
  if (Player_Trainer* t = Player_Trainer_Script.get()) t->Set_Trainer_Skin(index_this_skin);
}

void TrainerShowcase::SetOb_Wp() {
  index_this_wp = player_record().Equiped_1_Wp;
  if (Player_Trainer* t = Player_Trainer_Script.get()) t->Set_Trainer_Wp(index_this_wp);
}

void TrainerShowcase::SetOb_Pet() {
  index_this_pet = player_record().Equiped_15_Pet;
  if (Player_Trainer* t = Player_Trainer_Script.get()) t->Set_Trainer_Pet(index_this_pet);
}

// The waits add up: the gesture comes at 0.5 s, the eggs at 0.75 s and the figures at 0.95 s. The
// trainer is looked up after the first wait, and an empty reference skips only the gesture.
eng::Routine TrainerShowcase::summoning_show() {
  co_await eng::seconds(kBeforeGesture);
  if (Player_Trainer* t = Player_Trainer_Script.get()) t->toSummon();
  co_await eng::seconds(kBeforeEggs);
  Throw_Eggs();
  co_await eng::seconds(kBeforeFigures);
  Make_Monsters_Go(true);
}

int TrainerShowcase::team_monster(int slot) { return record_entry(player_record().Equiped_0_Mon, slot); }

eng::Vec3 TrainerShowcase::anchor(int slot) const {
  // A negative slot becomes a huge unsigned number, so the single size comparison rejects it too.
  const auto s = static_cast<std::size_t>(slot);
  return s < Pos_Rividudo.size() && Pos_Rividudo[s] ? Pos_Rividudo[s]->transform().position()
                                                    : transform().position();
}

void TrainerShowcase::throw_egg(int slot, int monster) {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  Ele_This = qel ? qel->Get_Elemental_by_mon_index(monster) : 0;
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_EFFECT_EGG_UP(Ele_This, anchor(slot), transform().rotation());
}

eng::Obj TrainerShowcase::rebuild_slot(int slot, int monster, int depth, bool with_effect) {
  // A reference into the array, so the clearing and spawning below change the slot itself. The
  // index is not checked here: slot must be 0 to 3.
  eng::Obj& standing = OB_Rividudo[static_cast<std::size_t>(slot)];
  if (standing) eng::destroy(standing);
  standing = {};
  index_this_rividudo = monster;
  // The old figure is already gone at this point, so a call with monster 0 clears the slot.
  if (monster <= 0) return {};
  const ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  const eng::TemplateList* figures = factory ? &factory->OB_PLAYER_RIVIDUDO : nullptr;
  const auto m = static_cast<std::size_t>(monster);
  if (!figures || m >= figures->size() || !(*figures)[m]) {
    eng::log().info("showcase: no figure of monster " + std::to_string(monster) + " for slot " + std::to_string(slot));
    return {};
  }
  if (with_effect)
    if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
      fx->MAKE_EFFECT_MAKE_MONSTER(kSpawnEffect, anchor(slot), transform().rotation());
  standing = eng::spawn((*figures)[m], anchor(slot), transform().rotation());
  eng::send(standing, msg::Set_Index_Lobby, monster);
  eng::send(standing, msg::Set_Depth_Lobby, depth);
  return standing;
}

}  // namespace rvd
