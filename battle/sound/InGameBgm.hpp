#pragma once
// InGameBgm: the stage's music in a battle. Starting it always plays the clip from its beginning
// and mutes it while the player's music switch "bgmoff" is set, so the music always runs and only
// its sound follows the switch; the option panel's toggle restarts it the same way. The battle set-up
// asks for the music through `instance` as the scene wakes, so the player registers itself when it
// is created rather than at its first frame.
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class InGameBgm : public eng::Component {
 public:
  /// The battle's music player; set when it is created.
  static eng::Ref<InGameBgm> instance;

  /// The music's source; its looping is set with it.
  eng::Ref<eng::AudioSource> thisaudio;
  /// The music clips, by the stage's music index.
  std::vector<eng::SoundRef> BGM_ALL;

  /// Takes clip `numb_` and starts it (SetBgm). A music index without a clip changes nothing and
  /// writes an error line.
  void Start_Bgm(int numb_);
  /// Plays the clip from its beginning, muted exactly while "bgmoff" is set.
  void SetBgm();
  /// Mutes the music; it runs on silently.
  void OFFBGM();
  /// Unmutes the music where it is.
  void ONBGM();

  void on_created() override;
};

}  // namespace rvd
