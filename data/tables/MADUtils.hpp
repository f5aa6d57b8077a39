#pragma once
// The splitters every table text goes through: lines at each line feed, fields at each comma.

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace rvd {

/// The row callback: receives one line's fields (empty fields kept, nothing trimmed). The views point
/// into the table text and are valid only during the call.
using AddDictionary = std::function<void(std::span<const std::string_view> str)>;

/// Receives a line that broke the table format and was skipped: its line number in the text (the
/// header is line 1) and the reason.
using SkipLine = std::function<void(int line, const std::string& reason)>;

/// The table splitters.
class MADUtils {
 public:
  /// Splits the shipped text asset named `csvFile` and hands every line after the header to
  /// `addDictionary`. False (nothing called) when the engine has no such asset.
  static bool CSVLoad(std::string_view csvFile, const AddDictionary& addDictionary,
                      const SkipLine& skipLine = {});

  /// Splits `csvFile`, a table text in memory, and hands every line after the header to
  /// `addDictionary`. Lines are split at LF only (a CR stays at the end of its line's last field), and
  /// fields at every comma; there is no quoting. One LF at the very end of the text opens no line. An empty line, or a line whose callback throws, is
  /// passed to `skipLine` and the splitting goes on; without `skipLine` the error propagates.
  static void CSVLoad_Text(std::string_view csvFile, const AddDictionary& addDictionary,
                           const SkipLine& skipLine = {});
};

}  // namespace rvd
