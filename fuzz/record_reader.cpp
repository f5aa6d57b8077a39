// Any bytes as a stored or downloaded record text: Base64, Triple DES, UTF-8 and JSON in turn, as a
// cloud download reads it. Every failure must be the decoders' error.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/Engine.hpp"
#include "engine/testing/TestConfig.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The store's key belongs to an engine; this one lives until the program ends.
  static eng::Engine engine(eng::testing::config());
  static const bool ready = [] {
    rvd::PlayerPrefsPro2::Init("FUZZRECORD");  // the seeds are sealed with this phrase
    return true;
  }();
  (void)ready;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const rvd::GameData record = rvd::PlayerPrefsPro2::GetClass_String<rvd::GameData>("gameData", text);
    // What decodes must seal and open again to the same record.
    const std::string sealed = rvd::PlayerPrefsPro2::GetStringData("gameData", record);
    if (!rvd::first_difference(record,
                               rvd::PlayerPrefsPro2::GetClass_String<rvd::GameData>("gameData", sealed))
             .empty())
      __builtin_trap();
  } catch (const std::runtime_error&) {
  }
  return 0;
}
