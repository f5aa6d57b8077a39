// Arbitrary bytes as a time server's reply: read the transmit timestamp, show it as local time in
// some time zone, and check the decoded date and its text form hold together.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "data/clock/DateTime.hpp"
#include "data/clock/Time_Manager_Main.hpp"
#include "engine/net/SntpPacket.hpp"

namespace {
// Real time zones lie between UTC-12 and UTC+14.
constexpr int kMinOffsetMinutes = -12 * 60;
constexpr int kOffsetSpan = 26 * 60 + 1;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const auto stamp = eng::net::parse_sntp_reply(bytes);
  if (!stamp) {
    if (size >= eng::net::kSntpPacketSize) std::abort();  // a full reply always has a timestamp
    return 0;
  }
  // Bytes past the reply (extension fields on the wire) pick the time zone.
  int offset = 0;
  if (size > eng::net::kSntpPacketSize + 1)
    offset = kMinOffsetMinutes +
             (data[eng::net::kSntpPacketSize] << 8 | data[eng::net::kSntpPacketSize + 1]) % kOffsetSpan;
  const rvd::DateTime t = rvd::Time_Manager_Main::local_time_of_reply(*stamp, offset);
  // 32-bit seconds from 1900 end in February 2036; a time zone moves that by at most a day.
  if (t.year() < 1899 || t.year() > 2036) std::abort();
  const auto back = rvd::DateTime::parse(t.to_text());
  if (!back || back->ticks() / rvd::DateTime::kTicksPerSecond != t.ticks() / rvd::DateTime::kTicksPerSecond)
    std::abort();
  return 0;
}
