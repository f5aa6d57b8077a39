/*
 * Takes a text and a world point by message, in either order, since neither handler reads what the
 * other sets. Placing goes through the world and UI cameras into PosThis, which a routine applies
 * again at the end of the frame.
 */
#include "feedback/widgets/UI_TEXT_Ingame.hpp"

#include <utility>

#include "engine/core/Current.hpp"
#include "engine/core/Transform.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/view/Camera.hpp"
#include "feedback/sound/EffectManager_GamePlay.hpp"

namespace rvd {

void UI_TEXT_Ingame::SetUI_Text(std::string Data_Text) {
  if (eng::ui::Label* label = Label_TEXT.get()) label->text = std::move(Data_Text);
}

void UI_TEXT_Ingame::SetPOS(eng::Vec3 Pos) {
  const EffectManager_GamePlay* game = EffectManager_GamePlay::instance.get();
  const eng::Camera* world = game ? game->Worldcam.get() : nullptr;
  const eng::Camera* ui = game ? game->UIcam.get() : nullptr;
  if (!world || !ui) {
    eng::log().error("UI_TEXT_Ingame: no world and UI camera to place the text by");
    return;
  }
  // The viewport is the step both cameras share: a point seen in the middle of the world view
  // lands in the middle of the UI view, wherever the two cameras stand.
  PosThis = ui->viewport_to_world(world->world_to_viewport(Pos));
  // Placed at once as well, so the position already holds for the rest of this frame before the
  // routine runs.
  transform().set_position(PosThis);
  start_routine(hold_position(), "hold_position");
}

eng::Routine UI_TEXT_Ingame::hold_position() {
  co_await eng::end_of_frame();
  // The stored point, not the one of this call: a second "SetPOS" in the same frame wins.
  transform().set_position(PosThis);
}

const eng::MessageMap* UI_TEXT_Ingame::message_map() const {
  static const auto m = eng::MessageMap::of<UI_TEXT_Ingame>()
                            .on("SetUI_Text", &UI_TEXT_Ingame::SetUI_Text)
                            .on("SetPOS", &UI_TEXT_Ingame::SetPOS)
                            .done();
  return &m;
}

}  // namespace rvd
