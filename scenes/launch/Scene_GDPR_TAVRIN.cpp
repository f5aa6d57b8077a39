// "GDPR_TAVRIN": the consent screen, one page (Page_Consent).
#include "scenes/SceneBuilders.hpp"
#include "scenes/launch/Page_Consent.hpp"

namespace rvd::scene {

void build_GDPR_TAVRIN(eng::SceneBuilder& b) { build_consent_page(b); }

}  // namespace rvd::scene
