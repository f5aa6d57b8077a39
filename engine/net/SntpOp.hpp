#pragma once
// One SNTP query in flight: the server's transmit time, or why there is none.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Operation.hpp"
#include "engine/net/SntpPacket.hpp"

namespace eng::net {

/// How a query ended: a timestamp from the server, or an error text (time-out, unresolved name, socket error).
struct SntpResult {
  std::optional<NtpTimestamp> time;             ///< the reply's transmit timestamp; empty on failure
  std::array<uint8_t, kSntpPacketSize> reply{};  ///< the first 48 bytes of the accepted reply
  std::string error;                             ///< empty on success

  bool ok() const { return time.has_value(); }
};

class SntpOp : public Operation {
 public:
  SntpOp(std::string host, int port);

  const std::string& host() const { return host_; }
  int port() const { return port_; }
  /// The outcome; empty until done().
  const SntpResult& result() const { return result_; }

  /// Called by the client on the engine's thread; later calls are ignored.
  void finish(SntpResult r);

 private:
  std::string host_;
  int port_;
  SntpResult result_;
};

}  // namespace eng::net
