#pragma once
// UI_TEXT_Ingame: a floating text on the UI layer over a point of the game world, made by the
// battle's `EffectManager_GamePlay.Make_UI_TEXT`, which hands it "SetUI_Text" and then "SetPOS".
// The text is placed once and does not follow the point; any later movement is its template's own
// animation, and its template removes it.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

class UI_TEXT_Ingame : public eng::Component {
 public:
  /// The label that shows the text.
  eng::Ref<eng::ui::Label> Label_TEXT;
  /// The UI-layer position the text was placed at.
  eng::Vec3 PosThis{};

  /// Receives "SetUI_Text": the label shows `Data_Text`.
  void SetUI_Text(std::string Data_Text);
  /// Receives "SetPOS": places the text where the world point `Pos` is seen on the UI layer, through
  /// the battle's world and UI cameras, and once more at the end of the frame, over whatever the UI
  /// layer did to the new object's position meanwhile. Outside the world camera's view the text
  /// lands outside the visible UI, unclamped. Without both cameras it stays where it is.
  void SetPOS(eng::Vec3 Pos);

  const eng::MessageMap* message_map() const override;

 private:
  /// Puts the text back at `PosThis` after the end of the current frame.
  eng::Routine hold_position();
};

}  // namespace rvd
