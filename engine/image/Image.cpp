/*
 * Chooses the decoder by the leading signature bytes alone; bytes that match neither signature
 * yield an error text and no image.
 */
#include "engine/image/Image.hpp"

#include <cstring>

#include "engine/image/Jpeg.hpp"
#include "engine/image/Png.hpp"

namespace eng {
namespace {

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kJpegSignature[] = {0xFF, 0xD8, 0xFF};

// The size test comes first so that memcmp never reads past the end of a short or empty input.
bool starts_with(std::span<const uint8_t> bytes, std::span<const uint8_t> sig) {
  return bytes.size() >= sig.size() && std::memcmp(bytes.data(), sig.data(), sig.size()) == 0;
}

}  // namespace

DecodedImage decode_image(std::span<const uint8_t> bytes) {
  if (starts_with(bytes, kPngSignature)) return detail::decode_png(bytes);
  if (starts_with(bytes, kJpegSignature)) return detail::decode_jpeg(bytes);
  DecodedImage out;
  out.error = "not a PNG or JPEG image";
  return out;
}

}  // namespace eng
