/*
 * Encodes a picture as PNG in memory first and opens the target only afterwards, so a picture that
 * can't be encoded leaves an existing file untouched.
 */
#include "engine/window/PngFile.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

// The encoder is compiled here and nowhere else.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace eng::window {
namespace {

void append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  const auto* bytes = static_cast<const unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::string write_png(const std::filesystem::path& path, const Image& image) {
  // The cast widens the product before it can overflow an int. A 2 by 3 picture must hold exactly
  // 24 bytes, or the encoder would read past its pixels.
  if (image.w <= 0 || image.h <= 0 || image.rgba.size() != static_cast<std::size_t>(image.w) * image.h * 4)
    return "the picture is empty";
  std::vector<unsigned char> bytes;
  if (!stbi_write_png_to_func(append, &bytes, image.w, image.h, 4, image.rgba.data(), image.w * 4))
    return "the picture could not be encoded";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return "cannot write " + path.string() + ": " + std::strerror(errno);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the check below also catches errors that show only
  // then.
  out.close();
  if (!out) return "cannot write " + path.string() + ": " + std::strerror(errno);
  return {};
}

}  // namespace eng::window
