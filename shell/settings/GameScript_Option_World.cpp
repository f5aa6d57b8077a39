/*
 * Turns the stored camera step into a world camera size and a label number. Drawing reads the
 * setting back instead of taking an argument, so the button stores the new step first and redraws
 * after; the start runs that same drawing.
 */
#include "shell/settings/GameScript_Option_World.hpp"

#include <cstddef>
#include <string>

#include "data/store/SettingsKeys.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

eng::Ref<GameScript_Option_World> GameScript_Option_World::instance;

void GameScript_Option_World::on_created() { instance = this; }

void GameScript_Option_World::on_start() { SetUI_WideCam(); }

void GameScript_Option_World::SetUI() { SetUI_WideCam(); }

void GameScript_Option_World::SetUI_WideCam() {
  const int step = settings::WideCam_World.get();
  if (eng::Camera* camera = Cam_2D.get(); camera && step >= 0 && step < static_cast<int>(kCameraSizes.size()))
    camera->ortho_size = kCameraSizes[static_cast<std::size_t>(step)];
  // The label is written even for a step outside the table, and the saturating add keeps the
  // largest int from overflowing.
  if (eng::ui::Label* label = Label_Cam.get()) label->text = int_text(add_saturating_int(step, 1));
}

void GameScript_Option_World::tocam() {
  const int step = settings::WideCam_World.get();
  // The remainder closes the ring: with three sizes, step 2 gives (2 + 1) % 3 = 0.
  if (step >= 0 && step < static_cast<int>(kCameraSizes.size()))
    settings::WideCam_World.set((step + 1) % static_cast<int>(kCameraSizes.size()));
  SetUI_WideCam();
}

}  // namespace rvd
