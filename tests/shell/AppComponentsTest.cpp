// The app-wide small components and the app globals: fonts by language, frame rates, the screen and
// device questions, the debug overlay, the version label, the back key and the background log.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/store/SettingsKeys.hpp"
#include "data/texts/FontManager.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/App.hpp"
#include "engine/io/DebugGui.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Label.hpp"
#include "feedback/EffectManager.hpp"
#include "shell/flow/BackGroundManager.hpp"
#include "shell/globals/DebugManager.hpp"
#include "shell/globals/Font_Change.hpp"
#include "shell/flow/FrameManager.hpp"
#include "shell/globals/Global_GameData.hpp"
#include "shell/globals/Label_Version.hpp"
#include "shell/flow/ToBackBtn.hpp"
#include "support/ScreenDriver.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;

// Builds a tiny scene around one component at a time, loads it and reads the effect from the
// engine's application, device, GUI, audio and log state. Settings that a component takes at load
// must be set before load() is called. Some effects are there as soon as load() returns, such as
// the font, the frame rate and the cleared selections; other tests step a frame first, so that the
// components have started.
struct App : ::testing::Test {
  eng::Engine engine{eng::testing::config()};

  // Defines the scene under the same name each time and switches to it at once, which lets a loop
  // rebuild it for every case.
  void load(const std::function<void(eng::SceneBuilder&)>& build) {
    engine.scenes().define("S", build);
    engine.scenes().load_now("S");
  }
};

TEST_F(App, ALabelTakesTheFontOfItsLanguage) {
  struct Case {
    int language;
    const char* font;
  };
  // The list holds f0 to f9, so an entry 7 exists, yet language 7 must give f0. Language 12 lies
  // outside the list and leaves the label its own font.
  for (const Case& c : {Case{0, "f0"}, Case{4, "f4"}, Case{7, "f0"}, Case{12, "own"}}) {
    SCOPED_TRACE(c.language);
    settings::Language.set(c.language);
    eng::Ref<eng::ui::Label> label;
    load([&label](eng::SceneBuilder& b) {
      FontManager& fonts = b.add<FontManager>(b.object("fonts"));
      for (int i = 0; i < 10; ++i) fonts.Font_UI.push_back("f" + std::to_string(i));
      const eng::Obj o = b.object("label");
      label = &b.add<eng::ui::Label>(o);
      label->font = "own";
      b.add<Font_Change>(o);
    });
    EXPECT_EQ(label->font, c.font);
  }
}

TEST_F(App, TheFrameRateFollowsTheSetting) {
  struct Case {
    int fps;
    int rate;
  };
  // Settings 0, 1 and 2 give 60, 45 and 30; the value 3 beyond them falls back to 60.
  for (const Case& c : {Case{0, 60}, Case{1, 45}, Case{2, 30}, Case{3, 60}}) {
    SCOPED_TRACE(c.fps);
    settings::fps.set(c.fps);
    load([](eng::SceneBuilder& b) { b.add<FrameManager>(b.object("frames")); });
    EXPECT_EQ(engine.app().target_frame_rate(), c.rate);
    EXPECT_EQ(engine.app().vsync(), 0);
    EXPECT_TRUE(engine.app().sleep_never());
  }
}

TEST_F(App, TheGlobalsAnswerTheScreenAndDeviceQuestions) {
  load([](eng::SceneBuilder& b) {
    Global_GameData& g = b.add<Global_GameData>(b.object("globals"));
    g.URL_REVIEW_Android = "review";
    g.URL_MOREGAMES_Android = "more";
  });
  engine.step(kFrame);
  Global_GameData& g = *Global_GameData::instance;
  // Only the Android links were filled in, so equal values show that those were the ones taken
  // into use.
  EXPECT_EQ(g.URL_REVIEW_USE, "review");
  EXPECT_EQ(g.URL_MOREGAMES_USE, "more");
  EXPECT_EQ(g.Now_Api, 30);  // the test phone's "API-30 (test)"

  struct Screen {
    int h;
    bool notch, taller_than_flip;
  };
  // At a fixed width of 1080 the height decides: 1920 meets neither check, 2400 the first, 2640
  // both. The device changes after the start, so the answers must be worked out at each call.
  for (const Screen& s : {Screen{1920, false, false}, Screen{2400, true, false}, Screen{2640, true, true}}) {
    SCOPED_TRACE(s.h);
    engine.device().screen_w = 1080;
    engine.device().screen_h = s.h;
    EXPECT_EQ(g.Check_Norch(), s.notch);
    EXPECT_EQ(g.Check_TallerThanZFlip3(), s.taller_than_flip);
  }

  struct Os {
    const char* text;
    int api;
  };
  // The number after "API-" must be whole: "API-30 " gives 30, but "API-3x" gives 0 and not 3. A
  // missing marker or missing digits also give 0.
  for (const Os& o : {Os{"Android OS 11", 0}, Os{"Android OS 11 / API-30 ", 30}, Os{"API-3x", 0}, Os{"API-", 0}}) {
    SCOPED_TRACE(o.text);
    EXPECT_EQ(Global_GameData::api_level(o.text), o.api);
  }

  // A model of exactly four characters gives an empty string; a longer one gives its first four.
  engine.device().model = "sams";
  EXPECT_EQ(g.Get_String_Model(), "");
  engine.device().model = "samsung SM-G991";
  EXPECT_EQ(g.Get_String_Model(), "sams");
  EXPECT_TRUE(g.Bool_Model_Samsung());
  engine.device().system_language = "Russian";
  EXPECT_TRUE(g.Check_Ru());
}

