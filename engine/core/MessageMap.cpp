/*
 * Delivers named messages to the components of one object or of an active subtree. send and
 * send_to_tree check the target and pass each object to deliver, which first has the engine wake
 * components still waiting, then looks the name up in each component's map and runs the handler
 * under the engine's guard. The counts of handlers run are added up, and a total of zero becomes
 * an error line when a receiver is required.
 */
#include "engine/core/MessageMap.hpp"

#include <array>

#include "engine/core/Engine.hpp"
#include "engine/io/DebugLog.hpp"

namespace eng {

namespace {
// Indexed by MsgArg::index(), so the order must follow the variant's alternatives. A new
// alternative without a name here would leave a null pointer at the end.
constexpr std::array<const char*, std::variant_size_v<MsgArg>> kKindNames = {
    "none", "int", "float", "double", "bool", "string", "Vec3", "int[]", "float[]", "bool[]"};

// A hidden child is left out together with everything below it.
void collect_active(SceneObject& o, std::vector<Obj>& out) {
  out.push_back(o.handle());
  for (const Obj& c : o.children())
    if (SceneObject* p = c.get(); p && p->active_in_tree()) collect_active(*p, out);
}

/// Delivers to one object; returns the number of components called.
int deliver(SceneObject& o, std::string_view name, const MsgArg& arg) {
  Engine& e = o.engine();
  if (!e.ready_for_message(o)) {
    e.log().error("message '" + std::string(name) + "' to '" + o.name() +
                  "' refused: the object is still being built");
    return 0;
  }
  int called = 0;
  // Components added by a handler during this send do not receive it.
  const std::size_t n = o.components().size();
  // A handler that destroys the object ends the delivery to its remaining components.
  for (std::size_t i = 0; i < n && o.alive(); ++i) {
    Component* c = o.components()[i].get();
    if (!c->alive()) continue;
    const MessageMap* map = c->message_map();
    if (!map) continue;
    const MessageMap::Entry* entry = map->find(name);
    if (!entry) continue;
    // Kind 0 accepts any argument. A handler taking int has kind 1, so a float, index 2, is
    // refused and not counted.
    if (entry->kind != 0 && static_cast<std::size_t>(entry->kind) != arg.index()) {
      e.log().error("message '" + std::string(name) + "' to '" + o.name() + "': " + c->type_name() + " takes " +
                    MessageMap::kind_name(static_cast<std::size_t>(entry->kind)) + ", got " +
                    MessageMap::kind_name(arg.index()));
      continue;
    }
    e.guard(c, name, [&] { entry->call(*c, arg); });
    // Counted whatever guard reports, so a handler that failed still counts as a receiver.
    ++called;
  }
  return called;
}

void no_receiver(std::string_view name, const std::string& object) {
  if (has_current())
    current().log().error("message '" + std::string(name) + "' has no receiver on '" + object + "'");
}
}  // namespace

const MessageMap::Entry* MessageMap::find(std::string_view name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

MessageMap::Result MessageMap::call(Component& c, std::string_view name, const MsgArg& arg) const {
  const Entry* e = find(name);
  if (!e) return Result::NoHandler;
  return e->call(c, arg) ? Result::Called : Result::TypeMismatch;
}

const char* MessageMap::kind_name(std::size_t index) { return index < kKindNames.size() ? kKindNames[index] : "?"; }

int send(Obj target, std::string_view name, MsgArg arg, Receiver r) {
  SceneObject* o = target.get();
  if (!o || !o->active_in_tree()) {
    if (r == Receiver::Required) no_receiver(name, o ? o->name() : std::string("(none)"));
    return 0;
  }
  // Copied first, because a handler may destroy the object before the name is needed for the error
  // line.
  const std::string object_name = o->name();
  const int called = deliver(*o, name, arg);
  if (called == 0 && r == Receiver::Required) no_receiver(name, object_name);
  return called;
}

int send_to_tree(Obj root, std::string_view name, MsgArg arg, Receiver r) {
  SceneObject* o = root.get();
  if (!o || !o->active_in_tree()) {
    if (r == Receiver::Required) no_receiver(name, o ? o->name() : std::string("(none)"));
    return 0;
  }
  const std::string object_name = o->name();
  std::vector<Obj> order;
  collect_active(*o, order);
  int called = 0;
  // The list was fixed before the first delivery, so each object is checked again: an earlier
  // handler may have destroyed or hidden it.
  for (const Obj& h : order)
    if (SceneObject* p = h.get(); p && p->active_in_tree()) called += deliver(*p, name, arg);
  if (called == 0 && r == Receiver::Required) no_receiver(name, object_name);
  return called;
}

}  // namespace eng
