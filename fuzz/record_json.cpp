// Any bytes as the save record's JSON text. A text that reads must write a text that reads back to
// the same record; anything else must end in the reader's error, never in undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "data/record/GameDataJson.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  rvd::GameData record;
  try {
    record = rvd::game_data_from_json(text);
  } catch (const std::runtime_error&) {
    return 0;
  }
  const rvd::GameData again = rvd::game_data_from_json(rvd::to_json_text(record));
  if (!rvd::first_difference(record, again).empty()) __builtin_trap();
  return 0;
}
