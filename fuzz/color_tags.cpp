// Label texts (from tables and messages) split into colour runs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/ui/ColorTags.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  const auto runs = eng::ui::parse_color_tags(raw);
  size_t total = 0;
  for (const auto& r : runs) {
    if (r.text.empty()) __builtin_trap();
    total += r.text.size();
  }
  if (total > size) __builtin_trap();
  return 0;
}
