// "SelectMap": the world and dungeon selection, with its world button, the first stage of the main
// line and the back button.
#include <string>

#include "engine/core/SceneBuilder.hpp"
#include "lobby/map/Select_Map.hpp"
#include "scenes/SceneBuilders.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "shell/tutorial/Tutorial_Map_Select.hpp"

namespace rvd::scene {

namespace {
constexpr int kFirstStage = 1;
}  // namespace

void build_SelectMap(eng::SceneBuilder& b) {
  const eng::Obj root = b.object("Select_Map");
  const eng::Ref<Select_Map> map = &b.add<Select_Map>(root);
  scene_button(b, "Btn_World", root, [map] {
    if (map) map->toworld();
  });
  scene_button(b, "Btn_Mode1_Stage1", root, [map] {
    if (map) map->togo_mode_1(kFirstStage);
  });
  scene_button(b, "Btn_Back", root, [map] {
    if (map) map->toback();
  });

  // ---- Tutorial arrows: a highlight per game mode, the arrows to the three screens, the lock ----
  {
    const eng::Obj tutorials = b.object("Tutorials", root);
    Tutorial_Map_Select& arrows = b.add<Tutorial_Map_Select>(tutorials);
    arrows.OB_LOCK_WORLD = b.object("Lock_World", tutorials, false);
    arrows.OB_ARROW_0_WORLD = {b.object("Arrow_World", tutorials, false)};
    arrows.OB_ARROW_1_SP_DUNGEON = b.object("Arrow_Sp_Dungeon", tutorials, false);
    arrows.OB_ARROW_2_SP_CHALLENGE = b.object("Arrow_Sp_Challenge", tutorials, false);
    for (int m = 1; m <= Tutorial_Map_Select::kModes; ++m)
      arrows.mode_highlights(m) = {b.object("Highlight_Mode_" + std::to_string(m), tutorials, false)};
  }
}

}  // namespace rvd::scene
