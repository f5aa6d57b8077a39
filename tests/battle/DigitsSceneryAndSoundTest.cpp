// Numbers drawn with digit sprites, the battle scenery and the battle sound, on the battle scene's
// own factory, scenery and players (BattleFxTemplates) plus a count-down timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "FxScene.hpp"
#include "battle/digits/Img_Text_Cri.hpp"
#include "battle/digits/Img_Text_Lv.hpp"
#include "battle/digits/Img_Text_Timer.hpp"
#include "battle/scenery/Bg_Sprite_Objects.hpp"
#include "battle/scenery/SelectOb.hpp"
#include "battle/sound/InGameBgm.hpp"
#include "battle/sound/InGameEFManager.hpp"
#include "battle/sound/SFX_GAME.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/view/ClipPlayer.hpp"
#include "scenes/kit/BattleFxTemplates.hpp"

namespace rvd {
namespace {

using fx_testing::FxScene;
using fx_testing::kFrame;

const eng::Vec3 kPos{1, 2, 3};

// Rounds to three decimals so that positions can sit in an expected string. A tiny negative value
// would print as "-0.000" and not match "0.000".
std::string fixed3(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
  return buf;
}

/// The shown places of a digit row in reading order ("1234"); a "K" when the K mark shows.
template <class Number>
std::string reading(const Number& n) {
  std::string s;
  // NumberRender starts with the units, so the text is gathered from the lowest place up and then
  // reversed: 1234 is gathered as "4321". The digit is the last character of the sprite's name, so
  // a sprite set has to be named with its digit at the end, as in "timer_7".
  for (const auto& r : n.NumberRender)
    if (r->enabled()) s += r->sprite.name.back();
  std::reverse(s.begin(), s.end());
  return s;
}

/// The sounds asked for since the log was last cleared, as "kind source clip".
std::vector<std::string> heard(eng::AudioLog& log) {
  // Indexed by the event's kind, so the words have to stand in the order of the AudioEvent kinds.
  static const char* const kKinds[] = {"OneShot", "Play", "Stop", "Mute", "Unmute"};
  std::vector<std::string> v;
  for (const eng::AudioEvent& e : log.events())
    v.push_back(std::string(kKinds[e.kind]) + " " + e.source + " " + e.clip);
  // Each call empties the log, so the next one returns only newer events. Tests also call it
  // without using the result, just to drop what came before.
  log.clear();
  return v;
}

// Builds the battle's effect objects and a small timer, then turns each result into a short
// string. The helpers call the factory, the scenery or the timer directly and read back the
// sprites and positions that follow, so a case is one call and one expected text. All cases of a
// test share one scene.
class BattleDisplay : public FxScene {
 protected:
  void SetUp() override {
    build([&](eng::SceneBuilder& b) {
      fx = BattleFxTemplates::build(b);
      const eng::Obj t = b.object("Timer");
      timer = &b.add<Img_Text_Timer>(t);
      // Two places only, units first, so that a value of three digits has more digits than the
      // timer can draw.
      for (int k = 0; k < 2; ++k) {
        const eng::Obj place = b.object("Digit_" + std::to_string(k), t);
        timer->NumberRender.push_back(&b.add<eng::SpriteRenderer>(place));
      }
      for (int d = 0; d < 10; ++d) timer->Sprite.push_back({"timer_" + std::to_string(d)});
      eng::ClipPlayer& ani = b.add<eng::ClipPlayer>(t);
      // With automatic play off, a playing "tick" can only come from SetTextData.
      ani.play_automatically = false;
      eng::Clip tick;
      tick.name = "tick";
      tick.length = 0.5f;
      ani.clips.push_back(tick);
      ani.default_clip = "tick";
      timer->AniThis = &ani;
    });
    // One frame lets the scene start up. The sounds logged until then are dropped, so a test sees
    // only its own.
    frames(1);
    engine.audio().clear();
  }

