#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

/// The unlock notice of a level: modal while open, closed by its button, the back key or by itself
/// after 20 seconds.
class UI_UNLOCK_TUTO : public eng::Component {
 public:
  /// Seconds of game time after which the notice closes itself.
  static constexpr float kShowSeconds = 20.0f;

  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_value;

  /// Keeps the level and clears the value label.
  void GetNum_(int level);
  /// Does nothing (the notice has no tabs).
  void Check_New_Tap(int tap);
  /// Closes: click sound, input gate open, the notice removed.
  void DesThis();

  /// Closes the input gate and starts the 20-second wait.
  void on_created() override;
  /// The back key closes the notice.
  void on_frame() override;
  const eng::MessageMap* message_map() const override;

  /// The level received last.
  int level() const { return Numb_LV; }

 private:
  eng::Routine close_after_wait();

  int Numb_LV = 0;
  std::string getstring_;
};

}  // namespace rvd
