#pragma once
// Object_Clieck: a tappable building of the lobby scene. A tap on it (the lobby tap sends
// "Click_Chest") opens what the building stands for: type 1 the mine.
#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"

namespace rvd {

class Object_Clieck : public eng::Component {
 public:
  /// The building of the mine.
  static constexpr int kMine = 1;

  /// What the building opens (setting): 1 the mine; any other value nothing.
  int Object_Type = 0;

  /// Type 1: the lobby's mine page (while the gate is open); other types nothing.
  void Click_Chest();

  const eng::MessageMap* message_map() const override;
};

}  // namespace rvd
