/*
 * Requests a fixed 60 frames per second, without reading the "fps" setting.
 */
#include "shell/flow/fps60.hpp"

#include "engine/core/Engine.hpp"
#include "engine/io/App.hpp"

namespace rvd {

namespace {
constexpr int kRate = 60;
}  // namespace

void fps60::on_start() { engine().app().set_target_frame_rate(kRate); }

}  // namespace rvd
