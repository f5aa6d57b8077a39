#pragma once
// BTN_EqCollect: one row of an equipment set: four pieces of fixed item kinds, each asking for
// spare copies of one listed item, paid once to enable the entry and again, times (level + 1), for
// each level. The name gets its level in green from level 1.
#include <array>

#include "collection/collections/PieceRow.hpp"

namespace rvd {

class BTN_EqCollect : public PieceRow<4> {
 public:
  /// The set, 1 to 3.
  int EQ_COLLECTION_TYPE = 1;
  std::array<int, kPieces> need_eq_type{};      ///< the pieces' item kinds
  std::array<int, kPieces> need_eq_num_lvup{};  ///< the upgrade counts

  void SETUI() override;
  /// The row's buttons: the controller's step for the entry when the last draw found it covered,
  /// then the row redrawn; otherwise nothing.
  void toenable_eq_collection();
  void toupgrade_eq_collection();
};

}  // namespace rvd
