#pragma once
// The two shapes of the game's one-shot sound players. Each player kind has a static `instance`,
// the player of that kind in the current scene (the one that set it last; a scene change replaces
// it when the next scene's player sets it), and plays its clips by the one-shot rule: silent while
// "effectoff" is set, otherwise once, layered over whatever the source plays.
//
// - SourcedSoundPlayer: the lobby and battle players; `instance` is set when the player starts, and
//   it plays on the source set in its field `Audio_This`.
// - OwnSourceSoundPlayer: the battle's own-object players; `instance` is set when the player is
//   created, and it plays on the sound source of its own object, looked up at every play.
//
// Both are bases of exactly one player type `Self` each (EffectManager_Hit : SourcedSoundPlayer<
// EffectManager_Hit>), so every kind keeps an `instance` of its own.
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "feedback/OneShotSound.hpp"

namespace rvd {

template <class Self>
class SourcedSoundPlayer : public eng::Component {
 public:
  /// The player of this kind in the current scene; set when it starts.
  static inline eng::Ref<Self> instance;

  /// The source the player's clips play on.
  eng::Ref<eng::AudioSource> Audio_This;

  void on_start() override { instance = static_cast<Self*>(this); }

 protected:
  /// Plays `clips`[`AN`] once on `Audio_This` unless effects are off.
  void play(const std::vector<eng::SoundRef>& clips, int AN) {
    play_one_shot(Audio_This.get(), clips, AN, *this);
  }
  /// Plays the single clip `clip` once on `Audio_This` unless effects are off.
  void play(const eng::SoundRef& clip) { play_one_shot(Audio_This.get(), clip); }
};

template <class Self>
class OwnSourceSoundPlayer : public eng::Component {
 public:
  /// The player of this kind in the current scene; set when it is created.
  static inline eng::Ref<Self> instance;

  void on_created() override { instance = static_cast<Self*>(this); }

 protected:
  /// Plays `clips`[`AN`] once on the source of the player's own object unless effects are off.
  void play(const std::vector<eng::SoundRef>& clips, int AN) {
    play_one_shot(own_source(*this), clips, AN, *this);
  }
};

/// The battle's general effect players: one clip list `AudioSound_` played by `AudioPlay`.
template <class Self>
class GameSoundPlayer : public OwnSourceSoundPlayer<Self> {
 public:
  /// Clips of `AudioPlay`.
  std::vector<eng::SoundRef> AudioSound_;

  /// Plays `AudioSound_`[`AN`] once unless "effectoff" is set.
  void AudioPlay(int AN) { this->play(AudioSound_, AN); }
};

}  // namespace rvd
