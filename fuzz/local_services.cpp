// Fuzzes the local game services' file readers over any bytes, as a damaged disk or a hand edit
// leaves a saved game, a leaderboard or the achievements: each reader either gives back what its
// writer wrote or nothing. A saved game must be the writer's bytes exactly; a board or a set may
// list its lines in any order and reads back the same after a write, and a saved game's time must
// turn into a clock time point (the undefined-behaviour check stops on an overflow). Input: the
// bytes of a file.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/services/LocalServicesFiles.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using rvd::LocalServicesFiles;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto game = LocalServicesFiles::read_saved_game(bytes)) {
    if (LocalServicesFiles::write_saved_game(*game) != bytes) std::abort();
    const std::chrono::system_clock::time_point at{std::chrono::seconds(game->modified)};
    if (std::chrono::floor<std::chrono::seconds>(at.time_since_epoch()).count() != game->modified) std::abort();
  }
  if (const auto board = LocalServicesFiles::read_board(bytes)) {
    const auto again = LocalServicesFiles::read_board(LocalServicesFiles::write_board(*board));
    if (!again || *again != *board) std::abort();
  }
  if (const auto unlocked = LocalServicesFiles::read_achievements(bytes)) {
    const auto again = LocalServicesFiles::read_achievements(LocalServicesFiles::write_achievements(*unlocked));
    if (!again || *again != *unlocked) std::abort();
  }
  return 0;
}
