// "SelectMap": the world and dungeon selection, with its world button, the first stage of the main
// line and the back button.
#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "lobby/Select_Map.hpp"
#include "scenes/SceneBuilders.hpp"

namespace rvd::scene {

namespace {
constexpr int kFirstStage = 1;
}  // namespace

void build_SelectMap(eng::SceneBuilder& b) {
  const eng::Obj root = b.object("Select_Map");
  Select_Map& map = b.add<Select_Map>(root);
  const eng::Ref<Select_Map> ref = &map;
  b.add<eng::ui::Button>(b.object("Btn_World", root)).on_click.push_back([ref] {
    if (ref) ref->toworld();
  });
  b.add<eng::ui::Button>(b.object("Btn_Mode1_Stage1", root)).on_click.push_back([ref] {
    if (ref) ref->togo_mode_1(kFirstStage);
  });
  b.add<eng::ui::Button>(b.object("Btn_Back", root)).on_click.push_back([ref] {
    if (ref) ref->toback();
  });
}

}  // namespace rvd::scene
