/*
 * Looks up a font number for the current language at start and applies it to the label.
 */
#include "data/texts/Language_Font.hpp"

#include "engine/ui/Label.hpp"

namespace rvd {

void Language_Font::on_start() { SetFontChange(); }

void Language_Font::SetFontChange() {
  eng::ui::Label* l = label();
  const int font = font_map_a(language());
  // A negative number from the map leaves the label's font as it is.
  if (l && font >= 0) apply_font(*l, font);
}

}  // namespace rvd
