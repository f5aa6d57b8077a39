#pragma once
// Language_Name_Csv: shows display name `CSVNUM` in the current language, in the language's own font.

#include "data/texts/Localised_Label.hpp"

namespace rvd {

class Language_Name_Csv : public Localised_Label {
 public:
  /// Name id in `refInforText` (editor value).
  int CSVNUM = 0;

  void on_start() override;
};

}  // namespace rvd
