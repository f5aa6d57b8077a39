/*
 * Plays one clip of a list at a time. Each clip has a state at the same index in states_, which
 * grows on demand. An advance fires the events of the stretch of time it covers, then applies the
 * tracks at the time reached, going round again for a looping clip. Since an event may call back
 * into the player, generation_ tells the running advance that it has been overtaken.
 */
#include "engine/view/ClipPlayer.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/view/ObjectAlpha.hpp"

namespace eng {
namespace {

// A looping clip far shorter than one frame would spin; laps per advance are capped.
constexpr int kMaxLapsPerAdvance = 64;

// Finds the first key not before t and blends from the key ahead of it: with 0 at 0 s and 10 at 2
// s, t = 0.5 gives u = 0.25 and the value 2.5. Two keys at the same time make a jump.
Vec3 sample(const Keyframes& k, float t) {
  const auto& keys = k.keys;
  if (keys.empty()) return {};
  if (t <= keys.front().first) return keys.front().second;
  if (t >= keys.back().first) return keys.back().second;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].first) continue;
    const auto& [t0, v0] = keys[i - 1];
    const auto& [t1, v1] = keys[i];
    const float span = t1 - t0;
    const float u = span > 0 ? (t - t0) / span : 1.0f;
    return v0 + (v1 - v0) * u;
  }
  return keys.back().second;
}

}  // namespace

int ClipPlayer::index_of(std::string_view name) const {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) return static_cast<int>(i);
  return -1;
}

// Takes an index from index_of. Growing the vector can move the states, so a reference taken
// earlier must not be used afterwards.
ClipPlayer::State& ClipPlayer::state(int i) {
  if (states_.size() < clips.size()) states_.resize(clips.size());
  return states_[static_cast<std::size_t>(i)];
}

void ClipPlayer::play() {
  if (!default_clip.empty()) play(default_clip);
}

bool ClipPlayer::play(std::string_view name) {
  const int i = index_of(name);
  // An unknown name returns before stop(), so the clip now playing goes on.
  if (i < 0) {
    engine().log().warning("clip '" + std::string(name) + "' not found on '" + object().name() + "'");
    return false;
  }
  stop();
  State& s = state(i);
  s.time = 0;
  s.playing = true;
  s.fresh = true;
  // Shows the first pose at once; events at time 0 wait for the next advance, which sees the fresh
  // flag.
  apply_tracks(clips[static_cast<std::size_t>(i)], 0);
  return true;
}

void ClipPlayer::stop() {
  // Raised even when the same clip is played again, so a replay from an event also ends the
  // running advance.
  ++generation_;
  for (auto& s : states_) s.playing = false;
}

void ClipPlayer::set_speed(std::string_view name, float speed) {
  const int i = index_of(name);
  if (i >= 0) state(i).speed = speed;
}

float ClipPlayer::speed(std::string_view name) const {
  const int i = index_of(name);
  // A clip may have no state yet, and a const method can't add one, so the default speed is given.
  return i >= 0 && static_cast<std::size_t>(i) < states_.size() ? states_[static_cast<std::size_t>(i)].speed : 1.0f;
}

bool ClipPlayer::is_playing(std::string_view name) const {
  const int i = index_of(name);
  return i >= 0 && static_cast<std::size_t>(i) < states_.size() && states_[static_cast<std::size_t>(i)].playing;
}

bool ClipPlayer::is_playing() const {
  return std::any_of(states_.begin(), states_.end(), [](const State& s) { return s.playing; });
}

float ClipPlayer::time(std::string_view name) const {
  const int i = index_of(name);
  return i >= 0 && static_cast<std::size_t>(i) < states_.size() ? states_[static_cast<std::size_t>(i)].time : 0.0f;
}

void ClipPlayer::on_enabled() {
  if (play_automatically) play();
}

void ClipPlayer::apply_tracks(const Clip& c, float t) {
  for (const Keyframes& k : c.tracks) {
    // An empty track would sample as zero and move or hide the object.
    if (k.keys.empty()) continue;
    const Vec3 v = sample(k, t);
    switch (k.prop) {
      case Keyframes::Prop::Position: transform().set_local_position(v); break;
      case Keyframes::Prop::Scale: transform().set_local_scale(v); break;
      case Keyframes::Prop::Alpha: set_object_alpha(object(), v.x); break;
    }
  }
}

// Fires the events of clip `clip` in (from, to] (or [from, to]) in time order; false once an event
// has destroyed or hidden the object or switched clips, so the advance ends there.
bool ClipPlayer::fire_events(int clip, float from, float to, bool include_from) {
  std::vector<std::size_t> due;
  const auto& events = clips[static_cast<std::size_t>(clip)].events;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const float t = events[i].time;
    if ((include_from ? t >= from : t > from) && t <= to) due.push_back(i);
  }
  // Stable, so events at the same time run in their list order.
  std::stable_sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) { return events[a].time < events[b].time; });
  const std::uint64_t gen = generation_;
  for (std::size_t i : due) {
    // Copy: the event may replace this player's clips.
    auto fn = clips[static_cast<std::size_t>(clip)].events[i].fn;
    if (fn) engine().guard(this, "clip event", [&] { fn(object()); });
    if (!alive() || !object().active_in_tree() || gen != generation_) return false;
    if (static_cast<std::size_t>(clip) >= clips.size()) return false;
  }
  return true;
}

void ClipPlayer::advance(float dt) {
  if (states_.size() < clips.size()) states_.resize(clips.size());
  int i = -1;
  for (std::size_t k = 0; k < clips.size(); ++k)
    if (states_[k].playing) {
      i = static_cast<int>(k);
      break;
    }
  if (i < 0) return;
  State& s = states_[static_cast<std::size_t>(i)];
  const float d = dt * s.speed;
  // Also true for a negative or NaN step. It returns before the fresh flag is cleared, so a clip
  // held at speed 0 still owes its start events.
  if (!(d > 0)) return;
  // Copies: an event may change the clip list.
  const float length = clips[static_cast<std::size_t>(i)].length;
  // A loop of no length counts as a single run, since its laps would use up no time.
  const bool loops = clips[static_cast<std::size_t>(i)].loop && length > 0;
  const std::uint64_t gen = generation_;
  float from = s.time;
  float to = from + d;
  bool include_from = s.fresh;
  s.fresh = false;
  // With length 1, time 0.8 and a step of 0.5, the first lap fires (0.8, 1], then to becomes 0.3
  // and the second fires [0, 0.3]. Landing exactly on the end wraps to 0 and fires the start
  // events in the same advance.
  for (int lap = 0;; ++lap) {
    if (!fire_events(i, from, std::min(to, length), include_from) || gen != generation_) return;
    // Fetched again because an event may have moved the states or the clips.
    State& st = states_[static_cast<std::size_t>(i)];
    const Clip& c = clips[static_cast<std::size_t>(i)];
    // At the lap cap the time still left over is dropped.
    if (to < length || (loops && lap + 1 == kMaxLapsPerAdvance)) {
      st.time = std::min(to, length);
      apply_tracks(c, st.time);
      return;
    }
    if (!loops) {
      st.time = length;
      st.playing = false;
      apply_tracks(c, length);
      return;
    }
    to -= length;
    from = 0;
    include_from = true;
    st.time = 0;
  }
}

}  // namespace eng
