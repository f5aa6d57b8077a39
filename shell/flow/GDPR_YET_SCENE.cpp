/*
 * Picks the next scene from the stored consent; the test is static so that the logo fade can run
 * it with its own scene names and without an instance of this component.
 */
#include "shell/flow/GDPR_YET_SCENE.hpp"

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"

namespace rvd {

eng::Ref<GDPR_YET_SCENE> GDPR_YET_SCENE::instance;

void GDPR_YET_SCENE::on_created() { instance = this; }

void GDPR_YET_SCENE::toscene_go() { consent_test(engine(), NextScne, NextScne_Agreed); }

void GDPR_YET_SCENE::consent_test(eng::Engine& e, const std::string& not_yet, const std::string& agreed) {
  e.scenes().load(settings::GDPR_COUNTY_AGREE.get() != 0 ? agreed : not_yet);
}

}  // namespace rvd
