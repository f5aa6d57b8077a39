// The loaders and the scene fades, in fixture scenes that hold the scene names and the loader or
// fade under test; the targets are empty scenes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "shell/flow/NextScene_Alpha.hpp"
#include "shell/flow/Scene_Manager.hpp"
#include "shell/flow/State_Manager.hpp"
#include "shell/flow/loading.hpp"
#include "shell/flow/loading_main.hpp"
#include "shell/flow/loading_test.hpp"
#include "shell/flow/loading_togame.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;
// frames_to_leave compares the active scene with this name, so every scene under test is defined
// under it.
constexpr const char* kLoader = "Loader";

// GoogleTest builds a new fixture for each test, so the engine, its log and its time scale start
// fresh every time.
struct Flow : ::testing::Test {
  eng::Engine engine{eng::testing::config()};

  Flow() {
    // A loader can only reach a scene that is defined. "Nowhere", used further down, is left out
    // of this list on purpose.
    for (const char* target : {"Gameplay_Lobby", "Gameplay_Qel", "GamePlay_World", "Target"})
      engine.scenes().define(target, [](eng::SceneBuilder&) {});
  }

  /// Loads a scene of the scene names, the state and whatever `add` puts on a second object.
  void load(const std::function<void(eng::SceneBuilder&, eng::Obj)>& add) {
    // The builder stays stored in the engine after load returns, so it holds its own copy of add
    // and not a reference to the parameter. Each call replaces the definition left by the one
    // before.
    engine.scenes().define(kLoader, [add](eng::SceneBuilder& b) {
      const eng::Obj managers = b.object("Managers");
      b.add<State_Manager>(managers);
      b.add<Scene_Manager>(managers);
      add(b, b.object("Under test"));
    });
    engine.scenes().load_now(kLoader);
  }

  /// Frames stepped until the loaded scene is no longer the loader's (0 when it stays `limit` frames).
  int frames_to_leave(int limit) {
    // Counting starts at 1, so a loader that leaves on its first frame gives 1, and 0 is free to
    // mean that it never left.
    for (int f = 1; f <= limit; ++f) {
      engine.step(kFrame);
      if (engine.scenes().active_name() != kLoader) return f;
    }
    return 0;
  }
};

struct LoaderCase {
  const char* name;
  std::function<void(eng::SceneBuilder&, eng::Obj)> add;
  const char* target;
  int frames;  ///< Frames until the target is loaded.
};

// A frame is 1/64 s, so waits of 1, 2 and 3 s take 64, 128 and 192 frames, and a wait of 0 still
// takes the one frame in which the loader runs.
TEST_F(Flow, EachLoaderReachesItsTargetAfterItsWait) {
  const std::vector<LoaderCase> cases = {
      {"loading_togame to the battle, 1 s by default", [](eng::SceneBuilder& b, eng::Obj o) { b.add<loading_togame>(o); },
       "Gameplay_Qel", 64},
      {"loading_togame to the world",
       [](eng::SceneBuilder& b, eng::Obj o) { b.add<loading_togame>(o).Bool_ToGame_World = true; }, "GamePlay_World", 64},
      {"loading_togame back to the lobby whatever the world flag says",
       [](eng::SceneBuilder& b, eng::Obj o) {
         // With Bool_ToGame off the world flag has no say: the row expects the lobby although both
         // flags ask for different places.
         loading_togame& l = b.add<loading_togame>(o);
         l.Bool_ToGame = false;
         l.Bool_ToGame_World = true;
       },
       "Gameplay_Lobby", 64},
      {"loading_togame with no wait leaves on its first frame",
       [](eng::SceneBuilder& b, eng::Obj o) { b.add<loading_togame>(o).Time_Next = 0; }, "Gameplay_Qel", 1},
      {"loading_main, 2 s by default", [](eng::SceneBuilder& b, eng::Obj o) { b.add<loading_main>(o); },
       "Gameplay_Lobby", 128},
      {"loading after its setting",
       [](eng::SceneBuilder& b, eng::Obj o) {
         loading& l = b.add<loading>(o);
         l.Time_Next = 3;
         l.NextScene = "Target";
       },
       "Target", 192},
      {"loading_test with no wait",
       [](eng::SceneBuilder& b, eng::Obj o) { b.add<loading_test>(o).NextScene = "Target"; }, "Target", 1},
  };
  for (const LoaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    load(c.add);
    // The limit lies well above the longest wait of 192 frames, so a loader that is a little late
    // shows its real count and not 0.
    EXPECT_EQ(frames_to_leave(300), c.frames);
    EXPECT_EQ(engine.scenes().active_name(), c.target);
  }
}

