// Decoding downloaded pictures: PNG and JPEG made by the test, and bytes that are no image.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/image/Image.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

// Output callback for the stb writers: `ctx` is the vector whose address was passed to the writer.
// Adding at the end matters because a writer may hand over one picture in several pieces.
void append(void* ctx, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(ctx);
  const auto* p = static_cast<const uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}

// A 3 × 2 picture: top row red, green, blue; bottom row white, black, half-transparent grey.
std::vector<uint8_t> pixels() {
  // The last pixel has colour 128 with alpha 128, so a decoder that multiplied colour by alpha
  // would return about 64 there and be noticed.
  return {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255, 128, 128, 128, 128};
}

std::vector<uint8_t> png_bytes() {
  std::vector<uint8_t> out;
  const auto px = pixels();
  // The last argument is the length of a row in bytes: 3 pixels of 4 channels, 12.
  stbi_write_png_to_func(&append, &out, 3, 2, 4, px.data(), 3 * 4);
  return out;
}

TEST(Image, PngDecodesToItsExactPixels) {
  const auto bytes = png_bytes();
  const auto d = eng::decode_image(bytes);
  ASSERT_TRUE(d.ok()) << d.error;
  EXPECT_EQ(d.image->w, 3);
  EXPECT_EQ(d.image->h, 2);
  // PNG is lossless, so the whole buffer can be compared byte for byte.
  EXPECT_EQ(d.image->rgba, pixels());
}

TEST(Image, JpegDecodesToFourChannels) {
  // An 8 × 8 solid orange block survives lossy coding within a few steps per channel.
  std::vector<uint8_t> rgb;
  // 64 pixels of three channels, 192 bytes; decoding must widen them to 8 × 8 × 4 = 256.
  for (int i = 0; i < 64; ++i) rgb.insert(rgb.end(), {240, 120, 16});
  std::vector<uint8_t> jpg;
  stbi_write_jpg_to_func(&append, &jpg, 8, 8, 3, rgb.data(), 95);
  const auto d = eng::decode_image(jpg);
  ASSERT_TRUE(d.ok()) << d.error;
  ASSERT_EQ(d.image->w, 8);
  ASSERT_EQ(d.image->h, 8);
  ASSERT_EQ(d.image->rgba.size(), 8u * 8u * 4u);
  EXPECT_NEAR(d.image->rgba[0], 240, 6);
  EXPECT_NEAR(d.image->rgba[1], 120, 6);
  EXPECT_NEAR(d.image->rgba[2], 16, 6);
  // JPEG stores no alpha, so the decoder has to fill in full opacity.
  EXPECT_EQ(d.image->rgba[3], 255);
}

TEST(Image, BytesThatAreNoImageGiveAClearError) {
  auto truncated = png_bytes();
  // Half the file still holds the PNG signature, so it is recognised as PNG and fails only while
  // decoding.
  truncated.resize(truncated.size() / 2);
  auto corrupt = png_bytes();
  // The first 16 bytes stay intact: the 8-byte signature, then the length and type of the header
  // chunk. Everything from the width onwards is changed.
  for (std::size_t i = 16; i < corrupt.size(); ++i) corrupt[i] ^= 0x5A;
  const std::string html = "<html>404 Not Found</html>";
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    // Only the start of the message is compared; what follows it may vary.
    std::string error_starts;
  };
  const Case cases[] = {
      {"empty", {}, "not a PNG or JPEG image"},
      {"web page", std::vector<uint8_t>(html.begin(), html.end()), "not a PNG or JPEG image"},
      {"only the PNG signature", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, "cannot decode image"},
      {"truncated PNG", truncated, "cannot decode image"},
      {"corrupt PNG", corrupt, "cannot decode image"},
      {"JPEG start only", {0xFF, 0xD8, 0xFF, 0xE0}, "cannot decode image"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto d = eng::decode_image(c.bytes);
    EXPECT_FALSE(d.ok());
    EXPECT_EQ(d.error.rfind(c.error_starts, 0), 0u) << d.error;
  }
}

TEST(Image, PicturesWiderThanTheLimitAreRefused) {
  // One row, one pixel wider than allowed. The picture is otherwise a valid PNG, so its width is
  // the reason for the refusal.
  std::vector<uint8_t> row(static_cast<std::size_t>(eng::kMaxImageSide + 1) * 4, 200);
  std::vector<uint8_t> png;
  // A row length of 0 tells the writer that the rows are tightly packed.
  stbi_write_png_to_func(&append, &png, eng::kMaxImageSide + 1, 1, 4, row.data(), 0);
  const auto d = eng::decode_image(png);
  EXPECT_FALSE(d.ok());
  EXPECT_FALSE(d.error.empty());
}

}  // namespace
