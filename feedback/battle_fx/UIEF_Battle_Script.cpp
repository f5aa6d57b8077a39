/*
 * Shows battle feedback in the interface: flashes on monster and trainer cards, the taming icon's
 * animation, tap effects and three timed pop-ups. The TOEFFECT entries choose a flash and pass it
 * to the MAKE_UI_EF entries, which find the template and anchor and end in `flash`. Each pop-up
 * has its own object, shown flag and remaining time; `show_popup` sets them and `on_frame` counts
 * them down. Material and soul gains share one pop-up, so a new gain replaces the one on display.
 */
#include "feedback/battle_fx/UIEF_Battle_Script.hpp"

#include <utility>

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/DebugLog.hpp"
#include "feedback/widgets/EffectCopy.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

eng::Ref<UIEF_Battle_Script> UIEF_Battle_Script::instance;

namespace {

// Passed to the shared helpers and to `report_missing_entry` to say which component is calling.
constexpr const char* kPlayer = "UIEF_Battle_Script";

/// Puts a pop-up up anew: hidden and shown again at once (so its show animations replay), its
/// countdown (re)started.
void show_popup(const eng::Obj& popup, bool& shown, float& seconds_left, float seconds) {
  if (popup) {
    // Activating an object that is already active would change nothing, so it is switched off
    // first.
    popup->set_active(false);
    popup->set_active(true);
  }
  shown = true;
  // The time is replaced, not added: a pop-up with 0.5 seconds left that is shown again for 2
  // seconds stays up for 2, not 2.5.
  seconds_left = seconds;
}

/// One frame of a pop-up's countdown: while time is left it stays up; the frame after it ran out
/// the pop-up hides.
void count_down(const eng::Obj& popup, bool& shown, float& seconds_left, float dt) {
  if (!shown) return;
  // The test comes before the subtraction, so the pop-up outlives its time by a frame. With 0.05
  // seconds left and frames of 0.02, three frames bring it to 0.03, 0.01 and -0.01, and the fourth
  // hides it.
  if (seconds_left > 0.0f) {
    seconds_left -= dt;
    return;
  }
  // Clearing the flag makes later frames return early, so the object is deactivated once per
  // showing.
  shown = false;
  if (popup) popup->set_active(false);
}

}  // namespace

void UIEF_Battle_Script::on_created() {
  instance = this;
  if (OB_InforText_Up_tr) OB_InforText_Up_tr->set_active(false);
}

void UIEF_Battle_Script::on_frame() {
  const float dt = eng::time().delta();
  // The three countdowns run independently, so the pop-ups can overlap and each ends on its own
  // time.
  count_down(OB_InforText_Up_Text, NowViewed_Popup_Text, Time_Popupdes_Stream_Text, dt);
  count_down(OB_InforText_Up_tr, NowViewed_Popup_tr, Time_Popupdes_Stream_tr, dt);
  count_down(OB_Get_Mat, NowViewed_Popup_Get_Mat, Time_Popupdes_Stream_Get_Mat, dt);
}

// ---- card flashes -------------------------------------------------------------------------------

void UIEF_Battle_Script::flash(eng::TemplateRef t, const eng::Obj& anchor) {
  // A null template is skipped here, so callers can pass the result of `eng::pick` straight in.
  // The flash takes this component's rotation, not the anchor's.
  if (t) flash_at(t, anchor, transform().rotation(), kPlayer);
}

eng::Obj UIEF_Battle_Script::monster_card(int mon_slot_) const {
  if (mon_slot_ >= 0 && static_cast<std::size_t>(mon_slot_) < Pos_Monster_Ui.size())
    return Pos_Monster_Ui[static_cast<std::size_t>(mon_slot_)];
  // A slot outside the list is reported and yields an empty object, which callers must test before
  // flashing.
  report_missing_entry(kPlayer, "Pos_Monster_Ui", mon_slot_);
  return {};
}

void UIEF_Battle_Script::MAKE_UI_EF_Monster(int effect_index_, int mon_slot_) {
  const eng::Obj card = monster_card(mon_slot_);
  // An entry inside the list may still be unset, and this test covers that case as well as a bad
  // slot.
  if (card) flash(eng::pick(FX_UI_2D_UPGRADE, effect_index_), card);
}

void UIEF_Battle_Script::MAKE_UI_EF_Monster_Potion(int potion_index_, int mon_slot_) {
  const eng::Obj card = monster_card(mon_slot_);
  if (card) flash(eng::pick(FX_UI_2D_POTION_EAT, potion_index_), card);
}

