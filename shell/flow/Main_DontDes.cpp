#include "shell/flow/Main_DontDes.hpp"

#include "engine/core/Engine.hpp"

namespace rvd {

void Main_DontDes::on_start() { engine().keep_across_scenes(obj()); }

}  // namespace rvd
