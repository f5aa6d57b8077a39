#pragma once
// Set_Csv_Mix: shows `FOR` + text `CSVNUM_1` + `MID` + text `CSVNUM_2` + `BAC`.

#include <string>

#include "data/texts/Localised_Label.hpp"

namespace rvd {

class Set_Csv_Mix : public Localised_Label {
 public:
  std::string FOR;   ///< Text before the first UI text.
  int CSVNUM_1 = 0;  ///< First text id.
  std::string MID;   ///< Text between the two UI texts.
  int CSVNUM_2 = 0;  ///< Second text id.
  std::string BAC;   ///< Text after the second UI text.

  void on_start() override;
};

}  // namespace rvd
