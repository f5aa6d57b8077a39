#include "scenes/lobby/Page_SelectMap.hpp"

#include "engine/core/SceneBuilder.hpp"
#include "lobby/map/Select_Map.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "shell/tutorial/Tutorial_Map_Select.hpp"

namespace rvd::scene {

namespace {
namespace n = names::map;
constexpr int kFirstStage = 1;
}  // namespace

Select_Map& build_select_map_page(eng::SceneBuilder& b) {
  const eng::Obj root = b.object(n::kSelectMap);
  Select_Map& select_map = b.add<Select_Map>(root);
  const eng::Ref<Select_Map> map = &select_map;
  scene_button(b, n::kBtnWorld, root, [map] {
    if (map) map->toworld();
  });
  scene_button(b, n::kBtnMode1Stage1, root, [map] {
    if (map) map->togo_mode_1(kFirstStage);
  });
  scene_button(b, n::kBtnBack, root, [map] {
    if (map) map->toback();
  });

  const eng::Obj tutorials = b.object(n::kTutorials, root);
  Tutorial_Map_Select& arrows = b.add<Tutorial_Map_Select>(tutorials);
  arrows.OB_LOCK_WORLD = b.object(n::kLockWorld, tutorials, false);
  arrows.OB_ARROW_0_WORLD = {b.object(n::kArrowWorld, tutorials, false)};
  arrows.OB_ARROW_1_SP_DUNGEON = b.object(n::kArrowSpDungeon, tutorials, false);
  arrows.OB_ARROW_2_SP_CHALLENGE = b.object(n::kArrowSpChallenge, tutorials, false);
  for (int m = 1; m <= Tutorial_Map_Select::kModes; ++m)
    arrows.mode_highlights(m) = {b.object(n::kHighlightMode(m), tutorials, false)};
  return select_map;
}

}  // namespace rvd::scene
