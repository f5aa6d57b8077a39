/*
 * Builds the client request and pulls the transmit timestamp out of a reply's bytes, then converts
 * it in two stages: to milliseconds since 1900, and from there to the system clock.
 */
#include "engine/net/SntpPacket.hpp"

namespace eng::net {
namespace {

constexpr uint8_t kClientRequestByte0 = 0x1B;
constexpr std::size_t kTransmitSecondsAt = 40;
constexpr std::size_t kTransmitFractionAt = 44;
// Seconds from 1900-01-01 to the system clock's epoch 1970-01-01 (70 years, 17 of them leap years).
constexpr int64_t kSeconds1900To1970 = 2208988800LL;

uint32_t read_be32(std::span<const uint8_t> b, std::size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
}

}  // namespace

uint64_t NtpTimestamp::milliseconds() const {
  // Both factors are widened before multiplying, as 32-bit products would wrap; 1 s with fraction
  // 0x80000000 gives 1000 + 500 = 1500.
  return uint64_t{seconds} * 1000u + ((uint64_t{fraction} * 1000u) >> 32);
}

std::chrono::system_clock::time_point NtpTimestamp::utc() const {
  const auto since_1970 =
      std::chrono::milliseconds(static_cast<int64_t>(milliseconds())) - std::chrono::seconds(kSeconds1900To1970);
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(since_1970));
}

std::array<uint8_t, kSntpPacketSize> sntp_request() {
  std::array<uint8_t, kSntpPacketSize> p{};
  p[0] = kClientRequestByte0;
  return p;
}

std::optional<NtpTimestamp> parse_sntp_reply(std::span<const uint8_t> reply) {
  // read_be32 tests no bounds, so this check keeps its last read, ending at byte 47, inside the
  // span.
  if (reply.size() < kSntpPacketSize) return std::nullopt;
  return NtpTimestamp{read_be32(reply, kTransmitSecondsAt), read_be32(reply, kTransmitFractionAt)};
}

}  // namespace eng::net
