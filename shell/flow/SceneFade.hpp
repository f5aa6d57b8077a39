#pragma once
// SceneFade: the full-screen fade that ends a launch screen. Its alpha rises (FadeIn) or falls
// (FadeOut) over `TransTime`; at the end it either loads the next scene at once or runs the closing
// sequence: stop fading, wait `WaitTime` seconds of game time, then leave. The two fades of the game
// differ only in where the sprite comes from and in how they end, which the subclasses say.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class SceneFade : public eng::Component {
 public:
  /// `FadeIn` alpha 0 → 1, `FadeOut` 1 → 0; `R3` and `R4` do not fade (the closing sequence uses R3).
  enum class TYPE { FadeIn = 0, FadeOut = 1, R3 = 2, R4 = 3 };

  /// The full-screen sprite whose alpha is faded.
  eng::Ref<eng::ui::Sprite> ThisSprite;
  /// Seconds of the fade.
  float TransTime = 0;
  /// Seconds between the end of the fade and the scene change.
  float WaitTime = 0;
  /// The scene loaded at the end.
  std::string NextScne;
  TYPE ThisType = TYPE::FadeIn;

  void on_start() override;
  void on_frame() override;

  /// The current alpha (0 for R3 and R4 from the start).
  float alpha() const { return AlphaFloat; }

 protected:
  /// The end of a FadeIn (after its log line).
  virtual void on_fade_in_end() = 0;
  /// What the closing sequence does once its wait is over.
  virtual void leave() = 0;
  /// Stops fading, waits WaitTime and leaves.
  void close();

 private:
  eng::Routine closing(float wait);

  eng::Color ThisColor;
  float AlphaFloat = 0;
  bool UseIt = false;
};

}  // namespace rvd
