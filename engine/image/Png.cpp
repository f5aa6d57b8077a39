#include "engine/image/Png.hpp"

#include <climits>

// The decoder is compiled here and nowhere else, for PNG only.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS eng::kMaxImageSide
#include <stb/stb_image.h>

namespace eng::detail {
namespace {

constexpr int kChannels = 4;
constexpr std::size_t kSignatureSize = 8;
constexpr std::size_t kChunkOverhead = 12;  // length, type, CRC
constexpr uint32_t kEndChunk = 0x49454E44;   // "IEND"
constexpr uint32_t kDataChunk = 0x49444154;  // "IDAT"

uint32_t be32(std::span<const uint8_t> b, std::size_t i) {
  return uint32_t{b[i]} << 24 | uint32_t{b[i + 1]} << 16 | uint32_t{b[i + 2]} << 8 | uint32_t{b[i + 3]};
}

// Checks the chunk list before the decoder sees it. The decoder grows its buffer to a chunk's
// declared length before reading it, so a few bytes that claim a gigabyte of image data would cost
// that much memory: a chunk running past the end of the bytes means a truncated file and is refused.
// An empty data chunk before any image data would make it copy into a buffer it has not allocated.
bool chunks_sound(std::span<const uint8_t> b) {
  std::size_t i = kSignatureSize;
  bool have_data = false;
  while (i + 4 <= b.size()) {
    const uint32_t length = be32(b, i);
    if (b.size() - i < kChunkOverhead || length > b.size() - i - kChunkOverhead) return false;
    const uint32_t type = be32(b, i + 4);
    if (type == kEndChunk) return true;
    if (type == kDataChunk) {
      if (length == 0 && !have_data) return false;
      have_data = true;
    }
    i += kChunkOverhead + length;
  }
  return true;  // a missing end is the decoder's to report
}

struct StbFree {
  void operator()(stbi_uc* p) const { stbi_image_free(p); }
};

}  // namespace

DecodedImage decode_png(std::span<const uint8_t> bytes) {
  DecodedImage out;
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    out.error = "image too large";
    return out;
  }
  if (!chunks_sound(bytes)) {
    out.error = "cannot decode image: truncated or empty PNG data";
    return out;
  }
  int w = 0, h = 0, channels_in_file = 0;
  std::unique_ptr<stbi_uc, StbFree> pixels(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels_in_file, kChannels));
  if (!pixels || w <= 0 || h <= 0) {
    const char* why = stbi_failure_reason();
    out.error = std::string("cannot decode image: ") + (why ? why : "unknown error");
    return out;
  }
  auto img = std::make_shared<Image>();
  img->w = w;
  img->h = h;
  const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * kChannels;
  img->rgba.assign(pixels.get(), pixels.get() + size);
  out.image = std::move(img);
  return out;
}

}  // namespace eng::detail
