#pragma once
// A test's hands and eyes on a running engine, the way a player meets a screen: it taps shown
// buttons by their names, presses the back key, touches the screen at a point, lets time pass and
// reads what is shown. A tap or a key goes down and up within one frame and that frame is stepped,
// as the autoplay presses. Whether a tap reached an enabled button is the UI events' own answer
// (the one the autoplay writes down), so a tap that silently reached nothing fails the test.
//
// A fixture that owns its engine derives from the driver and calls drive() once the engine is
// made; a test that only has an engine holds a driver of its own.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/ui/Events.hpp"
#include "engine/ui/Label.hpp"

namespace rvd::testing {

class ScreenDriver {
 public:
  /// Drives `engine` in frames of `frame` real seconds.
  explicit ScreenDriver(eng::Engine& engine, float frame = eng::testing::kFrame) : engine_(&engine), frame_(frame) {}

  /// Taps the shown object `name` and steps the frame that delivers the tap. The test fails when the
  /// tap reaches no enabled button (none of that name is shown, or it cannot be touched).
  void click(std::string_view name) {
    const bool seen = shown(name);  // when not, try_click says so
    if (!try_click(name) && seen) ADD_FAILURE() << "the tap on " << name << " reached no enabled button";
  }
  /// The same tap on `button` itself, for one of several objects of a name.
  void click(const eng::Obj& button) {
    const std::string name = button ? button->name() : "a gone object";
    if (!press(button)) ADD_FAILURE() << "the tap on " << name << " reached no enabled button";
  }
  /// The same tap on a button that may be locked: whether it reached an enabled button. The test
  /// fails only when no object of that name is shown.
  bool try_click(std::string_view name) {
    const eng::Obj o = driven().find_by_name(name);
    if (!o) ADD_FAILURE() << "no " << name << " is shown to tap";
    return press(o);
  }
  /// Taps the shown object `name` between frames, delivered at once, so what it leaves can be read
  /// before the next frame runs. The test fails when the tap reaches no enabled button.
  void click_now(std::string_view name) {
    const eng::Obj o = driven().find_by_name(name);
    if (!o) {
      ADD_FAILURE() << "no " << name << " is shown to tap";
    } else if (!driven().ui().click_now(o)) {
      ADD_FAILURE() << "the tap on " << name << " reached no enabled button";
    }
  }
  /// The back key, down and up within one frame, and that frame stepped.
  void back() {
    driven().input().queue_key_down(eng::Key::Escape);
    driven().input().queue_key_up(eng::Key::Escape);
    driven().step(frame_);
  }
  /// Touches the screen at (`x`, `y`) pixels from the bottom left, down and up within one frame, and
  /// steps that frame.
  void tap(float x, float y) {
    driven().input().queue_pointer_down({x, y});
    driven().input().queue_pointer_up({x, y});
    driven().step(frame_);
  }
  /// Steps frames until `seconds` of real time have passed.
  void step(double seconds) { driven().run_for(seconds, frame_); }

  /// Whether an object called `name` is shown.
  bool shown(std::string_view name) const { return static_cast<bool>(driven().find_by_name(name)); }
  /// The text of the label on the newest living object `name`, shown or not (a page fills its labels
  /// before it opens); the test fails when there is none.
  std::string label(std::string_view name) const {
    const eng::ui::Label* l = nullptr;
    for (const auto& o : driven().objects())
      if (o->alive() && o->name() == name) l = o->find<eng::ui::Label>();
    if (!l) {
      ADD_FAILURE() << "no label " << name;
      return {};
    }
    return l->text;
  }

 protected:
  /// For a fixture that makes its engine after its bases: it calls drive() with it.
  explicit ScreenDriver(float frame = eng::testing::kFrame) : frame_(frame) {}
  void drive(eng::Engine& engine) { engine_ = &engine; }

 private:
  eng::Engine& driven() const { return *engine_; }
  /// Queues a tap on `o`, steps the frame that delivers it and tells whether it reached `o`.
  bool press(const eng::Obj& o) {
    const eng::ui::Events::Ticket tap = driven().ui().click(o);
    driven().step(frame_);
    return driven().ui().reached(tap).value_or(false);
  }

  eng::Engine* engine_ = nullptr;  ///< Not owned: the test's engine outlives its driver.
  float frame_;
};

}  // namespace rvd::testing
