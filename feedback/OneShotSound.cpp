/*
 * Gates one-shot sounds on the "effectoff" setting and on having a source, then plays the chosen
 * clip through that source.
 */
#include "feedback/OneShotSound.hpp"

#include <string>

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {

namespace {

bool effects_off() { return settings::effectoff.get() != 0; }

}  // namespace

void play_one_shot(eng::AudioSource* source, const std::vector<eng::SoundRef>& clips, int AN,
                   const eng::Component& player) {
  // This comes before the index check, so a bad index is logged just when a sound would otherwise
  // have been played.
  if (effects_off() || !source) return;
  // With three clips, 0 to 2 play, while -1 and 3 are logged.
  if (AN < 0 || static_cast<std::size_t>(AN) >= clips.size()) {
    eng::log().error(player.type_name() + ": no clip " + std::to_string(AN));
    return;
  }
  source->play_once(clips[static_cast<std::size_t>(AN)]);
}

void play_one_shot(eng::AudioSource* source, const eng::SoundRef& clip) {
  if (effects_off() || !source) return;
  source->play_once(clip);
}

eng::AudioSource* own_source(const eng::Component& player) {
  return player.object().find<eng::AudioSource>();
}

}  // namespace rvd
