/*
 * Lets a new player choose an element area and turns that choice into the first partner monster.
 * Select_Area keeps the area, and SetUI_Area redraws from it and looks up Selected_Index, the
 * monster that togo_area later writes into the record. From there the order is fixed: write the
 * partner, save, switch to the waiting view, then start the routine that loads the next scene.
 * State_Normal and State_All pick the visible views, and show_views applies them on every frame.
 */
#include "shell/launch/Script_Select_Mon.hpp"

#include <cstddef>
#include <string>

#include "data/record/DataManager.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/io/App.hpp"
#include "engine/io/DebugLog.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/timed/TimedShow.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "shell/flow/FrameManager.hpp"

namespace rvd {

namespace {

constexpr float kGoAlphaChosen = 1.0f;

/// Whether `index` is an entry of `v`.
template <class V>
bool indexes(const V& v, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < v.size();
}

}  // namespace

void Script_Select_Mon::on_created() {
  State_Normal = 0;
  State_All = 0;
  Now_Selected_Elemental = 0;
  // Runs after the area is reset to 0, so the scene opens with the dimmed go button and no
  // information panel.
  SetUI_Area();
}

void Script_Select_Mon::on_start() {
  if (FrameManager* frames = FrameManager::instance.get()) frames->SetFrame();
}

void Script_Select_Mon::on_frame() {
  // The key is ignored once State_Normal is 1, so a back press during the wait does not flip the
  // quit confirmation.
  if (State_Normal == 0 && engine().input().key_down(eng::Key::Escape)) State_All = State_All == 0 ? 1 : 0;
  show_views();
}

void Script_Select_Mon::show_views() {
  show(UI_0_NORMAL, State_Normal == 0);
  show(UI_1_WAIT, State_Normal == 1);
  show(UI_0_ALL, State_All == 0);
  show(UI_1_EXIT, State_All == 1);
}

void Script_Select_Mon::Select_Area(int area_numb_) {
  // The area indexes the highlight and monster arrays; a number past them chooses nothing.
  if (area_numb_ < 1 || area_numb_ > kAreas) return;
  Now_Selected_Elemental = area_numb_;
  SetUI_Area();
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

void Script_Select_Mon::SetUI_Area() {
  // Stays within 0 to 5: on_created sets 0 and Select_Area lets only 1 to 5 through. The six-entry
  // arrays below can therefore be indexed without a further check.
  const auto area = static_cast<std::size_t>(Now_Selected_Elemental);
  for (std::size_t i = 0; i < OB_SELECT_AREA.size(); ++i) {
    // Exactly one entry of each array is shown. With area 3 that is entry 3; with no area it is
    // entry 0.
    show(OB_SELECT_AREA[i], i == area);
    show(OB_SELECT_Monster_Selected[i], i == area);
  }
  const bool chosen = Now_Selected_Elemental != 0;
  if (Sprite_alpha_btn_go) Sprite_alpha_btn_go->color.a = chosen ? kGoAlphaChosen : kGoAlphaNone;
  show(BTN_GLOW_GO, chosen);
  // Read before the early return, so with no area chosen this is entry 0 of the settings. It never
  // reaches the record from there, because togo_area stops at area 0.
  Selected_Index = Selected_Monster_Index[area];
  show(OB_POPUP_MONSTER_INFOR, false);
  if (!chosen) {
    set_text(Label_Name, "");
    set_color(Label_Name, eng::Color{});
    return;
  }
  show(OB_POPUP_MONSTER_INFOR, true);
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* rules = DataBaseScript::instance.get();
  // A missing name table gives an empty name and missing rules give the default colour; the rest
  // of the area view is still drawn.
  const std::string name = qel ? qel->Get_String_Monster_Name(Selected_Index) : std::string();
  const eng::Color color = rules ? rules->Get_Color_Elemental_By_Numb(Now_Selected_Elemental) : eng::Color{};
  set_text(Label_Name, name);
  set_color(Label_Name, color);
  set_text(Label_Name_Selected, name);
  set_color(Label_Name_Selected, color);
  SetUI_Monster(Selected_Index);
}

void Script_Select_Mon::SetUI_Monster(int index_) {
  if (index_ <= 0) return;
  const DataTableManager* tables = DataTableManager::Instance.get();
  // A missing table manager also ends up as a null row, so the one test below covers both cases.
  const RefRividudo* row = tables ? tables->refRividudo.find(index_) : nullptr;
  const DataBaseScript* rules = DataBaseScript::instance.get();
  if (!row || !rules) {
    engine().log().error("Script_Select_Mon: no monster row " + std::to_string(index_) + " to show");
    return;
  }
  This_Monster_Elemental = row->MM_ELE;
  This_Monster_Type = row->MM_TYPE;
  This_Monster_Skill = row->MM_SKILL_INDEX;
  This_Monster_At_Range = row->MM_AT_RANGE;
  // This colour follows the element in the monster's own row, while SetUI_Area colours the name
  // labels by the chosen area's number.
  const eng::Color color = rules->Get_Color_Elemental_By_Numb(This_Monster_Elemental);
  set_text(Label_Ele, rules->Get_String_Name_Elemental(This_Monster_Elemental));
  set_color(Label_Ele, color);
  set_color(Sprite_Frame_Name, color);
  set_text(Label_Type, rules->Get_String_Name_MonsterType(This_Monster_Type));
  set_text(Label_Skill, rules->Get_String_Skill_Name(This_Monster_Skill));
  set_sprite(Sprite_Icon_Type, rules->Get_Sprite_Name_Icon_Monster_Type(This_Monster_Type, This_Monster_At_Range));
}

bool Script_Select_Mon::write_partner(int m, int a) {
  GameData& g = DataManager::Instance()->gameData;
  // Every index is checked before the first write, so a false return leaves the record untouched.
  // Monster 0 is refused even though it would index the arrays.
  if (m < 1 || !indexes(g.Eq_0_Mon_Bool, m) || !indexes(g.Eq_0_Mon_Book, m) ||
      !indexes(g.Eq_0_Mon_Level, m) || g.Equiped_0_Mon.empty() || !indexes(g.Eq_1_Wp_Bool, a))
    return false;
  const auto mi = static_cast<std::size_t>(m);
  g.Selected_Partner_Monster = m;
  g.Eq_0_Mon_Bool[mi] = true;
  g.Eq_0_Mon_Book[mi] = true;
  // Raises a low level and never lowers a higher one: 4 or less becomes 5, while 9 stays 9.
  if (g.Eq_0_Mon_Level[mi] <= kPartnerLevel - 1) g.Eq_0_Mon_Level[mi] = kPartnerLevel;
  g.Equiped_0_Mon[0] = m;
  g.Equiped_1_Wp = a;
  g.Eq_1_Wp_Bool[static_cast<std::size_t>(a)] = true;
  return true;
}

void Script_Select_Mon::togo_area() {
  if (Now_Selected_Elemental == 0) return;
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Success(0);
  // A refused partner returns before the save and the view change, so the player stays on the
  // choice view and can pick another area.
  if (!write_partner(Selected_Index, Now_Selected_Elemental)) {
    engine().log().error("Script_Select_Mon: monster " + std::to_string(Selected_Index) + " of area " +
                         std::to_string(Now_Selected_Elemental) + " is not a monster of the record");
    return;
  }
  DataManager::Instance()->SaveData();
  // The choice view goes at once, so its buttons take no second press during the wait.
  State_Normal = 1;
  show_views();
  start_routine(leaving(kWaitSeconds), "togo_area");
}

eng::Routine Script_Select_Mon::leaving(float wait) {
  co_await eng::seconds(wait);
  engine().scenes().load(kNextScene);
}

void Script_Select_Mon::toexit() {
  if (State_All == 0) State_All = 1;
}

void Script_Select_Mon::tox() {
  if (State_All == 1) State_All = 0;
}

void Script_Select_Mon::toquit() { engine().app().quit(); }

}  // namespace rvd
