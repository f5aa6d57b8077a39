/*
 * Makes lookups wait on a one-shot latch, and detects that they have finished by watching the
 * shared state expire.
 */
#include "engine/testing/HeldResolver.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <chrono>
#include <string>

namespace eng::testing {

net::HostLookup::Resolver HeldResolver::of(const std::shared_ptr<HeldResolver>& held) {
  return [held](const std::string&) {
    if (std::this_thread::get_id() == held->own_thread_) {
      ++held->on_own_thread_;
      return net::HostAddress{0, "looked up on the asking thread"};
    }
    held->gate_.wait();
    return net::HostAddress{htonl(INADDR_LOOPBACK), {}};
  };
}

bool HeldResolver::open_and_wait_for_lookups(std::shared_ptr<HeldResolver> held) {
  constexpr int kMaxWaits = 5000;
  const std::weak_ptr<HeldResolver> watch = held;
  held->open();
  // This reference must go first, or `watch` could never expire; a copy kept by the caller has the
  // same effect and makes the result false.
  held.reset();
  for (int i = 0; i < kMaxWaits && !watch.expired(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return watch.expired();
}

}  // namespace eng::testing
