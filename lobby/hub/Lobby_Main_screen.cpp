// The lobby's panel state machine: the table of its 48 page groups and the redraw that walks the
// three top-level lists, the main tab bar and every group in table order, and the loading curtain.
// The redraw runs on input only, so it redraws everything each time: a closed panel's sub-tabs keep
// their pages and show them again when it reopens.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/io/DebugLog.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/hub/Lobby_Main_services.hpp"

namespace rvd {

using lobby_detail::rules;

namespace {

using Look = Lobby_Main::TabLook;
using L = Lobby_Main;

/// Shows only the object of `list` at `selected`. A list the scene leaves empty has nothing to
/// show; a value outside a list that has objects is a scene-setup fault: none shows, and the log
/// says which list.
void show_only(const std::vector<eng::Obj>& list, int selected, std::string_view what) {
  for (const eng::Obj& o : list) show(o, false);
  if (list.empty()) return;
  if (selected < 0 || static_cast<std::size_t>(selected) >= list.size()) {
    eng::log().warning("Lobby_Main: " + std::string(what) + " " + std::to_string(selected) + " is outside its " +
                       std::to_string(list.size()) + " pages");
    return;
  }
  show(list[static_cast<std::size_t>(selected)], true);
}

/// The tabs of a group in their off look, then the selected one (when there is one) in its on look.
/// The tabs are walked as far as the pages go.
void draw_tabs(const Lobby_Main::PageGroup& g, int selected, Look look) {
  if (look == Look::None) return;
  const DataBaseScript& db = rules();
  for (std::size_t i = 0; i < g.pages.size() && i < g.tabs.size(); ++i) {
    const bool on = static_cast<int>(i) == selected;
    if (look == Look::Color)
      set_color(g.tabs[i], on ? db.Get_Color_Orange() : db.Get_Color_Btn_Off());
    else
      set_sprite(g.tabs[i], db.Get_String_Btn_Tap_On_Off(on));
  }
}

}  // namespace

constexpr std::array<Lobby_Main::PageGroupRow, Lobby_Main::kPageGroups> Lobby_Main::kPageGroupRows = {{
    {"UI_STATE_STAT_INFOR", &L::UI_STATE_STAT_INFOR, Look::None},
    {"UI_STATE_0_TYPE", &L::UI_STATE_0_TYPE, Look::Sprite},
    {"UI_STATE_0_13_CHARM_TAP", &L::UI_STATE_0_13_CHARM_TAP, Look::Sprite},
    {"UI_STATE_1_HERO", &L::UI_STATE_1_HERO, Look::Color},
    {"UI_STATE_1_0_HERO_TAP", &L::UI_STATE_1_0_HERO_TAP, Look::Sprite},
    {"UI_STATE_1_1_HERO_TAP", &L::UI_STATE_1_1_HERO_TAP, Look::Color},
    {"UI_STATE_1_2_MERGE", &L::UI_STATE_1_2_MERGE, Look::Color},
    {"UI_STATE_2_MONSTER", &L::UI_STATE_2_MONSTER, Look::Color},
    {"UI_STATE_2_0_MONSTER", &L::UI_STATE_2_0_MONSTER, Look::None},
    {"UI_STATE_2_1_MAGICCIRCLE", &L::UI_STATE_2_1_MAGICCIRCLE, Look::Sprite},
    {"UI_STATE_2_2_MAGICCIRCLE", &L::UI_STATE_2_2_MAGICCIRCLE, Look::Sprite},
    {"UI_STATE_2_3_Eleup", &L::UI_STATE_2_3_Eleup, Look::Sprite},
    {"UI_STATE_2_4_Summon", &L::UI_STATE_2_4_Summon, Look::Sprite},
    {"UI_STATE_3_POTION", &L::UI_STATE_3_POTION, Look::Color},
    {"UI_STATE_3_1_CRAFT", &L::UI_STATE_3_1_CRAFT, Look::Sprite},
    {"UI_STATE_3_2_CRAFT", &L::UI_STATE_3_2_CRAFT, Look::Sprite},
    {"UI_STATE_4_SHOP", &L::UI_STATE_4_SHOP, Look::Color},
    {"UI_STATE_4_1", &L::UI_STATE_4_1, Look::Sprite},
    {"UI_STATE_4_2", &L::UI_STATE_4_2, Look::Sprite},
    {"UI_STATE_4_3", &L::UI_STATE_4_3, Look::Sprite},
    {"UI_STATE_4_4", &L::UI_STATE_4_4, Look::Sprite},
    {"UI_STATE_5_DUNGEON", &L::UI_STATE_5_DUNGEON, Look::Color},
    {"UI_STATE_6_OPTION", &L::UI_STATE_6_OPTION, Look::Color},
    {"UI_STATE_6_5", &L::UI_STATE_6_5, Look::Sprite},
    {"UI_STATE_7_INFOR", &L::UI_STATE_7_INFOR, Look::Color},
    {"UI_STATE_8_QUEST", &L::UI_STATE_8_QUEST, Look::Color},
    {"UI_STATE_8_1", &L::UI_STATE_8_1, Look::Sprite},
    {"UI_STATE_9_BOOK", &L::UI_STATE_9_BOOK, Look::Color},
    {"UI_STATE_9_0_MON_BOOK", &L::UI_STATE_9_0_MON_BOOK, Look::Sprite},
    {"UI_STATE_9_0_5_MON_BOOK", &L::UI_STATE_9_0_5_MON_BOOK, Look::Color},
    {"UI_STATE_10_EVENT", &L::UI_STATE_10_EVENT, Look::Color},
    {"UI_STATE_10_1", &L::UI_STATE_10_1, Look::Sprite},
    {"UI_STATE_11_BAG", &L::UI_STATE_11_BAG, Look::Sprite},
    {"UI_STATE_12_POTION", &L::UI_STATE_12_POTION, Look::Color},
    {"UI_STATE_13_CLT", &L::UI_STATE_13_CLT, Look::Color},
    {"UI_STATE_13_2_MONCL", &L::UI_STATE_13_2_MONCL, Look::Sprite},
    {"UI_STATE_13_2_EQCL", &L::UI_STATE_13_2_EQCL, Look::Sprite},
    {"UI_STATE_13_3_EQCL", &L::UI_STATE_13_3_EQCL, Look::Sprite},
    {"UI_STATE_13_4_EQCL", &L::UI_STATE_13_4_EQCL, Look::Sprite},
    {"UI_STATE_13_5_MATCL", &L::UI_STATE_13_5_MATCL, Look::Sprite},
    {"UI_STATE_13_SKINCL", &L::UI_STATE_13_SKINCL, Look::Sprite},
    {"UI_STATE_13_7", &L::UI_STATE_13_7, Look::Sprite},
    {"UI_STATE_13_8", &L::UI_STATE_13_8, Look::Sprite},
    {"UI_STATE_15", &L::UI_STATE_15, Look::Color},
    {"UI_STATE_15_1", &L::UI_STATE_15_1, Look::Sprite},
    {"UI_STATE_15_2", &L::UI_STATE_15_2, Look::Sprite},
    {"UI_STATE_15_3", &L::UI_STATE_15_3, Look::Sprite},
    {"UI_STATE_0", &L::UI_STATE_0, Look::None},
}};

/// The kind selector's row, and the charm tabs' row right after which its arrows are drawn.
constexpr std::size_t kKindSelectorRow = 1;
constexpr std::size_t kCharmTabsRow = 2;
static_assert(Lobby_Main::kPageGroupRows[kKindSelectorRow].state == &Lobby_Main::UI_STATE_0_TYPE);
static_assert(Lobby_Main::kPageGroupRows[kCharmTabsRow].state == &Lobby_Main::UI_STATE_0_13_CHARM_TAP);

void Lobby_Main::SetUI_ONOFF() {
  show_only(UI_MASTER, UI_STATE_MASTER, "UI_STATE_MASTER");
  show_only(UI_ALL, UI_STATE_ALL, "UI_STATE_ALL");
  const DataBaseScript& db = rules();
  for (std::size_t i = 0; i < Sprite_UI_Invens_tap.size(); ++i) {
    const bool lit = UI_STATE_ALL == kAllMenu && static_cast<int>(i) == UI_STATE;
    set_color(Sprite_UI_Invens_tap[i], lit ? db.Get_Color_Btn_On() : db.Get_Color_Btn_Off());
  }
  show_only(UI_INVENS, UI_STATE, "UI_STATE");
  for (std::size_t row = 0; row < kPageGroups; ++row) {
    const PageGroupRow& r = kPageGroupRows[row];
    const PageGroup& g = Page_Groups[row];
    const int selected = this->*r.state;
    show_only(g.pages, selected, r.name);
    draw_tabs(g, selected, r.look);
    if (row == kCharmTabsRow) {
      const int kind_pages = static_cast<int>(Page_Groups[kKindSelectorRow].pages.size());
      show(BTN_0_TYPE_RIGHT, UI_STATE_0_TYPE < kind_pages - 1);
      show(BTN_0_TYPE_LEFT, UI_STATE_0_TYPE > 0);
    }
  }
}

void Lobby_Main::UI_TO_BLACK() {
  close_input_gate();
  UI_STATE_MASTER = kMasterLoading;
  SetUI_ONOFF();
}

void Lobby_Main::UI_TO_WHITE() {
  open_input_gate();
  UI_STATE_MASTER = kMasterNormal;
  SetUI_ONOFF();
}

}  // namespace rvd
