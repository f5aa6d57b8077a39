#pragma once
// EffectManager_Click: the scene's player of button sounds. Every button and every popup's close
// plays click 0 here. (Only the click list so far; the other button sounds join it with the rest
// of the sound players.)
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class EffectManager_Click : public eng::Component {
 public:
  /// The click player of the scene; set when it starts.
  static eng::Ref<EffectManager_Click> instance;

  /// The source the clicks play on.
  eng::Ref<eng::AudioSource> Audio_This;
  /// Clips of `AudioPlay_Click`; entry 0 is the standard click.
  std::vector<eng::SoundRef> SFX_Button_Click;

  /// Plays click `AN` once unless "effectoff" is set.
  void AudioPlay_Click(int AN);

  void on_start() override;
};

}  // namespace rvd
