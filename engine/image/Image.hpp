#pragma once
// Decoded pictures (downloaded promotion images shown in texture widgets): PNG through stb_image,
// JPEG through libjpeg-turbo.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {

/// Pixels in rows from the top, 4 bytes (R, G, B, A) per pixel.
struct Image {
  int w = 0;                  ///< width in pixels
  int h = 0;                  ///< height in pixels
  std::vector<uint8_t> rgba;  ///< w × h × 4 bytes
};

/// The outcome of a decode: an image, or a text saying why there is none.
struct DecodedImage {
  std::shared_ptr<const Image> image;  ///< empty on failure
  std::string error;                   ///< empty on success

  bool ok() const { return image != nullptr; }
};

/// Largest width or height accepted, in pixels; larger pictures are refused before any pixel is allocated.
inline constexpr int kMaxImageSide = 4096;

/// Decodes PNG or JPEG bytes; any other bytes give "not a PNG or JPEG image".
DecodedImage decode_image(std::span<const uint8_t> bytes);

}  // namespace eng
