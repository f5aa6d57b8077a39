#pragma once
// One host name lookup on a thread of its own, so that a slow or silent resolver never holds up a frame.
// The thread owns the lookup's state: dropping the lookup before it ends is safe and never waits.

#include <cstdint>
#include <functional>
#include <future>
#include <string>

namespace eng::net {

/// What a name lookup found: the host's first IPv4 address, or why there is none.
struct HostAddress {
  std::uint32_t ipv4 = 0;  ///< in network byte order; meaningful when `error` is empty
  std::string error;       ///< empty when an address was found

  bool ok() const { return error.empty(); }
};

class HostLookup {
 public:
  /// Looks up a host name and may block for as long as it likes. It runs on the lookup's thread, which
  /// can outlive whoever asked, so it must own everything it uses.
  using Resolver = std::function<HostAddress(const std::string& host)>;

  /// The system's resolver (getaddrinfo, IPv4 only).
  static HostAddress resolve_with_system(const std::string& host);

  /// Starts `resolver(host)` on a new thread and returns at once.
  HostLookup(const Resolver& resolver, std::string host);

  /// True once the lookup has ended; never waits.
  bool ready() const;
  /// The outcome; only once, after ready().
  HostAddress take();

 private:
  std::future<HostAddress> result_;
};

}  // namespace eng::net
