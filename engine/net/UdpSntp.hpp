#pragma once
// The real SNTP client: a non-blocking UDP socket per query, read once per frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Sntp.hpp"

namespace eng::net {

class UdpSntp : public Sntp {
 public:
  /// `monotonic_seconds` measures the receive time-outs; the steady clock when empty (tests pass their own).
  explicit UdpSntp(std::function<double()> monotonic_seconds = {});
  ~UdpSntp() override;
  UdpSntp(const UdpSntp&) = delete;
  UdpSntp& operator=(const UdpSntp&) = delete;

  /// Resolves the host (this may block once), then sends the request without waiting.
  std::shared_ptr<SntpOp> query(std::string host, int port = kSntpPort, int timeout_ms = kSntpTimeoutMs) override;
  /// Accepts the first reply of 48 bytes or more from the address asked; other datagrams are no reply.
  void poll() override;

  /// Number of queries still waiting.
  std::size_t pending() const { return queries_.size(); }

 private:
  struct Query;
  std::function<double()> monotonic_;
  std::vector<std::unique_ptr<Query>> queries_;
};

}  // namespace eng::net
