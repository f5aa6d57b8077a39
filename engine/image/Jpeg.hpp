#pragma once
// JPEG decoding (libjpeg-turbo): the picture decoder's back end for JPEG bytes.

#include <cstdint>
#include <span>

#include "engine/image/Image.hpp"

namespace eng::detail {

/// Decodes JPEG bytes into RGBA; an error text names the fault of a corrupt file.
DecodedImage decode_jpeg(std::span<const uint8_t> bytes);

}  // namespace eng::detail
