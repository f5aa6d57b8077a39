#pragma once
// PngFile: writes a picture as a PNG file (the window's screenshots).

#include <filesystem>
#include <string>

#include "engine/image/Image.hpp"

namespace eng::window {

/// Writes `image` to `path` as an RGBA PNG; an empty text on success, else why it failed.
std::string write_png(const std::filesystem::path& path, const Image& image);

}  // namespace eng::window
