#pragma once
// UI_Mon_Battle: a card of the battle HUD for one party monster or for the trainer. The middle row
// shows HP, potion and skill state and short text pop-ups; the bottom row shows experience and
// carries the automatic-skill and automatic-potion toggles. The controller fills the bars and their
// labels every frame; the card itself draws what it is given, locks the buttons the player's level
// has not opened yet (by disabling their touch areas, so a locked button takes no press), draws the
// toggles from the preference store, greys a fallen monster and counts its pop-up down.
#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"

namespace rvd {

class Set_Star_Grade;

class UI_Mon_Battle : public eng::Component {
 public:
  /// Seconds a text pop-up stays up (game time).
  static constexpr float kTextUpSeconds = 1.5f;
  /// Alpha of the first ring while the card's monster is down.
  static constexpr float kDeathRingAlpha = 0.6f;

  // ---- settings ---------------------------------------------------------------------------------
  /// The card belongs to the trainer (its toggles use the trainer's keys).
  bool Bool_Trainer = false;
  /// Party slot 0 to 5 of the card (its toggles use that slot's keys).
  int Mon_Number = 0;

  // ---- widgets ----------------------------------------------------------------------------------
  /// Shown for a filled card / for an empty slot.
  eng::Obj OB_ACTIVE;
  eng::Obj OB_DEACTIVE;
  /// The fallen mark.
  eng::Obj OB_DEATH;
  /// Element icon ("ele_" + element); on a trainer card the equipped skill's icon.
  eng::Ref<eng::ui::Sprite> Sprite_Elemental;
  /// The two coloured rings: element colour for a monster, rarity colour for the trainer.
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Round_Color;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Monster;
  /// Star row (rarity and grade); bottom monster cards only.
  eng::Ref<Set_Star_Grade> Grade_Star;
  /// Main bar (HP on the middle row, experience on the bottom row), the filled sprite behind it
  /// (delayed HP, or the experience preview) and the skill charge.
  eng::Ref<eng::ui::ProgressBar> Bar_Hp;
  eng::Ref<eng::ui::Sprite> Bar_Hp_Slow;
  eng::Ref<eng::ui::ProgressBar> Bar_Mp;
  /// Text under the bar.
  eng::Ref<eng::ui::Label> Label_Hp;
  /// The level label also shows the maximum level.
  bool Bool_With_MaxLv = false;
  eng::Ref<eng::ui::Label> Label_Lv;
  /// The skill's ready mark (optional).
  eng::Obj OB_SKILL_IN;
  /// Automatic-skill toggle: icon and button face.
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Skill;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Skill;
  /// Automatic-potion toggle: icon and button face. On the middle row the icon is the potion
  /// cooldown fill and the face the potion button.
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Potion;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Potion;
  /// This card locks its two toggles by level.
  bool Bool_Auto_Skill_Potion_Lock = false;
  eng::Ref<eng::ui::TouchArea> Collider_Auto_Skill;
  eng::Ref<eng::ui::TouchArea> Collider_Auto_Potion;
  eng::Obj Ob_Lock_Auto_Skill;
  eng::Obj Ob_Lock_Auto_Potion;
  /// This card locks its potion button by level.
  bool Bool_Use_Potion_Lock = false;
  eng::Ref<eng::ui::TouchArea> Collider_Use_Potion;
  eng::Obj Ob_Lock_Use_Potion;
  /// This card locks the trainer-skill button by level.
  bool Bool_Use_Trainer_Skill_Lock = false;
  eng::Ref<eng::ui::TouchArea> Collider_Use_Trainer_Skill;
  eng::Obj Ob_On_Use_Trainer_Skill;
  /// The potion glow may be shown (cleared below the potion's unlock level).
  bool Bool_Potion_On_Glow = false;
  eng::Obj Ob_On_Glow_Potion;
  /// This card shows text pop-ups.
  bool Bool_TextUp = false;
  eng::Obj OB_TXTUP;
  eng::Ref<eng::ui::Label> Label_TextUp;

  // ---- state ------------------------------------------------------------------------------------
  /// Seconds left of the pop-up, and whether one is up.
  float Time_TextUp = 0;
  bool Bool_On_TextUp = false;
  /// Rarity, index (0 = empty card) and element of the monster or trainer skin shown.
  int Rare_Mon = 1;
  int Index_Mon = 1;
  int Elemental_Mon = 1;
  /// The player's level at the last lock check.
  int Trainer_Level = 0;
  /// The trainer's equipped skill (trainer card).
  int Now_Skill_Index = 1;

  /// The level locks of the card's buttons and toggles.
  void SetUnlock();
  /// A bottom-row monster card: stars, icon, rings, portrait and level; then the level locks.
  void Set_Start_Monster(int mon_index, int mon_grade, int mon_lv);
  /// A middle-row monster card: as the bottom one without stars and without the locks.
  void Set_Start_Monster_Middle(int mon_index, int mon_grade, int mon_lv);
  /// A trainer card with skin `tr_index`: the skill icon, the rarity rings, the portrait, the level.
  void Set_Start_Trainer_Middle(int tr_index);
  /// Draws both toggles from the preference store: on only at exactly 1.
  void SetUI_AUTO_ONOFF();
  /// The toggle buttons: flip the key through the battle manager, click sound.
  void toauto_skill();
  void toauto_potion();
  /// Fallen / alive look.
  void Death_Monster();
  void Alive_Monster();
  /// A 1.5 s text pop-up; a new text replaces the one up and restarts the time.
  void ToPopup_Text(std::string string_data_);

  void on_created() override;
  void on_frame() override;

 private:
  /// The common part of a monster card's fill; false for an empty card.
  bool fill_monster(int mon_index, int mon_grade, int mon_lv);
  /// The filled or empty face; resets the fallen look of a filled one.
  bool fill_face(int index);
  /// Both rings in `c`.
  void paint_rings(eng::Color c);
  /// A toggle's press: the manager flips the skill's (`skill`) or the potion's key; nothing while
  /// a popup holds the input gate.
  void press_toggle(bool skill);
  /// The preference key of the automatic skill (`skill`) or potion of this card; empty when unknown.
  std::string auto_key(bool skill) const;
};

}  // namespace rvd
