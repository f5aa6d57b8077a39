/*
 * Draws one ability row from the save record, the rule tables and the wallet, and passes a press
 * on to the lobby controller. SetUI gathers the level, price and amount held into members, fills
 * the labels, and ends in CheckBtn, which reduces price and amount to one flag. toupgrade_ability
 * trusts that flag, so a press is judged by the wallet as it stood at the last redraw.
 */
#include "lobby/rows/Btn_1_Ability.hpp"

#include <cstddef>
#include <string>

#include "data/record/GameData.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

/// Abilities paid in a material (`WalletItemType` 0) show the material's icon.
constexpr int kMaterialKind = 0;
/// The colour tag of the next level's value; the text leaves it open.
constexpr const char* kNextTag = "[99ff00]";

}  // namespace

void Btn_1_Ability::on_start() {
  SetUI();
  // Set after the first drawing, so that on_enabled draws nothing until on_start has run.
  StartBool = true;
}

void Btn_1_Ability::on_enabled() {
  if (StartBool) SetUI();
}

void Btn_1_Ability::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const GameData& d = player_record();
  // A number outside the record's level list reads as level 0.
  This_Lv = Numb >= 0 && static_cast<std::size_t>(Numb) < d.Ability_Lv.size() ? d.Ability_Lv[static_cast<std::size_t>(Numb)] : 0;
  Bool_Can_Upgrade = false;
  Value_Need = db->GetData_Ability_UpgradePrice(Numb);
  Need_Item_Type = db->Get_Type_Ability_Need_Index(Numb);
  Need_Etc_Index = db->Get_Type_Ability_Need_Index_Etc(Numb);
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  Value_Now = lobby ? lobby->Now_Item(Need_Item_Type, Need_Etc_Index) : 0;

  GetData_String = db->GetData_Ability_Names(Numb);
  f_string = GetData_String[2];
  b_string = GetData_String[3];
  Now_Data = db->GetData_Ability(Numb, This_Lv);
  // The saturating add keeps the next level from overflowing when the level is already the largest
  // int.
  Next_Data = db->GetData_Ability(Numb, add_saturating_int(This_Lv, 1));
  set_text(Label_Name, GetData_String[0]);
  set_text(Label_Infor, GetData_String[1]);
  // Prefix and suffix wrap both values. With "+" and "%" around 5 and 6 the text is "+5% ->
  // [99ff00]+6%", so the open tag colours the next value and its suffix.
  set_text(Label_Value, f_string + float_text(Now_Data) + b_string + " -> " + kNextTag + f_string + float_text(Next_Data) +
                            b_string);
  set_text(Label_UpgradePrice, db->Get_String_Number_Gold(Value_Need));
  set_text(Label_Lv, (Bool_Lv ? "Lv." : "+") + int_text(This_Lv));
  if (Need_Item_Type == kMaterialKind && Sprite_Icon_Upgrade_Material)
    set_sprite(Sprite_Icon_Upgrade_Material, db->Get_Item_Sprite_Name(kMaterialKind, Need_Etc_Index));

  const bool below_max = This_Lv < db->Maxlv_Ability_Upgrade(Numb);
  show(Btn_Upgrade, below_max);
  show(Btn_Max, !below_max);
  // Replaces the two-value text set above, since no next level exists here.
  if (!below_max) set_text(Label_Value, kNextTag + f_string + float_text(Now_Data) + b_string);
  CheckBtn();
}

void Btn_1_Ability::CheckBtn() {
  Bool_Can_Upgrade = Value_Now >= Value_Need;
  if (eng::ui::Sprite* body = Sprite_Upgrade.get()) body->color.a = Bool_Can_Upgrade ? 1.0f : kShortAlpha;
}

void Btn_1_Ability::toupgrade_ability() {
  if (!Bool_Can_Upgrade) return;
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->toupgrade_ability(Numb);
  // Redraws whatever the lobby did, because level, price and amount held may all have changed.
  SetUI();
}

void Btn_1_Ability::toupgrade_ability_bcoin() { toupgrade_ability(); }

}  // namespace rvd