TEST_F(Flow, ALoaderSetsTheTimeScaleBackToOne) {
  // The scale belongs to the engine and not to a scene, so it is still 0 when the loader's scene
  // comes up.
  engine.time().set_scale(0.0f);  // a paused battle left through a loader
  load([](eng::SceneBuilder& b, eng::Obj o) { b.add<loading_togame>(o); });
  engine.step(kFrame);
  EXPECT_EQ(engine.time().scale(), 1.0f);
  EXPECT_EQ(State_Manager::instance->State_Scene_This, State_Manager::STATE_SCENE::LOADING);
}

TEST_F(Flow, ALoaderThatCannotLeaveTriesOnceAndItsBarReadsFullWithoutAWait) {
  eng::Ref<eng::ui::ProgressBar> bar;
  eng::Ref<loading_togame> loader;
  // The captured locals are in scope while load_now runs the builder. The definition keeps
  // references to them, so it must not be loaded after this test; the later load call replaces it.
  engine.scenes().define(kLoader, [&](eng::SceneBuilder& b) {
    const eng::Obj o = b.object("Under test");
    b.add<State_Manager>(o);
    loader = &b.add<loading_togame>(o);
    // With no wait there is no elapsed share to work out, as it would divide by zero; the bar is
    // expected to read full.
    loader->Time_Next = 0;
    bar = &b.add<eng::ui::ProgressBar>(o);
    loader->persent_bar = bar;
  });
  engine.scenes().load_now(kLoader);
  // No scene names here: the loader's leaving finds nowhere to go, and the scene stays.
  engine.run_frames(10, kFrame);
  ASSERT_TRUE(loader);
  // The flag stays down after the failed leaving, although nine more frames have run since.
  EXPECT_FALSE(loader->boolscene);
  EXPECT_EQ(bar->value(), 1.0f);

  // Let go before the next load replaces the scene that held this component.
  loader = {};
  load([](eng::SceneBuilder& b, eng::Obj o) {
    loading& l = b.add<loading>(o);
    l.Time_Next = 0;
    l.NextScene = "Nowhere";
  });
  engine.run_frames(10, kFrame);
  EXPECT_EQ(engine.scenes().active_name(), kLoader);
  int tries = 0;
  // Each comparison adds 0 or 1, so tries is the number of log lines naming the missing scene: one
  // line in ten frames means a single attempt.
  for (const auto& line : engine.log().lines()) tries += line.text.find("Nowhere") != std::string::npos;
  EXPECT_EQ(tries, 1);
}