void UIEF_Battle_Script::MAKE_UI_EF_Trainer(int effect_index_) {
  // The trainer has one card, so there is no slot to check and the anchor goes to `flash` as it
  // is.
  flash(eng::pick(FX_UI_2D_UPGRADE, effect_index_), Pos_Trainer_Ui);
}

void UIEF_Battle_Script::TOEFFECT_MONSTER_SKILL_UI(int mon_slot_) { MAKE_UI_EF_Monster(kFlashSkill, mon_slot_); }

void UIEF_Battle_Script::TOEFFECT_MONSTER_POTION_UI(int mon_slot_, int POTION_INDEX_) {
  MAKE_UI_EF_Monster_Potion(POTION_INDEX_, mon_slot_);
}

void UIEF_Battle_Script::TOEFFECT_TRAINER_SKILL_UI() { MAKE_UI_EF_Trainer(kFlashSkill); }

// The trainer's potion flash comes from the upgrade list at a fixed index, so it is the same for
// each potion, whereas a monster's is picked by potion index.
void UIEF_Battle_Script::TOEFFECT_TRAINER_POTION_UI() { MAKE_UI_EF_Trainer(kFlashTrainerPotion); }

// ---- taming icon and tap effect -----------------------------------------------------------------

void UIEF_Battle_Script::Play_Ani_Taming_Icon() {
  if (UI_MOVE* icon = UI_MOVE_TAMING_ICON.get())
    icon->StarAnimation();
  else
    eng::log().error("UIEF_Battle_Script: UI_MOVE_TAMING_ICON is not set");
}

void UIEF_Battle_Script::Make_UI_Effect(int efnum_) {
  if (eng::TemplateRef t = eng::pick(UI_EFFECT, efnum_)) tap_effect(t, POS_EFFECT, POS_UP, kPlayer);
}

// ---- timed pop-ups ------------------------------------------------------------------------------

void UIEF_Battle_Script::TextUP_Text(std::string textup_, float time_des_) {
  // A time of zero or less still shows the pop-up; the next `count_down` hides it.
  show_popup(OB_InforText_Up_Text, NowViewed_Popup_Text, Time_Popupdes_Stream_Text, time_des_);
  set_text(Label_Infor_up_Text, std::move(textup_));
}

void UIEF_Battle_Script::TextUP_Trainer(std::string textup_) {
  show_popup(OB_InforText_Up_tr, NowViewed_Popup_tr, Time_Popupdes_Stream_tr, kShortPopup);
  set_text(Label_Infor_up_tr, std::move(textup_));
}

// Both kinds of gain end here and differ just in the sprite name they build.
void UIEF_Battle_Script::show_gain(int amount, std::string sprite) {
  show_popup(OB_Get_Mat, NowViewed_Popup_Get_Mat, Time_Popupdes_Stream_Get_Mat, kShortPopup);
  set_text(Label_Get_Mat, "+" + int_text(amount));
  if (eng::ui::Sprite* s = Sprite_Get_Mat.get()) s->sprite_name = std::move(sprite);
}

void UIEF_Battle_Script::TextUP_Get_Mat(int mat_index_, int mat_getnumb_) {
  // The name is built from the index: 5 of material 3 shows "+5" with sprite "m3".
  show_gain(mat_getnumb_, "m" + int_text(mat_index_));
}

void UIEF_Battle_Script::TextUP_Get_Soul(int soul_index_, int mat_getnumb_) {
  // Without the rules service the icon keeps the last rarity shown.
  if (const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get())
    Ins_Rare_Soul = qel->Get_Rare_by_mon_index(soul_index_);
  // The icon depends on rarity, not on the monster: a soul whose monster has rarity 4 uses
  // "Icon_Soul_4", as does any other of that rarity.
  show_gain(mat_getnumb_, "Icon_Soul_" + int_text(Ins_Rare_Soul));
}

// ---- trainer lines ------------------------------------------------------------------------------

// The trainer lines were never written: the hooks read their setting and show nothing.
void UIEF_Battle_Script::textup_skill(int /*rividudo_index_*/) { static_cast<void>(settings::Trainer_Text.get()); }

void UIEF_Battle_Script::textup_mm_return(int /*rividudo_index_*/) {
  static_cast<void>(settings::Trainer_Text.get());
}

void UIEF_Battle_Script::textup_trainer_defeat() { static_cast<void>(settings::Trainer_Text.get()); }

void UIEF_Battle_Script::textup_trainer_win() { static_cast<void>(settings::Trainer_Text.get()); }

}  // namespace rvd
