#pragma once
// UIEF_W_Script: the lobby's effects after an action succeeds: the row, slot or icon acted on
// replays its animation and gets a flash seated on it (equip, unequip, upgrade, break, craft, stat,
// ability and trainer-skill upgrades and purchases, potion and egg purchases, the monster book's
// break), and a tap effect shows under the pointer when a quest reward is claimed or the magic shop
// is reset. A target's animation is its clip player's default clip, or a UI_MOVE's StarAnimation.
// A slot or index the scene lacks does nothing (an error line).
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/view/ClipPlayer.hpp"
#include "feedback/timed/UI_MOVE.hpp"

namespace rvd {

class UIEF_W_Script : public eng::Component {
 public:
  /// The lobby effect player of the current scene; set when it is created.
  static eng::Ref<UIEF_W_Script> instance;

  /// Flash effects of `FX_UI_2D_UPGRADE` by what happened (7 to 10 belong to the battle).
  enum Flash : int {
    kEquip = 0,
    kUnequip = 1,
    kUpgrade = 2,
    kAdvance = 3,
    kBreak = 4,
    kBuy = 5,
    kCraft = 6,
    kSkillBuy = 11,
    kStatUp = 12,
  };

  // ---- editor values --------------------------------------------------------------------------
  eng::Obj POS_UP;                        ///< layer that finally holds tap effects
  eng::Obj POS_EFFECT;                    ///< anchor moved to the pointer before a tap effect
  eng::TemplateList FX_UI_2D_UPGRADE;     ///< flash effects by `Flash`
  eng::TemplateList UI2D_EFFECT;          ///< frame effects the inventory's collection and summon rows copy
  eng::TemplateList UI_EFFECT;            ///< tap effects
  std::vector<eng::Ref<eng::ClipPlayer>> Ani_Equip_Item;    ///< equipped-item slot icons, by item kind
  std::vector<eng::Ref<eng::ClipPlayer>> Ani_Mon_Top_Taps;  ///< battle line-up monster tabs, by slot
  std::vector<eng::Ref<UI_MOVE>> Ani_Mon_Pskills;           ///< passive-skill icons, by number
  std::vector<eng::Ref<eng::ClipPlayer>> Ani_Stat_Plus;     ///< the hero's stat-up buttons, by stat
  std::vector<eng::Ref<eng::ClipPlayer>> Ani_Potion_Item;   ///< potion shop rows, by potion
  std::vector<eng::Ref<eng::ClipPlayer>> Ani_Egg_Item;      ///< egg shop rows, by egg kind
  eng::Ref<UI_MOVE> Ani_Book_Monster_Break;                 ///< the monster book's break icon
  eng::Ref<UI_MOVE> Ani_Book_Monster_Break_Mat;             ///< the material shown after a book break

  /// Tap effect `efnum_` under the pointer.
  void Make_UI_Effect(int efnum_);

  // ---- a flash on one target --------------------------------------------------------------------
  void MAKE_UI_EF_MONSTER_TAP(int effect_index_, int slot_);
  void MAKE_UI_EF_MONSTER_PSKILL(int effect_index_, int numb_);
  void MAKE_UI_EF_EQUIPMENT(int effect_index_, int eq_type_);
  void MAKE_UI_EF_Stat(int effect_index_, int ability_index);
  /// On the icon of ability row `ability_index` of the hero screen.
  void MAKE_UI_EF_Ability(int effect_index_, int ability_index);
  /// On the icon of trainer-skill row `ability_index` of the hero screen.
  void MAKE_UI_EF_Trainer_Skill(int effect_index_, int ability_index);
  void MAKE_UI_EF_MONSTER_Book_Break(int effect_index_);

  // ---- one target's animation from its start ----------------------------------------------------
  void Play_Animation_UI_Monster_Tap(int slot_);
  void Play_Animation_UI_Monster_PSkill(int numb_);
  void Play_Animation_UI_Equip(int eq_type_);
  void Play_Animation_UI_Stat_Up(int index_);
  void Play_Animation_UI_Ability_Up(int ability_index);
  void Play_Animation_UI_Trainer_Skill_Up(int ability_index);
  void Play_Animation_UI_Potion(int index_);
  void Play_Animation_UI_Egg(int index_);
  /// The break icon; then also the material shown after it when `with_next_`.
  void Play_Animation_UI_Monster_Book_Break(bool with_next_);

  // ---- the animation (when `with_scale_`), then the flash ---------------------------------------
  void TOEFFECT_MONSTER_TAP_EQUIP(int slot_, bool with_scale_);
  void TOEFFECT_MONSTER_PSKILL_UPGRADE(bool with_scale_, int numb_);
  /// The animation only: nothing at all without `with_scale_`.
  void TOEFFECT_EQUIPMENT_SELECT(int eq_type_, bool with_scale_);
  void TOEFFECT_EQUIPMENT_UPGRADE(int eq_type_, bool with_scale_);
  void TOEFFECT_EQUIPMENT_ADVANCE(int eq_type_, bool with_scale_);
  void TOEFFECT_EQUIPMENT_BREAK(int eq_type_, bool with_scale_);
  void TOEFFECT_EQUIPMENT_EQUIP(int eq_type_, bool with_scale_);
  void TOEFFECT_EQUIPMENT_UNEQUIP(int eq_type_, bool with_scale_);
  void TOEFFECT_EQUIPMENT_BUY(int eq_type_, bool with_scale_);
  void TOEFFECT_EQUIPMENT_CRAFT(int eq_type_, bool with_scale_);
  void TOEFFECT_STAT_UPGRADE(int index_, bool with_scale_);
  void TOEFFECT_ABILITY_UPGRADE(int index_, bool with_scale_);
  void TOEFFECT_Trainer_Skill_UPGRADE(int index_, bool with_scale_);
  void TOEFFECT_Trainer_Skill_BUY(int index_, bool with_scale_);
  /// Both book-break animations (when `with_scale_`), then the break flash on the break icon.
  void TOEFFECT_MONSTER_Book_Break(bool with_scale_);

  void on_created() override;

 private:
  /// Flash `effect_index_` seated on `target`'s object; nothing for a missing target.
  void flash_on(int effect_index_, const eng::Component* target);
  /// The equipment slot's animation (when `with_scale_`), then flash `k` on it.
  void equipment_effect(int eq_type_, bool with_scale_, int k);
  eng::ClipPlayer* ability_icon(int ability_index) const;
  eng::ClipPlayer* trainer_skill_icon(int ability_index) const;
};

}  // namespace rvd
