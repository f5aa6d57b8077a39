#include "shell/flow/loading_test.hpp"

#include "engine/core/Engine.hpp"

namespace rvd {

void loading_test::ToNextScene() { engine().scenes().load(NextScene); }

}  // namespace rvd
