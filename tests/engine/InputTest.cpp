// Keys and pointer: queued changes take effect at the next step; down and up last one frame.
#include <gtest/gtest.h>

#include "engine/eng.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Events.hpp"

namespace {

using eng::Key;
using eng::testing::kFrame;

struct Seen {
  bool down, held, up;
  bool operator==(const Seen&) const = default;
};

/// Reads the back key during on_frame, as game code does.
class BackReader : public eng::Component {
 public:
  void on_frame() override {
    const auto& in = engine().input();
    seen.push_back({in.key_down(Key::Escape), in.key_held(Key::Escape), in.key_up(Key::Escape)});
  }
  std::vector<Seen> seen;
};

TEST(Input, KeyDownHoldsOnlyInTheFrameItWentDown) {
  eng::Engine e(eng::testing::config());
  auto& r = e.create_object("reader")->add<BackReader>();
  e.step(kFrame);  // start
  e.input().queue_key_down(Key::Escape);
  EXPECT_FALSE(e.input().key_down(Key::Escape)) << "queued changes wait for the next step";
  e.run_frames(2, kFrame);
  e.input().queue_key_up(Key::Escape);
  e.run_frames(2, kFrame);
  // Down and up in one frame: a tap shorter than a frame is still seen going down.
  e.input().queue_key_down(Key::Escape);
  e.input().queue_key_up(Key::Escape);
  e.run_frames(2, kFrame);
  const std::vector<Seen> expected = {
      {false, false, false},                                                    // start frame
      {true, true, false},  {false, true, false},                               // down, held
      {false, false, true}, {false, false, false},                              // up
      {true, false, true},  {false, false, false},                              // tap
  };
  EXPECT_EQ(r.seen, expected);
  EXPECT_FALSE(e.input().key_down(Key::Return));
}

TEST(Input, PointerDownUpAndPosition) {
  eng::Engine e(eng::testing::config());
  auto& in = e.input();
  in.queue_pointer_down({100, 200});
  e.step(kFrame);
  EXPECT_TRUE(in.pointer_down());
  EXPECT_TRUE(in.pointer_held());
  EXPECT_EQ(in.pointer_screen(), (eng::Vec2{100, 200}));
  in.queue_pointer_move({110, 190});
  e.step(kFrame);
  EXPECT_FALSE(in.pointer_down());
  EXPECT_TRUE(in.pointer_held());
  EXPECT_EQ(e.ui().last_pointer_screen(), (eng::Vec2{110, 190}));
  in.queue_pointer_up({120, 180});
  e.step(kFrame);
  EXPECT_TRUE(in.pointer_up());
  EXPECT_FALSE(in.pointer_held());
  EXPECT_EQ(in.pointer_screen(), (eng::Vec2{120, 180}));
  e.step(kFrame);
  EXPECT_FALSE(in.pointer_up());
}

}  // namespace
