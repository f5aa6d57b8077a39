#pragma once
// AudioSource: a sound source on an object. play() (re)starts its clip from the beginning,
// play_once() layers a one-shot over whatever it plays (two in one frame are both heard). Nothing
// is mixed headless: every request goes to the engine's AudioLog. Without clip lengths a played
// source counts as playing until it is stopped or its object is hidden.

#include <string>

#include "engine/core/Component.hpp"

namespace eng {

/// A sound asset by name; the audio driver's catalogue maps it to a file.
struct SoundRef {
  std::string name;
  bool operator==(const SoundRef&) const = default;
};

class AudioSource : public Component {
 public:
  SoundRef clip;      ///< the source's own clip (music)
  bool loop = false;  ///< the clip starts over at its end
  float volume = 1;   ///< 0..1

  /// Starts the clip from the beginning (also when already playing).
  void play();
  void stop();
  bool playing() const { return playing_; }
  /// Plays `s` once on top of anything playing.
  void play_once(const SoundRef& s);
  /// Mutes or unmutes; the clip goes on silently.
  void set_mute(bool m);
  bool muted() const { return mute_; }

  void on_disabled() override;

 private:
  void record(int kind, const std::string& sound);
  bool playing_ = false;
  bool mute_ = false;
};

}  // namespace eng
