/*
 * Maps scene names to builders and replaces the current scene with a newly built one. load only
 * stores a name, which run_pending hands to run later; load_now goes to run directly unless game
 * code is executing. Both paths unload before building.
 */
#include "engine/core/Scenes.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugLog.hpp"

namespace eng {

void Scenes::define(std::string name, Builder build) { builders_.insert_or_assign(std::move(name), std::move(build)); }

void Scenes::load(std::string name) {
  if (!defined(name)) {
    e_.log().error("scene '" + name + "' is not defined");
    return;
  }
  if (!pending_.empty()) {
    e_.log().info("scene load '" + name + "' ignored: '" + pending_ + "' was requested first");
    return;
  }
  pending_ = std::move(name);
}

void Scenes::load_now(std::string name) {
  if (e_.in_game_code()) {
    e_.log().warning("load_now('" + name + "') inside game code runs at the end of the frame");
    load(std::move(name));
    return;
  }
  if (!defined(name)) {
    e_.log().error("scene '" + name + "' is not defined");
    return;
  }
  run(name);
}

void Scenes::run_pending() {
  if (pending_.empty()) return;
  // Emptied before the run, so a load requested while this scene is being built is accepted and
  // waits for the next run_pending.
  const std::string name = std::move(pending_);
  pending_.clear();
  run(name);
}

void Scenes::run(const std::string& name) {
  const auto it = builders_.find(name);
  if (it == builders_.end()) return;
  const Builder build = it->second;  // a builder may redefine scenes
  e_.unload_scene();
  active_ = name;
  ++loads_;
  SceneBuilder b(e_);
  const Engine::Build building(e_);
  e_.guard(nullptr, "scene '" + name + "' build", [&] { build(b); });
  // The result of guard is not checked: objects made before a failed build stopped are woken too.
  e_.wake(b.objects());
}

}  // namespace eng
