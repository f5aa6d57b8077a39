#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

/// A paged tutorial popup of the lobby: one page shown at a time, a next button before the last
/// page and an end button on it. Modal while open; closing it opens the panel the tutorial
/// introduced (`Type_This`).
class UI_Tuto_Popup : public eng::Component {
 public:
  /// Setting: the tutorial number handed to the lobby when the popup closes.
  int Type_This = 0;
  /// Setting: the page objects, in order.
  std::vector<eng::Obj> OB_INVENS;
  eng::Obj BTN_NEXT;
  eng::Obj BTN_END;

  /// Next page (both buttons): draw and click; nothing on the last page.
  void toright();
  void tonext();
  /// Previous page: draw and click; nothing on the first page.
  void toleft();
  /// Closes: hub sound 0, input gate open, the introduced panel opened, the popup removed.
  void DesThis();

  /// Closes the input gate and shows the first page.
  void on_created() override;

  /// The page shown now, 0 .. page count - 1.
  int page() const { return numb_; }

 private:
  void draw();
  void turn(int step);

  int numb_ = 0;
  int MAX_LENTH = 1;
};

}  // namespace rvd
