/*
 * Initialises the run time of the shared game services if needed, then publishes itself as the
 * instance.
 */
#include "shell/services/GAD_Admob.hpp"

#include "shell/services/GameServices.hpp"

namespace rvd {

eng::Ref<GAD_Admob> GAD_Admob::instance;

void GAD_Admob::on_created() {
  if (services && !services->runtime_initialised()) services->initialise_runtime();
  instance = this;
}

}  // namespace rvd
