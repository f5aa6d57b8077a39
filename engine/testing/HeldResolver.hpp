#pragma once
// A name resolver for tests that holds every lookup until the test opens it, then answers 127.0.0.1:
// the stand-in for a resolver that answers late or not at all. A lookup asked on the thread that made
// it fails at once instead of waiting, so a client that looks up on its caller's thread fails the test
// rather than hanging it.
#include <atomic>
#include <latch>
#include <memory>
#include <thread>

#include "engine/net/HostLookup.hpp"

namespace eng::testing {

class HeldResolver {
 public:
  /// The resolver function; it shares `held`, so it stays valid however long a lookup thread runs.
  static net::HostLookup::Resolver of(const std::shared_ptr<HeldResolver>& held);

  /// Lets every held and later lookup answer.
  void open() { gate_.count_down(); }
  /// Opens `held`, lets go of it and waits (a few seconds at most) until no lookup thread holds it any
  /// more. A lookup thread lets go only after it stored its answer, so afterwards it writes nothing.
  /// True when every lookup thread let go.
  static bool open_and_wait_for_lookups(std::shared_ptr<HeldResolver> held);
  /// Lookups that were asked on the thread that made this resolver.
  int asked_on_own_thread() const { return on_own_thread_; }

 private:
  std::latch gate_{1};
  std::thread::id own_thread_ = std::this_thread::get_id();
  std::atomic<int> on_own_thread_{0};
};

}  // namespace eng::testing
