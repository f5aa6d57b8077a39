#pragma once
// UIEF_Battle_Script: the battle's effects on its UI layer: flashes on the party cards and the
// trainer card, the tap effect under the pointer, the taming icon's animation, and three timed
// pop-ups reused from fixed objects (an information line, a trainer line, a material or soul gain).
// Showing a pop-up hides and shows its object again at once, so its show animations replay, and
// (re)starts its countdown; once per frame each pop-up that is up counts down and hides itself when
// its time is spent, so it stays up for its time plus at most one frame.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/timed/UI_MOVE.hpp"

namespace rvd {

class UIEF_Battle_Script : public eng::Component {
 public:
  /// The UI effect player of the battle scene; set when it is created.
  static eng::Ref<UIEF_Battle_Script> instance;

  /// Seconds the trainer and gain pop-ups stay up.
  static constexpr float kShortPopup = 2.0f;
  /// Card flash of a used skill and of a trainer potion.
  static constexpr int kFlashSkill = 8;
  static constexpr int kFlashTrainerPotion = 7;

  // ---- editor values --------------------------------------------------------------------------
  eng::TemplateList FX_UI_2D_UPGRADE;     ///< card flashes by effect index (7 trainer potion, 8 skill)
  eng::TemplateList FX_UI_2D_POTION_EAT;  ///< potion flash on a party card, by potion index
  eng::TemplateList UI_EFFECT;            ///< tap effects
  eng::Obj POS_UP;                        ///< layer that finally holds tap effects
  eng::Obj POS_EFFECT;                    ///< anchor moved to the pointer before a tap effect
  eng::Ref<UI_MOVE> UI_MOVE_TAMING_ICON;  ///< the taming icon's animation
  eng::Ref<eng::ui::Label> Label_Infor_up_Text;  ///< information pop-up
  eng::Obj OB_InforText_Up_Text;
  eng::Ref<eng::ui::Label> Label_Infor_up_tr;    ///< trainer pop-up
  eng::Obj OB_InforText_Up_tr;
  eng::Ref<eng::ui::Label> Label_Get_Mat;        ///< gain pop-up
  eng::Ref<eng::ui::Sprite> Sprite_Get_Mat;
  eng::Obj OB_Get_Mat;
  std::vector<eng::Obj> Pos_Monster_Ui;  ///< one anchor per party slot: where card effects go
  eng::Obj Pos_Trainer_Ui;               ///< the trainer card

  /// Flash `effect_index_` on the card of party slot `mon_slot_`.
  void MAKE_UI_EF_Monster(int effect_index_, int mon_slot_);
  /// Potion flash `potion_index_` on the card of party slot `mon_slot_`.
  void MAKE_UI_EF_Monster_Potion(int potion_index_, int mon_slot_);
  /// Flash `effect_index_` on the trainer card.
  void MAKE_UI_EF_Trainer(int effect_index_);
  /// A party monster uses its skill.
  void TOEFFECT_MONSTER_SKILL_UI(int mon_slot_);
  /// A party monster drinks potion `POTION_INDEX_` (0 red, else the trainer potion's index).
  void TOEFFECT_MONSTER_POTION_UI(int mon_slot_, int POTION_INDEX_);
  /// The trainer uses a skill.
  void TOEFFECT_TRAINER_SKILL_UI();
  /// The trainer uses a potion.
  void TOEFFECT_TRAINER_POTION_UI();
  /// Plays the taming icon's animation.
  void Play_Ani_Taming_Icon();
  /// Tap effect `efnum_` under the pointer.
  void Make_UI_Effect(int efnum_);
  /// Information pop-up showing `textup_` for `time_des_` seconds.
  void TextUP_Text(std::string textup_, float time_des_);
  /// Trainer pop-up showing `textup_` for two seconds.
  void TextUP_Trainer(std::string textup_);
  /// Gain pop-up: "+" and the amount, with the icon of material `mat_index_`, for two seconds.
  void TextUP_Get_Mat(int mat_index_, int mat_getnumb_);
  /// Gain pop-up: "+" and the amount, with the soul icon of monster `soul_index_`'s rarity.
  void TextUP_Get_Soul(int soul_index_, int mat_getnumb_);
  /// The four trainer-line hooks: each reads the setting "Trainer_Text" and shows nothing.
  void textup_skill(int rividudo_index_);
  void textup_mm_return(int rividudo_index_);
  void textup_trainer_defeat();
  void textup_trainer_win();

  /// Rarity of the last soul shown by the gain pop-up.
  int soul_rarity() const { return Ins_Rare_Soul; }

  void on_created() override;
  void on_frame() override;

 private:
  /// Copies `t` onto `anchor` with this object's rotation.
  void flash(eng::TemplateRef t, const eng::Obj& anchor);
  /// The card anchor of party slot `mon_slot_`; empty (an error line) for a slot the scene lacks.
  eng::Obj monster_card(int mon_slot_) const;
  /// Shows the gain pop-up with `amount` and the sprite `sprite`.
  void show_gain(int amount, std::string sprite);

  float Time_Popupdes_Stream_Text = 0;
  bool NowViewed_Popup_Text = false;
  float Time_Popupdes_Stream_tr = 0;
  bool NowViewed_Popup_tr = false;
  float Time_Popupdes_Stream_Get_Mat = 0;
  bool NowViewed_Popup_Get_Mat = false;
  int Ins_Rare_Soul = 1;
};

}  // namespace rvd
