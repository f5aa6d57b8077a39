// Sounds and music: every one-shot player silent while effects are off and heard otherwise, each on
// its own source, the players' instances, and the lobby music under the scene's music state and the
// player's music switch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/store/SettingsKeys.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/sound/BGM_MANAGER.hpp"
#include "feedback/sound/BGM_SET.hpp"
#include "feedback/sound/EffectManager_Clear.hpp"
#include "feedback/sound/EffectManager_Death.hpp"
#include "feedback/sound/EffectManager_GamePlay.hpp"
#include "feedback/sound/EffectManager_Hit.hpp"
#include "feedback/sound/EffectManager_Hit_Player.hpp"
#include "feedback/sound/EffectManager_Sfx.hpp"
#include "feedback/sound/EffectSound_Game.hpp"
#include "feedback/sound/EffectSound_Game2.hpp"
#include "feedback/sound/FxManager_GamePlay.hpp"
#include "feedback/sound/SfxManager_InGame_VUZ.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;
using Events = std::vector<std::string>;

/// The sounds asked for since the log was last cleared, as "kind source clip".
Events heard(const eng::AudioLog& log) {
  // Each event's kind is used as an index, so these names must stand in the same order as the
  // kind's values; a kind without an entry here would read past the end of the array.
  static const char* const kKinds[] = {"OneShot", "Play", "Stop", "Mute", "Unmute"};
  Events v;
  // The log's order is kept, so a test comparing against an Events list checks the order of the
  // sounds as well as their content.
  for (const eng::AudioEvent& e : log.events())
    v.push_back(std::string(kKinds[e.kind]) + " " + e.source + " " + e.clip);
  return v;
}

/// A player of `T` on an object named `name`, with the source it plays on.
template <class T>
T& sourced(eng::SceneBuilder& b, const char* name) {
  const eng::Obj o = b.object(name);
  T& player = b.add<T>(o);
  // The player gets a pointer to the source on its own object. The log names a source by its
  // object, so the player on "clear" is expected as "clear sfx_clear".
  player.Audio_This = &b.add<eng::AudioSource>(o);
  return player;
}

/// A player of `T` with a sound source on its own object.
template <class T>
T& on_own_object(eng::SceneBuilder& b, const char* name) {
  const eng::Obj o = b.object(name);
  // The source goes on before the player, so it is already there when the player is created.
  // Unlike in sourced(), no pointer is handed over.
  b.add<eng::AudioSource>(o);
  return b.add<T>(o);
}

/// A scene with every one-shot player, as the lobby and battle scenes hold them together.
class Sounds : public ::testing::Test {
 protected:
  Sounds() : engine(eng::testing::config()) {}

  // Leaves every player ready to be called through its instance, with an empty sound log. The
  // settings are not touched, so a test that does not write the effects switch relies on its
  // starting value letting effects through.
  void SetUp() override {
    engine.scenes().define("Sounds", [](eng::SceneBuilder& b) {
      // The click player's clips come from the shared template, so the "sfx_..." names expected of
      // it below must match that template rather than anything set here.
      FeedbackTemplates::add_click_player(b, b.object("click"));
      sourced<EffectManager_Clear>(b, "clear").SFX_CLEAR = {{"sfx_clear"}};
      sourced<EffectManager_Death>(b, "death").SFX_Death = {{"sfx_death"}};
      sourced<EffectManager_Hit>(b, "hit").SFX_Hit = {{"sfx_hit"}};
      sourced<EffectManager_Hit_Player>(b, "hit_player").SFX_Hit = {{"sfx_hit_player"}};
      sourced<EffectManager_Sfx>(b, "sfx").SFX_Get_Item = {{"sfx_item_get"}};
      on_own_object<EffectManager_GamePlay>(b, "gameplay").SFX_GETITEM = {{"sfx_getitem"}};
      on_own_object<EffectSound_Game>(b, "game").AudioSound_ = {{"sfx_game"}};
      on_own_object<EffectSound_Game2>(b, "game2").AudioSound_ = {{"sfx_game2"}};
      FxManager_GamePlay& fx = on_own_object<FxManager_GamePlay>(b, "fx");
      fx.AudioSound_ = {{"sfx_fx"}};
      // Two clips, so that playing index 1 shows that the index selects the clip, and that a list
      // separate from AudioSound_ is used.
      fx.SFX_ATTACK = {{"sfx_attack_0"}, {"sfx_attack_1"}};
      on_own_object<SfxManager_InGame_VUZ>(b, "vuz").AudioSound_ = {{"sfx_vuz"}};
    });
    engine.scenes().load_now("Sounds");
    // Some kinds, such as EffectManager_Hit, set their instance only when they start, so without
    // this frame every_one_shot() would have empty instances to call.
    engine.step(kFrame);
    engine.audio().clear();
  }

