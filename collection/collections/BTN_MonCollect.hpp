#pragma once
// BTN_MonCollect: one row of the monster collection: a monster and the kills of it the entry asks
// for, enabled once with kills and upgraded with kills and a material. Its price shows plain
// numbers.
#include "collection/collections/SingleItemRow.hpp"

namespace rvd {

class BTN_MonCollect : public SingleItemRow {
 public:
  int SCL_Numb = 1;   ///< the entry shown, with Plus_Numb
  int Plus_Numb = 0;
  int Send_Numb = 0;  ///< the entry of the last draw, which the buttons send
  int Mon_Index = 0;  ///< the monster
  double Now_Kill_Monster = 0;   ///< kills of it held
  int Now_Need_Upgrade_Mon = 0;  ///< kills the next level asks for

  void SETUI() override;
  /// The row's buttons: the controller's step for the entry, then the row redrawn.
  void toenable_mon_collection();
  void toupgrade_mon_collection();
};

}  // namespace rvd
