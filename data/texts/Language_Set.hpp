#pragma once
// Language_Set: a label whose ten texts are editor values, one per language. With `JUSTFONT` it only
// takes the language's font (font map A); otherwise it fills empty translations with the English
// text and shows the current language's text in the font of font map B.

#include <string>

#include "data/texts/Localised_Label.hpp"

namespace rvd {

class Language_Set : public Localised_Label {
 public:
  bool JUSTFONT = false;  ///< Change only the font, keep the text.
  std::string ENG;        ///< English text; also fills every empty translation.
  std::string KOR;        ///< Korean text.
  std::string JAP;        ///< Japanese text.
  std::string CHA;        ///< Chinese (simplified) text.
  std::string CHA2;       ///< Chinese (traditional) text.
  std::string FRANCE;     ///< French text.
  std::string SPAIN;      ///< Spanish text.
  std::string GER;        ///< German text.
  std::string POR;        ///< Portuguese text.
  std::string RUA;        ///< Russian text.

  void on_start() override;
};

}  // namespace rvd
