/*
 * Draws one passive skill from its table row, with its effect, rarity, price and owned state.
 * SetUI reads the row and the boss coins held, fills the labels, then lets the save record decide
 * between the buy button and the owned look. CheckBtn compares the stored price and amount for the
 * brightness. The purchase isn't made here; the buy button is only told the skill's number.
 */
#include "lobby/rows/Btn_Skill_Passive.hpp"

#include <array>
#include <cstddef>
#include <string>

#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

void Btn_Skill_Passive::on_start() {
  SetUI();
  StartBool = true;
}

void Btn_Skill_Passive::on_enabled() {
  if (StartBool) SetUI();
}

void Btn_Skill_Passive::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataTableManager* tables = DataTableManager::Instance.get();
  if (!db || !tables) return;
  // Stands in when the table has no row for Numb, so the drawing uses default values instead of a
  // null pointer. It must outlive `row`, which may refer to it.
  const RefSkill_Passive none;
  const RefSkill_Passive* found = tables->refSkillPassive.find(Numb);
  const RefSkill_Passive& row = found ? *found : none;
  Value_Need = row.PRICE_BUY;
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  Value_Now = lobby ? lobby->Now_Bosscoin() : 0;

  const std::array<std::string, 3> s = db->Get_String_Sp_Data(row.SP_INDEX);
  f_string = s[1];
  b_string = s[2];
  set_text(Label_Value, f_string + int_text(row.SP_VALUE) + b_string);
  set_text(Label_Infor, s[0]);
  set_text(Label_BuyPrice, db->Get_String_Number_Gold(Value_Need));
  const eng::Color grade = db->Get_Color_By_Star(row.S_RARE);
  set_text(Label_Name, tables->Get_Name_Data(row.S_NAME) + "(" + db->Get_String_Rare_Name(row.S_RARE) + ")");
  set_color(Label_Name, grade);
  set_color(Sprite_Round_Color, grade);
  set_sprite(Sprite_Skill_Icon, "sk_p_" + int_text(Numb));

  const GameData& d = player_record();
  // A number outside the record's list counts as not owned, so the buy button shows.
  const bool owned = Numb >= 0 && static_cast<std::size_t>(Numb) < d.Skill_Passive.size() &&
                     d.Skill_Passive[static_cast<std::size_t>(Numb)];
  show(Btn_Buy, !owned);
  show(Btn_Max, owned);
  set_color(Label_Value, owned ? db->Get_Color_Green() : db->Get_Color_Gray());
  // Sent after the button is shown, and only while the skill can still be bought.
  if (!owned) eng::send(Btn_Buy, "SetNum", Numb);
  CheckBtn();
}

void Btn_Skill_Passive::CheckBtn() {
  // Coins equal to the price are enough for full brightness.
  if (eng::ui::Sprite* body = Sprite_Upgrade.get()) body->color.a = Value_Now >= Value_Need ? 1.0f : kShortAlpha;
}

const eng::MessageMap* Btn_Skill_Passive::message_map() const {
  // Lets a "SetUI" message redraw the row without the sender knowing its class.
  static const auto m = eng::MessageMap::of<Btn_Skill_Passive>().on("SetUI", &Btn_Skill_Passive::SetUI).done();
  return &m;
}

}  // namespace rvd
