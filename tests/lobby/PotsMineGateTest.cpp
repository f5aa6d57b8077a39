// What the lobby pays for waiting and the sign-in gate in front of the mine: the pots' gold and
// potions by the owned monsters of their element, the mine's gold by the seconds away (read from the
// network clock), and the gate's message and sign-in start.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

#include "LobbyScene.hpp"
#include "data/clock/Time_Manager_Main.hpp"
#include "engine/io/Clock.hpp"

namespace rvd::testing {
namespace {

using PotsMineGate = LobbyScene;

TEST_F(PotsMineGate, PotsYieldByTheOwnedMonstersOfTheirElement) {
  // Owned: monsters 1..13 (elements 1, 2 x5, 3 x4, 4, 5, 0) and 15, which the item count does not
  // reach; monster 14 (element 2) is not owned.
  for (int i = 1; i <= 15; ++i) record().Eq_0_Mon_Bool[static_cast<std::size_t>(i)] = i != 14;
  open_lobby();
  struct Case {
    int pot;
    int element, gold, potion_kind, potions;
  };
  const Case cases[] = {
      {6, 1, 200, 0, 8},   // n + 7
      {7, 2, 600, 5, 3},   // 5 / 4 + 2
      {8, 3, 500, 1, 4},   // 4 / 3 + 3
      {9, 4, 200, 6, 2},   // 1 / 5 + 2
      {10, 5, 200, 4, 3},  // 1 / 3 + 3
      {3, 0, 200, 0, 1},   // a plain pot counts the monster without element
      {11, 0, 200, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pot);
    EXPECT_EQ(db->Get_Elemental_Gold_Pot(c.pot), c.element);
    EXPECT_EQ(db->Get_Gold_Lobby_Pot(c.pot), c.gold);
    EXPECT_EQ(db->Get_Red_Potion_Lobby_Pot(c.pot), (std::array<int, 2>{c.potion_kind, c.potions}));
    EXPECT_EQ(db->Get_Gold_Lobby_Pot_Time(c.pot), 600);
  }
}

TEST_F(PotsMineGate, TheMinePaysWholeSecondsUpToItsCapacity) {
  open_lobby();
  struct Case {
    double seconds;
    int gold;
  };
  const Case cases[] = {{59.9, 59},     {0.99, 0},         {-5, 0},
                        {599.999, 599}, {49999.99, 49999}, {50000, 50000},
                        {86400, 50000}, {1e300, 50000},    {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(db->Get_Gold_With_Time_Mine(c.seconds), c.gold);
  }
  EXPECT_EQ(db->Get_Mine_Min_Time(), 600);
  EXPECT_EQ(db->Get_Mine_Max_Gold(), 50000);
  EXPECT_EQ(db->Get_Delay_Time_Cloud(), 120.0f);
}

TEST_F(PotsMineGate, TheMineCountsTheSecondsOfTheClockSinceItsStamp) {
  open_lobby();
  Time_Manager_Main& clock = engine.create_object("clock")->add<Time_Manager_Main>();
  clock.OFFLINE_REWARD = true;  // the device's clock answers
  auto& device = dynamic_cast<eng::FakeClock&>(engine.clock());
  record().Saved_Time_Offline = clock.Check_Now_Time();
  device.advance(599.5);
  EXPECT_EQ(db->Get_Gold_With_Time_Mine(clock.Check_Change_Time(record().Saved_Time_Offline)), 599);
  device.advance(20.0 * 3600);
  EXPECT_EQ(db->Get_Gold_With_Time_Mine(clock.Check_Change_Time(record().Saved_Time_Offline)), 50000);
}

TEST_F(PotsMineGate, TheSignInGateShowsItsMessageAndMayStartASignIn) {
  open_lobby();
  engine.step(kFrame);  // the game-services facade is reachable once the scene has started
  const char* message = "SystemMessage_10";  // the need-login text in the sign-in style

  services_fake->signed_in = true;
  EXPECT_TRUE(db->Check_Bool_Social_Pass(true));
  EXPECT_EQ(shown(message), std::nullopt);

  services_fake->signed_in = false;
  EXPECT_FALSE(db->Check_Bool_Social_Pass(false));
  EXPECT_EQ(shown(message), "t923");
  EXPECT_EQ(services_fake->sign_ins_started, 0);

  engine.destroy(engine.find_by_name(message));
  services_fake->sign_in_succeeds = true;
  EXPECT_FALSE(db->Check_Bool_Social_Pass(true));  // the gate does not wait for the sign-in
  EXPECT_EQ(shown(message), "t923");
  EXPECT_EQ(services_fake->sign_ins_started, 1);
  engine.step(kFrame);
  EXPECT_TRUE(db->Check_Bool_Social_Pass(false));  // the player presses again once signed in

  services_fake->signed_in = false;
  social->Dummy_Server = true;
  EXPECT_TRUE(db->Check_Bool_Social_Pass(false));
}

}  // namespace
}  // namespace rvd::testing
