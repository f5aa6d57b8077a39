/*
 * Queues pointer events and hands them to an object's components, with one gate for queued and
 * immediate delivery alike. dispatch takes the whole queue and passes each event to deliver, which
 * checks the target, updates the hover state and runs the handlers; click results are then filed
 * by ticket. click_now skips the queue, so it has no ticket and answers directly.
 */
#include "engine/ui/Events.hpp"

#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/TouchArea.hpp"
#include "engine/view/Camera.hpp"

namespace eng::ui {
namespace {

bool touchable(const SceneObject& o) {
  for (const TouchArea* t : o.find_all<TouchArea>())
    if (t->enabled()) return true;
  return false;
}

}  // namespace

Events::Ticket Events::click(Obj o) {
  // Incremented before use, so the first ticket is 1 and 0 stays the mark of events without one.
  queue_.push_back({Kind::Click, std::move(o), false, ++last_ticket_});
  return last_ticket_;
}
void Events::double_click(Obj o) { queue_.push_back({Kind::DoubleClick, std::move(o)}); }
void Events::press(Obj o, bool down) { queue_.push_back({Kind::Press, std::move(o), down}); }
void Events::hover(Obj o, bool over) { queue_.push_back({Kind::Hover, std::move(o), over}); }
void Events::select(Obj o, bool selected) { queue_.push_back({Kind::Select, std::move(o), selected}); }

bool Events::click_now(Obj o) { return deliver({Kind::Click, std::move(o)}); }

std::optional<bool> Events::reached(Ticket t) const {
  for (const auto& [ticket, reached] : last_clicks_)
    if (ticket == t) return reached;
  return std::nullopt;
}

bool Events::highlighted(Obj o) const { return o && hovered_ == o; }

Camera* Events::current_camera() const { return ui_camera(); }

Vec2 Events::last_pointer_screen() const { return e_.input().pointer_screen(); }

void Events::dispatch() {
  // An empty phase returns before the clear below, so earlier click results stay available.
  if (queue_.empty()) return;
  // The queue is emptied before any handler runs: events they add go to the next dispatch and
  // cannot disturb this loop.
  const auto batch = std::exchange(queue_, {});
  last_clicks_.clear();
  for (const Event& ev : batch) {
    const bool reached = deliver(ev);
    if (ev.kind == Kind::Click) last_clicks_.emplace_back(ev.ticket, reached);
  }
}

bool Events::deliver(const Event& ev) {
  SceneObject* o = ev.target.get();
  if (!o || !o->active_in_tree() || !touchable(*o)) {
    ++dropped_;
    return false;
  }
  // Set before the handlers run, so highlighted() already gives the new state inside on_hover. A
  // late hover-off for another object leaves the current one alone.
  if (ev.kind == Kind::Hover) {
    if (ev.flag) {
      hovered_ = ev.target;
    } else if (hovered_ == ev.target) {
      hovered_.reset();
    }
  }
  // A snapshot of the receivers: a handler may add or destroy components, or hide the object.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : o->components())
    if (c->alive()) receivers.emplace_back(c.get());
  for (const auto& r : receivers) {
    Component* c = r.get();
    // Checked afresh for each receiver, since an earlier handler may have destroyed or disabled
    // this one, or hidden the target.
    if (!c || !c->enabled() || !ev.target || !ev.target->active_in_tree()) continue;
    switch (ev.kind) {
      case Kind::Click: e_.guard(c, "on_click", [c] { c->on_click(); }); break;
      case Kind::DoubleClick: e_.guard(c, "on_double_click", [c] { c->on_double_click(); }); break;
      case Kind::Press: e_.guard(c, "on_press", [c, &ev] { c->on_press(ev.flag); }); break;
      case Kind::Hover: e_.guard(c, "on_hover", [c, &ev] { c->on_hover(ev.flag); }); break;
      case Kind::Select: e_.guard(c, "on_select", [c, &ev] { c->on_select(ev.flag); }); break;
    }
  }
  // A second pass over the same snapshot, so bindings wait until the on_click hooks of all
  // receivers are done; a Button added by a hook is not among them.
  if (ev.kind == Kind::Click) {
    for (const auto& r : receivers) {
      auto* b = dynamic_cast<Button*>(r.get());
      if (!b || !b->enabled() || !ev.target || !ev.target->active_in_tree()) continue;
      const auto bindings = b->on_click;  // a binding may change the list
      for (const auto& fn : bindings)
        if (fn) e_.guard(b, "on_click binding", fn);
    }
  }
  // Reached means the event passed the gate at the top, even if no component was enabled or a
  // handler hid the object midway.
  return true;
}

}  // namespace eng::ui
