#pragma once
// BTN_MatCollect: one row of the material collection: up to five materials, paid once to enable
// the entry and again, times (1 + level²), for each level up to the entry's own highest level. A
// slot without a material (index 0) is hidden and never blocks a step. The name shows the level
// while the entry is enabled, from level 0.
#include <array>

#include "collection/collections/PieceRow.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class BTN_MatCollect : public PieceRow<5> {
 public:
  std::array<eng::Obj, kPieces> OB_MAT_ACTIVE;    ///< each slot's cell, shown for a used slot
  std::array<int, kPieces> need_eq_num_upgrade{};  ///< the upgrade counts
  std::array<int, kPieces> need_eq_num_end{};      ///< the counts shown: upgrade while enabled, else enable

  void SETUI() override;
  /// The row's buttons: the controller's step for the entry when the last draw found it covered,
  /// then the row redrawn; otherwise nothing.
  void toenable_mat_collection();
  void toupgrade_mat_collection();
};

}  // namespace rvd
