#include "app/autoplay/Autoplay.hpp"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/log_lines.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/ColorTags.hpp"
#include "engine/ui/Events.hpp"
#include "engine/ui/Label.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "scenes/SceneRegistry.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "scenes/launch/Page_Consent.hpp"
#include "scenes/launch/Page_SelectMon.hpp"

namespace rvd::autoplay {

namespace {

/// Width of the time column of a transcript line.
constexpr std::size_t kTimeWidth = 7;

/// Game seconds with two decimals, right-aligned: "   4.02".
std::string time_text(double seconds) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, seconds, std::chars_format::fixed, 2);
  std::string t = ec == std::errc() ? std::string(buf, end) : std::string("?");
  if (t.size() < kTimeWidth) t.insert(0, kTimeWidth - t.size(), ' ');
  return t;
}

/// The texts of the shown, non-empty labels of `root` and its subtree, in tree order.
std::vector<std::string> shown_texts(const eng::Obj& root) {
  std::vector<std::string> texts;
  if (!root || !root->active_in_tree()) return texts;
  if (const eng::ui::Label* label = root->find<eng::ui::Label>(); label && !label->text.empty())
    texts.push_back(label->text);
  for (const eng::Obj& child : root->children())
    for (std::string& text : shown_texts(child)) texts.push_back(std::move(text));
  return texts;
}

std::string number_text(double value) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::trunc(value), std::chars_format::fixed, 0);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

}  // namespace

Autoplay::Autoplay(eng::Engine& engine, std::uint64_t seed, std::function<void(const std::string&)> out,
                   Plan plan)
    : e_(engine), random_(seed), out_(std::move(out)), plan_(plan) {}

void Autoplay::begin() {
  e_.scenes().load_now(SceneRegistry::first_scene());
  seen_loads_ = e_.scenes().load_count();
  on_scene(e_.scenes().active_name());
}

Autoplay::State Autoplay::step(float dt) {
  if (state_ != State::Playing) return state_;
  e_.step(dt);
  note_presses();
  if (e_.scenes().load_count() != seen_loads_) {
    seen_loads_ = e_.scenes().load_count();
    on_scene(e_.scenes().active_name());
    if (state_ != State::Playing) return state_;
  }
  const double now = e_.time().now();
  if (popup() || tutorial()) {
    step_from_ = now;  // the player looks at the screen again once the popup is gone
  } else if (!steps_.empty() && now + eng::Time::kTolerance >= step_from_ + steps_.front().wait) {
    // A step may queue steps right after itself, and an insertion into the queue can overwrite the
    // slot the running step sits in: it runs from a copy, which outlives the call.
    const std::function<bool()> act = steps_.front().act;
    if (act()) {
      steps_.pop_front();
      step_from_ = acted_at_ = now;
    }
  }
  if (watch_ && state_ == State::Playing) watch_();
  if (state_ == State::Playing && now - acted_at_ > kSceneLimit) {
    write("stuck on " + e_.scenes().active_name());
    state_ = State::Stuck;
  }
  return state_;
}

Autoplay::State Autoplay::run(float dt, double limit, const std::function<bool()>& after_frame) {
  while (state_ == State::Playing && e_.time().now() < limit) {
    step(dt);
    if (after_frame && !after_frame() && state_ == State::Playing) {
      write("stopped on " + e_.scenes().active_name());
      state_ = State::Stopped;
    }
  }
  if (state_ == State::Playing) {
    write("not at the end after " + time_text(limit) + " s, on " + e_.scenes().active_name());
    state_ = State::Stuck;
  }
  return state_;
}

void Autoplay::write(const std::string& what) {
  // What the player reads may come from the record or the services: one line, whatever it holds.
  // Labels are written as a player reads them, without their colour tags.
  std::string line = time_text(e_.time().now()) + " " + app::printable(eng::ui::strip_color_tags(what));
  if (out_) out_(line);
  transcript_.push_back(std::move(line));
}

void Autoplay::on_scene(const std::string& name) {
  write("scene " + name);
  steps_.clear();
  watch_ = nullptr;
  step_from_ = acted_at_ = e_.time().now();
  if (name == kGoal) {
    plan_battle();
  } else if (name == kLobby && battle_over_) {
    plan_hub();
    then([this] { return report_return(); });
  } else if (name == "GDPR_TAVRIN") {
    then([this] { return consent(); });
  } else if (name == "1_AD") {
    // Half the players skip the intro with the back key; the others wait for it.
    if (random_.range(0, 2) == 1) then(back());
  } else if (name == "3_SelectMon") {
    then(click(names::launch::kBtnArea(random_.range(1, kAreas + 1))));
    then(click(names::launch::kBtnGo));
  } else if (name == "Gameplay_Lobby") {
    plan_lobby();
  } else if (name == "SelectMap") {
    plan_map();
  } else if (name == "GamePlay_World") {
    plan_world();
  }
}

float Autoplay::think() { return random_.range(kThinkMin, kThinkMax); }

void Autoplay::then(std::function<bool()> act) { after(think(), std::move(act)); }

void Autoplay::after(float wait, std::function<bool()> act) { steps_.push_back({wait, std::move(act)}); }

std::function<bool()> Autoplay::click(std::string_view name, bool at_once) {
  return [this, name = std::string(name), at_once] { return tap(name, at_once, false); };
}

std::function<bool()> Autoplay::click_popup(std::string_view name) {
  return [this, name = std::string(name)] { return tap(name, false, true); };
}

bool Autoplay::tap(const std::string& name, bool at_once, bool through_gate) {
  // A closed gate makes the screen's buttons ignore taps; the player waits until it answers.
  if (!through_gate && !input_gate_open()) return false;
  const eng::Obj target = e_.find_by_name(name);
  if (!target) return false;
  press(name, target, at_once);
  return true;
}

