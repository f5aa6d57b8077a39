#pragma once
// Input: keys and the primary pointer (touch or mouse). Changes queued by a driver or a test take
// effect at the input phase of the next step; "down" and "up" hold for that one frame only.
// Screen positions are pixels from the bottom left.

#include <array>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/input/Key.hpp"

namespace eng {

class Input {
 public:
  /// True only in the frame the key went down.
  bool key_down(Key k) const { return keys_[index(k)].down; }
  /// True only in the frame the key went up.
  bool key_up(Key k) const { return keys_[index(k)].up; }
  /// True while the key is held.
  bool key_held(Key k) const { return keys_[index(k)].held; }
  /// True only in the frame the pointer went down.
  bool pointer_down() const { return pointer_.down; }
  /// True while the pointer is down.
  bool pointer_held() const { return pointer_.held; }
  /// True only in the frame the pointer went up.
  bool pointer_up() const { return pointer_.up; }
  /// The pointer's last position in pixels.
  Vec2 pointer_screen() const { return pointer_pos_; }

  /// Queue changes for the next step (a driver or a test); the back key is queued as Key::Escape.
  void queue_key_down(Key k) { queue_.push_back({Change::KeyDown, k, {}}); }
  void queue_key_up(Key k) { queue_.push_back({Change::KeyUp, k, {}}); }
  void queue_pointer_down(Vec2 px) { queue_.push_back({Change::PointerDown, Key::Escape, px}); }
  void queue_pointer_up(Vec2 px) { queue_.push_back({Change::PointerUp, Key::Escape, px}); }
  void queue_pointer_move(Vec2 px) { queue_.push_back({Change::PointerMove, Key::Escape, px}); }

  /// Input phase: last frame's downs and ups end, the queued changes apply in order.
  void begin_frame();

 private:
  struct State {
    bool down = false, up = false, held = false;
  };
  struct Change {
    enum Kind { KeyDown, KeyUp, PointerDown, PointerUp, PointerMove } kind;
    Key key;
    Vec2 px;
  };
  static int index(Key k) { return static_cast<int>(k); }
  static void press(State& s);
  static void release(State& s);

  std::array<State, kKeyCount> keys_{};
  State pointer_{};
  Vec2 pointer_pos_{};
  std::vector<Change> queue_;
};

}  // namespace eng
