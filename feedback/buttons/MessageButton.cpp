#include "feedback/buttons/MessageButton.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Events.hpp"

namespace rvd {

void MessageButton::Send() {
  if (locked() || functionName.empty()) return;
  if (!target) target = obj();
  if (includeChildren)
    eng::send_to_tree(target, functionName, value());
  else
    eng::send(target, functionName, value());
}

void MessageButton::on_start() { mStarted = true; }

// Shown again under the pointer: an over-trigger sends at once, as if the pointer had just arrived.
void MessageButton::on_enabled() {
  if (mStarted) hover_changed(engine().ui().highlighted(obj()));
}

void MessageButton::on_click() { fire(Trigger::OnClick); }

void MessageButton::on_double_click() { fire(Trigger::OnDoubleClick); }

void MessageButton::on_press(bool down) { fire(down ? Trigger::OnPress : Trigger::OnRelease); }

void MessageButton::on_hover(bool over) { hover_changed(over); }

// Selection counts as hovering only for a deselection or under a game controller; a touch or a
// mouse selects whatever it presses, which must not send a hover.
void MessageButton::on_select(bool selected) {
  if (!selected || engine().ui().scheme() == eng::ui::Scheme::Controller) hover_changed(selected);
}

void MessageButton::hover_changed(bool over) { fire(over ? Trigger::OnMouseOver : Trigger::OnMouseOut); }

}  // namespace rvd
