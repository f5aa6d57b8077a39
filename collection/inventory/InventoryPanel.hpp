#pragma once
// InventoryPanel: what every inventory panel of the lobby does the same way, written once.
//
// - One selected item per kind: the panel of kind k (EQ_TYPE) shows Lobby_Main.Selected_Eq[k]. A
//   grid slot's tap reaches Select_Eq by name, which goes through Lobby_Main.Select_Eq: it stores
//   the pick, redraws the panel and clicks.
// - One redraw entry: every change to an item of kind k ends with Lobby_Main.SetUI_Equipments(k)
//   (redraw() here), which calls the panel's SetUI_This. A redraw reads everything anew from the
//   record and the rules and caches what it drew; the handlers act on that cache.
// - The grid: DIV_INVENS[i] shows item i of the kind (element 0 is never used), five to a row; the
//   slot at position p sits at x = (p mod 5) x 130 - 260, y = -130 x (p div 5). The owned view packs
//   the owned items into positions 0, 1, 2 ... in index order and hides the others; the all view
//   puts slot i at position i - 1. A panel starts in the owned view; the view is not saved.
// - A handler runs in this order: the input gate; the checks against the cached counts (falling
//   short ends it silently); the change, through DataBaseScript_QEL and the wallet; the statistics
//   counter; the save (SAVE_DATA_POWER_Change after what can move the team's power, SAVE_DATA
//   after the rest); redraw() and, when the showcase shows what changed, showcase(); the feedback
//   (popup, sound, the lobby effect on the kind's item).
//
// A panel derives from this, implements SetUI_This (ending with SetUI_OnOff_Inven), and is filled by
// the scene: its kind, its slots and its two view buttons. It sits on an object that is active from
// the scene's start, so it is made with the lobby even while its page is hidden.
#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class BTN_Eq_Inven;

class InventoryPanel : public eng::Component {
 public:
  /// Slots to a grid row, and the distance between two slots, in the grid's units.
  static constexpr int kGridColumns = 5;
  static constexpr float kGridStep = 130.0f;
  /// The x of the first column.
  static constexpr float kGridLeft = -260.0f;

  /// Where the slot at grid position `p` (0 first) sits in the grid's local space.
  static eng::Vec3 grid_position(int p);

  /// The item kind of the panel (`EquipmentType`).
  int EQ_TYPE = 1;
  /// The grid: element i shows item i of the kind; element 0 is never used.
  std::vector<eng::Ref<BTN_Eq_Inven>> DIV_INVENS;
  /// Element 0 shows while every item is listed, element 1 while only owned ones are.
  std::array<eng::Obj, 2> BTN_VIEWALL;
  /// False: only owned items are listed.
  bool Bool_View_All = false;

  /// Redraws the panel from the record; ends with SetUI_OnOff_Inven.
  virtual void SetUI_This() = 0;
  /// Every slot from element 1 redraws itself, then the slots are shown, hidden and placed by the
  /// view.
  virtual void SetUI_OnOff_Inven();
  /// A slot's pick (by name): gated, Lobby_Main.Select_Eq of the kind, then the select effect.
  virtual void Select_Eq(int index_);
  /// Gated: only owned items, or every item; redrawn, with a click.
  virtual void toview_own();
  virtual void toview_all();
  /// Gives every slot from element 1 the panel's kind.
  void Start_Div_Type_In();

  const eng::MessageMap* message_map() const override;

 protected:
  /// The owned view, then the first draw when the lobby has already opened without this panel (the
  /// lobby's controller comes first in the scene, so its opening redraw reaches no panel).
  void on_created() override;

  /// The input gate is open.
  static bool gate_open();
  /// Lobby_Main.SetUI_Equipments of the panel's kind.
  void redraw() const;
  /// Lobby_Main.Chanage_Object_Trainer_Monster.
  static void showcase();
  /// Lobby_Main.Selected_Eq of the panel's kind; 0 without a lobby.
  int selected() const;
  /// Every slot from element 1 redraws itself where the scene placed it (the panels without views).
  void refresh_slots();

 private:
  void set_view(bool all);
};

}  // namespace rvd
