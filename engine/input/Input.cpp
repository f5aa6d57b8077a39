/*
 * Turns the changes queued since the last step into key and pointer states that stay fixed until
 * the next begin_frame.
 */
#include "engine/input/Input.hpp"

#include <utility>

namespace eng {

// A repeated press while held is ignored, so it raises no second down. Press and release in one
// batch leave down and up both true.
void Input::press(State& s) {
  if (s.held) return;
  s.held = true;
  s.down = true;
}

void Input::release(State& s) {
  if (!s.held) return;
  s.held = false;
  s.up = true;
}

void Input::begin_frame() {
  for (State& s : keys_) s.down = s.up = false;
  pointer_.down = pointer_.up = false;
  const auto changes = std::exchange(queue_, {});
  for (const Change& c : changes) {
    switch (c.kind) {
      case Change::KeyDown: press(keys_[index(c.key)]); break;
      case Change::KeyUp: release(keys_[index(c.key)]); break;
      case Change::PointerDown:
        pointer_pos_ = c.px;
        press(pointer_);
        break;
      case Change::PointerUp:
        pointer_pos_ = c.px;
        release(pointer_);
        break;
      case Change::PointerMove: pointer_pos_ = c.px; break;
    }
  }
}

}  // namespace eng