bool Autoplay::popup() {
  // A batch of result cards shows its close button only once every card is open: the player opens
  // them all first, then reads the cards and closes the popup as any other.
  if (const eng::Obj open_all = e_.find_by_name(names::feedback::kBtnOpenAll)) {
    if (open_all != open_all_pressed_) {
      open_all_pressed_ = open_all;
      press(std::string(names::feedback::kBtnOpenAll), open_all);
    }
    return true;
  }
  const eng::Obj close = e_.find_by_name(kPopupClose);
  if (!close) {
    popup_.reset();
    return false;
  }
  const eng::Obj root = close->parent() ? close->parent() : close;
  const double now = e_.time().now();
  // A result card shows its face once it is open: a lone card opens by itself as it starts, any
  // other by a tap on its back. It is read once its face shows.
  if (const eng::Obj back = find_child(root, names::feedback::kCardBack); back && back->active_self()) {
    if (root == card_back_seen_) press(std::string(names::feedback::kCardBack), back);
    card_back_seen_ = root;
    return true;
  }
  if (root != popup_) {
    popup_ = root;
    popup_close_at_ = now + think();
    std::string said;
    for (const std::string& text : shown_texts(root)) said += (said.empty() ? ": " : " / ") + text;
    write("popup " + root->name() + said);
  }
  if (now + eng::Time::kTolerance < popup_close_at_) return true;
  press(kPopupClose, close);
  // Looked at again after another think should the popup stay (its close may not have taken).
  popup_close_at_ = now + think();
  return true;
}

void Autoplay::press(const std::string& name, const eng::Obj& target, bool at_once) {
  acted_at_ = e_.time().now();
  write("click " + name);
  if (!at_once) {
    pressed_.push_back({e_.ui().click(target), name});
  } else if (!e_.ui().click_now(target)) {
    write("click " + name + " reached nothing");
  }
}

void Autoplay::note_presses() {
  for (const Pressed& p : pressed_)
    if (e_.ui().reached(p.tap) == false) write("click " + p.name + " reached nothing");
  pressed_.clear();
}

bool Autoplay::consent() {
  if (const eng::Obj accept = e_.find_by_name(names::launch::kBtnGdprAccept)) {
    press(std::string(names::launch::kBtnGdprAccept), accept);
    return true;
  }
  // The two boxes of the Korean agreement, in an order of the player's own; a box is ticked while
  // its mark shows.
  std::vector<std::string> unticked;
  for (int box = 0; box < kConsentBoxes; ++box) {
    if (e_.find_by_name(names::launch::kBtnKoreaCheck(box)) &&
        !e_.find_by_name(names::launch::kCheckKorea(box)))
      unticked.push_back(names::launch::kBtnKoreaCheck(box));
  }
  if (unticked.empty()) return false;  // no panel (yet): the screen leads on by itself when none is needed
  const std::string& box =
      unticked[static_cast<std::size_t>(random_.range(0, static_cast<int>(unticked.size())))];
  press(box, e_.find_by_name(box));
  then([this] { return consent(); });  // the other box, or the panel that follows
  return true;
}

std::function<bool()> Autoplay::back() {
  return [this] {
    write("press back");
    // Down and up again within the frame, as a tap: a key left held would never go down again.
    e_.input().queue_key_down(eng::Key::Escape);
    e_.input().queue_key_up(eng::Key::Escape);
    return true;
  };
}

bool Autoplay::report_lobby() {
  // Looked up, never made: the accessor would create an owner where there is none.
  const DataManager* record = e_.find_first<DataManager>();
  if (!record) return false;
  const GameData& g = record->gameData;
  std::string team;
  for (const std::int32_t monster : g.Equiped_0_Mon) {
    if (monster <= 0) continue;
    if (!team.empty()) team += ", ";
    team += std::to_string(monster);
    if (DataBaseScript_QEL::instance)
      team += " " + DataBaseScript_QEL::instance->Get_String_Monster_Name(monster);
  }
  write("lobby: level " + std::to_string(g.playerLevel) + ", gold " + number_text(g.gold) + ", team " +
        (team.empty() ? std::string("none") : team));
  return true;
}

std::vector<int> Autoplay::monster_copies() const {
  // Looked up, never made: the accessor would create an owner where there is none.
  const DataManager* record = e_.find_first<DataManager>();
  std::vector<int> copies;
  if (!record) return copies;
  const GameData& g = record->gameData;
  copies.resize(g.Eq_0_Mon_Bool.size());
  for (std::size_t i = 0; i < copies.size(); ++i)
    copies[i] = (g.Eq_0_Mon_Bool[i] ? 1 : 0) + (i < g.Eq_0_Mon_Have.size() ? g.Eq_0_Mon_Have[i] : 0);
  return copies;
}

bool Autoplay::report_return() {
  const DataManager* record = e_.find_first<DataManager>();
  if (!record) return false;
  const GameData& g = record->gameData;
  const std::vector<int> now = monster_copies();
  std::string brought;
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (now[i] <= (i < monsters_before_.size() ? monsters_before_[i] : 0)) continue;
    if (!brought.empty()) brought += ", ";
    brought += std::to_string(i);
    if (DataBaseScript_QEL::instance)
      brought += " " + DataBaseScript_QEL::instance->Get_String_Monster_Name(static_cast<int>(i));
  }
  write("lobby: back from the battle, level " + std::to_string(g.playerLevel) + ", gold " +
        number_text(g.gold) + ", new monster " + (brought.empty() ? "none" : brought));
  next_run();
  return true;
}

}  // namespace rvd::autoplay
