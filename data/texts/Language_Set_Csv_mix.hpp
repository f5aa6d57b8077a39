#pragma once
// Language_Set_Csv_mix: shows `F_STRING` + text `F_CSV` + `M_STRING` + text `B_CSV` + `B_STRING`.

#include <string>

#include "data/texts/Localised_Label.hpp"

namespace rvd {

class Language_Set_Csv_mix : public Localised_Label {
 public:
  std::string F_STRING;  ///< Text before the first UI text.
  int F_CSV = 0;         ///< First text id.
  std::string M_STRING;  ///< Text between the two UI texts.
  int B_CSV = 0;         ///< Second text id.
  std::string B_STRING;  ///< Text after the second UI text.

  void on_start() override;
};

}  // namespace rvd