TEST_F(App, TheGlobalsStartEveryLaunchWithNoPendingSelections) {
  // Starting from 5 shows that the launch really resets the keys, where unset ones might read 0
  // anyway.
  for (const auto* key : {&settings::LOBBY_MODE_SELECT, &settings::REPEAT_NUM, &settings::IAP_ADS_ONCE, &settings::IAP_ADS})
    key->set(5);
  // Version is assigned after add() has returned and still reaches the store, so the component
  // reads it later than its creation.
  load([](eng::SceneBuilder& b) { b.add<Global_GameData>(b.object("globals")).Version = "2.1"; });
  for (const auto* key : {&settings::LOBBY_MODE_SELECT, &settings::REPEAT_NUM, &settings::IAP_ADS_ONCE, &settings::IAP_ADS})
    EXPECT_EQ(key->get(), 0);
  EXPECT_EQ(settings::VERSION.get(), "2.1");
}

TEST_F(App, TheDebugOverlayKeepsTheFiveNewestLinesAndDrawsOnlyInTestMode) {
  load([](eng::SceneBuilder& b) { b.add<DebugManager>(b.object("debug")); });
  engine.step(kFrame);
  DebugManager& d = *DebugManager::instance;
  for (int i = 1; i <= 7; ++i) d.GetData("call " + std::to_string(i));
  for (int line = 0; line < DebugManager::kLines; ++line) {
    SCOPED_TRACE(line);
    const std::string& text = d.DebugText[static_cast<std::size_t>(line)];
    EXPECT_TRUE(text.starts_with("(")) << text;
    EXPECT_TRUE(text.ends_with(") call " + std::to_string(7 - line))) << text;
  }
  engine.step(kFrame);
  // Lines are collected with TestMode off as well; only the drawing depends on it.
  EXPECT_TRUE(engine.gui().draws().empty());

  d.TestMode = true;
  engine.step(kFrame);
  ASSERT_EQ(engine.gui().draws().size(), 5u);
  const auto& third = engine.gui().draws()[2];
  EXPECT_EQ(third.text, d.DebugText[2]);
  // Lines are 20 high and stacked from the top, so index 2 starts at 2 * 20 = 40.
  EXPECT_EQ(third.rect.y, 40.0f);
  EXPECT_EQ(third.rect.w, 1080.0f);
  EXPECT_EQ(third.rect.h, 20.0f);
}

TEST_F(App, TheVersionLabelShowsTheStoredVersion) {
  // An empty version still shows the prefix, as "v " with its trailing space.
  for (const char* version : {"", "1.2.3"}) {
    SCOPED_TRACE(version);
    settings::VERSION.set(version);
    eng::Ref<eng::ui::Label> label;
    load([&label](eng::SceneBuilder& b) {
      const eng::Obj o = b.object("version");
      label = &b.add<eng::ui::Label>(o);
      b.add<Label_Version>(o).Label_This_Version = label;
    });
    engine.step(kFrame);
    EXPECT_EQ(label->text, std::string("v ") + version);
  }
}

TEST_F(App, TheBackKeyPlaysUiSoundZeroAndLoadsItsScene) {
  engine.scenes().define("Back", [](eng::SceneBuilder&) {});
  load([](eng::SceneBuilder& b) {
    const eng::Obj fx_object = b.object("fx");
    EffectManager& fx = b.add<EffectManager>(fx_object);
    fx.Audio_This = &b.add<eng::AudioSource>(fx_object);
    fx.AudioSound_ = {{"ui0"}, {"ui1"}};
    b.add<ToBackBtn>(b.object("back")).BackScene = "Back";
  });
  // A frame without a press must change nothing, so the sound and the load seen later belong to
  // the key.
  engine.step(kFrame);
  EXPECT_EQ(engine.scenes().active_name(), "S");
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "ui0"), 0u);
  testing::ScreenDriver(engine).back();
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "ui0"), 1u);
  EXPECT_EQ(engine.scenes().active_name(), "Back");
}

TEST_F(App, TheBackgroundManagerLogsPauseAndResume) {
  load([](eng::SceneBuilder& b) { b.add<BackGroundManager>(b.object("bg")); });
  engine.step(kFrame);
  engine.pause_app();
  // No frame is stepped after pause_app, so the pause itself must write the line.
  EXPECT_TRUE(engine.log().contains("go to Background"));
  EXPECT_FALSE(engine.log().contains("go to Foreground"));
  engine.resume_app();
  EXPECT_TRUE(engine.log().contains("go to Foreground"));
}

}  // namespace
}  // namespace rvd
