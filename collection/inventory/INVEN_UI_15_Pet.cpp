/*
 * Draws the pet panel's tab pages and, for a selected pet, its level, experience and attack
 * figures. The base class drives the drawing: its SetUI_This calls draw_sections only when
 * Index_This is at least 1. Tab switching runs apart from that, with State_Inven as its only state
 * and SetUI_Inven deriving pages and colours from it. The figures are fetched afresh at each draw,
 * and nothing here writes to the player record.
 */
#include "collection/inventory/INVEN_UI_15_Pet.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

eng::Ref<INVEN_UI_15_Pet> INVEN_UI_15_Pet::instance;

namespace {

const eng::Color kGreen{0, 1, 0, 1};
const eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};

/// Entry `index` of a pet array of the record; 0 outside it.
int pet_entry(const std::vector<std::int32_t>& array, int index) {
  // The sign test comes first, because a negative index cast to size_t would become huge. An array
  // too short for the pet reads as level 0 or experience 0.
  if (index < 0 || static_cast<std::size_t>(index) >= array.size()) return 0;
  return array[static_cast<std::size_t>(index)];
}

}  // namespace

// The kind must be set before on_created runs, since the base class tests it there. Pet is not a
// plain kind, so this panel is found through its own instance, not the shared table.
INVEN_UI_15_Pet::INVEN_UI_15_Pet() { EQ_TYPE = EquipmentType::Pet; }

void INVEN_UI_15_Pet::on_created() {
  instance = this;
  INVEN_UI_EQUIPMENTS::on_created();
}

void INVEN_UI_15_Pet::on_start() {
  State_Inven = 0;
  SetUI_Inven();
}

void INVEN_UI_15_Pet::totap(int numb_) {
  if (!gate_open()) return;
  State_Inven = numb_;
  SetUI_Inven();
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}

void INVEN_UI_15_Pet::SetUI_Inven() {
  for (const eng::Obj& page : UI_Inven) show(page, false);
  for (const auto& tab : Sprite_Tap_Inven) set_color(tab, kGrey);
  // A negative tab leaves all pages hidden and all tabs grey, and returning here keeps it out of
  // the unsigned cast.
  if (State_Inven < 0) return;
  const auto open = static_cast<std::size_t>(State_Inven);
  // Pages and tabs are bounded separately, so the two lists may differ in length.
  if (open < UI_Inven.size()) show(UI_Inven[open], true);
  if (open < Sprite_Tap_Inven.size()) set_color(Sprite_Tap_Inven[open], kGreen);
}

void INVEN_UI_15_Pet::draw_sections() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const GameData& d = player_record();
  const int i = Index_This;
  Now_Lv = pet_entry(d.Eq_15_Pet_Level, i);
  Max_Lv = db->Get_Max_Lv_Equipment(EQ_TYPE, i);
  Need_Exp = DataBaseScript::Need_Exp_Pet(Now_Lv);
  Now_Exp = pet_entry(d.Eq_15_Pet_Exp, i);

  const std::array<int, 2> base = db->GetData_Default_Pet_Atk_Data(i);
  Pet_Atk_Default = base[0];
  Pet_Passive_Damup = base[1];
  Pet_Atk_Plus = db->GetData_Plus_Pet_Atk_by_Level(Pet_Atk_Default, Now_Lv);
  Pet_Atk_Final = db->GetData_Pet_Atk_Final(i);

  Bool_Maxlv_on = false;
  if (Now_Lv < Max_Lv) {
    // With 450 of 900 experience the bar stands at 0.5. The clamp holds it at 1 when experience
    // exceeds the need, and a need of 0 gives a full bar instead of a division by zero.
    Float_Exp = Need_Exp > 0 ? std::clamp(static_cast<float>(Now_Exp) / static_cast<float>(Need_Exp), 0.0f, 1.0f) : 1.0f;
    set_text(Label_Exp, int_text(Now_Exp) + " / " + int_text(Need_Exp));
  } else {
    set_text(Label_Exp, "Max Lv");
    Float_Exp = 1.0f;
    Bool_Maxlv_on = true;
  }
  set_text(Label_MaxLv, "(Max Lv." + int_text(Max_Lv) + ")");
  set_text(Label_Level, "Lv." + int_text(Now_Lv));
  set_bar(Bar_Exp, Float_Exp);

  const DataTableManager* tables = DataTableManager::Instance.get();
  const std::string caption = tables ? tables->GetLanguageData(kAttackCaptionText) : std::string();
  // The percentage is base plus level bonus, so 10 and 5 read as 15%; the saturating sum cannot
  // wrap.
  set_text(Label_Equiped_Pet_Atk, caption + " " + int_text(add_saturating_int(Pet_Atk_Default, Pet_Atk_Plus)) + "% (" +
                                      db->Get_String_Color_Parts_Blue() + db->Get_String_Number_Gold(Pet_Atk_Final) +
                                      "[-])");
  set_text(Label_Passive_MaxLv_Damup, "+" + int_text(Pet_Passive_Damup) + "%");
  const eng::Color bonus = Bool_Maxlv_on ? kGreen : kGrey;
  set_color(Label_Passive_MaxLv_Damup, bonus);
  set_color(Label_Passive_MaxLv_Damup_Label, bonus);
}

}  // namespace rvd
