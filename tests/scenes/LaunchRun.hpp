#pragma once
// A run of the game's own scenes for the launch-screen tests: the shipped content, optionally a store
// on disk that a later run opens again, and the carried managers brought up by the first scene
// before a test jumps to the screen it looks at.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Engine.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "scenes/SceneRegistry.hpp"
#include "support/ScreenDriver.hpp"

namespace rvd::testing {

using eng::testing::kFrame;

/// A directory of its own under the system's temporary directory, removed with everything in it.
class StoreDir {
 public:
  StoreDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rvd_scenes_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    path_ = pattern;
  }
  ~StoreDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  StoreDir(const StoreDir&) = delete;
  StoreDir& operator=(const StoreDir&) = delete;
  std::filesystem::path file() const { return path_ / "prefs.sqlite3"; }

 private:
  std::filesystem::path path_;
};

/// One launch of the game: an engine on the shipped content (and on `store` when given) with every
/// scene defined, the language and network country code of the phone, and the first scene loaded
/// and stepped once so the carried managers have started. It is driven as a player drives it.
class LaunchRun : public ScreenDriver {
 public:
  explicit LaunchRun(const std::string& language = "English", const std::string& country = "",
                     const StoreDir* store = nullptr)
      : engine_(std::make_unique<eng::Engine>(config(store))) {
    drive(*engine_);
    engine_->device().system_language = language;
    engine_->device().network_country = country;
    SceneRegistry::define_all(engine_->scenes());
    engine_->scenes().load_now(SceneRegistry::first_scene());
    engine_->step(kFrame);
  }

  eng::Engine& engine() { return *engine_; }

  /// Loads `scene` now and steps its first frame.
  void open(const std::string& scene) {
    engine_->scenes().load_now(scene);
    engine_->step(kFrame);
  }
  /// Steps until `scene` is loaded; the number of frames, or 0 when `limit` frames pass first.
  int frames_until(const std::string& scene, int limit) {
    for (int f = 1; f <= limit; ++f) {
      engine_->step(kFrame);
      if (engine_->scenes().active_name() == scene) return f;
    }
    return 0;
  }

 private:
  static eng::Config config(const StoreDir* store) {
    eng::Config c = eng::testing::config();
    c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
    if (store) c.prefs = eng::Prefs::sqlite(store->file());
    return c;
  }

  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace rvd::testing
