// "SelectMap": the world and dungeon selection, one page (Page_SelectMap).
#include "scenes/SceneBuilders.hpp"
#include "scenes/lobby/Page_SelectMap.hpp"

namespace rvd::scene {

void build_SelectMap(eng::SceneBuilder& b) { build_select_map_page(b); }

}  // namespace rvd::scene
