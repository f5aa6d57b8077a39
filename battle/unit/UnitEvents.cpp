/*
 * Keeps a per-engine event list that exists only once a follower opens it, and hands it over
 * whole.
 */
#include "battle/unit/UnitEvents.hpp"

#include <typeinfo>
#include <utility>

#include "engine/core/Engine.hpp"

namespace rvd {

UnitEvents& UnitEvents::follow(eng::Engine& e) { return e.local<UnitEvents>(); }

UnitEvents* UnitEvents::followed(eng::Engine& e) { return static_cast<UnitEvents*>(e.find_local(typeid(UnitEvents))); }

void UnitEvents::add(const UnitEvent& event) {
  if (events_.size() < kMaxEvents) events_.push_back(event);
}

std::vector<UnitEvent> UnitEvents::take() {
  std::vector<UnitEvent> out;
  // Swapping empties the list, so its full capacity is free again.
  out.swap(events_);
  return out;
}

}  // namespace rvd
