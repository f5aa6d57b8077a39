#pragma once
// BGM_MANAGER: the lobby music, one looping source, switched by two settings each time `SetBgm`
// runs: "bgm", the music state of the current scene (0 the music plays, 1 it runs muted; written by
// the loading scenes, `OnBgm`, `OffBgm` and the scenes' BGM_SET markers), and "bgmoff", the
// player's music switch (non-zero: muted). Nothing else starts or mutes it. A scene with music
// starts the lobby music at once: the manager runs `OnBgm` when it starts.
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class BGM_MANAGER : public eng::Component {
 public:
  /// Values of the setting "bgm".
  static constexpr int kBgmPlays = 0;
  static constexpr int kBgmMuted = 1;

  /// The music manager of the current scene; set when it starts.
  static eng::Ref<BGM_MANAGER> instance;

  /// The music's source; its clip and looping are set with it.
  eng::Ref<eng::AudioSource> thisaudio;

  /// Writes "bgm" = 0 and applies the settings: the music starts over, muted while "bgmoff" is set.
  void OnBgm();
  /// Writes "bgm" = 1 and applies the settings: the music starts over, muted.
  void OffBgm();
  /// Applies the settings. "bgm" 1: the music starts from the beginning and is muted (it runs
  /// silently). "bgm" 0: while "bgmoff" is set the music is muted and not started; otherwise it
  /// starts from the beginning, heard. Any other "bgm" changes nothing.
  void SetBgm();

  void on_start() override;
};

}  // namespace rvd