  struct Play {
    // The event kind is left out; the test puts "OneShot " in front before comparing.
    const char* heard;  ///< "source clip"
    std::function<void()> play;
  };
  /// Every one-shot operation, and what it is heard as.
  static std::vector<Play> every_one_shot() {
    // The closures capture the player itself through this reference, not a local pointer, so they
    // stay usable after the return for as long as the scene holding that player is loaded.
    EffectManager_Click& c = *EffectManager_Click::instance;
    return {
        {"click sfx_click", [&c] { c.AudioPlay_Click(0); }},
        {"click sfx_error", [&c] { c.AudioPlay_Error(0); }},
        {"click sfx_buy", [&c] { c.AudioPlay_Buy(0); }},
        {"click sfx_sell", [&c] { c.AudioPlay_Sell(0); }},
        {"click sfx_craft", [&c] { c.AudioPlay_Craft(0); }},
        {"click sfx_success", [&c] { c.AudioPlay_Success(0); }},
        {"click sfx_fail", [&c] { c.AudioPlay_Fail(0); }},
        {"click sfx_upgrade_1", [&c] { c.AudioPlay_Upgrade(1); }},
        {"click sfx_equip_1", [&c] { c.AudioPlay_Equip(1); }},
        {"click sfx_item_2", [&c] { c.AudioPlay_Get_Item(2); }},
        {"click sfx_throw", [&c] { c.AudioPlay_Throw(); }},
        {"click sfx_item_up_success", [&c] { c.AudioPlay_Item_Up_Success(); }},
        {"click sfx_item_up_fail", [&c] { c.AudioPlay_Item_Up_Fail(); }},
        {"clear sfx_clear", [] { EffectManager_Clear::instance->AudioPlay_CLEAR(0); }},
        {"death sfx_death", [] { EffectManager_Death::instance->AudioPlay_Death(0); }},
        {"hit sfx_hit", [] { EffectManager_Hit::instance->AudioPlay_Hit(0); }},
        {"hit_player sfx_hit_player", [] { EffectManager_Hit_Player::instance->AudioPlay_Hit(0); }},
        {"sfx sfx_item_get", [] { EffectManager_Sfx::instance->AudioPlay_ItemGet(0); }},
        {"gameplay sfx_getitem", [] { EffectManager_GamePlay::instance->AudioPlay_GetItem(0); }},
        {"game sfx_game", [] { EffectSound_Game::instance->AudioPlay(0); }},
        {"game2 sfx_game2", [] { EffectSound_Game2::instance->AudioPlay(0); }},
        {"fx sfx_fx", [] { FxManager_GamePlay::instance->AudioPlay(0); }},
        {"fx sfx_attack_1", [] { FxManager_GamePlay::instance->AudioPlay_ATTACK(1); }},
        {"vuz sfx_vuz", [] { SfxManager_InGame_VUZ::instance->AudioPlay(0); }},
    };
  }

  eng::Engine engine;
};

// Runs the whole list under each pair of switches. With effectoff 0 and bgmoff 1, for example, a
// click must still give "OneShot click sfx_click", while effectoff 2 must give an empty log.
TEST_F(Sounds, EveryOneShotIsHeardOnceOnItsPlayersSourceUnlessEffectsAreOff) {
  struct Setting {
    int effectoff, bgmoff;
    bool heard;
  };
  // The music switch has no say over the effects; any non-zero effects switch silences them.
  const Setting settings_cases[] = {{0, 0, true}, {0, 1, true}, {1, 0, false}, {1, 1, false}, {2, 0, false}};
  for (const Setting& s : settings_cases) {
    SCOPED_TRACE("effectoff " + std::to_string(s.effectoff) + ", bgmoff " + std::to_string(s.bgmoff));
    settings::effectoff.set(s.effectoff);
    settings::bgmoff.set(s.bgmoff);
    for (const Play& p : every_one_shot()) {
      SCOPED_TRACE(p.heard);
      engine.audio().clear();
      p.play();
      // The whole log is compared, so a sound played twice, on another player's source or with an
      // extra Stop or Mute fails as well.
      EXPECT_EQ(heard(engine.audio()), s.heard ? Events{std::string("OneShot ") + p.heard} : Events{});
    }
  }
  // The silent cases must come from the switch alone, not from a play that failed with an error.
  EXPECT_EQ(engine.log().count(eng::Level::Error), 0u);
}

// Three plays leave two events: the first two are not merged although no frame passes between
// them, and the third is dropped because the switch is read at the moment of the play.
TEST_F(Sounds, TwoClicksInOneFrameAreBothHeardAndASwitchHoldsFromTheNextPlay) {
  EffectManager_Click& click = *EffectManager_Click::instance;
  click.AudioPlay_Click(0);
  click.AudioPlay_Click(0);
  settings::effectoff.set(1);
  click.AudioPlay_Click(0);
  EXPECT_EQ(heard(engine.audio()), (Events{"OneShot click sfx_click", "OneShot click sfx_click"}));
}

