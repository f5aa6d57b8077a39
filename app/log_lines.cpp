/*
 * Makes text fit for one output line and prints the debug log's new warnings and errors. The
 * escaper walks the bytes once, trying two-byte control characters first, then the named escapes,
 * then the other control bytes, and copies what is left. The follower remembers how many lines the
 * log had written at its last call and sends each new warning or error through the escaper.
 */
#include "app/log_lines.hpp"

#include <cstddef>

#include "engine/io/DebugLog.hpp"

namespace rvd::app {

namespace {

constexpr char kHex[] = "0123456789abcdef";
/// The lead byte of the two-byte UTF-8 forms of U+0080 to U+00BF; U+0080 to U+009F are controls.
constexpr unsigned char kUtf8Lead = 0xC2;
constexpr unsigned char kUtf8ControlEnd = 0xA0;
constexpr unsigned char kDelete = 0x7F;

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == kUtf8Lead && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next < kUtf8ControlEnd) {
        out += "\\u00";
        out += kHex[next >> 4];
        out += kHex[next & 0xF];
        ++i;
        continue;
      }
    }
    // The continue statements in these cases go on with the next byte of the loop; only the
    // default case reaches the checks below.
    switch (c) {
      case '\\':
        out += "\\\\";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\t':
        out += "\\t";
        continue;
      default:
        break;
    }
    // The byte must be unsigned here: as a negative char, a UTF-8 byte would also be below 0x20
    // and be escaped. Byte 0x1B gives \x1b.
    if (c < 0x20 || c == kDelete) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
      continue;
    }
    out += static_cast<char>(c);
  }
  return out;
}

void LogFollower::print_new(const eng::DebugLog& log, std::FILE* out) {
  const auto& lines = log.lines();
  const std::uint64_t fresh = log.written() - seen_;
  seen_ = log.written();
  // With 12 lines written and 7 seen, 5 are fresh: a log holding 100 starts at 95, one holding
  // only 3 starts at 0.
  const std::size_t from = fresh < lines.size() ? lines.size() - static_cast<std::size_t>(fresh) : 0;
  for (std::size_t i = from; i < lines.size(); ++i) {
    const char* level = lines[i].level == eng::Level::Error     ? "error"
                        : lines[i].level == eng::Level::Warning ? "warning"
                                                                : nullptr;
    // Lines of other levels print nothing but still count as seen.
    if (level) std::fprintf(out, "%s: %s\n", level, printable(lines[i].text).c_str());
  }
}

}  // namespace rvd::app
