// Downloaded bytes handed to the picture decoder.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/image/Image.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto d = eng::decode_image(std::span<const uint8_t>(data, size));
  // The image is read only after a successful decode. Four bytes per pixel: 2 by 3 needs 24.
  // Widening the width first forms the product in size_t.
  if (d.ok() && d.image->rgba.size() != static_cast<size_t>(d.image->w) * d.image->h * 4) __builtin_trap();
  return 0;
}
