/*
 * Registers its own object to survive scene loads.
 */
#include "shell/flow/Main_DontDes.hpp"
#include "engine/core/Current.hpp"

namespace rvd {

void Main_DontDes::on_start() { eng::keep_across_scenes(obj()); }

}  // namespace rvd
