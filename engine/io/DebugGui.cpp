/*
 * Matches queued clicks to buttons by their text while recording each draw in call order.
 */
#include "engine/io/DebugGui.hpp"

#include <algorithm>

namespace eng {

void DebugGui::label(Rect r, std::string text) { draws_.push_back({Draw::Kind::Label, r, std::move(text)}); }

bool DebugGui::button(Rect r, std::string text) {
  const auto it = std::find(clicks_.begin(), clicks_.end(), text);
  draws_.push_back({Draw::Kind::Button, r, std::move(text)});
  if (it == clicks_.end()) return false;
  // One click is used up per press, so two buttons with the same text need two.
  clicks_.erase(it);
  return true;
}

void DebugGui::queue_click(std::string text) { queued_.push_back(std::move(text)); }

void DebugGui::begin_pass() {
  draws_.clear();
  clicks_.clear();
  clicks_.swap(queued_);
}

}  // namespace eng
