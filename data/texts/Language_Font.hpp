#pragma once
// Language_Font: gives its label the font of the current language by font map A.

#include "data/texts/Localised_Label.hpp"

namespace rvd {

class Language_Font : public Localised_Label {
 public:
  /// Editor flag; nothing reads it.
  bool JUSTFONT = true;

  void on_start() override;
  /// Applies the font of the current language (font map A); the same result when called again.
  void SetFontChange();
};

}  // namespace rvd
