/*
 * Ties a component to its engine and object. A life token tells handles when it is gone,
 * set_enabled() keeps the engine's lists and the enable hooks in step, and start_routine() hands
 * coroutines to the scheduler. A component not yet on an object has no owner, which obj() allows
 * for but transform() does not.
 */
#include "engine/core/Component.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Engine.hpp"
#include "engine/io/DebugLog.hpp"

namespace eng {

Component::Component() : token_(std::make_shared<LifeToken>()) {
  token_->ptr = this;
  token_->alive = true;
}

Component::~Component() {
  token_->alive = false;
  token_->ptr = nullptr;
}

Transform& Component::transform() const { return owner_->transform(); }

Obj Component::obj() const { return owner_ ? owner_->handle() : Obj(); }

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!engine_) return;
  // Told before the early return below, as typed lists also hold components whose on_created has
  // not run.
  engine_->membership_changed(*this);
  if (!alive() || !created_ || owner_->asleep_) return;
  if (on) {
    if (owner_->active_in_tree_ && !enabled_called_) {
      // Set before the hook runs, so a nested set_enabled(false) still calls on_disabled.
      enabled_called_ = true;
      engine_->guard(this, "on_enabled", [this] { on_enabled(); });
    }
  } else if (enabled_called_) {
    enabled_called_ = false;
    engine_->guard(this, "on_disabled", [this] { on_disabled(); });
  }
}

RoutineHandle Component::start_routine(Routine r, std::string label) {
  if (!engine_) return {};
  if (!alive() || owner_->asleep_ || !owner_->active_in_tree()) {
    engine_->log().error("routine '" + label + "' not started: '" + owner_->name() + "' is not active");
    return {};
  }
  return engine_->scheduler().start(*this, std::move(r), std::move(label));
}

void Component::stop_all_routines() {
  if (routines_.empty()) return;
  // The loop walks a local list, so changes to routines_ while cancelling cannot upset it.
  auto list = std::move(routines_);
  routines_.clear();
  for (auto& st : list) Scheduler::cancel(*st);
}

void Component::forget_routine(const detail::RoutineState* st) {
  const auto it = std::find_if(routines_.begin(), routines_.end(), [st](const auto& p) { return p.get() == st; });
  if (it != routines_.end()) routines_.erase(it);
}

std::string Component::type_name() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Drop namespaces of the outer name ("rvd::DataManager" -> "DataManager"), keep template arguments.
  std::size_t cut = 0, depth = 0;
  // For "eng::Box<rvd::Item>" cut becomes 5 and the result is "Box<rvd::Item>"; the inner "::" is
  // skipped at depth 1.
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    else if (name[i] == '>' && depth > 0) --depth;
    else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 2;
  }
  return name.substr(cut);
}

}  // namespace eng
