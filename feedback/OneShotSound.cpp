#include "feedback/OneShotSound.hpp"

#include <string>

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"

namespace rvd {

void play_one_shot(const eng::Ref<eng::AudioSource>& source, const std::vector<eng::SoundRef>& clips, int AN,
                   std::string_view player) {
  if (settings::effectoff.get() != 0) return;
  eng::AudioSource* s = source.get();
  if (!s) return;
  if (AN < 0 || static_cast<std::size_t>(AN) >= clips.size()) {
    eng::log().error(std::string(player) + ": no clip " + std::to_string(AN));
    return;
  }
  s->play_once(clips[static_cast<std::size_t>(AN)]);
}

}  // namespace rvd
