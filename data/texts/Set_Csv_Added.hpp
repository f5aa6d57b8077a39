#pragma once
// Set_Csv_Added: shows `FOR` + text `CSVNUM` + `BAC`.

#include <string>

#include "data/texts/Localised_Label.hpp"

namespace rvd {

class Set_Csv_Added : public Localised_Label {
 public:
  std::string FOR;  ///< Text before the UI text.
  int CSVNUM = 0;   ///< Text id.
  std::string BAC;  ///< Text after it.

  void on_start() override;
};

}  // namespace rvd
