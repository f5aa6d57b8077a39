/*
 * Polls the Escape key each frame; the sound is optional, but the scene load follows either way.
 */
#include "shell/flow/ToBackBtn.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "feedback/EffectManager.hpp"

namespace rvd {

void ToBackBtn::on_frame() {
  if (!engine().input().key_down(eng::Key::Escape)) return;
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(0);
  engine().scenes().load(BackScene);
}

}  // namespace rvd
