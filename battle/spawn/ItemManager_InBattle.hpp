#pragma once
// ItemManager_InBattle: the battle's spawn factory. It holds the templates of the battle's objects
// (units, attack objects, HP bars, pickups, floating numbers, status words, slashes, emotes,
// trainer skills, the taming monster) and creates the short-lived ones at the world position and
// rotation the caller gives. A copy that needs data gets one by-name message right after it is made
// (no receiver required), or its number through IText. The units and their attacks read the unit
// and attack lists directly. The lobby has a factory too, for the chest's pickups and its display
// monsters.
//
// The factory keeps no copy it makes, except the taming-phase object: there is at most one, and each
// taming-phase operation replaces it. An index outside its list makes nothing and writes an error
// line; the taming object then stays as it was.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/view/SpriteRenderer.hpp"

namespace rvd {

class ItemManager_InBattle : public eng::Component {
 public:
  /// The factory of the current scene; set when it is created.
  static eng::Ref<ItemManager_InBattle> instance;

  /// Indexes of the status words in `Sprite_TxT_Etc` (1 and 4 are shown by no operation).
  static constexpr int kTxtDodge = 0;
  static constexpr int kTxtRegist = 2;
  static constexpr int kTxtBlock = 3;
  static constexpr int kTxtImmuneSkill = 5;
  static constexpr int kTxtChargeBlock = 6;

  /// How far above the caller's point the floating texts appear, in world units.
  static constexpr eng::Vec3 UPPOS_1{0, 2, 0};            ///< damage and heal numbers
  static constexpr eng::Vec3 UPPOS_1_Color{0, 2.25f, 0};  ///< coloured condition numbers
  static constexpr eng::Vec3 UPPOS_2{0, 2.75f, 0};        ///< status words

  /// Half the width and the height of the random spread of the boss's drop show, in world units.
  static constexpr float kDropSpreadX = 0.5f;
  static constexpr float kDropSpreadY = 1.0f;

  // ---- editor values --------------------------------------------------------------------------
  /// Skill objects with a fixed rotation take this object's rotation at their first frame.
  eng::Obj Default_Object;
  eng::TemplateList OB_PLAYER_RIVIDUDO;                      ///< player units, by monster index
  eng::TemplateList OB_PLAYER_RIVIDUDO_ATTACK_0;             ///< first normal attack, by monster index
  eng::TemplateList OB_PLAYER_RIVIDUDO_ATTACK_1;             ///< second normal attack, by monster index
  eng::TemplateList OB_PLAYER_RIVIDUDO_ATTACK_Melee_Elementa;  ///< melee normal attack, by element
  eng::TemplateList OB_RIVIDUDO_SKILL;                       ///< skill objects, by monster index
  eng::TemplateList OB_RIVIDUDO_SKILL_High;                  ///< high-grade skill objects, by monster index
  eng::TemplateList OB_ENEMY_RIVIDUDO;                       ///< enemy units and the taming monster
  eng::TemplateList OB_BOSS_ENEMY_RIVIDUDO;                  ///< bosses, by monster index
  eng::TemplateList OB_BOSS_ENEMY_CUSTOM;                    ///< bosses of the custom modes
  eng::TemplateList OB_BOSS_ENEMY_ANCIENT;                   ///< ancient bosses
  eng::TemplateList OB_BOSS_ENEMY_ANCIENT_Small;             ///< the small ancient normal enemies
  eng::TemplateRef OB_MONSTER_TAMING = nullptr;              ///< the taming phase's appearance effect
  eng::TemplateRef OB_MONSTER_TAMING_BYE = nullptr;          ///< the leaving effect after a failed taming
  eng::TemplateRef OB_HPBAR_NORMAL = nullptr;                ///< HP bar of a normal enemy
  eng::TemplateRef OB_HPBAR_BOSS = nullptr;                  ///< HP bar of a boss
  eng::TemplateRef OB_CONDITION = nullptr;                   ///< a unit's holder of condition effects
  eng::TemplateRef OB_CONDITION_POTION = nullptr;            ///< a player unit's holder of potion effects
  eng::TemplateRef OB_LEVEL = nullptr;                       ///< level number of a player unit
  eng::TemplateList OB_TRAINER_SKILL;                        ///< trainer skill objects, by skill index
  std::vector<eng::SpriteRef> Sprite_Materials;              ///< material pictures, by material index
  eng::TemplateRef OB_ITEM_MATERIAL = nullptr;
  eng::TemplateRef OB_ITEM_GOLD = nullptr;
  eng::TemplateRef OB_ITEM_ITEMS = nullptr;
  eng::TemplateRef OB_ITEM_ITEMS_BIG = nullptr;
  eng::TemplateList OB_ITEM_POTION;                          ///< the lobby chest's potions, by potion index
  eng::TemplateRef OB_ITEM_MON_SOUL = nullptr;
  eng::TemplateRef OB_ITEM_EQUIPMENT = nullptr;
  eng::TemplateList OB_EMOTE;                                ///< emote bubbles, by emote index
  eng::TemplateList Sprite_Number_Damage;                    ///< damage numbers, by text kind 0 to 3
  eng::TemplateList Sprite_Number_Damage_Color;              ///< condition damage numbers, by colour
  eng::TemplateRef Sprite_Number_Heal = nullptr;             ///< heal numbers
  eng::TemplateList Sprite_TxT_Etc;                          ///< status words, by word index
  eng::TemplateList FX_SLASH_MONSTER;                        ///< player monster slashes, by slash index
  eng::TemplateList FX_SLASH_PET;                            ///< pet slashes, by element
  eng::TemplateList OB_ATTACK_PET;                           ///< pet attack objects, by element
  eng::TemplateList FX_SLASH_TRAINER;                        ///< trainer slashes, by element
  eng::TemplateList OB_ATTACK_TRAINER;                       ///< trainer attack objects, by element

