#pragma once
// The 48-byte SNTP exchange: the client request and the reading of a server's reply.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace eng::net {

/// Size in bytes of an SNTP request and of the shortest reply we accept.
inline constexpr std::size_t kSntpPacketSize = 48;

/// The transmit timestamp of a reply: seconds and binary fraction since 1900-01-01 00:00:00 UTC.
struct NtpTimestamp {
  uint32_t seconds = 0;   ///< whole seconds since 1900 (no era handling)
  uint32_t fraction = 0;  ///< fraction of a second in units of 2^-32 s

  /// Milliseconds since 1900: seconds × 1000 + ((fraction × 1000) >> 32), in unsigned 64-bit arithmetic.
  uint64_t milliseconds() const;
  /// The same instant on the system clock (1900 lies before its epoch, so the count is negative).
  std::chrono::system_clock::time_point utc() const;
};

/// The client request: all zero except byte 0 = 0x1B (leap indicator 0, version 3, mode 3 client).
std::array<uint8_t, kSntpPacketSize> sntp_request();

/// Reads the transmit timestamp (bytes 40..47, big-endian) of a reply; nothing when it is shorter than 48 bytes.
std::optional<NtpTimestamp> parse_sntp_reply(std::span<const uint8_t> reply);

}  // namespace eng::net
