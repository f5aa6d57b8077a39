/*
 * Implements the shared grid, view switch and item selection, with the lobby as the link between
 * panels. A pick is handed to the lobby, which holds the selected index for each kind; selected()
 * reads it back when a panel redraws. Switching the view changes a flag and redraws this panel
 * directly. Loops over the slots start at element 1 and skip empty references.
 */
#include "collection/inventory/InventoryPanel.hpp"

#include <cstddef>

#include "collection/inventory/BTN_Eq_Inven.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd {

// Position 7 gives column 2 and row 1, so x = 2 x 130 - 260 = 0 and y = -130.
eng::Vec3 InventoryPanel::grid_position(int p) {
  const int column = p % kGridColumns;
  const int row = p / kGridColumns;
  return {static_cast<float>(column) * kGridStep + kGridLeft, -kGridStep * static_cast<float>(row), 0.0f};
}

void InventoryPanel::on_created() {
  Bool_View_All = false;
  if (Lobby_Main::instance) SetUI_This();
}

void InventoryPanel::SetUI_OnOff_Inven() {
  for (std::size_t i = 1; i < DIV_INVENS.size(); ++i)
    if (BTN_Eq_Inven* slot = DIV_INVENS[i].get()) slot->SETUI();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  int position = 0;
  for (std::size_t i = 1; i < DIV_INVENS.size(); ++i) {
    BTN_Eq_Inven* slot = DIV_INVENS[i].get();
    if (!slot) continue;
    const int index = static_cast<int>(i);
    // Without the record nothing counts as owned, so the owned view then hides every slot.
    const bool listed = Bool_View_All || (qel && qel->Get_Equipment_Bool(EQ_TYPE, index));
    show(slot->obj(), listed);
    if (!listed) continue;
    // With items 2 and 5 owned, the owned view puts them at positions 0 and 1, while the all view
    // puts them at 1 and 4. An empty slot reference leaves a gap in the all view but none in the
    // owned view.
    slot->transform().set_local_position(grid_position(Bool_View_All ? index - 1 : position));
    ++position;
  }
}

void InventoryPanel::Select_Eq(int index_) {
  if (!gate_open()) return;
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->Select_Eq(EQ_TYPE, index_);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->TOEFFECT_EQUIPMENT_SELECT(EQ_TYPE, true);
}

void InventoryPanel::toview_own() { set_view(false); }

void InventoryPanel::toview_all() { set_view(true); }

void InventoryPanel::set_view(bool all) {
  if (!gate_open()) return;
  // Set before the redraw, since SetUI_OnOff_Inven reads the flag to choose and place the slots.
  Bool_View_All = all;
  SetUI_This();
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}

void InventoryPanel::Start_Div_Type_In() {
  for (std::size_t i = 1; i < DIV_INVENS.size(); ++i)
    if (BTN_Eq_Inven* slot = DIV_INVENS[i].get()) slot->Eq_Type = EQ_TYPE;
}

bool InventoryPanel::gate_open() { return input_gate_open(); }

void InventoryPanel::redraw() const {
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SetUI_Equipments(EQ_TYPE);
}

void InventoryPanel::showcase() {
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->Chanage_Object_Trainer_Monster();
}

int InventoryPanel::selected() const {
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  // The kind is used as an array index below, so one outside the lobby's range gives 0, as a
  // missing lobby does.
  if (!lobby || EQ_TYPE < 0 || EQ_TYPE >= Lobby_Main::kItemKinds) return 0;
  return lobby->Selected_Eq[static_cast<std::size_t>(EQ_TYPE)];
}

void InventoryPanel::refresh_slots() {
  for (std::size_t i = 1; i < DIV_INVENS.size(); ++i)
    if (BTN_Eq_Inven* slot = DIV_INVENS[i].get()) slot->SETUI();
}

const eng::MessageMap* InventoryPanel::message_map() const {
  // Built once on the first call and shared by all panels; the name must match the one the slots
  // send.
  static const auto m = eng::MessageMap::of<InventoryPanel>().on("Select_Eq", &InventoryPanel::Select_Eq).done();
  return &m;
}

}  // namespace rvd
