#pragma once
// SFX_GAME: on an effect with a sound of its own, mutes that sound when the player has switched
// effects off ("effectoff"). The setting is read once, when the effect is made: an effect made before
// a change keeps its state.
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class SFX_GAME : public eng::Component {
 public:
  /// The effect's source; when left empty, the source on the component's own object.
  eng::Ref<eng::AudioSource> thisaudio;

  void on_created() override;
};

}  // namespace rvd
