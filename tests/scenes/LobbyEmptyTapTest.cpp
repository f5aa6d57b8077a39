// A tap on the lobby's open ground, where no object is, does nothing: no page opens, nothing
// clicks, and the lobby goes on taking taps on its objects.
#include <gtest/gtest.h>

#include <optional>

#include "LobbyRun.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/physics/Physics.hpp"
#include "scenes/lobby/Page_Input.hpp"
#include "scenes/lobby/Page_Lobby.hpp"

namespace rvd::testing {
namespace {

using LobbyEmptyTap = LobbyRun;

TEST_F(LobbyEmptyTap, ATapOnOpenGroundDoesNothing) {
  open_signed_in_lobby();
  // A point of the screen whose ground holds no object.
  std::optional<eng::Vec2> open_ground;
  const float w = static_cast<float>(engine.device().screen_w);
  const float h = static_cast<float>(engine.device().screen_h);
  for (int i = 0; i < 10 && !open_ground; ++i)
    for (int j = 0; j < 10 && !open_ground; ++j) {
      const eng::Vec2 screen{w * (static_cast<float>(i) + 0.5f) / 10, h * (static_cast<float>(j) + 0.5f) / 10};
      const eng::Vec3 world = eng::main_camera()->screen_to_world(screen);
      if (!engine.physics().point_query({world.x, world.y})) open_ground = screen;
    }
  ASSERT_TRUE(open_ground) << "the lobby's view has open ground";

  engine.log().clear();
  const std::size_t before = clicks(names::lobby::kEffectManagerClick);
  tap(open_ground->x, open_ground->y);
  step(0.5);
  EXPECT_EQ(lobby().UI_STATE_ALL, 0);
  EXPECT_EQ(lobby().UI_STATE_MASTER, 0);
  EXPECT_EQ(clicks(names::lobby::kEffectManagerClick), before);
  EXPECT_EQ(engine.scenes().active_name(), "Gameplay_Lobby");

  // The next tap on an object still answers.
  tap(names::lobby::kPotionObject);
  EXPECT_EQ(lobby().UI_STATE_ALL, 1);
}

}  // namespace
}  // namespace rvd::testing
