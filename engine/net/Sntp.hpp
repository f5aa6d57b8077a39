#pragma once
// The network clock's transport: one SNTP exchange per query, answered in a later poll, never blocking a frame.

#include <memory>
#include <string>

#include "engine/net/SntpOp.hpp"

namespace eng::net {

/// Usual SNTP server port.
inline constexpr int kSntpPort = 123;
/// Usual receive time-out in milliseconds.
inline constexpr int kSntpTimeoutMs = 3000;

class Sntp {
 public:
  virtual ~Sntp() = default;
  /// Sends one request to host:port; the query fails when no reply comes within timeout_ms.
  virtual std::shared_ptr<SntpOp> query(std::string host, int port = kSntpPort, int timeout_ms = kSntpTimeoutMs) = 0;
  /// Reads the replies that have arrived and ends the queries past their time-out; never blocks.
  virtual void poll() = 0;
};

}  // namespace eng::net
