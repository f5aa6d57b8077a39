#pragma once
// The real SNTP client: the server's name is looked up on a thread of its own, then a non-blocking UDP
// socket per query is read once per frame. No call ever waits for the network.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HostLookup.hpp"
#include "engine/net/Sntp.hpp"

namespace eng::net {

class UdpSntp : public Sntp {
 public:
  using Resolver = HostLookup::Resolver;

  /// `monotonic_seconds` measures the receive time-outs; the steady clock when empty (tests pass their
  /// own). `resolver` looks up the server's name on a thread of its own; the system's when empty.
  explicit UdpSntp(std::function<double()> monotonic_seconds = {}, Resolver resolver = {});
  ~UdpSntp() override;
  UdpSntp(const UdpSntp&) = delete;
  UdpSntp& operator=(const UdpSntp&) = delete;

  /// Sends the request to a dotted IPv4 address at once; a host name is looked up off the engine's
  /// thread and its request goes out in the first poll after the lookup ended. Returns at once; the
  /// time-out counts from the sending.
  std::shared_ptr<SntpOp> query(std::string host, int port = kSntpPort, int timeout_ms = kSntpTimeoutMs) override;
  /// Sends the requests whose lookup has ended, accepts the first reply of 48 bytes or more from the
  /// address asked (other datagrams are no reply) and ends the queries past their time-out.
  void poll() override;

  /// Number of queries still waiting, their lookups included.
  std::size_t pending() const { return queries_.size(); }

 private:
  struct Query;
  std::function<double()> monotonic_;
  Resolver resolver_;
  std::vector<std::unique_ptr<Query>> queries_;
};

}  // namespace eng::net
