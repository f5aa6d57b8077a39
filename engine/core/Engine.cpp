#include "engine/core/Engine.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioLog.hpp"
#include "engine/core/Config.hpp"
#include "engine/input/Input.hpp"
#include "engine/io/App.hpp"
#include "engine/io/Assets.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/DebugGui.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/PrefsFlusher.hpp"
#include "engine/io/Random.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Sntp.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/RenderView.hpp"
#include "engine/ui/Events.hpp"
#include "engine/view/ClipPlayer.hpp"
#include "engine/view/Tween.hpp"

namespace eng {

namespace {
thread_local Engine* g_current = nullptr;
/// Slack when comparing the fixed-step accumulator, so 50 steps of exactly 0.02 s fit in 1 s.
constexpr double kFixedSlack = 1e-9;
/// How far ahead of a list walk its components are fetched into the cache.
constexpr std::ptrdiff_t kLookAhead = 8;
}  // namespace

Engine& current() {
  if (!g_current) throw std::logic_error("no eng::Engine exists on this thread");
  return *g_current;
}

bool has_current() { return g_current != nullptr; }

namespace {
/// Throws std::invalid_argument naming every service `c` lacks; the engine never makes up one.
void require_services(const Config& c) {
  std::string missing;
  const auto need = [&missing](bool present, const char* name) {
    if (present) return;
    if (!missing.empty()) missing += ", ";
    missing += name;
  };
  need(c.prefs != nullptr, "prefs");
  need(c.clock != nullptr, "clock");
  need(c.http != nullptr, "http");
  need(c.sntp != nullptr, "sntp");
  need(c.device != nullptr, "device");
  if (!missing.empty())
    throw std::invalid_argument("eng::Engine: the Config has no " + missing +
                                " (tests take eng::testing::config())");
}
}  // namespace

Engine::Engine(Config config) {
  require_services(config);
  if (g_current) throw std::logic_error("only one eng::Engine may exist per thread");
  random_ = std::make_unique<Random>(config.seed);
  log_ = std::make_unique<DebugLog>();
  prefs_ = std::make_unique<Prefs>(std::move(config.prefs));
  prefs_flusher_ = std::make_unique<PrefsFlusher>();
  clock_ = std::move(config.clock);
  device_ = std::move(config.device);
  assets_ = std::make_unique<Assets>(std::move(config.assets_dir));
  app_ = std::make_unique<App>(*log_);
  gui_ = std::make_unique<DebugGui>();
  physics_ = std::make_unique<Physics>(*this);
  input_ = std::make_unique<Input>();
  ui_ = std::make_unique<ui::Events>(*this);
  audio_ = std::make_unique<AudioLog>();
  http_ = std::move(config.http);
  sntp_ = std::move(config.sntp);
  g_current = this;
  for (std::string& notice : prefs_->take_notices()) log_->warning(std::move(notice));
  // The systems' lists exist from the start: a list first asked for during a walk would stay
  // empty until that walk ends, and its phase would miss a frame.
  live_components<Collider>();
  live_components<Body2D>();
  live_components<ClipPlayer>();
  live_components<Tween>();
}

Engine::~Engine() {
  quit();
  if (g_current == this) g_current = nullptr;
}

Random& Engine::random() { return *random_; }
Prefs& Engine::prefs() { return *prefs_; }
const PrefsFlusher& Engine::prefs_flusher() const { return *prefs_flusher_; }
DebugLog& Engine::log() { return *log_; }
App& Engine::app() { return *app_; }
const DeviceInfo& Engine::device() const { return *device_; }
DeviceInfo& Engine::device() { return *device_; }
Clock& Engine::clock() { return *clock_; }
Assets& Engine::assets() { return *assets_; }
DebugGui& Engine::gui() { return *gui_; }
Physics& Engine::physics() { return *physics_; }
Input& Engine::input() { return *input_; }
ui::Events& Engine::ui() { return *ui_; }
AudioLog& Engine::audio() { return *audio_; }
net::Http& Engine::http() { return *http_; }
net::Sntp& Engine::sntp() { return *sntp_; }

void Engine::report(const Component* c, std::string_view what, std::string_view message) {
  std::string line;
  if (c) {
    line = c->type_name();
    line += ' ';
  }
  line.append(what);
  line += ": ";
  line.append(message);
  log_->error(std::move(line));
}

void Engine::post(std::function<void()> fn) {
  if (fn) posted_.push_back(std::move(fn));
}

// ---- Call sites filled in by the services layer (input, physics, UI, network, animation, audio).

void Engine::phase_input() {
  audio_->set_frame(time_.frame());
  input_->begin_frame();
}

void Engine::phase_physics_step() { physics_->step(static_cast<float>(Time::kFixedStep)); }

void Engine::phase_ui() { ui_->dispatch(); }

void Engine::phase_net_poll() {
  guard(nullptr, "http poll", [this] { http_->poll(); });
  guard(nullptr, "sntp poll", [this] { sntp_->poll(); });
}

void Engine::phase_animation() {
  // Cached snapshots: a clip event that adds components does not disturb the walk.
  const float dt = time_.delta();
  for (ClipPlayer* clips : live_components<ClipPlayer>())
    if (clips->alive() && clips->enabled() && clips->object().active_in_tree()) clips->advance(dt);
  for (Tween* tween : live_components<Tween>())
    if (tween->alive() && tween->enabled() && tween->object().active_in_tree()) tween->advance(dt);
}

void Engine::phase_audio() {}

RenderView Engine::view() const { return RenderView(components_, *device_, *gui_, *audio_, time_.frame()); }

template <class Call>
void Engine::run_list(std::vector<Component*>& list, std::string_view name, Call call) {
  refresh_lists();
  Walk w(*this);
  const std::uint64_t built = lists_version_;
  // As guard() does for each call, but counted as game code once for the whole walk: nothing runs
  // between two calls that asks whether game code runs, and the walk is the engine's busiest loop.
  // Nothing changes a list while it is walked, so its storage stays where it is.
  Component* const* at = list.data();
  Component* const* const end = at + list.size();
  while (at != end) {
    ++game_depth_;
    try {
      for (; at != end; ++at) {
        // The components lie apart in memory: the one a few places ahead is asked for early.
        if (end - at > kLookAhead) __builtin_prefetch(at[kLookAhead]);
        Component* c = *at;
        // Until something changes membership during the walk, every entry is known to be runnable.
        if (membership_version_ != built && !runnable(c)) continue;
        call(c);
      }
      --game_depth_;
    } catch (const std::exception& e) {
      --game_depth_;
      report(*at++, name, e.what());
    } catch (...) {
      --game_depth_;
      report(*at++, name, "unknown exception");
    }
  }
}

// ---- The frame.

void Engine::step(float real_dt) {
  if (quit_) return;
  if (!std::isfinite(real_dt) || real_dt < 0.0f) real_dt = 0.0f;

  time_.advance(real_dt);                              // 1
  log_->set_frame(time_.frame());
  clock_->frame_passed(static_cast<double>(real_dt));
  refresh_lists();
  { Walk w(*this); phase_input(); }                    // 2
  run_start_flush();                                   // 3
  run_fixed_steps();                                   // 4
  refresh_lists();
  { Walk w(*this); phase_ui(); }                       // 5
  run_list(frame_list_, "on_frame", [](Component* c) { c->on_frame(); });  // 6
  refresh_lists();
  { Walk w(*this); phase_net_poll(); }                 // 7
  run_posted();
  scheduler_.run_ready();
  refresh_lists();
  { Walk w(*this); phase_animation(); }                // 8
  run_list(late_list_, "on_late_frame", [](Component* c) { c->on_late_frame(); });  // 9
  run_delayed();                                       // 10
  scheduler_.run_end_of_frame();                       // 11
  run_gui();                                           // 12
  refresh_lists();
  { Walk w(*this); phase_audio(); }
  flush();                                             // 13
  scenes_.run_pending();                               // 14
}

void Engine::run_frames(int n, float dt) {
  for (int i = 0; i < n && !quit_; ++i) step(dt);
}

void Engine::run_for(double real_seconds, float dt) {
  if (!(dt > 0.0f)) return;
  const double end = time_.unscaled_now() + real_seconds - Time::kTolerance;
  while (!quit_ && time_.unscaled_now() < end) step(dt);
}

bool Engine::run_until(const std::function<bool()>& done, double max_real_seconds, float dt) {
  const double end = time_.unscaled_now() + max_real_seconds - Time::kTolerance;
  while (!quit_) {
    if (done()) return true;
    if (time_.unscaled_now() >= end || !(dt > 0.0f)) return false;
    step(dt);
  }
  return done();
}

void Engine::apply_changes() {
  lists_dirty_ = false;
  lists_version_ = membership_version_;
  if (changed_.empty()) return;
  // What each changed component belongs to now: the lists of living, enabled components on active,
  // woken objects; of those, the per-frame lists only once created, the start list until started.
  // A component started with no per-frame hook and in no typed list belongs to none from then on.
  // One walk sorts the changes into each list's comings and goings (put in creation order only
  // where a list takes them by a merge).
  for (std::size_t k = 0; k < kFrameLists + typed_.size(); ++k) {
    patches_[k].gone.clear();
    patches_[k].joining.clear();
  }
  for (Component* c : changed_) {
    c->queued_ = false;
    const SceneObject& o = *c->owner_;
    const bool live = c->alive() && o.active_in_tree_ && !o.asleep_ && c->enabled_;
    std::uint32_t listed = 0, typed = 0;
    if (live) {
      typed = c->type_bits_;
      if (c->created_) listed = c->started_ ? c->hooks_ : Component::kStartListed;
    }
    for (std::uint32_t diff = listed ^ c->listed_; diff != 0; diff &= diff - 1) {
      const auto bit = static_cast<std::size_t>(std::countr_zero(diff));
      (listed & (1u << bit) ? patches_[bit].joining : patches_[bit].gone).push_back(c);
    }
    for (std::uint32_t diff = typed ^ c->typed_in_; diff != 0; diff &= diff - 1) {
      const auto bit = static_cast<std::size_t>(std::countr_zero(diff));
      (typed & (1u << bit) ? patches_[kFrameLists + bit].joining : patches_[kFrameLists + bit].gone).push_back(c);
    }
    c->listed_ = static_cast<std::uint8_t>(listed);
    c->typed_in_ = typed;
  }
  changed_.clear();
  // List k of the frame lists carries bit k of Component::listed_.
  std::vector<Component*>* const frame_lists[kFrameLists] = {&frame_list_, &fixed_list_, &late_list_, &gui_list_,
                                                              &start_list_};
  for (std::size_t k = 0; k < kFrameLists; ++k)
    if (!patches_[k].gone.empty() || !patches_[k].joining.empty())
      patch_list(*frame_lists[k], patches_[k].gone, patches_[k].joining);
  for (std::size_t k = 0; k < typed_.size(); ++k) {
    ListPatch& p = patches_[kFrameLists + k];
    if (!p.gone.empty() || !p.joining.empty()) typed_[k]->patch(p.gone, p.joining);
  }
}

bool Engine::runnable(const Component* c) {
  return c->alive() && c->enabled_ && c->started_ && !c->owner_->asleep_ && c->owner_->active_in_tree_;
}

Engine::TypedListBase& Engine::add_typed_list(std::unique_ptr<TypedListBase> list) {
  if (typed_.size() >= 32) throw std::logic_error("too many typed component lists");
  list->bit = 1u << typed_.size();
  for (Component* c : components_) {
    if (!list->matches(*c)) continue;
    c->type_bits_ |= list->bit;
    // Filled here rather than by the next rebuild: a list first asked for while the engine walks
    // its other lists would otherwise stay empty for the rest of that phase.
    const SceneObject& o = *c->owner_;
    if (c->alive() && c->enabled_ && !o.asleep_ && o.active_in_tree_) {
      list->push(*c);
      c->typed_in_ |= list->bit;
    }
  }
  typed_.push_back(std::move(list));
  type_bits_.clear();
  refresh_lists();
  return *typed_.back();
}

std::uint32_t Engine::typed_bits_of(Component& c) {
  const std::type_info* type = &typeid(c);
  if (const auto it = type_bits_.find(type); it != type_bits_.end()) return it->second;
  std::uint32_t bits = 0;
  for (const auto& list : typed_)
    if (list->matches(c)) bits |= list->bit;
  type_bits_.emplace(type, bits);
  return bits;
}

void Engine::run_start_flush() {
  refresh_lists();
  if (start_list_.empty()) return;
  Walk w(*this);
  const std::uint64_t frame = time_.frame();
  // The list is not rebuilt while it is walked; components woken during it start next frame.
  for (std::size_t i = 0, n = start_list_.size(); i < n; ++i) {
    Component* c = start_list_[i];
    if (!c->alive() || c->started_ || !c->created_ || !c->enabled_ || c->woken_frame_ >= frame) continue;
    if (c->owner_->asleep_ || !c->owner_->active_in_tree_) continue;
    c->started_ = true;
    note_change(*c);
    guard(c, "on_start", [c] { c->on_start(); });
  }
}

void Engine::run_fixed_steps() {
  fixed_acc_ += static_cast<double>(time_.delta());
  while (fixed_acc_ >= Time::kFixedStep - kFixedSlack) {
    run_list(fixed_list_, "on_fixed_step", [](Component* c) { c->on_fixed_step(); });
    refresh_lists();
    Walk w(*this);
    phase_physics_step();
    fixed_acc_ -= Time::kFixedStep;
  }
}

void Engine::run_posted() {
  if (posted_.empty()) return;
  posted_scratch_.swap(posted_);
  for (auto& fn : posted_scratch_) guard(nullptr, "posted callback", fn);
  posted_scratch_.clear();
}

void Engine::run_delayed() {
  if (delayed_.empty()) return;
  const double now = time_.now();
  // One is due from deadline - kTolerance on, so the due ones are the earliest deadlines. They are
  // taken out first: any asked for while they go waits for a later frame.
  due_.clear();
  while (!delayed_.empty() && now >= delayed_.front().deadline - Time::kTolerance) {
    std::pop_heap(delayed_.begin(), delayed_.end(), later);
    due_.push_back(std::move(delayed_.back()));
    delayed_.pop_back();
  }
  if (due_.size() > 1)
    std::sort(due_.begin(), due_.end(), [](const Delayed& a, const Delayed& b) { return a.order < b.order; });
  for (const Delayed& d : due_)
    if (SceneObject* o = d.obj.get()) destroy_now(*o);
  due_.clear();
}

void Engine::run_gui() {
  refresh_lists();
  Walk w(*this);
  gui_->begin_pass();
  for (std::size_t i = 0, n = gui_list_.size(); i < n; ++i) {
    Component* c = gui_list_[i];
    if (!c->alive() || !c->enabled_ || !c->owner_->active_in_tree_) continue;
    guard(c, "on_gui", [this, c] { c->on_gui(*gui_); });
  }
  gui_->end_pass();
}

// ---- Application events.

void Engine::pause_app() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->alive() && c->created_ && c->owner_->active_in_tree()) guard(c, "on_app_pause", [c] { c->on_app_pause(true); });
  }
  flush_prefs(/*force=*/true);  // a paused game may be ended without another call
}

void Engine::resume_app() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->alive() && c->created_ && c->owner_->active_in_tree()) guard(c, "on_app_pause", [c] { c->on_app_pause(false); });
  }
}

void Engine::quit() {
  if (quit_) return;
  if (in_game_code()) {
    log_->warning("Engine::quit ignored inside game code; use app().quit()");
    return;
  }
  quit_ = true;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->alive() && c->created_ && c->owner_->active_in_tree()) guard(c, "on_app_quit", [c] { c->on_app_quit(); });
  }
  teardown();
}

void Engine::flush_prefs(bool force) {
  prefs_flusher_->flush(*prefs_, *log_, clock_->monotonic_seconds(), force);
}

}  // namespace eng
