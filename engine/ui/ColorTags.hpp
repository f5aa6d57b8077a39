#pragma once
// Colour tags in label texts: "[RRGGBB]" opens a colour, "[-]" returns to the one before.
// Labels keep their raw text; this splits it into coloured runs for tests and for a renderer.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace eng::ui {

/// A stretch of text drawn in one colour.
struct TextRun {
  std::string text;  ///< the characters, tags removed
  Color color;       ///< the tag's colour with the label's alpha, or the label's colour outside tags
};

/// Splits raw label text into runs. Tags nest; "[-]" with no open tag is dropped; any other bracket
/// text (also "[12345]" or "[GGGGGG]") is ordinary text. Neighbouring runs of one colour are merged
/// and empty runs left out.
std::vector<TextRun> parse_color_tags(std::string_view raw, Color base = {});

/// The text a reader sees: the raw text without its colour tags.
std::string strip_color_tags(std::string_view raw);

}  // namespace eng::ui
