#pragma once
// Language_Set_Csv: shows UI text `CSVNUM` in the current language, in the language's own font.

#include "data/texts/Localised_Label.hpp"

namespace rvd {

class Language_Set_Csv : public Localised_Label {
 public:
  /// Text id in `refLanguage` (editor value).
  int CSVNUM = 0;

  void on_start() override;
};

}  // namespace rvd
