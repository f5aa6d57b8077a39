/*
 * Spawns battle effects from template lists: nearly every entry goes through `make`, which picks
 * by index and copies the template at the given position and rotation. Entries that must adjust
 * their copy, by depth, egg element, parent or scale, hold it in an `OB_INS_` member while they do
 * so; the others drop the handle at once. Those members are overwritten by the next call of the
 * same entry, so they refer to the latest copy and do not list the live ones.
 */
#include "feedback/battle_fx/EffectManager_Battle.hpp"

#include "engine/core/Current.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"

namespace rvd {

// Callers reach the component through this reference; the component created last holds it.
eng::Ref<EffectManager_Battle> EffectManager_Battle::instance;

namespace {

// These are positions in `Effect_UI_ALPHA`, so the order of that list in the editor must match
// them.
constexpr int kFadeToBlack = 0;
constexpr int kFadeFromBlack = 1;

/// Tells a copy its sprite depth; a template without Set_Sprite_Depth ignores it.
void send_depth(const eng::Obj& copy, int depth) { eng::send(copy, "Set_Depth", depth); }

}  // namespace

void EffectManager_Battle::on_created() { instance = this; }

// Returns the copy so that a caller can adjust it after spawning; callers with nothing to change
// ignore the result.
eng::Obj EffectManager_Battle::make(const eng::TemplateList& list, int index_, eng::Vec3 pos_, eng::Quat rot_) {
  return eng::spawn(eng::pick(list, index_), pos_, rot_);
}

void EffectManager_Battle::MAKE_EFFECT_LVUP(int index_, eng::Vec3 pos_, eng::Quat rot_, bool bool_depth,
                                            int depth_int_) {
  OB_INS_LVUP = make(FX_LVUP, index_, pos_, rot_);
  // Without the flag no depth is sent, and `depth_int_` has no effect.
  if (bool_depth) send_depth(OB_INS_LVUP, depth_int_);
}

void EffectManager_Battle::MAKE_EFFECT_ELECT(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  make(FX_Elect, index_, pos_, rot_);
}

void EffectManager_Battle::MAKE_EFFECT_POTION_EAT(int index_, eng::Vec3 pos_, eng::Quat rot_, eng::Obj OB_IN_) {
  // The copy is first placed in the world by `make` and attached afterwards, so the effect exists
  // even when there is no drinker to follow.
  OB_INS_FX_POTION = make(FX_POTION, index_, pos_, rot_);
  // A drinker that is already gone leaves the effect where it was made.
  if (OB_INS_FX_POTION && OB_IN_) OB_INS_FX_POTION->set_parent(OB_IN_, true);
}

void EffectManager_Battle::MAKE_EFFECT_POTION_DOWN(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  make(FX_POTION_DOWN, index_, pos_, rot_);
}

void EffectManager_Battle::MAKE_EFFECT_POTION_UP(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  make(FX_POTION_UP, index_, pos_, rot_);
}

void EffectManager_Battle::MAKE_EFFECT_EGG_UP(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  make(FX_EGG_UP, index_, pos_, rot_);
}

void EffectManager_Battle::MAKE_EFFECT_MAKE_MONSTER(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  make(FX_MONSTER_MAKE, index_, pos_, rot_);
}

void EffectManager_Battle::MAKE_EFFECT_MAKE_ENEMY_MONSTER(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  // This list is separate from `FX_MONSTER_MAKE`, and nothing here plays the general arrival
  // effect, so a caller who wants both makes both calls.
  make(FX_MONSTER_MAKE_ENEMY, index_, pos_, rot_);
}

void EffectManager_Battle::MAKE_EFFECT_DEATH_MONSTER(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  make(FX_MONSTER_DEATH, index_, pos_, rot_);
}

void EffectManager_Battle::MAKE_EFFECT_DUST(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  make(FX_Dust, index_, pos_, rot_);
}

void EffectManager_Battle::MAKE_EFFECT_GET(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  make(FX_Get, index_, pos_, rot_);
}

void EffectManager_Battle::MAKE_EFFECT_TRAINER_MONSTER_DEATH(bool bool_player_, eng::Vec3 pos_, eng::Quat rot_,
                                                             int ele_) {
  // One template serves each side, so there is no index and `make` is not used.
  OB_INS_EGGS = eng::spawn(bool_player_ ? FX_PLAYER_MONSTER_DEATH : FX_ENEMY_MONSTER_DEATH, pos_, rot_);
  // The element cannot select a template here, so it is sent to the new copy instead.
  eng::send(OB_INS_EGGS, "SetEgg", ele_);
}

void EffectManager_Battle::MAKE_FX_Ping(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  make(FX_SKILL_PING, index_, pos_, rot_);
}

void EffectManager_Battle::MAKE_FX_Charge(int index_, int depth_, eng::Vec3 pos_, eng::Quat rot_) {
  OB_INS_CHARGE = make(FX_SKILL_CHARGE, index_, pos_, rot_);
  // Unlike the level-up and hit entries, this one has no flag: the depth is sent on each call.
  send_depth(OB_INS_CHARGE, depth_);
}

void EffectManager_Battle::MAKE_FX_Hit_Condition(int index_, bool bool_depth, int depth_, eng::Vec3 pos_,
                                                 eng::Quat rot_) {
  OB_INS_CONDITION = make(FX_HIT_CONDITION, index_, pos_, rot_);
  // Condition effects follow the level-up rule: the depth counts when the flag is set.
  if (bool_depth) send_depth(OB_INS_CONDITION, depth_);
}

void EffectManager_Battle::MAKE_FX_Hit_Etc(int index_, bool bool_depth, int depth_, eng::Vec3 pos_, eng::Quat rot_,
                                           bool bool_minus_transform_) {
  OB_INS_HIT_ETC = make(FX_HIT_ETC, index_, pos_, rot_);
  if (bool_depth) send_depth(OB_INS_HIT_ETC, depth_);
  // Exactly (-1, 0, 0), not (-1, 1, 1): the mirror flattens y and z too, so an enemy's block mark
  // draws nothing, as it always has in the game.
  if (bool_minus_transform_ && OB_INS_HIT_ETC) OB_INS_HIT_ETC->transform().set_local_scale({-1, 0, 0});
}

void EffectManager_Battle::ToScreen_Black(bool bool_black_to_white) {
  // The fade takes no position or rotation from the caller, hence `spawn_in_place` and not `make`.
  eng::spawn_in_place(eng::pick(Effect_UI_ALPHA, bool_black_to_white ? kFadeFromBlack : kFadeToBlack));
}

}  // namespace rvd
