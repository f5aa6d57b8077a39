#pragma once
// A scene holding the game services as the carried root holds them (the wrapper, the facade and
// the debug overlay), over scripted services, with what the facade's texts stand on (the table
// owner with text 43 " Place" and 923 "t923", the rules service, the hub for the need-login
// message) and a settings screen that records the cloud results it is handed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/DataTableManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Label.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "shell/services/CloudResultSink.hpp"
#include "shell/globals/DebugManager.hpp"
#include "shell/services/GPC_SaveLoad.hpp"
#include "shell/services/ScriptedGameServices.hpp"
#include "shell/services/SocialManager.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd::testing {

using eng::testing::kFrame;

/// The settings screen as the wrapper sees it: notes every result, in order.
class RecordingSettingsScreen : public eng::Component, public CloudResultSink {
 public:
  std::vector<std::string> results;
  void saveend() override { results.emplace_back("saveend"); }
  void saveend_error() override { results.emplace_back("saveend_error"); }
  void loadend(const std::string& text) override { results.push_back("loadend '" + text + "'"); }
  void loadend_error() override { results.emplace_back("loadend_error"); }
  void open_failed() override { results.emplace_back("open_failed"); }
};

class ServicesScene : public ::testing::Test {
 protected:
  ServicesScene() : engine(config()) {}

  static eng::Config config() {
    eng::Config c = eng::testing::config();
    c.assets_dir = RVD_SOURCE_DIR "/tests/shell/fixtures/services";
    return c;
  }

  /// Builds the scene (with or without the settings screen) and runs its first frame.
  void open(bool with_settings_screen = true) {
    engine.scenes().define("Services", [this, with_settings_screen](eng::SceneBuilder& b) {
      const eng::Obj root = b.object("Managers");
      b.add<State_Manager>(root);
      b.add<DataTableManager>(root);
      b.add<DataBaseScript>(root);
      b.add<DebugManager>(root);
      wrapper = &b.add<GPC_SaveLoad>(root);
      wrapper->services = fake;
      social = &b.add<SocialManager>(root);
      for (int i = 0; i < 15; ++i) social->A_Rank.push_back("board" + std::to_string(i));
      social->A_Achieve = {"level5", "level10", "level15", "level25", "level50"};
      FeedbackTemplates::add_hub(b, b.object("hub"));
      if (with_settings_screen) screen = &b.add<RecordingSettingsScreen>(b.object("Game_Option"));
    });
    engine.scenes().load_now("Services");
    engine.step(kFrame);
  }

  /// The debug overlay's newest line without its time stamp.
  std::string overlay(int line = 0) const {
    const std::string& text = DebugManager::instance->DebugText[static_cast<std::size_t>(line)];
    const std::size_t end = text.find(") ");
    return end == std::string::npos ? text : text.substr(end + 2);
  }

  /// Whether a living label shows `text`.
  bool label_shown(const std::string& text) const {
    for (const auto& o : engine.objects())
      if (o->alive())
        if (const auto* label = o->find<eng::ui::Label>(); label && label->text == text) return true;
    return false;
  }

  static std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

  eng::Engine engine;
  std::shared_ptr<ScriptedGameServices> fake = std::make_shared<ScriptedGameServices>();
  GPC_SaveLoad* wrapper = nullptr;
  SocialManager* social = nullptr;
  RecordingSettingsScreen* screen = nullptr;
};

}  // namespace rvd::testing
