#include "feedback/timed/Des_Second.hpp"

#include "engine/core/Engine.hpp"

namespace rvd {

void Des_Second::on_start() { engine().destroy(obj(), DesTime); }

}  // namespace rvd
