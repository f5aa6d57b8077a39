#pragma once
// UI_MOVE: replays one clip of its object whenever the object is shown, and whenever a panel or an
// effect player calls StarAnimation (the taming icon, the lobby's slots and icons, the dungeon-mode
// panels, the monster book).
#include "feedback/timed/ClipMove.hpp"

namespace rvd {

class UI_MOVE : public ClipMove {
 public:
  /// Play automatically each time the object is shown (also when it is made).
  bool Bool_OnEnable = true;

  void on_enabled() override;
};

}  // namespace rvd
