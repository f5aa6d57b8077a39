#pragma once
// The one rule every one-shot sound of the game follows: silent while the setting "effectoff" is
// non-zero, otherwise the clip is played once on the player's source, layered over whatever that
// source already plays (two clicks in one frame are both heard).
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

/// Plays `clips`[`AN`] once on `source` unless "effectoff" is set. A player without a source plays
/// nothing; an index outside the list plays nothing and writes an error line naming `player`.
void play_one_shot(const eng::Ref<eng::AudioSource>& source, const std::vector<eng::SoundRef>& clips, int AN,
                   std::string_view player);

}  // namespace rvd
