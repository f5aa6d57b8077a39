#pragma once
// EffectManager_Battle: the world effects of a battle (and of the lobby and title showcases and the
// lobby's gold pots): level-up bursts, potions, monsters arriving and falling, eggs, dust, pickup
// sparkles, skill pings and charges, status and block hits, and the fades between waves. Each entry
// copies one template from its list, at the position and rotation the caller passes (usually the
// calling unit's own), and at most tells the copy its sprite depth ("Set_Depth") or its egg
// ("SetEgg"), which a template without the receiver ignores. It never keeps the copies alive or
// removes them: every template removes itself. An index outside a list spawns nothing (an error line).
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"

namespace rvd {

class EffectManager_Battle : public eng::Component {
 public:
  /// The world effect player of the current scene; set when it is created.
  static eng::Ref<EffectManager_Battle> instance;

  // ---- editor values, by the index callers pass ----------------------------------------------
  eng::TemplateList FX_POTION;               ///< potion drinking, by potion index
  eng::TemplateList FX_POTION_DOWN;          ///< on a monster that receives a potion, by potion index
  eng::TemplateList FX_POTION_UP;            ///< on the trainer using a potion, by potion index
  eng::TemplateList FX_EGG_UP;               ///< egg burst where a player monster comes in, by element
  eng::TemplateList FX_MONSTER_MAKE;         ///< a monster arrives
  eng::TemplateList FX_MONSTER_MAKE_ENEMY;   ///< extra arrival of an enemy boss
  eng::TemplateList FX_MONSTER_DEATH;        ///< an enemy monster falls: 0 normal, 1 boss
  eng::TemplateRef FX_PLAYER_MONSTER_DEATH = nullptr;  ///< egg left where a player monster fell
  eng::TemplateRef FX_ENEMY_MONSTER_DEATH = nullptr;   ///< egg left where a defeated enemy drops one
  eng::TemplateList FX_SKILL_PING;           ///< skill cast ping
  eng::TemplateList FX_SKILL_CHARGE;         ///< skill charge, by element
  eng::TemplateList FX_HIT_CONDITION;        ///< status hit, by condition slot 0 to 49
  eng::TemplateList FX_HIT_ETC;              ///< other hits; 1 a blocked hit
  eng::TemplateList FX_Elect;                ///< trainer-skill ball explosion
  eng::TemplateList FX_Dust;                 ///< dust puff
  eng::TemplateList FX_Get;                  ///< pickup sparkle
  eng::TemplateList FX_LVUP;                 ///< level-up burst: 1 a unit, 2 a pet
  eng::TemplateList Effect_UI_ALPHA;         ///< full-screen fades: 0 to black, 1 from black

  /// Level-up burst; depth `depth_int_` only when `bool_depth`.
  void MAKE_EFFECT_LVUP(int index_, eng::Vec3 pos_, eng::Quat rot_, bool bool_depth, int depth_int_);
  /// Trainer-skill ball explosion.
  void MAKE_EFFECT_ELECT(int index_, eng::Vec3 pos_, eng::Quat rot_);
  /// Potion drinking, attached under the drinking unit `OB_IN_` so it follows it.
  void MAKE_EFFECT_POTION_EAT(int index_, eng::Vec3 pos_, eng::Quat rot_, eng::Obj OB_IN_);
  /// Potion shown on a monster that receives it.
  void MAKE_EFFECT_POTION_DOWN(int index_, eng::Vec3 pos_, eng::Quat rot_);
  /// Potion shown on the trainer who uses it.
  void MAKE_EFFECT_POTION_UP(int index_, eng::Vec3 pos_, eng::Quat rot_);
  /// Egg burst of a player monster coming in.
  void MAKE_EFFECT_EGG_UP(int index_, eng::Vec3 pos_, eng::Quat rot_);
  /// A monster arrives.
  void MAKE_EFFECT_MAKE_MONSTER(int index_, eng::Vec3 pos_, eng::Quat rot_);
  /// An enemy boss arrives (besides MAKE_EFFECT_MAKE_MONSTER).
  void MAKE_EFFECT_MAKE_ENEMY_MONSTER(int index_, eng::Vec3 pos_, eng::Quat rot_);
  /// An enemy monster falls.
  void MAKE_EFFECT_DEATH_MONSTER(int index_, eng::Vec3 pos_, eng::Quat rot_);
  /// Dust puff.
  void MAKE_EFFECT_DUST(int index_, eng::Vec3 pos_, eng::Quat rot_);
  /// Pickup sparkle.
  void MAKE_EFFECT_GET(int index_, eng::Vec3 pos_, eng::Quat rot_);
  /// The egg left by a fallen monster (a player's when `bool_player_`), told its element `ele_`.
  void MAKE_EFFECT_TRAINER_MONSTER_DEATH(bool bool_player_, eng::Vec3 pos_, eng::Quat rot_, int ele_);
  /// Skill cast ping.
  void MAKE_FX_Ping(int index_, eng::Vec3 pos_, eng::Quat rot_);
  /// Skill charge, always at depth `depth_`.
  void MAKE_FX_Charge(int index_, int depth_, eng::Vec3 pos_, eng::Quat rot_);
  /// Status hit of condition slot `index_`; depth only when `bool_depth`.
  void MAKE_FX_Hit_Condition(int index_, bool bool_depth, int depth_, eng::Vec3 pos_, eng::Quat rot_);
  /// Other hit; depth only when `bool_depth`; `bool_minus_transform_` sets the copy's local scale
  /// to exactly (-1, 0, 0).
  void MAKE_FX_Hit_Etc(int index_, bool bool_depth, int depth_, eng::Vec3 pos_, eng::Quat rot_,
                       bool bool_minus_transform_);
  /// Full-screen fade at the template's own placement: from black when `bool_black_to_white`, else
  /// to black.
  void ToScreen_Black(bool bool_black_to_white);

  void on_created() override;

 private:
  /// A copy of `list`[index_] at `pos_` and `rot_` in the scene root.
  eng::Obj make(const eng::TemplateList& list, int index_, eng::Vec3 pos_, eng::Quat rot_);

  eng::Obj OB_INS_LVUP;
  eng::Obj OB_INS_FX_POTION;
  eng::Obj OB_INS_EGGS;
  eng::Obj OB_INS_CHARGE;
  eng::Obj OB_INS_CONDITION;
  eng::Obj OB_INS_HIT_ETC;
};

}  // namespace rvd
