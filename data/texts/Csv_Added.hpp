#pragma once
// Csv_Added: shows `F_STRING` + text `CSVNUM` + `B_STRING`, with `B_STRING` on the next line when
// `Bool_Donw_B` is set.

#include <string>

#include "data/texts/Localised_Label.hpp"

namespace rvd {

class Csv_Added : public Localised_Label {
 public:
  std::string F_STRING;      ///< Text before the UI text.
  int CSVNUM = 0;            ///< Text id.
  bool Bool_Donw_B = false;  ///< Put `B_STRING` on a line of its own.
  std::string B_STRING;      ///< Text after the UI text.

  void on_start() override;
};

}  // namespace rvd
