// "1_AD": the intro, one page (Page_AD).
#include "scenes/SceneBuilders.hpp"
#include "scenes/launch/Page_AD.hpp"

namespace rvd::scene {

void build_1_AD(eng::SceneBuilder& b) { build_ad_page(b); }

}  // namespace rvd::scene
