// "SelectMap": the world map. Its pages: the map's frame with the world button, the quick start,
// the back button and the tutorial arrows (Page_SelectMap), then the whole map under it: the
// pages, chapters, dungeon panels, ticket shop, mode locks and currency bar (SelectMapPanels).
#include "scenes/SceneBuilders.hpp"
#include "scenes/lobby/Page_SelectMap.hpp"
#include "scenes/lobby/SelectMapPanels.hpp"

namespace rvd::scene {

void build_SelectMap(eng::SceneBuilder& b) { build_select_map_panels(b, build_select_map_page(b)); }

}  // namespace rvd::scene
