#pragma once
// Files: the two ways the engine and the runner touch small whole files outside the preference
// database. Reading never blocks on something that is not a regular file (a FIFO left where a file
// belongs would hang a plain open), and replacing writes a temporary file, flushes it to the disk
// and renames it over the old one, so a crash leaves the old text or the new one, never a part.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng::files {

/// Largest file read_regular takes, in bytes (a save record's text is about 200 KB).
inline constexpr std::size_t kMaxReadBytes = 64u << 20;

/// The bytes of `file`; empty when it does not exist. Throws std::runtime_error when it is not a
/// regular file, cannot be read, or is longer than `max_bytes`.
std::optional<std::string> read_regular(const std::filesystem::path& file, std::size_t max_bytes = kMaxReadBytes);

/// Replaces `file` by `text` atomically: "<file>.tmp" written and flushed, renamed over `file`, the
/// directory flushed. Throws std::runtime_error (the old file stays) when any step fails.
void replace_atomically(const std::filesystem::path& file, std::string_view text);

}  // namespace eng::files
