#pragma once
// The game's lobby as the player meets it, for the tests of the settings page and the lobby's input:
// the shipped content, the first scene (a new game, the carried managers with the local game
// services), then the lobby scene, driven as a player drives it; the lobby's world objects are
// tapped through the lobby camera, and faces and button clicks read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/core/Engine.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/view/Camera.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "scenes/SceneRegistry.hpp"
#include "scenes/lobby/Page_Settings.hpp"
#include "shell/flow/State_Manager.hpp"
#include "shell/services/GPC_SaveLoad.hpp"
#include "shell/services/LocalGameServices.hpp"
#include "shell/settings/Game_Option.hpp"
#include "support/ScreenDriver.hpp"

namespace rvd::testing {

using eng::testing::kFrame;
/// Frames in one second of game time.
inline constexpr int kSecond = 64;

class LobbyRun : public ::testing::Test, public ScreenDriver {
 protected:
  LobbyRun() {
    drive(engine);
    SceneRegistry::define_all(engine.scenes());
    engine.scenes().load_now(SceneRegistry::first_scene());
    engine.step(kFrame);
  }

  static eng::Config config() {
    eng::Config c = eng::testing::config();
    c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
    return c;
  }

  /// Builds the lobby and runs its first frame (the page starts); then `frames` more.
  void open_lobby(int frames = 0) {
    engine.scenes().load_now("Gameplay_Lobby");
    engine.run_frames(1 + frames, kFrame);
  }
  /// The lobby, signed in (the lobby starts the sign-in; it completes two frames later).
  void open_signed_in_lobby() {
    open_lobby(2);
    ASSERT_TRUE(cloud().IsLogined());
  }
  /// The lobby with its settings page open.
  void open_settings() {
    open_signed_in_lobby();
    click(names::lobby::kBtnOption);
  }

  GameData& record() { return DataManager::Instance()->gameData; }
  /// Raises the hero to `level` (a higher one stays): the lock covers of the main bar and its tabs
  /// hold a hero below their unlock levels, so a test that opens a panel through its button plays
  /// a hero of that button's level at least. Set before the lobby opens.
  void reach_level(int level) { record().playerLevel = std::max(record().playerLevel, level); }
  Lobby_Main& lobby() { return *Lobby_Main::instance; }
  Game_Option& option() { return *Game_Option::instance; }
  GPC_SaveLoad& cloud() { return *GPC_SaveLoad::instance; }
  LocalGameServices& services() { return dynamic_cast<LocalGameServices&>(*cloud().services); }
  bool gate() const { return State_Manager::instance->UI_ACTIVE; }

  /// The newest living object of that name, shown or not (empty when none).
  eng::Obj object(std::string_view name) const {
    eng::Obj found;
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == name) found = o->handle();
    return found;
  }
  std::string face(std::string_view name) const { return object(name)->find<eng::ui::Sprite>()->sprite_name; }
  eng::Color colour(std::string_view name) const { return object(name)->find<eng::ui::Sprite>()->color; }

  using ScreenDriver::tap;
  /// Touches the screen over the world object `name`, seen through the lobby camera.
  void tap(std::string_view name) {
    const eng::Vec3 at = eng::main_camera()->world_to_screen(object(name)->transform().position());
    tap(at.x, at.y);
  }
  /// Button clicks played from the sound object `source` so far.
  std::size_t clicks(std::string_view source) {
    std::size_t n = 0;
    for (const eng::AudioEvent& e : engine.audio().events())
      if (e.kind == eng::AudioEvent::OneShot && e.clip == "sfx_click" && e.source == source) ++n;
    return n;
  }
  /// Whether a living system message shows `text`.
  bool message_shown(const std::string& text) const {
    for (const auto& o : engine.objects())
      if (o->alive())
        if (const auto* l = o->find<eng::ui::Label>();
            l && l->text == text && o->name() != names::lobby::kLabelSavedTime)
          return true;
    return false;
  }

  /// Writes `text` as the cloud saved game's whole content, straight through the services.
  void put_cloud(const std::string& text) {
    bool done = false;
    services().open_saved_game("My_Saved_Game", [this, text, &done](SavedGameOpened opened) {
      services().write_saved_game(opened.game, {text.begin(), text.end()}, [&done](SavedGameWritten) { done = true; });
    });
    engine.run_until([&done] { return done; }, 1.0, kFrame);
    ASSERT_TRUE(done);
  }
  /// The cloud saved game's content as it is kept.
  std::string cloud_text() {
    const auto kept = services().kept_saved_game("My_Saved_Game");
    return kept.value ? kept.value->content : std::string();
  }

  eng::Engine engine{config()};
};

}  // namespace rvd::testing