  // ---- effects, emotes and trainer skills ------------------------------------------------------
  /// A player monster's slash `index_`.
  void MAKE_FX_Slash(int index_, eng::Vec3 pos_, eng::Quat rot_);
  /// Trainer skill `index_`: told its side ("Set_Bool_Player"), then its value ("Set_Skill_Data"),
  /// in that order, since a thrown skill launches as soon as it has its value.
  void MAKE_Trainer_Skill(int index_, float skill_value_, bool bool_player_, eng::Vec3 pos_, eng::Quat rot_);
  /// Emote bubble `index_`.
  void MAKE_EMOTE(int index_, eng::Vec3 pos_, eng::Quat rot_);

  // ---- pickups ----------------------------------------------------------------------------------
  /// An enemy's material drop: "Set_Material" with the material index.
  void MAKE_ITEM_MATERIAL(int index_, eng::Vec3 pos_, eng::Quat rot_);
  /// A lobby material pickup: "Set_Material_Lobby" with the material index.
  void MAKE_ITEM_MATERIAL_LOBBY(int index_, eng::Vec3 pos_, eng::Quat rot_);
  /// An enemy's gold drop: "Set_Gold" with the amount.
  void MAKE_ITEM_GOLD(int numb_, eng::Vec3 pos_, eng::Quat rot_);
  /// A gold piece of the lobby chest: "Set_Gold_Lobby".
  void MAKE_ITEM_GOLD_LOBBY(eng::Vec3 pos_, eng::Quat rot_);
  /// A potion of the lobby chest: potion `potion_index_`'s template, which behaves as the lobby's
  /// gold piece ("Set_Gold_Lobby").
  void MAKE_ITEM_POTION_LOBBY(int potion_index_, eng::Vec3 pos_, eng::Quat rot_);
  /// Equipment of the boss's drop show, at a new random spread from `pos_`: "Set_Equipment_Type"
  /// with {item kind, index}.
  void MAKE_ITEM_EQUIPMENT(int item_type_, int item_index_, eng::Vec3 pos_, eng::Quat rot_);
  /// A currency token of the boss's drop show, at a new random spread: "Set_Item_Type".
  void MAKE_ITEM_ITEMS(int item_type_, eng::Vec3 pos_, eng::Quat rot_);
  /// The big currency token of the boss's drop show, at a new random spread: "Set_Item_Type".
  void MAKE_ITEM_ITEMS_BIG(int item_type_, eng::Vec3 pos_, eng::Quat rot_);
  /// A monster soul: "Set_Soul" with the monster index.
  void MAKE_ITEM_MON_SOUL(int index_, eng::Vec3 pos_, eng::Quat rot_);

