#pragma once
// The one rule every one-shot sound of the game follows: silent while the setting "effectoff" is
// non-zero, otherwise the clip is played once on the player's source, layered over whatever that
// source already plays (two clicks in one frame are both heard). The setting is read at every play,
// so a switch in the settings holds from the next sound on.
#include <vector>

#include "engine/audio/AudioSource.hpp"

namespace eng {
class Component;
}

namespace rvd {

/// Plays `clips`[`AN`] once on `source` unless "effectoff" is set. A player without a source plays
/// nothing; an index outside the list plays nothing and writes an error line naming `player`.
void play_one_shot(eng::AudioSource* source, const std::vector<eng::SoundRef>& clips, int AN,
                   const eng::Component& player);
/// Plays the single clip `clip` once on `source` unless "effectoff" is set.
void play_one_shot(eng::AudioSource* source, const eng::SoundRef& clip);
/// The sound source on `player`'s own object, looked up now; nullptr when it has none.
eng::AudioSource* own_source(const eng::Component& player);

}  // namespace rvd