  /// A critical damage number made by the factory: its digits, K mark and the label's x.
  std::string critical(int n) {
    fx.factory->MAKE_FX_TEXT_DAMAGE(1, n, kPos, {});
    // No frame runs between the cases of the table, so numbers of earlier cases can still be
    // living; the last in the list is taken as the one just made.
    const Img_Text_Cri& c = *living("Number_Critical").back()->find<Img_Text_Cri>();
    return reading(c) + (c.OB_K->active_self() ? "K" : "") + " label " +
           fixed3(c.CRI_TEXT_POS->transform().local_position().x);
  }
  /// A level number: its digits and the row's x.
  std::string level(int n) {
    const eng::Obj o = engine.spawn_in_place(fx.factory->OB_LEVEL);
    Img_Text_Lv& lv = *o->find<Img_Text_Lv>();
    lv.SetTextData(n);
    return reading(lv) + " at " + fixed3(lv.Pos_Numb->transform().local_position().x);
  }
  /// The timer after showing `n`: its digits, the units' colour and whether its animation restarted.
  std::string count(int n) {
    // Stopped first, because the tick of an earlier call could still be playing and would pass for
    // a restart.
    timer->AniThis->stop();
    timer->SetTextData(n);
    // Any colour other than kRed reads as "white".
    const bool red = timer->NumberRender[0]->color == Img_Text_Timer::kRed;
    return reading(*timer) + (red ? " red" : " white") + (timer->AniThis->is_playing("tick") ? "" : " still");
  }
  /// The background layer's x after each wave of `waves`.
  std::string layer(std::initializer_list<int> waves) {
    std::string s;
    for (int w : waves) {
      fx.scenery->Set_Change_Random_Bg_POS(w);
      s += (s.empty() ? "" : " ") + fixed3(fx.scenery->Pos_Bg->transform().local_position().x);
    }
    return s;
  }
  /// The shown variants of a selector.
  static std::string shown(const SelectOb& s) {
    std::string out;
    for (const eng::Obj& v : s.OB_SET)
      if (v->active_self()) out += (out.empty() ? "" : " ") + v->name();
    return out;
  }

