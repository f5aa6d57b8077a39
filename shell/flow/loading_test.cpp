/*
 * Offers the load as a call that the timer also uses.
 */
#include "shell/flow/loading_test.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Scenes.hpp"

namespace rvd {

void loading_test::ToNextScene() { eng::scenes().load(NextScene); }

}  // namespace rvd
