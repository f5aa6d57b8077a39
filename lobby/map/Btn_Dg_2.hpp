#pragma once
// Btn_Dg_2: Btn_Dg_1 for mode 2, whose cleared stage and ticket count it reads.
#include "lobby/map/Btn_Dg_1.hpp"

namespace rvd {

class Btn_Dg_2 : public Btn_Dg_1 {
 protected:
  int mode() const override { return 2; }
};

}  // namespace rvd
