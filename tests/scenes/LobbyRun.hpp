#pragma once
// The game's lobby as the player meets it, for the tests of the settings page and the lobby's input:
// the shipped content, the first scene (a new game, the carried managers with the local game
// services), then the lobby scene. Helpers click buttons by their names, tap the lobby's world
// objects through the lobby camera, press the back key and read labels, faces and clicks.
#include <gtest/gtest.h>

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
#include "engine/input/Input.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Events.hpp"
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

namespace rvd::testing {

inline constexpr float kFrame = 1.0f / 64.0f;
/// Frames in one second of game time.
inline constexpr int kSecond = 64;

class LobbyRun : public ::testing::Test {
 protected:
  LobbyRun() {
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
  /// Whether the object is shown (false when there is none).
  bool shown(std::string_view name) const {
    const eng::Obj o = object(name);
    return o && o->active_in_tree();
  }
  std::string label(std::string_view name) const { return object(name)->find<eng::ui::Label>()->text; }
  std::string face(std::string_view name) const { return object(name)->find<eng::ui::Sprite>()->sprite_name; }
  eng::Color colour(std::string_view name) const { return object(name)->find<eng::ui::Sprite>()->color; }

  /// Clicks the shown button and steps the frame that delivers it.
  void click(std::string_view name) {
    const eng::Obj o = engine.find_by_name(name);
    ASSERT_TRUE(o) << name << " is not shown";
    engine.ui().click(o);
    engine.step(kFrame);
  }
  /// Clicks the shown button at once, between frames, so the state it leaves can be read before
  /// the answers it asks for arrive in the next frame.
  void click_now(std::string_view name) {
    const eng::Obj o = engine.find_by_name(name);
    ASSERT_TRUE(o) << name << " is not shown";
    ASSERT_TRUE(engine.ui().click_now(o)) << name;
  }
  /// Presses the back key for one frame.
  void press_back() {
    engine.input().queue_key_down(eng::Key::Escape);
    engine.step(kFrame);
    engine.input().queue_key_up(eng::Key::Escape);
    engine.step(kFrame);
  }
  /// Touches the screen over the world object `name` for one frame.
  void tap(std::string_view name) {
    const eng::Vec3 at = eng::main_camera()->world_to_screen(object(name)->transform().position());
    engine.input().queue_pointer_down({at.x, at.y});
    engine.step(kFrame);
    engine.input().queue_pointer_up({at.x, at.y});
    engine.step(kFrame);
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
