#pragma once
// DebugGui: the immediate-mode debug overlay passed to Component::on_gui. It records what was
// drawn in this frame's GUI pass (for tests and a renderer) and answers clicks queued by a test or a
// driver before the pass.
#include <string>
#include <vector>

namespace eng {

/// A rectangle in pixels from the top left of the screen.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
};

class DebugGui {
 public:
  struct Draw {
    enum class Kind { Label, Button } kind;
    Rect rect;
    std::string text;
  };

  /// Draws a text label.
  void label(Rect r, std::string text);
  /// Draws a button; true once when a click on a button with this text was queued for this pass.
  bool button(Rect r, std::string text);
  /// Queues a click on the button with `text` for the next GUI pass.
  void queue_click(std::string text);
  /// What the last GUI pass drew, in order.
  const std::vector<Draw>& draws() const { return draws_; }

  /// Engine: a GUI pass begins (previous draws forgotten, queued clicks become this pass's).
  void begin_pass();
  /// Engine: the GUI pass ended (unused clicks are dropped).
  void end_pass() { clicks_.clear(); }

 private:
  std::vector<Draw> draws_;
  std::vector<std::string> queued_;
  std::vector<std::string> clicks_;
};

}  // namespace eng
