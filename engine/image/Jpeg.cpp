#include "engine/image/Jpeg.hpp"

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>

namespace eng::detail {
namespace {

// A progressive file may hold any number of scans, each a full pass over the picture; a small
// download with thousands of them would stall the frame that decodes it.
constexpr int kMaxJpegScans = 500;
constexpr int kChannels = 4;

struct Failure {
  jpeg_error_mgr mgr;
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void on_error(j_common_ptr cinfo) {
  auto* f = reinterpret_cast<Failure*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, f->message);
  std::longjmp(f->jump, 1);
}

void on_message(j_common_ptr, int) {}  // warnings about damaged data: decode what is there

void on_progress(j_common_ptr cinfo) {
  if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxJpegScans) {
    auto* f = reinterpret_cast<Failure*>(cinfo->err);
    std::snprintf(f->message, sizeof(f->message), "more than %d scans", kMaxJpegScans);
    std::longjmp(f->jump, 1);
  }
}

// Runs the decompressor between setjmp and longjmp; only trivially destructible locals live here,
// and the pixel buffer is the caller's, so a jump back skips no destructor.
bool run(jpeg_decompress_struct& cinfo, Failure& f, std::span<const uint8_t> bytes, std::vector<uint8_t>& pixels,
         int& w, int& h) {
  if (setjmp(f.jump)) return false;
  jpeg_create_decompress(&cinfo);
  cinfo.progress = &f.progress;
  jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > static_cast<unsigned>(kMaxImageSide) ||
      cinfo.image_height > static_cast<unsigned>(kMaxImageSide)) {
    std::snprintf(f.message, sizeof(f.message), "image of %ux%u pixels is too large", cinfo.image_width,
                  cinfo.image_height);
    return false;
  }
  cinfo.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&cinfo);
  w = static_cast<int>(cinfo.output_width);
  h = static_cast<int>(cinfo.output_height);
  const std::size_t stride = static_cast<std::size_t>(w) * kChannels;
  pixels.resize(stride * static_cast<std::size_t>(h));
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = pixels.data() + stride * cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

}  // namespace

DecodedImage decode_jpeg(std::span<const uint8_t> bytes) {
  DecodedImage out;
  jpeg_decompress_struct cinfo{};
  Failure f{};
  cinfo.err = jpeg_std_error(&f.mgr);
  f.mgr.error_exit = &on_error;
  f.mgr.emit_message = &on_message;
  f.progress.progress_monitor = &on_progress;
  std::vector<uint8_t> pixels;
  int w = 0, h = 0;
  const bool ok = run(cinfo, f, bytes, pixels, w, h);
  jpeg_destroy_decompress(&cinfo);
  if (!ok) {
    out.error = std::string("cannot decode image: ") + f.message;
    return out;
  }
  auto img = std::make_shared<Image>();
  img->w = w;
  img->h = h;
  img->rgba = std::move(pixels);
  out.image = std::move(img);
  return out;
}

}  // namespace eng::detail