  // ---- the taming phase ---------------------------------------------------------------------------
  /// The appearance effect; it becomes the taming-phase object.
  void MAKE_TAMING_MON_FIRST(eng::Vec3 pos_, eng::Quat rot_);
  /// Enemy monster `index_` for display only ("Set_Index_Lobby"); it becomes the taming-phase object.
  void MAKE_TAMING_MON_OUT(int index_, eng::Vec3 pos_, eng::Quat rot_);
  /// The leaving effect; it becomes the taming-phase object.
  void MAKE_TAMING_MON_BYE(eng::Vec3 pos_, eng::Quat rot_);
  /// The taming-phase object shown now; empty when there is none.
  eng::Obj taming_object() const { return OB_INS_TAMING_MONSTER; }

  // ---- floating numbers and status words (none while "texton1" is set) ----------------------------
  /// Damage number of text kind `index_` (0 to 3) showing `dam_`.
  void MAKE_FX_TEXT_DAMAGE(int index_, int dam_, eng::Vec3 pos_, eng::Quat rot_);
  /// Condition damage number of colour `index_` showing `dam_`.
  void MAKE_FX_TEXT_DAMAGE_COLOR(int index_, int dam_, eng::Vec3 pos_, eng::Quat rot_);
  /// Heal number showing `heal_`.
  void MAKE_FX_TEXT_HEAL(int heal_, eng::Vec3 pos_, eng::Quat rot_);
  /// Status word `index_`.
  void MAKE_FX_Txt_Etc(int index_, eng::Vec3 pos_, eng::Quat rot_);
  void MAKE_FX_Txt_Dodge(eng::Vec3 pos_, eng::Quat rot_) { MAKE_FX_Txt_Etc(kTxtDodge, pos_, rot_); }
  void MAKE_FX_Txt_Regist(eng::Vec3 pos_, eng::Quat rot_) { MAKE_FX_Txt_Etc(kTxtRegist, pos_, rot_); }
  void MAKE_FX_Txt_Block(eng::Vec3 pos_, eng::Quat rot_) { MAKE_FX_Txt_Etc(kTxtBlock, pos_, rot_); }
  void MAKE_FX_Txt_Immune_Skill(eng::Vec3 pos_, eng::Quat rot_) { MAKE_FX_Txt_Etc(kTxtImmuneSkill, pos_, rot_); }
  void MAKE_FX_Txt_Charge_Block(eng::Vec3 pos_, eng::Quat rot_) { MAKE_FX_Txt_Etc(kTxtChargeBlock, pos_, rot_); }

  /// True while the setting "effect2d_on" is 0 or less: the attack objects then show their sprite
  /// hit effects. It reads only the setting, so it answers with or without a factory in the scene.
  static bool Check_Bool_Sprite_Effect_On();

  void on_created() override;

 private:
  /// A copy of `t` at `pos_` and `rot_` in the scene root; empty (an error line) when `t` is unset.
  eng::Obj make(eng::TemplateRef t, eng::Vec3 pos_, eng::Quat rot_);
  /// A copy of `list`[`index_`]; empty (an error line) when the index is outside the list.
  eng::Obj make(const eng::TemplateList& list, int index_, eng::Vec3 pos_, eng::Quat rot_);
  /// Draws a new random drop offset into RANDOM_POS_1 and returns `pos_` moved by it.
  eng::Vec3 SetRandomPos_Item(eng::Vec3 pos_);
  /// A floating number of `t` at `pos_` + `up` showing `amount`, unless "texton1" is set.
  void make_number(eng::TemplateRef t, int amount, eng::Vec3 pos_, eng::Vec3 up, eng::Quat rot_);
  /// Replaces the taming-phase object with a copy of `t`; nothing changes when `t` is unset.
  eng::Obj replace_taming_object(eng::TemplateRef t, eng::Vec3 pos_, eng::Quat rot_);

  /// The last random drop offset.
  eng::Vec3 RANDOM_POS_1{};
  /// The taming-phase object shown now.
  eng::Obj OB_INS_TAMING_MONSTER;
};

}  // namespace rvd
