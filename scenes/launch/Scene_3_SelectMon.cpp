// "3_SelectMon": the first-partner choice, one page (Page_SelectMon).
#include "scenes/SceneBuilders.hpp"
#include "scenes/launch/Page_SelectMon.hpp"

namespace rvd::scene {

void build_3_SelectMon(eng::SceneBuilder& b) { build_select_mon_page(b); }

}  // namespace rvd::scene
