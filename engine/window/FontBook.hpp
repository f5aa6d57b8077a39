#pragma once
// FontBook: the fonts the window writes with. A label names its font; the book maps the name to a
// face of a font file (a collection holds several, by index) and opens it once per pixel size.
// Names it does not know take the fallback face. A file that cannot be read is reported once, and
// its texts are then drawn without letters.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace eng::window {

/// One face: the font name labels give, the file and the face's index inside it.
struct FontFace {
  std::string name;
  std::filesystem::path file;
  int index = 0;
};

class FontBook {
 public:
  using Warn = std::function<void(const std::string&)>;

  /// `faces` by name, `fallback` for every other name (its own name is not used); `warn` hears of
  /// each file that cannot be read, once.
  FontBook(std::vector<FontFace> faces, FontFace fallback, Warn warn);
  ~FontBook();
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  /// The face for font `name` at `px` pixels, or nullptr when its file cannot be read.
  _TTF_Font* font(std::string_view name, int px);
  /// The face the book gives `name`.
  const FontFace& face(std::string_view name) const;

 private:
  struct Close {
    void operator()(_TTF_Font* f) const;
  };
  using Key = std::tuple<std::string, int, int>;  // file, index, pixel size

  std::vector<FontFace> faces_;
  FontFace fallback_;
  Warn warn_;
  std::map<Key, std::unique_ptr<_TTF_Font, Close>> open_;
  std::set<std::pair<std::string, int>> unreadable_;  // file and index
};

}  // namespace eng::window