// Covers both ends of the range: index 1 is the last upgrade clip, so 2 is one too far, and -1
// lies below the two attack clips. The message names the player's type and the rejected index.
TEST_F(Sounds, AClipOutsideItsListIsSilentAndLogged) {
  EffectManager_Click::instance->AudioPlay_Upgrade(2);
  FxManager_GamePlay::instance->AudioPlay_ATTACK(-1);
  EXPECT_TRUE(heard(engine.audio()).empty());
  EXPECT_TRUE(engine.log().contains("EffectManager_Click: no clip 2"));
  EXPECT_TRUE(engine.log().contains("FxManager_GamePlay: no clip -1"));
}

TEST_F(Sounds, EachKindIsItsScenesPlayerFromWhenItStartsOrIsCreated) {
  engine.scenes().define("Next", [](eng::SceneBuilder& b) {
    sourced<EffectManager_Hit>(b, "next_hit").SFX_Hit = {{"sfx_hit"}};
    on_own_object<EffectSound_Game>(b, "next_game").AudioSound_ = {{"sfx_game"}};
  });
  engine.scenes().load_now("Next");
  // Made with its scene: the own-source player already, the other only once it starts.
  EXPECT_EQ(EffectSound_Game::instance->obj()->name(), "next_game");
  // Empty here means two things: the player of the scene just left no longer counts, and the new
  // one has not yet had its first frame.
  EXPECT_FALSE(EffectManager_Hit::instance);
  EXPECT_FALSE(EffectManager_Hit_Player::instance);  // the twin kind keeps its own instance
  engine.step(kFrame);
  EXPECT_EQ(EffectManager_Hit::instance->obj()->name(), "next_hit");
  // The new scene has no click player, so the instance must become empty instead of still pointing
  // at the one that went with the old scene.
  EXPECT_FALSE(EffectManager_Click::instance);
}

/// A scene with the lobby music.
class Music : public ::testing::Test {
 protected:
  Music() : engine(eng::testing::config()) {
    // The builder runs on each load and points music at the manager just made. A pointer kept from
    // before a second start() would refer to the previous scene's manager.
    engine.scenes().define("Music", [this](eng::SceneBuilder& b) {
      music = &FeedbackTemplates::add_music(b, b.object("music"));
    });
    engine.scenes().define("Silent", [](eng::SceneBuilder&) {});
  }

  /// Loads the scene and runs its first frame, in which the music manager starts; the sound log
  /// then holds what that start asked for.
  void start() {
    engine.scenes().load_now("Music");
    // Clearing between the load and the frame drops whatever loading logged but keeps what the
    // manager's start asks for.
    engine.audio().clear();
    engine.step(kFrame);
  }
  // Usable only after start(), since music is null until the "Music" scene has been built.
  eng::AudioSource& source() { return *music->thisaudio; }

  eng::Engine engine;
  BGM_MANAGER* music = nullptr;
};

