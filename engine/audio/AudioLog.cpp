/*
 * Keeps sound requests in a queue that drops its oldest entries beyond the capacity, so counts
 * cover only what is still held.
 */
#include "engine/audio/AudioLog.hpp"

#include <algorithm>
#include <utility>

namespace eng {

std::size_t AudioLog::count(AudioEvent::Kind kind, std::string_view clip) const {
  return static_cast<std::size_t>(
      std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) { return e.kind == kind && e.clip == clip; }));
}

void AudioLog::set_capacity(std::size_t n) {
  // At least 1, so record() never drops the entry it has just added.
  capacity_ = std::max<std::size_t>(n, 1);
  while (events_.size() > capacity_) events_.pop_front();
}

void AudioLog::record(AudioEvent::Kind kind, std::string source, std::string clip) {
  events_.push_back({frame_, std::move(source), std::move(clip), kind});
  while (events_.size() > capacity_) events_.pop_front();
}

}  // namespace eng
