/*
 * Draws the pet's card from the pet's number: the player's record gives the level, the rules
 * databases give the highest level, rarity, icon, ring colour and element. Set_Start_Pet_Middle
 * stores the values that the card's getters report. The automatic toggle is separate: a press goes
 * to the battle manager, and the drawing reads the stored setting.
 */
#include "battle/hud/UI_Pet_Battle.hpp"

#include <cstddef>

#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/hud/CardLook.hpp"
#include "data/record/DataManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

/// The pets' item kind.
constexpr int kPetKind = 15;

}  // namespace

void UI_Pet_Battle::Set_Start_Pet_Middle(int index_) {
  if (index_ <= 0) {
    show(OB_ACTIVE, false);
    show(OB_DEACTIVE, true);
    // Only the index is cleared here: level() and max_level() keep the values of the last pet, so
    // check pet() first.
    Index_This = 0;
    return;
  }
  const GameData& data = DataManager::Instance()->gameData;
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  Index_This = index_;
  const std::size_t pet = static_cast<std::size_t>(index_);
  // A pet number past the record's pet arrays (a broken record) reads level 0.
  Lv_Now = pet < data.Eq_15_Pet_Level.size() ? data.Eq_15_Pet_Level[pet] : 0;
  Max_Lv = db ? db->Get_Max_Lv_Equipment(kPetKind, index_) : 0;
  show(OB_ACTIVE, true);
  show(OB_DEACTIVE, false);
  if (qel) {
    Rare_This = qel->Get_Equipment_Rare(kPetKind, index_);
    set_sprite(Sprite_Icon_Monster, qel->Get_Sprite_Name_Equipment(kPetKind, index_));
    const eng::Color ring = qel->Get_Color_Equipment(kPetKind, index_);
    for (const eng::Ref<eng::ui::Sprite>& r : Sprite_Round_Color)
      if (eng::ui::Sprite* s = r.get()) s->color = ring;
    ele_this = qel->Get_Elemental_Eq(kPetKind, index_);
  }
  if (db) set_sprite(Sprite_Elemental, db->Get_Sprite_Name_Elemental(ele_this));
  // Without the maximum on the label, a pet at or above its highest level reads "Lv.Max": of 30
  // levels, 29 shows the number and 30 the word.
  if (Bool_With_MaxLv && db)
    set_text(Label_Lv, card_look::level_text(*db, Lv_Now, Max_Lv, true));
  else
    set_text(Label_Lv, Lv_Now >= Max_Lv ? std::string("Lv.Max") : "Lv." + int_text(Lv_Now));
}

void UI_Pet_Battle::SetUI_AUTO_ONOFF() {
  card_look::draw_toggle(Sprite_Btn_Skill, Sprite_Icon_Skill, settings::Pet_Auto.get() == 1);
}

void UI_Pet_Battle::toauto_skill() {
  // While the gate is shut the press is dropped whole, with neither a flip nor a sound.
  if (!input_gate_open()) return;
  if (GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get()) manager->toauto_skill_pet();
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

}  // namespace rvd
