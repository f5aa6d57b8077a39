/*
 * Fills a card in layers: the face step picks the filled or empty look, then the monster or
 * trainer step adds colours, portrait and level from the rules databases. Index 0 marks an empty
 * card and keeps pop-ups off it. Level locks are applied on creation and again after a bottom-row
 * fill. A toggle press goes to the battle manager, while the toggles are drawn by a separate call
 * that reads the preferences. The pop-up is started by its text and closed by the frame step.
 */
#include "battle/hud/UI_Mon_Battle.hpp"

#include <cstddef>
#include <utility>

#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/hud/CardLook.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Prefs.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "feedback/widgets/Set_Star_Grade.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"
#include "rules/Unlock_Lv_Manager.hpp"

namespace rvd {


// The middle-row fills never apply the locks, so creation has to.
void UI_Mon_Battle::on_created() { SetUnlock(); }

// ---- level locks --------------------------------------------------------------------------------

void UI_Mon_Battle::SetUnlock() {
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  // With no unlock table, the buttons and the glow flag stay as they were.
  if (!unlock) return;
  Trainer_Level = DataManager::Instance()->gameData.playerLevel;
  const int level = Trainer_Level;
  // A locked button keeps its look but its touch area takes no press.
  const auto lock = [](const eng::Ref<eng::ui::TouchArea>& area, const eng::Obj& mark, bool open) {
    if (eng::ui::TouchArea* a = area.get()) a->set_enabled(open);
    show(mark, !open);
  };
  // Each group is touched only on cards that ask for it. Reaching the level exactly is enough: a
  // button set to level 10 opens at 10.
  if (Bool_Auto_Skill_Potion_Lock) {
    lock(Collider_Auto_Skill, Ob_Lock_Auto_Skill, level >= unlock->LV_AutoSkill_On);
    lock(Collider_Auto_Potion, Ob_Lock_Auto_Potion, level >= unlock->LV_AutoPotion_On);
  }
  if (Bool_Use_Potion_Lock) lock(Collider_Use_Potion, Ob_Lock_Use_Potion, level >= unlock->LV_Potion_On);
  if (Bool_Use_Trainer_Skill_Lock) {
    // The reverse of a lock mark: this object is shown while the button is open.
    const bool open = level >= unlock->LV_Trainer_Skill_On;
    if (eng::ui::TouchArea* a = Collider_Use_Trainer_Skill.get()) a->set_enabled(open);
    show(Ob_On_Use_Trainer_Skill, open);
  }
  // Only clears the flag; a later check at a sufficient level does not set it again.
  if (level < unlock->LV_Potion_On) Bool_Potion_On_Glow = false;
}

// ---- filling ------------------------------------------------------------------------------------

bool UI_Mon_Battle::fill_face(int index) {
  if (index <= 0) {
    show(OB_ACTIVE, false);
    show(OB_DEACTIVE, true);
    // Rarity and element keep their previous values, so the index is what tells an empty card.
    Index_Mon = 0;
    return false;
  }
  show(OB_ACTIVE, true);
  show(OB_DEACTIVE, false);
  show(OB_DEATH, false);
  // The fallen look fades the first ring only, so the second needs no reset.
  if (eng::ui::Sprite* ring = Sprite_Round_Color[0].get()) ring->color.a = 1;
  if (eng::ui::Sprite* portrait = Sprite_Icon_Monster.get()) portrait->color = card_look::kWhite;
  Index_Mon = index;
  return true;
}

void UI_Mon_Battle::paint_rings(eng::Color c) {
  // Writes the whole colour, so the alpha set earlier on the first ring is replaced by that of
  // `c`.
  for (const eng::Ref<eng::ui::Sprite>& ring : Sprite_Round_Color)
    if (eng::ui::Sprite* s = ring.get()) s->color = c;
}

bool UI_Mon_Battle::fill_monster(int mon_index, int mon_grade, int mon_lv) {
  if (!fill_face(mon_index)) return false;
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // Still true, because the face is already filled; element, portrait and level keep what they
  // showed before.
  if (!db || !qel) return true;
  Rare_Mon = qel->Get_Rare_by_mon_index(mon_index);
  Elemental_Mon = qel->Get_Elemental_by_mon_index(mon_index);
  set_sprite(Sprite_Elemental, db->Get_Sprite_Name_Elemental(Elemental_Mon));
  paint_rings(db->Get_Color_Elemental_By_Numb(Elemental_Mon));
  set_sprite(Sprite_Icon_Monster, qel->Get_Sprite_Name_Monster_By_PlayerData(mon_index));
  // The maximum follows from the grade, not from the level.
  set_text(Label_Lv, card_look::level_text(*db, mon_lv, DataBaseScript::Get_Max_Level_Monster(mon_grade),
                                                      Bool_With_MaxLv));
  return true;
}

void UI_Mon_Battle::Set_Start_Monster(int mon_index, int mon_grade, int mon_lv) {
  // The stars come after the fill because they use the `Rare_Mon` it stores. An empty card leaves
  // the star row untouched.
  if (fill_monster(mon_index, mon_grade, mon_lv))
    if (Set_Star_Grade* stars = Grade_Star.get()) stars->Set_Rare_Grade(Rare_Mon, mon_grade);
  SetUnlock();
}

void UI_Mon_Battle::Set_Start_Monster_Middle(int mon_index, int mon_grade, int mon_lv) {
  fill_monster(mon_index, mon_grade, mon_lv);
}

void UI_Mon_Battle::Set_Start_Trainer_Middle(int tr_index) {
  if (!fill_face(tr_index)) return;
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const GameData& data = DataManager::Instance()->gameData;
  Now_Skill_Index = data.Equiped_Skill;
  // Skill 3 gives the sprite name "s_3".
  set_sprite(Sprite_Elemental, "s_" + int_text(Now_Skill_Index));
  set_text(Label_Lv, "Lv." + int_text(data.playerLevel));
  // Skill icon and level need only the player's record, so they are drawn even when a database is
  // absent.
  if (!db || !qel) return;
  Rare_Mon = qel->Get_Rare_by_trainer_index(tr_index);
  Elemental_Mon = qel->Get_Elemental_by_trainer_index(tr_index);
  paint_rings(db->Get_Color_By_Star(Rare_Mon));
  set_sprite(Sprite_Icon_Monster, qel->Get_Sprite_Name_Trainer(tr_index));
}

// ---- toggles ------------------------------------------------------------------------------------

std::string UI_Mon_Battle::auto_key(bool skill) const {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel) return {};
  // The trainer has one key of each kind, so the slot number plays no part.
  if (Bool_Trainer) return skill ? qel->String_Auto_Skill_Trainer : qel->String_Auto_Potion_Trainer;
  // A slot outside the list gives an empty key, which the drawing shows as off.
  if (Mon_Number < 0 || static_cast<std::size_t>(Mon_Number) >= qel->String_Auto_Skill.size()) return {};
  const std::size_t slot = static_cast<std::size_t>(Mon_Number);
  return skill ? qel->String_Auto_Skill[slot] : qel->String_Auto_Potion[slot];
}

