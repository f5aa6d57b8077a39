#pragma once
// Events: the UI toolkit's pointer events, reached through Engine::ui(). Events queued here are
// delivered in the next frame's UI phase, like a real tap; click_now delivers at once.
// An event reaches an object only while it exists, is active in the tree and carries an enabled
// TouchArea; then on_click / on_double_click / on_press / on_hover / on_select run on every enabled
// component of the object in component order, and after a click the bindings of its enabled Buttons.
// Anything else is dropped and counted (dropped()). Whether a queued click reached its object is
// told by its ticket once its UI phase has run (reached()), so a driver that taps for a player can
// tell a tap on a locked or hidden button from one that pressed it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"

namespace eng {
class Camera;
class Engine;
}  // namespace eng

namespace eng::ui {

/// The input scheme the toolkit believes in; selection events matter under Controller.
enum class Scheme { Touch, Mouse, Controller };

class Events {
 public:
  /// Names one queued click, to ask after its UI phase whether it reached its object.
  using Ticket = std::uint64_t;

  explicit Events(Engine& e) : e_(e) {}

  /// Queues a click on `o` for the next UI phase; its ticket for reached().
  Ticket click(Obj o);
  /// Queues a double click.
  void double_click(Obj o);
  /// Queues a press (down) or a release (up).
  void press(Obj o, bool down);
  /// Queues the pointer moving over (true) or off (false) `o`.
  void hover(Obj o, bool over);
  /// Queues a selection (true) or a deselection (false).
  void select(Obj o, bool selected);
  /// Delivers a click now (as if at the end of the last frame); true when it reached the object.
  bool click_now(Obj o);
  /// Whether the click of ticket `t` reached its object: known from its UI phase until the next UI
  /// phase that delivers events; empty before (still queued) and after.
  std::optional<bool> reached(Ticket t) const;

  /// The input scheme; Touch by default.
  Scheme scheme() const { return scheme_; }
  void set_scheme(Scheme s) { scheme_ = s; }
  /// True while `o` is the hovered object (the last delivered hover-over not yet undone).
  bool highlighted(Obj o) const;
  /// The UI camera handling input (see ui_camera()).
  Camera* current_camera() const;
  /// The pointer's last screen position in pixels (from the bottom left).
  Vec2 last_pointer_screen() const;
  /// Events dropped because their object was gone, hidden or not touchable.
  int dropped() const { return dropped_; }
  /// Events waiting for the next UI phase.
  std::size_t pending() const { return queue_.size(); }

  /// UI phase: delivers the events queued before it, in order (those queued meanwhile wait a frame).
  void dispatch();

 private:
  enum class Kind { Click, DoubleClick, Press, Hover, Select };
  struct Event {
    Kind kind;
    Obj target;
    bool flag = false;
    Ticket ticket = 0;  ///< Clicks only.
  };
  bool deliver(const Event& ev);

  Engine& e_;
  std::vector<Event> queue_;
  Ticket last_ticket_ = 0;
  /// The clicks of the last UI phase that delivered events, by ticket, and whether each reached.
  std::vector<std::pair<Ticket, bool>> last_clicks_;
  Obj hovered_;
  Scheme scheme_ = Scheme::Touch;
  int dropped_ = 0;
};

}  // namespace eng::ui
