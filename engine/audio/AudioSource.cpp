#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioLog.hpp"
#include "engine/core/Engine.hpp"

namespace eng {

// Only a source on an object records; one built on its own (not yet added) changes state silently.
void AudioSource::record(int kind, const std::string& sound) {
  if (const Obj o = obj()) engine().audio().record(static_cast<AudioEvent::Kind>(kind), o->name(), sound);
}

void AudioSource::play() {
  playing_ = true;
  record(AudioEvent::Play, clip.name);
}

void AudioSource::stop() {
  if (!playing_) return;
  playing_ = false;
  record(AudioEvent::Stop, clip.name);
}

void AudioSource::play_once(const SoundRef& s) { record(AudioEvent::OneShot, s.name); }

void AudioSource::set_mute(bool m) {
  if (m == mute_) return;
  mute_ = m;
  record(m ? AudioEvent::Mute : AudioEvent::Unmute, clip.name);
}

void AudioSource::on_disabled() { stop(); }

}  // namespace eng
