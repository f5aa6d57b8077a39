// The device's own texts: the operating-system text read for its API level and the model text cut
// to its maker prefix.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/globals/Global_GameData.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const int api = rvd::Global_GameData::api_level(text);
  if (api < -99 || api > 999) __builtin_trap();  // at most three characters are read
  const std::string model = rvd::Global_GameData::model_prefix(text);
  if (!model.empty() && model.size() != 4) __builtin_trap();
  return 0;
}
