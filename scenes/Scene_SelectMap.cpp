// "SelectMap": the world and dungeon selection, with its world button, the first stage of the main
// line and the back button.
#include "engine/core/SceneBuilder.hpp"
#include "lobby/Select_Map.hpp"
#include "scenes/SceneBuilders.hpp"
#include "scenes/SceneButton.hpp"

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
}

}  // namespace rvd::scene
