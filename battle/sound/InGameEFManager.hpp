#pragma once
// InGameEFManager: the battle's one-shot effect sounds, bound to editor events. Each plays once on
// the sound source of the manager's own object, unless "effectoff" is set.
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Template.hpp"
#include "feedback/sound/SoundPlayer.hpp"

namespace rvd {

class InGameEFManager final : public OwnSourceSoundPlayer<InGameEFManager> {
 public:
  eng::TemplateList EF_HIT;   ///< hit effects (held for the scene; no operation copies them)
  eng::TemplateList EF_TEXT;  ///< text effects (likewise)
  eng::TemplateList EF_ETC;   ///< other effects (likewise)
  /// The effect sounds, by sound number.
  std::vector<eng::SoundRef> SFX_EF;

  /// Plays `SFX_EF`[`SFXNUM`] once unless "effectoff" is set; a number without a clip plays
  /// nothing and writes an error line.
  void PlaySfx(int SFXNUM) { play(SFX_EF, SFXNUM); }
};

}  // namespace rvd
