// Audio sources record every request with its frame; one-shots layer, music starts over, mutes.
#include <gtest/gtest.h>

#include "engine/audio/AudioLog.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/eng.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

using eng::AudioEvent;
using eng::testing::kFrame;

// Drives audio sources inside an engine and reads back the log their requests write. Each entry
// holds the frame, the kind, the clip name and the name of the object that owns the source. Calls
// that change nothing, such as a second mute or a second stop, leave no entry, while a repeated
// play does. The last test fills a log directly, without an engine.
TEST(AudioSource, EveryRequestIsLoggedWithItsFrame) {
  eng::Engine e(eng::testing::config());
  eng::Obj o = e.create_object("BGM");
  auto& src = o->add<eng::AudioSource>();
  src.clip = {"bgm_lobby"};
  src.loop = true;
  // Moves the engine to frame 1, so the first requests are logged under 1 and the later ones under
  // 2 and 3.
  e.step(kFrame);
  src.play();
  src.play_once({"click"});
  src.play_once({"click"});  // two clicks in one frame are both heard
  e.step(kFrame);
  src.set_mute(true);
  src.set_mute(true);  // no change, nothing logged
  src.play();          // starts over from the beginning
  src.set_mute(false);
  e.step(kFrame);
  src.stop();
  src.stop();
  struct Row {
    std::uint64_t frame;
    AudioEvent::Kind kind;
    const char* clip;
  };
  const Row expected[] = {
      {1, AudioEvent::Play, "bgm_lobby"}, {1, AudioEvent::OneShot, "click"}, {1, AudioEvent::OneShot, "click"},
      {2, AudioEvent::Mute, "bgm_lobby"}, {2, AudioEvent::Play, "bgm_lobby"}, {2, AudioEvent::Unmute, "bgm_lobby"},
      {3, AudioEvent::Stop, "bgm_lobby"},
  };
  const auto& log = e.audio().events();
  ASSERT_EQ(log.size(), std::size(expected));
  for (std::size_t i = 0; i < log.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log[i].frame, expected[i].frame);
    EXPECT_EQ(log[i].kind, expected[i].kind);
    EXPECT_EQ(log[i].clip, expected[i].clip);
    EXPECT_EQ(log[i].source, "BGM");
  }
  EXPECT_EQ(e.audio().count(AudioEvent::OneShot, "click"), 2u);
  // The one-shots do not keep the source playing: stopping the looped clip is enough.
  EXPECT_FALSE(src.playing());
}

TEST(AudioSource, HidingTheObjectStopsItsSource) {
  eng::Engine e(eng::testing::config());
  eng::Obj o = e.create_object("music");
  auto& src = o->add<eng::AudioSource>();
  src.clip = {"bgm"};
  src.play();
  EXPECT_TRUE(src.playing());
  o->set_active(false);
  EXPECT_FALSE(src.playing());
  // Hiding the object logs the same Stop entry as a direct stop() call.
  EXPECT_EQ(e.audio().count(AudioEvent::Stop, "bgm"), 1u);
}

TEST(AudioLog, KeepsOnlyTheNewestEntries) {
  eng::AudioLog log;
  log.set_capacity(2);
  for (const char* c : {"a", "b", "c"}) log.record(AudioEvent::OneShot, "src", c);
  // The third record pushes out "a", the oldest, so the log runs from "b" to "c".
  ASSERT_EQ(log.events().size(), 2u);
  EXPECT_EQ(log.events().front().clip, "b");
  EXPECT_EQ(log.events().back().clip, "c");
}

}  // namespace
