/*
 * Turns the stored "fps" choice into display settings on the engine's app object, once on creation
 * and again whenever SetFrame is called.
 */
#include "shell/flow/FrameManager.hpp"

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/App.hpp"

namespace rvd {

namespace {
constexpr int kFullRate = 60;
constexpr int kMediumRate = 45;
constexpr int kLowRate = 30;
}  // namespace

eng::Ref<FrameManager> FrameManager::instance;

void FrameManager::on_created() {
  instance = this;
  SetFrame();
}

int FrameManager::frame_rate(int fps) {
  if (fps == 1) return kMediumRate;
  if (fps == 2) return kLowRate;
  // Any value other than 1 or 2 lands here, so 0 or 7 both give 60.
  return kFullRate;
}

void FrameManager::SetFrame() {
  eng::App& app = engine().app();
  app.set_vsync(0);
  app.set_target_frame_rate(frame_rate(settings::fps.get()));
  app.set_sleep_never(true);
}

}  // namespace rvd
