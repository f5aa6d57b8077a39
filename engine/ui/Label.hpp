#pragma once
// Label: a text widget. The text is kept raw, colour tags included ("[FF0000]red[-]"); see ColorTags.

#include <string>

#include "engine/ui/Widget.hpp"

namespace eng::ui {

class Label : public Widget {
 public:
  std::string text;       ///< raw text with its colour tags
  std::string font;       ///< font name
  int font_size = 24;     ///< in UI units
};

}  // namespace eng::ui
