#pragma once
// AudioLog: every sound the game asked for, stamped with the frame (a bounded ring). Tests read it;
// an audio driver plays the new entries.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace eng {

struct AudioEvent {
  enum Kind { OneShot, Play, Stop, Mute, Unmute };
  std::uint64_t frame = 0;  ///< engine frame in which it happened
  std::string source;       ///< name of the source's object
  std::string clip;         ///< sound name
  Kind kind = OneShot;
};

class AudioLog {
 public:
  /// Default ring size in entries.
  static constexpr std::size_t kDefaultCapacity = 10000;

  /// Entries kept, oldest first.
  const std::deque<AudioEvent>& events() const { return events_; }
  /// Number of kept entries of `kind` for `clip`.
  std::size_t count(AudioEvent::Kind kind, std::string_view clip) const;
  void clear() { events_.clear(); }
  void set_capacity(std::size_t n);
  /// Appends an entry stamped with the current frame (used by AudioSource).
  void record(AudioEvent::Kind kind, std::string source, std::string clip);
  /// Frame stamped on new entries; set by the engine.
  void set_frame(std::uint64_t f) { frame_ = f; }

 private:
  std::deque<AudioEvent> events_;
  std::size_t capacity_ = kDefaultCapacity;
  std::uint64_t frame_ = 0;
};

}  // namespace eng
