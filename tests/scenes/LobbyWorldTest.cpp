// The lobby's own objects in the game's lobby scene: the chests tapped through the tap ray with
// their pickups flying into the item box, the event banner by level and event, and the level locks
// a level-up opens.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "LobbyRun.hpp"
#include "battle/pickups/Item_Ob_Gold.hpp"
#include "battle/pickups/Pickup.hpp"
#include "data/clock/DataStreamManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "data/store/SettingsKeys.hpp"
#include "lobby/hub/Lobby_UI_Script.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/lobby/Page_World.hpp"
#include "shell/globals/Event_Main.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;

class LobbyWorld : public LobbyRun {
 protected:
  /// Owns the first `count` monster kinds of element `element`.
  void own_of_element(int element, int count) {
    const DataBaseScript& db = *DataBaseScript::instance;
    for (int m = 1; m < 300 && db.Check_Number_Monster_Bool_by_Elemental(element) < count; ++m) {
      const int before = db.Check_Number_Monster_Bool_by_Elemental(element);
      record().Eq_0_Mon_Bool[static_cast<std::size_t>(m)] = true;
      if (db.Check_Number_Monster_Bool_by_Elemental(element) == before) record().Eq_0_Mon_Bool[static_cast<std::size_t>(m)] = false;
    }
    ASSERT_EQ(db.Check_Number_Monster_Bool_by_Elemental(element), count);
  }
  template <class T>
  std::size_t living() {
    std::size_t k = 0;
    for (const auto& o : engine.objects())
      if (o->alive() && o->template find<T>()) ++k;
    return k;
  }
};

TEST_F(LobbyWorld, AChestPaysItsElementsGoldAndPotionsOnceAsPickupsThatVanishInTheItembox) {
  open_signed_in_lobby();
  for (int m = 0; m < static_cast<int>(record().Eq_0_Mon_Bool.size()); ++m) record().Eq_0_Mon_Bool[static_cast<std::size_t>(m)] = false;
  own_of_element(1, 3);
  lobby().Set_Potion(0, 0);
  const double gold = lobby().Now_Gold();
  tap(n::kChest(6));
  EXPECT_EQ(lobby().Now_Gold(), gold + 400);
  EXPECT_EQ(lobby().Now_Potion(0), 10);
  // The potion pickups fly as the lobby's gold pieces do: 8 for the gold and 10 for the potions.
  EXPECT_EQ(living<Item_Ob_Gold>(), 8u + 10u);
  const DataStreamManager& countdowns = *DataStreamManager::instance;
  EXPECT_TRUE(countdowns.BuffBool[6]);
  EXPECT_FLOAT_EQ(countdowns.TimeBuff[6], 600);
  EXPECT_EQ(PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey).gold, gold + 400);

  // A second tap does nothing.
  tap(n::kChest(6));
  EXPECT_EQ(lobby().Now_Gold(), gold + 400);

  // The pickups reach the item box, vanish and pay nothing more.
  engine.run_frames(60 * 10, kFrame);
  EXPECT_EQ(living<Pickup>(), 0u);
  EXPECT_EQ(lobby().Now_Gold(), gold + 400);
}

TEST_F(LobbyWorld, TheGoldPickupsStandForFiftyGoldEachBetweenTwoAndTwenty) {
  struct Case {
    int owned;
    std::size_t pickups;
  };
  // Chest 7 pays 100 + 100 x its owned element-2 kinds, and n / 4 + 2 potions as pickups of their own.
  const Case cases[] = {{19, 20 + 6}, {0, 2 + 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owned);
    record() = GameData{};
    open_signed_in_lobby();
    for (std::size_t m = 0; m < record().Eq_0_Mon_Bool.size(); ++m) record().Eq_0_Mon_Bool[m] = false;
    if (c.owned > 0) own_of_element(2, c.owned);
    DataStreamManager::instance->BuffBool[7] = false;  // the countdowns outlive the lobby
    DataStreamManager::instance->TimeBuff[7] = 0;
    open_signed_in_lobby();  // the chest reads its slot when the lobby starts
    tap(n::kChest(7));
    EXPECT_EQ(living<Item_Ob_Gold>(), c.pickups);
  }
}

TEST_F(LobbyWorld, TheBannerShowsFromLevelTenAndSwitchesOnlyItsOwnBonus) {
  struct Case {
    int level, event;
    bool banner, drops;
  };
  const Case cases[] = {{9, 1, false, false}, {10, 1, true, true}, {10, 3, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level * 10 + c.event);
    record() = GameData{};
    record().playerLevel = c.level;
    settings::EVENT1.set(c.event);
    settings::NOTICE1.set("Weekend");
    if (Event_Main* flags = Event_Main::instance.get()) flags->ON_Event_Drop2x = false;
    open_lobby();
    EXPECT_EQ(shown(n::kObEvent), c.banner);
    EXPECT_EQ(Event_Main::instance->ON_Event_Drop2x, c.drops);
    if (c.event == 3) {
      EXPECT_EQ(label(n::kLabelEvent), " Weekend");
    }
  }
}

TEST_F(LobbyWorld, ALevelUpOpensTheNextButton) {
  record().playerLevel = 5;
  open_lobby();
  Lobby_UI_Script& u = *Lobby_UI_Script::instance;
  EXPECT_TRUE(u.OB_LOCk_BTN[4]->active_self());  // the shop opens at 6
  EXPECT_EQ(label(n::kLabelLockLvBtn(4)), "Lv.6");
  record().playerExp = 1'000'000;
  lobby().Check_Exp();
  EXPECT_EQ(record().playerLevel, 6);
  EXPECT_FALSE(u.OB_LOCk_BTN[4]->active_self());
  EXPECT_TRUE(u.OB_LOCk_BTN[5]->active_self());
}

}  // namespace
}  // namespace rvd::testing