TEST_F(Flow, TheProgressBarFollowsTheWait) {
  eng::Ref<eng::ui::ProgressBar> bar;
  load([&bar](eng::SceneBuilder& b, eng::Obj o) {
    loading_togame& l = b.add<loading_togame>(o);
    l.Time_Next = 2.0f;
    bar = &b.add<eng::ui::ProgressBar>(o);
    l.persent_bar = bar;
  });
  // 32 frames are 0.5 s, a quarter of the 2 s wait.
  engine.run_frames(32, kFrame);
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

/// A fade scene: the fade on a sprite of its own object.
void add_fade(eng::SceneBuilder& b, eng::Obj o, SceneFade::TYPE type, float trans, float wait, const char* next) {
  // Three different colour channels and a full alpha let a test see that a fade changes the alpha
  // alone.
  b.add<eng::ui::Sprite>(o).color = {0.2f, 0.4f, 0.6f, 1.0f};
  NextScene_Alpha& f = b.add<NextScene_Alpha>(o);
  f.ThisType = type;
  f.TransTime = trans;
  f.WaitTime = wait;
  f.NextScne = next;
}

TEST_F(Flow, AFadeInLoadsAtOnceAndAFadeOutWaitsFirst) {
  // The 3 s wait is there to be ignored: a fade-in leaves after its 0.5 s, which is 32 frames. One
  // frame more is allowed for the step in which the end is noticed.
  load([](eng::SceneBuilder& b, eng::Obj o) { add_fade(b, o, SceneFade::TYPE::FadeIn, 0.5f, 3.0f, "Target"); });
  const int fade_in = frames_to_leave(1000);
  EXPECT_GE(fade_in, 32);
  EXPECT_LE(fade_in, 33);
  EXPECT_TRUE(engine.log().contains("페이드인 끝."));

  load([](eng::SceneBuilder& b, eng::Obj o) { add_fade(b, o, SceneFade::TYPE::FadeOut, 0.5f, 1.0f, "Target"); });
  const int fade_out = frames_to_leave(1000);
  // A fade-out adds its wait to the fade: 32 frames for 0.5 s and 64 for 1 s.
  EXPECT_GE(fade_out, 32 + 64);
  EXPECT_LE(fade_out, 33 + 64);
  EXPECT_TRUE(engine.log().contains("페이드아웃 끝."));
  EXPECT_EQ(engine.scenes().active_name(), "Target");
}

TEST_F(Flow, AFadeOfNoLengthEndsOnItsFirstFrame) {
  // No time passes at scale 0, so the fade can end only because its length is 0, not because a
  // clock ran past it.
  engine.time().set_scale(0.0f);  // even with the clock stopped
  load([](eng::SceneBuilder& b, eng::Obj o) { add_fade(b, o, SceneFade::TYPE::FadeIn, 0.0f, 0.0f, "Target"); });
  EXPECT_EQ(frames_to_leave(10), 1);
  engine.time().set_scale(1.0f);
}

TEST_F(Flow, FadesOfTypeR3AndR4NeverLeaveAndShowAlphaZero) {
  for (SceneFade::TYPE type : {SceneFade::TYPE::R3, SceneFade::TYPE::R4}) {
    SCOPED_TRACE(static_cast<int>(type));
    eng::Ref<eng::ui::Sprite> sprite;
    load([type, &sprite](eng::SceneBuilder& b, eng::Obj o) {
      add_fade(b, o, type, 0.5f, 0.0f, "Target");
      sprite = o->find<eng::ui::Sprite>();
    });
    // 640 frames are 10 s, twenty times the fade's length, so 0 here means the scene is not going
    // to be left.
    EXPECT_EQ(frames_to_leave(640), 0);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->color, (eng::Color{0.2f, 0.4f, 0.6f, 0.0f}));
  }
}

TEST_F(Flow, OfTwoLoadsInOneFrameTheFirstWins) {
  // Both fades last 0.25 s and so ask for their scenes in the same frame; the targets differ to
  // show whose request was taken.
  load([](eng::SceneBuilder& b, eng::Obj o) {
    add_fade(b, o, SceneFade::TYPE::FadeIn, 0.25f, 0.0f, "Gameplay_Qel");
    add_fade(b, b.object("second"), SceneFade::TYPE::FadeIn, 0.25f, 0.0f, "Target");
  });
  EXPECT_GT(frames_to_leave(100), 0);
  EXPECT_EQ(engine.scenes().active_name(), "Gameplay_Qel");
}

}  // namespace
}  // namespace rvd
