// The autoplay's look at the lobby's own objects on every lobby entry: which main-bar buttons are
// open and which stay locked (with the level their cover shows), which carry a badge, each read
// from the objects as they show; then every chest that shows its full look tapped through the
// lobby's tap ray, as a finger on the screen; then, once its button opens, the gold mine: started
// when it stands idle, collected when its collect button shows, else its gathered gold read.
#include <string>

#include "app/autoplay/Autoplay.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Label.hpp"
#include "engine/view/Camera.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/hub/Lobby_UI_Script.hpp"
#include "lobby/hub/UI_Lobby_Item_Views.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_World.hpp"

namespace rvd::autoplay {

namespace {

namespace n = names::lobby;

constexpr int kFirstChest = 6;
constexpr int kLastChest = 10;
/// Seconds between two chests a player taps in a row, and before the look at the last one.
constexpr float kChestPause = 0.3f;

/// Whether the object is there and shows by itself (a cover or a badge under a hidden bar still
/// says what the bar will show).
bool shows(const eng::Obj& o) { return o && o->active_self(); }

/// The gold the currency bar shows ("1,234" reads 1234); -1 when it reads otherwise.
long long bar_gold() {
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  const UI_Lobby_Item_Views* bar = lobby ? lobby->Item_View_Script.get() : nullptr;
  const eng::ui::Label* label = bar ? bar->Label_M_Gold.get() : nullptr;
  if (!label) return -1;
  std::string digits = label->text;
  std::erase(digits, ',');
  if (digits.empty() || digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoll(digits);
}

}  // namespace

bool Autoplay::bar_button_open(int page, int Unlock_Lv_Manager::*level) const {
  const Lobby_UI_Script* locks = Lobby_UI_Script::instance.get();
  const auto at = static_cast<std::size_t>(page);
  if (locks && at < locks->OB_LOCk_BTN.size()) return !shows(locks->OB_LOCk_BTN[at]);
  // A button without a cover opens at its level (none for the always-open ones).
  return !level || unlocked(level);
}

bool Autoplay::report_bar_locks() {
  const Lobby_UI_Script* locks = Lobby_UI_Script::instance.get();
  if (!locks) return false;
  std::string open, locked, badges;
  for (std::size_t b = 0; b < locks->OB_LOCk_BTN.size(); ++b) {
    const std::string page = std::to_string(b);
    if (!shows(locks->OB_LOCk_BTN[b])) {
      open += " " + page;
      continue;
    }
    locked += " " + page;
    if (b < locks->Label_Locklv_Btn.size())
      if (const eng::ui::Label* level = locks->Label_Locklv_Btn[b].get()) locked += " (" + level->text + ")";
  }
  for (std::size_t b = 0; b < locks->RedIcon_Btn.size(); ++b)
    if (shows(locks->RedIcon_Btn[b])) badges += " " + std::to_string(b);
  write("lobby: buttons open" + (open.empty() ? std::string(" none") : open) + ", locked" +
        (locked.empty() ? std::string(" none") : locked));
  write("lobby: badges" + (badges.empty() ? std::string(" none") : badges));
  return true;
}

bool Autoplay::tap_chests(int from) {
  if (!input_gate_open()) return false;
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  if (!lobby) return false;
  if (lobby->UI_STATE_ALL != Lobby_Main::kAllNone) {
    // The tap ray reaches the world only with no panel open (a tutorial may have opened one by
    // itself): the player closes it first, then taps (queued in reverse: each goes first).
    next_step([this, from] { return tap_chests(from); });
    next_step([this] { return lobby_view(); });
    return true;
  }
  const eng::Camera* camera = eng::main_camera();
  if (!camera) return true;
  for (int chest = from; chest <= kLastChest; ++chest) {
    const std::string name = n::kChest(chest);
    const eng::Obj o = e_.find_by_name(name);
    if (!o || !shows(find_child(o, n::kChestClose))) continue;  // not ready: it keeps its open look
    const eng::Vec3 at = camera->world_to_screen(o->transform().position());
    acted_at_ = e_.time().now();
    write("tap " + name);
    e_.input().queue_pointer_down({at.x, at.y});
    e_.input().queue_pointer_up({at.x, at.y});
    // The look it shows once the tap has gone through with the gold the bar gained, then the next
    // chest, in a row.
    steps_.insert(steps_.begin() + 1, Step{kChestPause, [this, chest, o, before = bar_gold()] {
                                             const long long after = bar_gold();
                                             std::string line = "chest " + std::to_string(chest);
                                             line += shows(find_child(o, n::kChestOpen)) ? ": opened" : ": stayed shut";
                                             if (before >= 0 && after >= 0) line += ", gold +" + std::to_string(after - before);
                                             write(line);
                                             return tap_chests(chest + 1);
                                           }});
    return true;
  }
  return true;
}

bool Autoplay::mine_row() {
  if (!input_gate_open()) return false;
  const int page = Lobby_Main::kPageDungeon;
  const std::string bar = n::kBtnBot(page);
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  const bool open = lobby && lobby->UI_STATE_ALL == Lobby_Main::kAllMenu && lobby->UI_STATE == page;
  write("lobby: panel " + std::to_string(page) + (open ? " open" : " not open"));
  if (!open) return true;
  if (!e_.find_by_name(n::kFrameMine)) {
    write("mine: the panel shows no mine");
  } else if (press_shown(n::kBtnMineStart)) {
    write("mine: started");
  } else if (e_.find_by_name(n::kBtnMineGet)) {
    write("mine: collect " + label_text(n::kLabelMineGetGoldInBtn) + " gold");
    press_shown(n::kBtnMineGet);
  } else {
    write("mine: gathering, " + label_text(n::kLabelMineGetGold) + " gold");
  }
  // The collection's popup is read and closed by popup() before the panel's button closes it.
  next_step([this, page, bar] {
    if (!input_gate_open()) return false;
    const Lobby_Main* lobby = Lobby_Main::instance.get();
    if (lobby && lobby->UI_STATE_ALL == Lobby_Main::kAllMenu && lobby->UI_STATE == page) press_shown(bar);
    return true;
  });
  return true;
}

void Autoplay::plan_lobby_world() {
  after(0, [this] { return report_bar_locks(); });  // the same look as the header's and the bar's
  after(kChestPause, [this] { return tap_chests(kFirstChest); });
  // The mine's panel is this visit's look at main-bar panel 5 (the hub's round of panels leaves it).
  then([this] {
    if (!bar_button_open(Lobby_Main::kPageDungeon, &Unlock_Lv_Manager::LV_5_Mine_BTN)) return true;
    if (!input_gate_open()) return false;
    if (!press_shown(n::kBtnBot(Lobby_Main::kPageDungeon))) return false;
    next_step([this] { return mine_row(); });
    return true;
  });
}

}  // namespace rvd::autoplay
