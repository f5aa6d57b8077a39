#pragma once
// BookCell: what every cell of a book grid shares: it draws itself whenever it is shown, and the
// book panel redraws the grids' cells through it after a registration.
#include "engine/core/Component.hpp"

namespace rvd {

class BookCell : public eng::Component {
 public:
  void on_enabled() override { SetUI_Img(); }
  /// Draws the cell from the record.
  virtual void SetUI_Img() = 0;
};

}  // namespace rvd
