#pragma once
// PNG decoding (stb_image): the picture decoder's back end for PNG bytes.

#include <cstdint>
#include <span>

#include "engine/image/Image.hpp"

namespace eng::detail {

/// Decodes PNG bytes into RGBA; an error text names the fault of a corrupt file.
DecodedImage decode_png(std::span<const uint8_t> bytes);

}  // namespace eng::detail