void UI_Mon_Battle::SetUI_AUTO_ONOFF() {
  const eng::Prefs& prefs = eng::prefs();
  const auto draw = [&](bool skill, const eng::Ref<eng::ui::Sprite>& face, const eng::Ref<eng::ui::Sprite>& icon) {
    const std::string key = auto_key(skill);
    // The empty test comes first, so an unknown key is never looked up.
    card_look::draw_toggle(face, icon, !key.empty() && prefs.get_int(key) == 1);
  };
  draw(false, Sprite_Btn_Potion, Sprite_Icon_Potion);
  draw(true, Sprite_Btn_Skill, Sprite_Icon_Skill);
}

void UI_Mon_Battle::press_toggle(bool skill) {
  if (!input_gate_open()) return;
  // The card does not redraw its toggles after the press; that takes a call to `SetUI_AUTO_ONOFF`.
  if (GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get()) {
    if (Bool_Trainer)
      skill ? manager->toauto_skill_trainer() : manager->toauto_potion_trainer();
    else
      skill ? manager->toauto_skill(Mon_Number) : manager->toauto_potion(Mon_Number);
  }
  // Sounds even when there is no manager to take the press, but not while the gate is closed.
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

void UI_Mon_Battle::toauto_skill() { press_toggle(true); }
void UI_Mon_Battle::toauto_potion() { press_toggle(false); }

// ---- fallen and alive ---------------------------------------------------------------------------

void UI_Mon_Battle::Death_Monster() {
  if (eng::ui::Sprite* portrait = Sprite_Icon_Monster.get()) portrait->color = card_look::kGrey;
  // Only the alpha changes, so the ring keeps its element colour and revival just restores the
  // alpha.
  if (eng::ui::Sprite* ring = Sprite_Round_Color[0].get()) ring->color.a = kDeathRingAlpha;
  show(OB_DEATH, true);
  show(OB_SKILL_IN, false);
}

void UI_Mon_Battle::Alive_Monster() {
  if (eng::ui::Sprite* portrait = Sprite_Icon_Monster.get()) portrait->color = card_look::kWhite;
  if (eng::ui::Sprite* ring = Sprite_Round_Color[0].get()) ring->color.a = 1;
  show(OB_DEATH, false);
  // Revival does not bring the ready mark back, whatever the skill's charge.
  show(OB_SKILL_IN, false);
}

// ---- text pop-up --------------------------------------------------------------------------------

void UI_Mon_Battle::ToPopup_Text(std::string string_data_) {
  // An empty card drops the text without touching a running countdown.
  if (!Bool_TextUp || Index_Mon <= 0) return;
  set_text(Label_TextUp, std::move(string_data_));
  Time_TextUp = kTextUpSeconds;
  Bool_On_TextUp = true;
  // Hidden and shown again, so its show animation replays even over a pop-up already up.
  show(OB_TXTUP, false);
  show(OB_TXTUP, true);
}

void UI_Mon_Battle::on_frame() {
  if (!Bool_TextUp || !Bool_On_TextUp) return;
  // With frames of 0.25 s, 1.5 s reaches exactly 0 after six frames; the test below is strict, so
  // the pop-up closes on the seventh.
  Time_TextUp -= eng::time().delta();
  if (Time_TextUp < 0) {
    Time_TextUp = 0;
    Bool_On_TextUp = false;
    show(OB_TXTUP, false);
  }
}

}  // namespace rvd
