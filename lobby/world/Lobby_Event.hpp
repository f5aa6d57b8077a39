#pragma once
// Lobby_Event: the lobby's event banner. From level 10 on, a running remote event ("EVENT1") shows
// its notice ("NOTICE1") with the event's name, and switches its bonus on for the rest of the app's
// run: 1 double drops, 2 double gold; another event shows the notice alone.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

class Lobby_Event : public eng::Component {
 public:
  /// Below this level no banner shows and no bonus applies.
  static constexpr int kFirstLevel = 10;
  static constexpr int kDoubleDrops = 1;
  static constexpr int kDoubleGold = 2;

  eng::Ref<eng::ui::Label> Label_Event;
  eng::Obj OB_EVENT;

  /// The banner and the bonus flag; afterwards the 48-hour expiry of the event.
  void CheckUI();
  void on_start() override;

 private:
  std::string String_Get_Date;
  std::string String_Get_Name;
};

}  // namespace rvd
