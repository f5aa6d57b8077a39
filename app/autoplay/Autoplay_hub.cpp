// The autoplay's visit of the lobby's hub on every lobby entry: the header and the currency bar as
// their labels read, then each main-bar panel the player's level unlocks opened and closed again by
// its button. The level-up popup and the tutorial that follows it are closed by their buttons first
// (popup()), since they hold the game's input while they show.
#include <array>
#include <string>

#include "app/autoplay/Autoplay.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Label.hpp"
#include "feedback/InputGate.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/hub/UI_Lobby_Item_Views.hpp"
#include "lobby/hub/UI_Tuto_Popup.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/lobby/Page_Hub.hpp"

namespace rvd::autoplay {

namespace {

/// The main bar's panels with the unlock level of each (none for the settings and info panels).
struct BarPanel {
  int page;
  int Unlock_Lv_Manager::*level;
};
constexpr std::array<BarPanel, 15> kBarPanels = {{{0, &Unlock_Lv_Manager::LV_0_Equipment_BTN},
                                                  {1, &Unlock_Lv_Manager::LV_1_Trainer_BTN},
                                                  {2, &Unlock_Lv_Manager::LV_2_Monster_BTN},
                                                  {3, &Unlock_Lv_Manager::LV_3_CRAFT_BTN},
                                                  {4, &Unlock_Lv_Manager::LV_4_Shop_BTN},
                                                  {5, &Unlock_Lv_Manager::LV_5_Mine_BTN},
                                                  {6, nullptr},
                                                  {7, nullptr},
                                                  {8, &Unlock_Lv_Manager::LV_8_Quets_BTN},
                                                  {9, &Unlock_Lv_Manager::LV_9_Book_BTN},
                                                  {10, &Unlock_Lv_Manager::LV_10_Event_BTN},
                                                  {11, &Unlock_Lv_Manager::LV_11_Bag_BTN},
                                                  {12, &Unlock_Lv_Manager::LV_12_Potion_BTN},
                                                  {13, &Unlock_Lv_Manager::LV_13_Collection_BTN},
                                                  {15, &Unlock_Lv_Manager::LV_15_Pro}}};

std::string text_of(const eng::Ref<eng::ui::Label>& label) { return label ? label->text : std::string("?"); }

/// Whether main-bar panel `page` is the one open.
bool panel_open(int page) {
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  return lobby && lobby->UI_STATE_ALL == Lobby_Main::kAllMenu && lobby->UI_STATE == page;
}

}  // namespace

void Autoplay::plan_hub() {
  then([this] { return report_hub(); });
  plan_lobby_world();
  for (const BarPanel& p : kBarPanels) {
    if (p.page == Lobby_Main::kPageDungeon) continue;  // the mine's visit looks at it (Autoplay_world.cpp)
    // The lock is read when the step comes: an entry that levels up has opened it by then.
    then([this, p] {
      const DataManager* record = e_.find_first<DataManager>();
      const Unlock_Lv_Manager* unlock = e_.find_first<Unlock_Lv_Manager>();
      if (!record || !unlock || !bar_button_open(p.page, p.level)) return true;
      if (!input_gate_open()) return false;
      const std::string button = names::lobby::kBtnBot(p.page);
      const eng::Obj target = e_.find_by_name(button);
      if (!target) return false;
      // A panel the game has opened by itself (a tutorial's pointer does) is looked at as it is:
      // its button would close it.
      if (!panel_open(p.page)) press(button, target);
      // Closed again by the same button after a look, right after this step.
      steps_.insert(steps_.begin() + 1, Step{think(), [this, page = p.page, button] {
                                               const bool open = panel_open(page);
                                               write("lobby: panel " + std::to_string(page) + (open ? " open" : " not open"));
                                               if (!open) return true;
                                               if (!input_gate_open()) return false;
                                               press(button, e_.find_by_name(button));
                                               return true;
                                             }});
      return true;
    });
  }
  // The screens' own visits follow, each planned by a source of its own.
  plan_inventory();
  plan_shop();
  plan_draws();
  plan_quests();
  plan_collections();
  plan_team();
  plan_craft();
  plan_hero();
  plan_passes();
  plan_info();
}

bool Autoplay::report_hub() {
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  if (!lobby) return false;
  write("lobby: header " + label_text(names::lobby::kLabelCharLv) + " " + label_text(names::lobby::kLabelCharExp));
  const UI_Lobby_Item_Views* bar = lobby->Item_View_Script.get();
  if (!bar) {
    write("lobby: no currency bar");
    return true;
  }
  write("lobby: bar gold " + text_of(bar->Label_M_Gold) + ", gems " + text_of(bar->Label_M_Gem) + ", rubies " +
        text_of(bar->Label_M_Ruby) + ", boss coins " + text_of(bar->Label_M_Bosscoin) + ", stat points " +
        text_of(bar->Label_M_Sp));
  return true;
}

bool Autoplay::tutorial() {
  UI_Tuto_Popup* tuto = e_.find_first<UI_Tuto_Popup>();
  if (!tuto) {
    tutorial_.reset();
    return false;
  }
  const double now = e_.time().now();
  if (tuto->obj() != tutorial_) {
    tutorial_ = tuto->obj();
    popup_close_at_ = now + think();
    write("tutorial " + std::to_string(tuto->Type_This) + " (" + tuto->obj()->name() + ")");
  }
  if (now + eng::Time::kTolerance < popup_close_at_) return true;
  // Page on while there is a next page, then the end button.
  const bool next = tuto->BTN_NEXT && tuto->BTN_NEXT->active_in_tree();
  const eng::Obj& button = next ? tuto->BTN_NEXT : tuto->BTN_END;
  if (button) press(button->name(), button);
  popup_close_at_ = now + think();
  return true;
}

}  // namespace rvd::autoplay
