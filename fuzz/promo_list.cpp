// The cross-promotion list: arbitrary answer bytes through the pick of one entry and the check of
// its image id, which goes into an address path.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "shell/launch/opernurl.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte is the drawn entry (1 to 6 in the game, anything here).
  const int k = static_cast<int8_t>(data[0]);
  const std::string_view list(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::optional<rvd::opernurl::Pick> pick = rvd::opernurl::pick_entry(list, k);
  if (pick && !rvd::opernurl::is_file_id(pick->uuid_img)) __builtin_trap();
  if (pick) {
    for (const char c : pick->uuid_img)
      if (c == '/' || c == '%' || c == '?' || c == '#') __builtin_trap();
  }
  (void)rvd::opernurl::is_file_id(list);
  return 0;
}