  BattleFx fx;
  Img_Text_Timer* timer = nullptr;
};

// The cases run in order on one scene and some build on the one before: the red of the timer, the
// shown background and weather, and the stage music all carry over. Moving or removing a case can
// change the result of a later one.
TEST_F(BattleDisplay, EdgeCasesOfTheNumbersTheSceneryAndTheMusic) {
  struct Case {
    const char* what;
    std::function<std::string()> run;
    std::string expect;
  };
  // A critical number above six digits is cut to thousands when that fits: 1234567 becomes 1234
  // with the K mark, the 567 dropped. 2000000000 stays too long even so and shows 999999 without a
  // K. A level has no K, so 1000000 already reads 999999. The level row's x goes from -0.375 with
  // one digit to 0.000 with six.
  const Case cases[] = {
      {"critical 987: three digits", [&] { return critical(987); }, "987 label 0.151"},
      {"critical 1234567: thousands with K", [&] { return critical(1234567); }, "1234K label 0.003"},
      {"critical 2000000000: six nines", [&] { return critical(2000000000); }, "999999 label -0.108"},
      {"critical -5: a negative number reads 0", [&] { return critical(-5); }, "0 label 0.225"},
      {"level 7", [&] { return level(7); }, "7 at -0.375"},
      {"level 123456", [&] { return level(123456); }, "123456 at 0.000"},
      {"level 1000000: six nines", [&] { return level(1000000); }, "999999 at 0.000"},
      {"level -3: a negative number reads 0", [&] { return level(-3); }, "0 at -0.375"},
      {"timer 12, then 5, then 9: red stays", [&] {
         // Separate statements fix the order of the calls, which matters since each leaves its
         // colour behind. The 9 is red only because the 5 before it was: a fresh timer shows 7 in
         // white.
         std::string s = count(12);
         s += ", " + count(5);
         return s + ", " + count(9);
       },
       "12 white, 5 red, 9 red"},
      {"timer 120 on two places", [&] { return count(120); }, "20 red"},
      {"background layer for waves 0 to 3", [&] { return layer({0, 1, 2, 3}); }, "20.000 0.000 -20.000 -20.000"},
      {"background, weather and obstacle by index", [&] {
         fx.scenery->Set_Bg(4);
         fx.scenery->Set_Weather(2);
         fx.scenery->Set_Obstacle(3);
         return shown(*fx.scenery->OB_BG) + ", " + shown(*fx.scenery->OB_WEATHER) + ", " +
                shown(*fx.scenery->OB_OBSTACLE);
       },
       "Bg_4, Weather_2, Obstacle_3"},
      {"an index without a variant keeps the shown one", [&] {
         // Both indices fall outside the variants, one above and one below, so the choices of the
         // previous case, Bg_4 and Weather_2, have to be still showing. The log line gives 15
         // backgrounds.
         fx.scenery->Set_Bg(99);
         fx.scenery->Set_Weather(-1);
         return shown(*fx.scenery->OB_BG) + ", " + shown(*fx.scenery->OB_WEATHER) +
                (engine.log().contains("no variant 99 of 15") ? " (said)" : "");
       },
       "Bg_4, Weather_2 (said)"},
      {"with bgmoff the stage music starts muted", [&] {
         // The switch is set before the start, and the clip is still played and then muted, so
         // there is a running source to unmute later.
         settings::bgmoff.set(1);
         fx.music->Start_Bgm(3);
         const std::vector<std::string> h = heard(engine.audio());
         // Any other number of events gives "?", which fails the case instead of reading past the
         // end of the list.
         return h.size() == 2 ? h[0] + ", " + h[1] : std::string("?");
       },
       "Play InGameBgm bgm_battle_3, Mute InGameBgm bgm_battle_3"},
      {"cleared, the option toggle restarts it audibly from the beginning", [&] {
         settings::bgmoff.set(0);
         // Start_Bgm is not called again: SetBgm has to replay clip 3 from the previous case and
         // lift its mute.
         fx.music->SetBgm();
         const std::vector<std::string> h = heard(engine.audio());
         return h.size() == 2 ? h[0] + ", " + h[1] : std::string("?");
       },
       "Play InGameBgm bgm_battle_3, Unmute InGameBgm bgm_battle_3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.run(), c.expect);
  }
}

TEST_F(BattleDisplay, TheTimerDrawsAtMostItsPlacesAndANegativeValueReadsZero) {
  EXPECT_EQ(count(7), "7 white");
  // A single digit leaves the tens place hidden, not showing a 0.
  EXPECT_FALSE(timer->NumberRender[1]->enabled());
  EXPECT_EQ(count(-4), "0 red");
}

TEST_F(BattleDisplay, TheMusicMutesAndUnmutesWithoutRestartingAndABadIndexPlaysNothingNew) {
  fx.music->Start_Bgm(1);
  // Drops the Play event of the start, so the comparison below proves that muting and unmuting log
  // no new Play.
  heard(engine.audio());
  fx.music->OFFBGM();
  fx.music->ONBGM();
  EXPECT_EQ(heard(engine.audio()),
            (std::vector<std::string>{"Mute InGameBgm bgm_battle_1", "Unmute InGameBgm bgm_battle_1"}));
  // There are 12 clips, 0 to 11, so 12 is the first index past the end. It logs a line and leaves
  // clip 1 in place.
  fx.music->Start_Bgm(12);
  EXPECT_TRUE(heard(engine.audio()).empty());
  EXPECT_EQ(fx.music->thisaudio->clip.name, "bgm_battle_1");
  EXPECT_TRUE(engine.log().contains("InGameBgm: no music clip 12 of 12"));
}

/// Asks for the stage music in its own creation, as the battle set-up does while the scene wakes.
class MusicAtSetUp : public eng::Component {
 public:
  void on_created() override {
    // The instance exists only if the music was created earlier, so the scene has to add the music
    // object before this one. Without it nothing is asked for and the test finds no Play event.
    if (InGameBgm* music = InGameBgm::instance.get()) music->Start_Bgm(2);
  }
};

// Runs on the bare FxScene because BattleDisplay clears the audio log after its first frame, which
// would erase the event this test looks for.
TEST_F(FxScene, TheStageMusicCanBeAskedForWhileTheSceneWakes) {
  build([](eng::SceneBuilder& b) {
    BattleFxTemplates::add_music(b, b.object("InGameBgm"));
    b.add<MusicAtSetUp>(b.object("Controller"));
  });
  EXPECT_TRUE(InGameBgm::instance);
  EXPECT_EQ(heard(engine.audio()), (std::vector<std::string>{"Play InGameBgm bgm_battle_2"}));
}

TEST_F(BattleDisplay, EffectSoundsFollowEffectOff) {
  // One-shot effect sounds read the switch at every play.
  fx.effect_sounds->PlaySfx(1);
  settings::effectoff.set(1);
  fx.effect_sounds->PlaySfx(1);
  EXPECT_EQ(heard(engine.audio()), std::vector<std::string>{"OneShot InGameEFManager sfx_ef_1"});

  // An attack effect plays its sound at its first frame, through the attack sound player.
  settings::effectoff.set(0);
  fx.factory->MAKE_FX_Slash(3, kPos, {});
  // Making the effect is silent; the sound comes with the frame that follows.
  EXPECT_TRUE(heard(engine.audio()).empty());
  frames(1);
  EXPECT_EQ(heard(engine.audio()), std::vector<std::string>{"OneShot FxManager_GamePlay sfx_attack_3"});
  settings::effectoff.set(1);
  fx.factory->MAKE_FX_Slash(3, kPos, {});
  frames(1);
  EXPECT_TRUE(heard(engine.audio()).empty());

  // An effect with a sound of its own reads the switch once, when it is made.
  const auto effect = [&](const char* name) {
    // The lambda is stored in the template list and outlives this call, so it captures the name by
    // value.
    templates.push_back({name, {}, {}, {1, 1, 1}, [name](eng::SceneBuilder& b) {
                           const eng::Obj o = b.object(name);
                           b.add<eng::AudioSource>(o);
                           b.add<SFX_GAME>(o);
                           return o;
                         }});
    return engine.spawn_in_place(&templates.back())->find<eng::AudioSource>();
  };
  // The switch is still 1 here from the slash above. It is then flipped after each effect is made,
  // so at the end each source has to show the value from its own creation, not the current one.
  eng::AudioSource* made_off = effect("made_off");
  settings::effectoff.set(0);
  eng::AudioSource* made_on = effect("made_on");
  settings::effectoff.set(1);
  EXPECT_TRUE(made_off->muted());
  EXPECT_FALSE(made_on->muted());
}

TEST_F(BattleDisplay, FloatingNumbersAndWordsRemoveThemselves) {
  fx.factory->MAKE_FX_TEXT_HEAL(40, kPos, {});
  fx.factory->MAKE_FX_Txt_Dodge(kPos, {});
  // Both have to exist first, or the empty lists at the end would prove nothing.
  ASSERT_EQ(living("Number_Heal").size(), 1u);
  ASSERT_EQ(living("Txt_Etc_0").size(), 1u);
  // One frame more than the floating time, so that the frame which removes them has surely run.
  engine.run_for(BattleFxTemplates::kFloatingSeconds + kFrame, kFrame);
  EXPECT_TRUE(living("Number_Heal").empty());
  EXPECT_TRUE(living("Txt_Etc_0").empty());
}

}  // namespace
}  // namespace rvd
