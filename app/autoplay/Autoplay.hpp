#pragma once
// Autoplay: plays a new game the way a player would, from the first scene to the battle. It only
// clicks buttons the scene builders make (found by their names) and presses the back key; it never
// writes game state. Its own choices (which box first, which area, whether to skip the intro, how
// long to look at a screen) come from its own generator, seeded by the caller. It writes one line
// per scene change and per action, each with the game time, to its transcript.
//
// Drive it by calling step() once per frame after begin(); it steps the engine itself.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Obj.hpp"
#include "engine/io/Random.hpp"

namespace eng {
class Engine;
}  // namespace eng

namespace rvd::autoplay {

class Autoplay {
 public:
  /// The scene at which a run is over: the battle (its own play comes later).
  static constexpr const char* kGoal = "Gameplay_Qel";
  /// Seconds of game time a scene may last before the run counts as stuck.
  static constexpr double kSceneLimit = 120.0;
  /// Seconds a player looks at a screen before acting, at least and at most.
  static constexpr float kThinkMin = 0.4f;
  static constexpr float kThinkMax = 1.6f;
  /// The element areas of the first-partner choice and the boxes of the Korean agreement.
  static constexpr int kAreas = 5;
  static constexpr int kConsentBoxes = 2;

  /// Playing; at the goal; held too long by a scene (or out of time); stopped by the caller.
  enum class State { Playing, Reached, Stuck, Stopped };

  /// Plays on `engine` (whose scenes are defined); every transcript line also goes to `out`.
  Autoplay(eng::Engine& engine, std::uint64_t seed, std::function<void(const std::string&)> out = {});

  /// Loads the first scene.
  void begin();
  /// One frame of `dt` real seconds, then what the player sees and does. The state after it.
  State step(float dt);
  /// Steps until the goal, until a scene lasts too long, until `limit` seconds of game time, or
  /// until `after_frame` (when given; it runs after every frame) returns false.
  State run(float dt, double limit, const std::function<bool()>& after_frame = {});

  State state() const { return state_; }
  /// Every line so far: "<game time> <what>".
  const std::vector<std::string>& transcript() const { return transcript_; }

 private:
  /// One thing to do: after `wait` seconds of game time (from the scene start or the step before),
  /// `act` is tried every frame until it returns true.
  struct Step {
    float wait;
    std::function<bool()> act;
  };

  void write(const std::string& what);
  void on_scene(const std::string& name);
  /// Queues a step after a think time.
  void then(std::function<bool()> act);
  /// The action of clicking the active object `name` (not done while there is none).
  std::function<bool()> click(std::string name);
  /// The action of pressing the back key.
  std::function<bool()> back();
  /// The consent screen: accepts the GDPR panel when it shows, else ticks an unticked box of the
  /// Korean agreement and looks again; false while neither shows.
  bool consent();
  /// Writes the player's level, gold and team.
  bool report_lobby();

  eng::Engine& e_;
  eng::Random random_;
  std::function<void(const std::string&)> out_;
  std::vector<std::string> transcript_;
  std::deque<Step> steps_;
  double step_from_ = 0;  ///< Game time from which the first step's wait counts.
  double scene_from_ = 0;
  std::uint64_t seen_loads_ = 0;
  State state_ = State::Playing;
};

}  // namespace rvd::autoplay
