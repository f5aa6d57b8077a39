#pragma once
// Button_ToScene: a button that plays the standard click and loads the scene `NEXTSCENE`. It does
// not look at the input gate. An unknown scene name keeps the current scene (the engine's error
// line).
#include <string>

#include "engine/core/Component.hpp"

namespace rvd {

class Button_ToScene : public eng::Component {
 public:
  /// The scene loaded on a click.
  std::string NEXTSCENE;

  void on_click() override;
};

}  // namespace rvd
