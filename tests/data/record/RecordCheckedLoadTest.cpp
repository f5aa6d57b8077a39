// A record is checked against the tables before it is used: a cloud copy that names things outside
// them is refused and the game in use stays; a stored record or a kept copy is repaired, one warning
// per repair; the last good record is written only from a record that passed, at a start and again
// at each pause and at the close.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "data/clock/DataStreamManager.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "data/store/SettingsKeys.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;
constexpr const char* kFirstScene = "2_Main";
/// The player id the test device's identifier makes.
constexpr const char* kProfileId = "456789ABCDEF";

/// The first scene's managers with the shipped tables; a game created and started once, so the
/// store and the last good record both hold it.
class CheckedLoad : public ::testing::Test {
 protected:
  CheckedLoad() : engine_(shipped()) {
    engine_.scenes().define(kFirstScene, [](eng::SceneBuilder& b) {
      const eng::Obj root = b.object("Managers");
      b.add<State_Manager>(root);
      b.add<DataTableManager>(root);
      b.add<DataStreamManager>(root);
      b.add<DataManager>(root).ThisScene = kFirstScene;
    });
    launch();
    launch();
  }

  static eng::Config shipped() {
    eng::Config c = eng::testing::config();
    c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
    return c;
  }

  DataManager& launch() {
    engine_.scenes().load_now(kFirstScene);
    engine_.step(kFrame);
    return *engine_.find_first<DataManager>();
  }
  DataManager& owner() { return *engine_.find_first<DataManager>(); }
  static std::string text_of(const GameData& g) { return PlayerPrefsPro2::GetStringData("gameData", g); }
  std::optional<std::string> last_good() { return engine_.prefs().read_beside("last-good"); }
  GameData last_good_record() { return RecordKeeper::decode(last_good().value_or("")); }
  eng::DebugLog& log() { return engine_.log(); }

  eng::Engine engine_;
};

TEST_F(CheckedLoad, ACloudRecordNamingThingsOutsideTheTablesIsRefusedAndTheGameStays) {
  DataManager& o = owner();
  o.gameData.gold = 5;
  o.SaveData();
  const std::string stored = PlayerPrefsPro2::get_string("gameData");
  GameData hostile = o.gameData;
  hostile.gold = 1e9;
  hostile.Equiped_0_Mon[0] = 100000;
  log().clear();

  EXPECT_FALSE(o.LoadData_Cloud(text_of(hostile)));
  EXPECT_TRUE(log().contains("LoadData_Cloud: the cloud record was refused and the game in use is kept: "
                             "Equiped_0_Mon[0]: 100000 names no row of refRividudo; emptied"));
  EXPECT_EQ(o.gameData.gold, 5);
  EXPECT_EQ(o.gameData.Equiped_0_Mon[0], 1);
  EXPECT_EQ(o.gameData.Cloud_Load_Today, 0);
  EXPECT_EQ(PlayerPrefsPro2::get_string("gameData"), stored);

  // The same record within the tables loads.
  hostile.Equiped_0_Mon[0] = 2;
  EXPECT_TRUE(o.LoadData_Cloud(text_of(hostile)));
  EXPECT_EQ(o.gameData.gold, 1e9);
}

TEST_F(CheckedLoad, AStoredRecordIsRepairedAndTheLastGoodRecordStaysAsItWas) {
  const std::optional<std::string> good = last_good();
  ASSERT_TRUE(good);
  GameData damaged = owner().gameData;
  damaged.playerLevel = 5000;
  damaged.Equiped_1_Wp = 99999;
  damaged.gold = -7;
  const std::string damaged_text = text_of(damaged);
  PlayerPrefsPro2::set_string("gameData", damaged_text);
  log().clear();

  DataManager& o = launch();
  EXPECT_EQ(log().count("gameData repaired: "), 3u);
  EXPECT_TRUE(log().contains("gameData repaired: playerLevel: 5000 is above its cap 100; set to 100"));
  EXPECT_TRUE(log().contains("gameData repaired: Equiped_1_Wp: 99999 names no row of ref1Weapon; emptied"));
  EXPECT_TRUE(log().contains("gameData repaired: gold: -7 is negative; set to 0"));
  EXPECT_EQ(o.gameData.playerLevel, 100);
  EXPECT_EQ(o.gameData.Equiped_1_Wp, 0);
  EXPECT_EQ(o.gameData.gold, 0);
  EXPECT_EQ(last_good(), good);
  EXPECT_EQ(settings::gameData_backup_1.get(), damaged_text);  // the next save replaces the entry
}

TEST_F(CheckedLoad, ALastGoodRecordOfAnotherPlayerIsLoadedOnlyWithAWarningNamingBoth) {
  struct Case {
    const char* id;
    bool warned;
  };
  const Case cases[] = {{kProfileId, false}, {"OTHERPLAYER1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    GameData kept = owner().gameData;
    kept.User_ID = c.id;
    kept.Equiped_0_Mon[1] = 100000;
    engine_.prefs().write_beside("last-good", text_of(kept));
    PlayerPrefsPro2::DeleteKey("gameData");  // a store moved aside
    log().clear();

    DataManager& o = launch();
    EXPECT_EQ(log().contains(std::string("holds player id ") + c.id + ", not this profile's id " + kProfileId),
              c.warned);
    EXPECT_TRUE(log().contains("the last good record repaired: Equiped_0_Mon[1]: 100000 names no row"));
    EXPECT_EQ(o.gameData.User_ID, Text{c.id});
    EXPECT_EQ(o.gameData.Equiped_0_Mon[1], 0);
  }
}

TEST_F(CheckedLoad, APauseOrTheCloseRefreshesTheLastGoodRecordFromARecordThatPasses) {
  DataManager& o = owner();
  o.gameData.gold = 999;
  engine_.pause_app();
  EXPECT_EQ(last_good_record().gold, 999);
  engine_.resume_app();

  o.gameData.gold = 1;
  o.gameData.Equiped_15_Pet = 100000;
  engine_.pause_app();
  EXPECT_EQ(last_good_record().gold, 999);
  EXPECT_TRUE(log().contains("the last good record is not refreshed: Equiped_15_Pet: 100000 names no row"));
  engine_.resume_app();

  o.gameData.Equiped_15_Pet = 0;
  o.gameData.gold = 1234;
  engine_.quit();
  EXPECT_EQ(last_good_record().gold, 1234);
}

}  // namespace
}  // namespace rvd
