// rividudo scenes: lists every registered scene with the top objects its builder makes. Each scene is
// built in an engine of its own on memory preferences and the shipped content, so the player's
// profile is never touched.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Commands.hpp"
#include "engine/core/Engine.hpp"
#include "engine/testing/TestConfig.hpp"
#include "scenes/SceneRegistry.hpp"

namespace rvd::app {

int cmd_scenes(const Args& args) {
  if (!args.empty()) return usage_error("rividudo scenes", "unknown option " + args.front());
  for (const std::string& name : SceneRegistry::names()) {
    eng::Config c = eng::testing::config();
    c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
    eng::Engine e(std::move(c));
    SceneRegistry::define_all(e.scenes());
    e.scenes().load_now(name);
    std::string line = name + ":";
    for (const auto& o : e.objects())
      if (o->alive() && !o->parent()) line += " " + o->name();
    std::printf("%s\n", line.c_str());
  }
  return 0;
}

}  // namespace rvd::app
