#pragma once
// UI_Tuto_Popup_inBattle: the paged tutorial that holds the start of the first battles. From its
// first frame it shuts the input gate; its closing button opens the gate again and lets the battle
// begin (the manager's countdown starts then), so a battle below level 4 waits for the player.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class UI_Tuto_Popup_inBattle : public eng::Component {
 public:
  /// The pages, in order.
  std::vector<eng::Obj> OB_INVENS;
  /// The closing button, shown on the last page.
  eng::Obj BTN_END;
  /// The next-page button, shown on every other page.
  eng::Obj BTN_NEXT;

  /// Next page (both buttons): draw and click; nothing past the last page.
  void toright();
  void tonext();
  /// Previous page: draw and click; nothing before the first page.
  void toleft();
  /// The closing button: click, input gate open, the battle's countdown started, the popup removed.
  void DesThis();

  /// The page shown now, 0 .. page count - 1.
  int page() const { return numb_; }

  /// Shuts the input gate and shows the first page.
  void on_start() override;

 private:
  void draw();
  void turn(int step);

  int numb_ = 0;
  int MAX_LENTH = 1;
};

}  // namespace rvd
