/*
 * Holds one payer per reward type, tied to the life token of the component that registered it, and
 * finds it again only while that token is alive.
 */
#include "shell/services/RewardHandlers.hpp"

#include <string>
#include <utility>

#include "engine/core/Component.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {

RewardHandlers& RewardHandlers::current() { return eng::local<RewardHandlers>(); }

const RewardHandlers::Reward* RewardHandlers::reward_of(int type) {
  for (const Reward& r : kRewards)
    if (r.type == type) return &r;
  return nullptr;
}

bool RewardHandlers::add(int type, const eng::Component& owner, Handler pay) {
  if (!reward_of(type) || !pay) {
    eng::log().warning(owner.type_name() + ": reward type " + std::to_string(type) + " pays nothing; no handler kept");
    return false;
  }
  entries_.insert_or_assign(type, Entry{owner.life_token(), std::move(pay)});
  return true;
}

const RewardHandlers::Handler* RewardHandlers::find(int type) const {
  const auto it = entries_.find(type);
  // A dead owner's entry stays in the map and is merely hidden here; the next add for its type
  // overwrites it.
  if (it == entries_.end() || !it->second.owner || !it->second.owner->alive) return nullptr;
  return &it->second.pay;
}

}  // namespace rvd
