/*
 * Fills the info row of one elemental pot at every activation. SetUI turns the pot number into an
 * element, then uses the element for the monster counts, name and colour, and the pot number for
 * time, gold and potions. The values are read into members first and written to the labels
 * afterwards.
 */
#include "lobby/world/Btn_Cristal_Elemental.hpp"

#include "data/tables/DataTableManager.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd {

namespace {

/// The pot's name (text 400) and the seconds word (text 250).
constexpr int kTextPotName = 400;
constexpr int kTextSeconds = 250;

// Gives an empty string while the language table is absent, so the row still draws, without those
// words.
std::string text(int id) {
  const DataTableManager* t = DataTableManager::Instance.get();
  return t ? t->GetLanguageData(id) : std::string();
}

}  // namespace

void Btn_Cristal_Elemental::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // Both rule objects are needed; if either is missing the labels keep what they showed before.
  if (!db || !qel) return;
  Elemental = db->Get_Elemental_Gold_Pot(Pot_Index);
  Now_Have = qel->GeT_Total_Number_Monster_Bool_by_Elemental(Elemental);
  Max_Numb = qel->GeT_Total_Max_Number_Monster_by_Elemental(Elemental);
  Max_Time_Get_Gold = db->Get_Gold_Lobby_Pot_Time(Pot_Index);
  Max_Numb_Get_Gold = db->Get_Gold_Lobby_Pot(Pot_Index);
  getdata_potion = db->Get_Red_Potion_Lobby_Pot(Pot_Index);

  set_text(Label_Name, text(kTextPotName) + " (" + db->Get_String_Name_Elemental(Elemental) + ")");
  set_color(Label_Name, db->Get_Color_Elemental_By_Numb(Elemental));
  set_text(Label_Infor, "");
  // Owned against total, for example "3 / 12".
  set_text(Label_Number, std::to_string(Now_Have) + " / " + std::to_string(Max_Numb));
  set_text(Label_Time, std::to_string(Max_Time_Get_Gold) + text(kTextSeconds));
  set_text(Label_Gold, db->Get_String_Number_Gold(Max_Numb_Get_Gold));
  // Element 1 is the number of potions; element 0 is the potion's index, which this row does not
  // show.
  set_text(Label_Get_Potion, std::to_string(getdata_potion[1]));
}

void Btn_Cristal_Elemental::on_enabled() {
  SetUI();
  StartBool = true;
}

}  // namespace rvd
