#pragma once
// MessageButton: what the four message buttons share. A list row gives its button a number when it
// draws (by a message of its own); the button sends its operation `functionName` with that number
// to `target` when the UI toolkit reports the configured event. Events reach only enabled buttons.
// The members differ in the number they carry (`value`) and in one lock (`locked`).
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class MessageButton : public eng::Component {
 public:
  /// The input event that sends.
  enum class Trigger {
    OnClick = 0,
    OnMouseOver = 1,
    OnMouseOut = 2,
    OnPress = 3,
    OnRelease = 4,
    OnDoubleClick = 5
  };

  /// Receiver of the message; when unset, the button's own object (filled in at the first send).
  eng::Obj target;
  /// Name of the operation sent; an empty name never sends.
  std::string functionName;
  Trigger trigger = Trigger::OnClick;
  /// Also send to every active object below the target, the target first, in hierarchy order.
  bool includeChildren = false;

  /// Sends the number as it is now (receiver optional); also callable directly.
  void Send();

  void on_start() override;
  void on_enabled() override;
  void on_click() override;
  void on_double_click() override;
  void on_press(bool down) override;
  void on_hover(bool over) override;
  void on_select(bool selected) override;

 protected:
  /// The number sent.
  virtual eng::MsgArg value() const = 0;
  /// True when the button must not send.
  virtual bool locked() const { return false; }

 private:
  void hover_changed(bool over);
  void fire(Trigger on) {
    if (trigger == on) Send();
  }
  bool mStarted = false;
};

}  // namespace rvd