TEST_F(Music, TheManagerWritesTheLobbyStateAndStartsTheMusicWhenItStarts) {
  struct Case {
    int bgmoff;
    Events heard;
    bool playing, muted;
  };
  const Case cases[] = {
      {0, {"Play music bgm_lobby"}, true, false},
      {1, {"Mute music bgm_lobby"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("bgmoff " + std::to_string(c.bgmoff));
    // The opposite state is stored first, so reading kBgmPlays afterwards proves that the manager
    // wrote it. Both settings must be in place before start(), where they take effect.
    settings::bgm.set(BGM_MANAGER::kBgmMuted);
    settings::bgmoff.set(c.bgmoff);
    start();
    EXPECT_EQ(settings::bgm.get(), BGM_MANAGER::kBgmPlays);
    // On the second pass this also shows that the new scene's manager has replaced the first one
    // as the instance.
    EXPECT_EQ(BGM_MANAGER::instance.get(), music);
    EXPECT_EQ(heard(engine.audio()), c.heard);
    EXPECT_EQ(source().playing(), c.playing);
    EXPECT_EQ(source().muted(), c.muted);
  }
}

TEST_F(Music, SetBgmFollowsTheScenesMusicStateAndThePlayersSwitch) {
  start();
  // The effects switch has no say over the music.
  settings::effectoff.set(1);
  struct Case {
    int bgm, bgmoff;
    bool was_running;  ///< running muted before, else stopped and heard
    Events heard;
    bool playing, muted;
  };
  // Play is logged even when the music already runs, which is the restart, while Mute and Unmute
  // appear only where the muted state changes. So state 1 from a stopped source gives Play then
  // Mute, but from a source already muted only Play. The player's switch matters only in state 0.
  const Case cases[] = {
      {0, 0, false, {"Play music bgm_lobby"}, true, false},
      {0, 0, true, {"Play music bgm_lobby", "Unmute music bgm_lobby"}, true, false},  // from the beginning
      {0, 1, false, {"Mute music bgm_lobby"}, false, true},                           // muted, not started
      {0, 1, true, {}, true, true},
      {1, 0, false, {"Play music bgm_lobby", "Mute music bgm_lobby"}, true, true},  // runs silently
      {1, 1, false, {"Play music bgm_lobby", "Mute music bgm_lobby"}, true, true},
      {1, 0, true, {"Play music bgm_lobby"}, true, true},
      {5, 0, false, {}, false, false},  // any other state changes nothing
      {5, 1, true, {}, true, true},
      {-1, 0, false, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("bgm " + std::to_string(c.bgm) + ", bgmoff " + std::to_string(c.bgmoff) +
                 (c.was_running ? ", running muted" : ", stopped"));
    // The source is put directly into the starting condition, so no row depends on what the row
    // before it left behind.
    if (c.was_running) {
      source().play();
      source().set_mute(true);
    } else {
      source().stop();
      source().set_mute(false);
    }
    settings::bgm.set(c.bgm);
    settings::bgmoff.set(c.bgmoff);
    // Setting up the source logs events of its own, which must not count as SetBgm's.
    engine.audio().clear();
    music->SetBgm();
    EXPECT_EQ(heard(engine.audio()), c.heard);
    EXPECT_EQ(source().playing(), c.playing);
    EXPECT_EQ(source().muted(), c.muted);
    // SetBgm reads the stored state without correcting it: even 5 and -1 are still there
    // afterwards.
    EXPECT_EQ(settings::bgm.get(), c.bgm);
  }
}

// Each call stores its state and then applies it: off restarts the music and mutes it, on restarts
// it again and unmutes it. The second Play comes while the music is still running, with no Stop
// between.
TEST_F(Music, OffThenOnRestartsTheMusicFromTheBeginningHeard) {
  start();
  engine.audio().clear();
  music->OffBgm();
  EXPECT_EQ(settings::bgm.get(), BGM_MANAGER::kBgmMuted);
  music->OnBgm();
  EXPECT_EQ(settings::bgm.get(), BGM_MANAGER::kBgmPlays);
  EXPECT_EQ(heard(engine.audio()), (Events{"Play music bgm_lobby", "Mute music bgm_lobby",
                                           "Play music bgm_lobby", "Unmute music bgm_lobby"}));
}

TEST_F(Music, AMarkerSetsItsScenesMusicStateWhenItStarts) {
  struct Case {
    BGM_SET::State_BGM state;
    int bgm;
    Events heard;
  };
  // The rows build on each other and must keep this order: the first leaves the source muted,
  // which is why the second logs an Unmute, and the third expects the state that the second wrote.
  const Case cases[] = {
      // Towards a battle the lobby music keeps running, silently: no stop.
      {BGM_SET::TOGAME, BGM_MANAGER::kBgmMuted, {"Play music bgm_lobby", "Mute music bgm_lobby"}},
      {BGM_SET::TOLOBBY, BGM_MANAGER::kBgmPlays, {"Play music bgm_lobby", "Unmute music bgm_lobby"}},
      {static_cast<BGM_SET::State_BGM>(7), BGM_MANAGER::kBgmPlays, {}},  // changes nothing
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    const eng::Obj marker = engine.create_object("marker");
    // The state is set before the marker's first frame, because that is when the marker acts.
    // Markers from earlier rows stay in the scene, and the exact event lists show that they do not
    // act again.
    marker->add<BGM_SET>().STATE_BGM_ = c.state;
    engine.audio().clear();
    engine.step(kFrame);
    EXPECT_EQ(settings::bgm.get(), c.bgm);
    EXPECT_EQ(heard(engine.audio()), c.heard);
    // Holds for the muted and the unknown state too: no marker stops the music.
    EXPECT_TRUE(source().playing());
  }
}

// The "Music" scene is never loaded in this test, so the marker finds no manager to call and must
// still store the state.
TEST_F(Music, AMarkerWithoutAMusicManagerOnlyWritesTheState) {
  engine.scenes().load_now("Silent");
  const eng::Obj marker = engine.create_object("marker");
  marker->add<BGM_SET>().STATE_BGM_ = BGM_SET::TOGAME;
  engine.step(kFrame);
  EXPECT_EQ(settings::bgm.get(), BGM_MANAGER::kBgmMuted);
  // The log is not cleared beforehand, so this covers the scene load as well as the marker's
  // start.
  EXPECT_TRUE(engine.audio().events().empty());
}

}  // namespace
}  // namespace rvd
