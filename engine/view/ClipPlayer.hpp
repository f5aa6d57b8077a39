#pragma once
// ClipPlayer: plays named clips on its object by game time: one clip at a time, from its start, at a
// per-clip speed; events at set times and optional tracks of local position, local scale and alpha.
// With play_automatically it plays its default clip each time it is enabled (also at creation).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace eng {

class SceneObject;

/// A call at a time of a clip (an "animation event"); runs in the animation phase.
struct ClipEvent {
  float time = 0;                         ///< seconds from the clip's start
  std::function<void(SceneObject&)> fn;   ///< gets the player's object
};

/// Keys of one property, linear in between, held before the first and after the last key.
struct Keyframes {
  enum class Prop { Position, Scale, Alpha } prop = Prop::Position;
  std::vector<std::pair<float, Vec3>> keys;  ///< (seconds, value) sorted by time; alpha in x
};

struct Clip {
  std::string name;
  float length = 0;   ///< seconds
  bool loop = false;  ///< starts over at the end instead of stopping
  std::vector<ClipEvent> events;
  std::vector<Keyframes> tracks;
};

class ClipPlayer : public Component {
 public:
  std::vector<Clip> clips;
  std::string default_clip;         ///< clip played by play() and on enable
  bool play_automatically = true;   ///< play the default clip whenever the component is enabled

  /// Plays the default clip from its start (nothing when there is none).
  void play();
  /// Plays the named clip from its start and stops the others; false (and a warning line) when there is no such clip.
  bool play(std::string_view name);
  /// Stops every clip where it is.
  void stop();
  /// Speed of a clip (1 normal, 0 holds it); kept across plays.
  void set_speed(std::string_view name, float speed);
  float speed(std::string_view name) const;
  bool is_playing(std::string_view name) const;
  /// True while any clip plays.
  bool is_playing() const;
  /// Seconds into the named clip.
  float time(std::string_view name) const;

  void on_enabled() override;
  /// Animation phase: moves the playing clip on by `dt` game seconds, firing its events and applying its tracks.
  void advance(float dt);

 private:
  struct State {
    float time = 0;
    float speed = 1;
    bool playing = false;
    bool fresh = false;  // played and not yet advanced: events at the start are still due
  };
  int index_of(std::string_view name) const;
  State& state(int i);
  void apply_tracks(const Clip& c, float t);
  bool fire_events(int clip, float from, float to, bool include_from);

  std::vector<State> states_;
  std::uint64_t generation_ = 0;  // changes at every play and stop, so an event that switches clips ends the advance
};

}  // namespace eng
