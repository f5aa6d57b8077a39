// The autoplay's visit of the info panels on every lobby entry: the info page opened by its
// button, the team power and the element table read as their labels show them; then the hero page,
// once the hero's level opens its button: the hero panel (level, stat points, the four stats) read
// before and after every stat point is spent through the stat-up buttons, while one shows (in
// turn, stat by stat).
// Each page is closed again by its button.
#include <cstddef>
#include <functional>
#include <string>

#include "app/autoplay/Autoplay.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/InputGate.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Info.hpp"

namespace rvd::autoplay {

namespace {

namespace n = names::lobby;

constexpr int kElements = 5;
constexpr int kStats = 4;
constexpr const char* kStatNames[kStats] = {"STR", "DEX", "INT", "VIT"};

}  // namespace

std::string Autoplay::hero_panel_line() const {
  std::string line = label_text(n::kHeroLabelLv) + ", stat points " + label_text(n::kHeroLabelNowSp);
  for (int s = 0; s < kStats; ++s) line += std::string(", ") + kStatNames[s] + " " + label_text(n::kHeroLabelStatus(s));
  return line;
}

bool Autoplay::spend_stat_point() {
  if (!input_gate_open()) return false;
  for (int k = 0; k < kStats; ++k) {
    const int s = (stat_turn_ + k) % kStats;
    const eng::Obj button = e_.find_by_name(n::kBtnStatusUp(s));
    if (!button || !button->active_in_tree()) continue;
    stat_turn_ = s + 1;
    press(n::kBtnStatusUp(s), button);
    // The next point after this one's redraw.
    steps_.insert(steps_.begin() + 1, Step{think(), [this] { return spend_stat_point(); }});
    return true;
  }
  write("hero: after " + hero_panel_line());
  return true;
}

void Autoplay::plan_info() {
  then([this] {
    const std::string button = n::kBtnBot(Lobby_Main::kPageInfo);
    const eng::Obj target = e_.find_by_name(button);
    if (!target || !target->active_in_tree()) return true;
    if (!input_gate_open()) return false;
    press(button, target);
    const FollowUps queue = follow_ups();
    queue([this] {
      write("info: team power " + label_text(n::kLabelPower));
      for (int el = 1; el <= kElements; ++el)
        write("info: element " + std::to_string(el) + " attack " + label_text(n::kLabelElementalAtk(el)) + ", hp " +
              label_text(n::kLabelElementalHp(el)) + ", defence " + label_text(n::kLabelElementalDef(el)) +
              ", attack speed " + label_text(n::kLabelElementalAs(el)));
      return true;
    });
    queue(close_bar(button));
    return true;
  });
  then([this] {
    if (const BarPress p = press_bar(Lobby_Main::kPageHero, &Unlock_Lv_Manager::LV_1_Trainer_BTN); p != BarPress::Pressed)
      return p == BarPress::Locked;
    const std::string button = n::kBtnBot(Lobby_Main::kPageHero);
    const FollowUps queue = follow_ups();
    queue([this] {
      write("hero: before " + hero_panel_line());
      stat_turn_ = 0;
      return true;
    });
    queue([this] { return spend_stat_point(); });
    queue(close_bar(button));
    return true;
  });
}

}  // namespace rvd::autoplay
