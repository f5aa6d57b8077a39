#include "engine/window/FontBook.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

namespace eng::window {
namespace {

/// Pixel sizes outside this range are drawn at its ends: a zero or negative size opens no face, and
/// a huge one would render glyphs far larger than any window.
constexpr int kMinPx = 1;
constexpr int kMaxPx = 512;

}  // namespace

void FontBook::Close::operator()(_TTF_Font* f) const { TTF_CloseFont(f); }

FontBook::FontBook(std::vector<FontFace> faces, FontFace fallback, Warn warn)
    : faces_(std::move(faces)), fallback_(std::move(fallback)), warn_(std::move(warn)) {}

FontBook::~FontBook() = default;

const FontFace& FontBook::face(std::string_view name) const {
  for (const FontFace& f : faces_)
    if (f.name == name) return f;
  return fallback_;
}

_TTF_Font* FontBook::font(std::string_view name, int px) {
  const FontFace& f = face(name);
  px = std::clamp(px, kMinPx, kMaxPx);
  const std::string file = f.file.string();
  if (unreadable_.count({file, f.index})) return nullptr;
  const Key key{file, f.index, px};
  if (const auto it = open_.find(key); it != open_.end()) return it->second.get();
  TTF_Font* opened = TTF_OpenFontIndex(file.c_str(), px, f.index);
  if (!opened) {
    unreadable_.insert({file, f.index});
    if (warn_)
      warn_("font file " + file + " (face " + std::to_string(f.index) + ") can't be read (" + TTF_GetError() +
            "): its texts are drawn without letters");
    return nullptr;
  }
  return open_.emplace(key, std::unique_ptr<_TTF_Font, Close>(opened)).first->second.get();
}

}  // namespace eng::window
