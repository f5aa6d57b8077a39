/*
 * Draws one trainer-skill row and passes its taps on to the lobby. SetUI copies the skill's state
 * from the player record, the rules database and the lobby's material count into members, fills
 * the labels, picks the visible buttons and ends in CheckBtn, which sets the two affordability
 * flags. The buy and upgrade taps act on those flags, so they rely on the last redraw, and a tap
 * that passes redraws the row afterwards.
 */
#include "lobby/rows/Btn_Trainer_Skill.hpp"

#include <cstddef>
#include <string>
#include <vector>

#include "data/record/GameData.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

template <class T>
T entry(const std::vector<T>& array, int index) {
  // A negative index or one past the end gives zero or false, so a skill the record has no entry
  // for reads as level 0 and not owned.
  if (index < 0 || static_cast<std::size_t>(index) >= array.size()) return T{};
  return array[static_cast<std::size_t>(index)];
}

void set_alpha(const eng::Ref<eng::ui::Sprite>& sprite, float alpha) {
  if (eng::ui::Sprite* s = sprite.get()) s->color.a = alpha;
}

}  // namespace

void Btn_Trainer_Skill::on_start() {
  SetUI();
  StartBool = true;
}

void Btn_Trainer_Skill::on_enabled() {
  // Skipped until on_start has drawn the row, so an activation that comes before the start does
  // not draw it early.
  if (StartBool) SetUI();
}

void Btn_Trainer_Skill::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const GameData& d = player_record();
  Skill_Index = Numb;
  This_Lv = entry(d.Skill_Level, Numb);
  Bool_Have = entry(d.Skill_Bool, Numb);
  Trainer_Lv = d.playerLevel;
  Unlock_Lv = db->Get_Trainer_Skill_Unlock_Lv(Numb);
  Skill_Coldtime = db->Get_Trainer_Skill_Coldtime(Numb);
  Max_Lv = db->Get_MaxLv_Trainer_Skill(Numb);
  Need_Buy_Price = db->Get_Price_Buy_Trainer_Skill(Numb);
  Need_Upgrade_Price = db->Get_Price_Upgrade_Trainer_Skill(Numb, This_Lv);
  Skill_Value = db->Get_Trainer_Skill_Datas(Numb, This_Lv)[0];
  Equiped_index = d.Equiped_Skill;
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  // Without a lobby the balance counts as 0, which dims the button of any price above 0.
  Now_Have = lobby ? lobby->Now_Material(kSkillMaterial) : 0;
  Bool_Can_Upgrade = Bool_Can_Buy = false;

  GetData_String = db->GetData_Trainer_Skill_Names(Numb, This_Lv);
  set_text(Label_Name, GetData_String[0]);
  set_text(Label_Infor, GetData_String[1]);
  set_text(Label_coldtime, GetData_String[2]);
  set_sprite(Sprite_Skill, "s_" + int_text(Numb));
  set_text(Label_Upgrade_Price, db->Get_String_Number_Gold(Need_Upgrade_Price));
  set_text(Label_Buy_Price, db->Get_String_Number_Gold(Need_Buy_Price));
  set_text(Label_Lv, (Bool_Lv ? "Lv." : "+") + int_text(This_Lv));
  set_text(Label_Unlock_Lv, "Lv." + int_text(Unlock_Lv));

  // The unlock level outranks ownership: trainer level 15 against unlock level 20 shows the locked
  // marker alone, even for a skill marked as owned. An owned, equipped skill at level 10 of 10
  // shows Btn_Max and Btn_Equiped together.
  const bool unlocked = Trainer_Lv >= Unlock_Lv;
  const bool owned = unlocked && Bool_Have;
  const bool equipped = Equiped_index == Numb;
  const bool below_max = This_Lv < Max_Lv;
  show(Btn_Locked, !unlocked);
  show(Btn_Buy, unlocked && !Bool_Have);
  show(Btn_Upgrade, owned && below_max);
  show(Btn_Max, owned && !below_max);
  show(Btn_Equip, owned && !equipped);
  show(Btn_Equiped, owned && equipped);
  CheckBtn();
}

void Btn_Trainer_Skill::CheckBtn() {
  // An exact match is enough: 50 held against a price of 50 lights the button, 49 dims it. Both
  // prices and the balance must have been loaded by SetUI first.
  Bool_Can_Upgrade = Now_Have >= Need_Upgrade_Price;
  set_alpha(Sprite_Upgrade, Bool_Can_Upgrade ? 1.0f : kShortAlpha);
  Bool_Can_Buy = Now_Have >= Need_Buy_Price;
  set_alpha(Sprite_Buy, Bool_Can_Buy ? 1.0f : kShortAlpha);
}

void Btn_Trainer_Skill::toupgrade_skill() {
  if (!Bool_Can_Upgrade) return;
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->toupgrade_skill(Numb);
  SetUI();
}

void Btn_Trainer_Skill::tobuy_skill() {
  if (!Bool_Can_Buy) return;
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->tobuy_skill(Numb);
  SetUI();
}

void Btn_Trainer_Skill::toequip_skill() {
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->toequip_skill(Numb);
  SetUI();
}

}  // namespace rvd
