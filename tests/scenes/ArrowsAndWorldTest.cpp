// The game's own scenes with their tutorial arrows, the walkable world and the reward-offer glue on
// the carried root, frame-stepped at 1/64 s from the first scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/record/DataManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/Label.hpp"
#include "lobby/map/Select_Map.hpp"
#include "scenes/Managers.hpp"
#include "scenes/SceneRegistry.hpp"
#include "scenes/battle/Page_Tutorials.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Lobby.hpp"
#include "scenes/lobby/Page_SelectMap.hpp"
#include "scenes/world/Page_World.hpp"
#include "shell/services/RewardManager.hpp"
#include "support/ScreenDriver.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;
/// Long enough for every arrow's wait (3 s at most).
constexpr int kAllDecided = 200;

struct Scenes : ::testing::Test {
  eng::Engine engine{[] {
    eng::Config c = eng::testing::config();
    c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
    return c;
  }()};

  /// Starts the game (a new game in the first scene) and sets the hero level and the best stage
  /// of the main line.
  Scenes() {
    SceneRegistry::define_all(engine.scenes());
    engine.scenes().load_now(SceneRegistry::first_scene());
    engine.step(kFrame);
  }

  GameData& record() { return DataManager::Instance()->gameData; }

  /// Loads `scene` and lets every arrow decide.
  void visit(const char* scene) {
    engine.scenes().load_now(scene);
    engine.run_frames(kAllDecided, kFrame);
  }

  /// Whether the object `name` of the loaded scene is shown (false when there is none).
  bool shown(std::string_view name) const {
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == name) return o->active_self();
    return false;
  }
};

TEST_F(Scenes, ANewGamePointsAtTheMapTheMainLineAndTheTaming) {
  ASSERT_EQ(record().playerLevel, 0);
  visit("Gameplay_Lobby");
  EXPECT_TRUE(shown(names::lobby::kArrowLv0World));
  EXPECT_FALSE(shown(names::lobby::kArrowMonsterBtn));
  visit("SelectMap");
  EXPECT_TRUE(shown(names::map::kHighlightMode(1)));
  EXPECT_TRUE(shown(names::map::kArrowWorld));
  EXPECT_FALSE(shown(names::map::kLockWorld));
  visit("Gameplay_Qel");
  EXPECT_TRUE(shown(names::battle::kArrowTaming));
  EXPECT_TRUE(shown(names::battle::kArrowMonsterSkill));  // the monster skill opens at level 0 too
  EXPECT_FALSE(shown(names::battle::kArrowPotion(0)));
}

TEST_F(Scenes, LaterLevelsPointAtWhatTheyOpen) {
  record().Max_Dungeon_Clear[1] = 5;
  record().playerLevel = editor::LV_12_Potion_BTN;
  visit("Gameplay_Lobby");
  EXPECT_TRUE(shown(names::lobby::kArrowPotionBtn));
  EXPECT_FALSE(shown(names::lobby::kArrowLv0World));
  record().playerLevel = editor::LV_Potion_On;
  visit("Gameplay_Qel");
  for (int card = 0; card < 4; ++card) EXPECT_TRUE(shown(names::battle::kArrowPotion(card))) << card;

  record().playerLevel = editor::LV_UNLOCK_MODE[3];
  visit("SelectMap");
  EXPECT_TRUE(shown(names::map::kHighlightMode(3)));
  EXPECT_TRUE(shown(names::map::kArrowSpDungeon));
  EXPECT_TRUE(shown(names::map::kLockWorld));
  EXPECT_FALSE(shown(names::map::kHighlightMode(1)));
  ASSERT_TRUE(Select_Map::instance);
  EXPECT_FALSE(Select_Map::instance->Bool_Can_Go_Chapter);
}

TEST_F(Scenes, TheWorldWalksWithTheStickAndLeavesByTheBackKey) {
  engine.scenes().load_now("GamePlay_World");
  engine.step(kFrame);
  const eng::Obj figure = engine.find_by_name(names::world::kPlayerTrainer);
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->transform().position(),
            engine.find_by_name(names::world::kPosStart)->transform().position());
  eng::ui::Joystick* stick = engine.find_by_name(names::world::kJoystick)->find<eng::ui::Joystick>();
  stick->position = {1, 0};
  engine.run_frames(128, kFrame);
  EXPECT_EQ(figure->transform().position().x, 3.0f);  // 2 s at 1.5 units per second
  EXPECT_TRUE(shown(names::world::kGlowRight));
  EXPECT_FALSE(shown(names::world::kGlowLeft));
  EXPECT_EQ(engine.find_by_name(names::world::kLabelPos)->find<eng::ui::Label>()->text, "(3,-2)");

  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_button"), 0u);
  testing::ScreenDriver(engine).back();
  engine.step(kFrame);
  EXPECT_EQ(engine.scenes().active_name(), "Loading_tolobby");
  // The back key sounds through the world's own hub, as in every scene it leaves.
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_button"), 1u);
}

TEST_F(Scenes, TheCarriedRootMakesTheUserIdAndKeepsTheOfferLog) {
  EXPECT_EQ(settings::USERID.get(), "456789ABCDEF");  // the test device's "0123456789ABCDEF"
  ASSERT_TRUE(RewardManager::instance);
  EXPECT_EQ(RewardManager::instance.object(), Managers::carried(engine));
  engine.scenes().load_now("SelectMap");
  engine.step(kFrame);
  eng::send(Managers::carried(engine), "GetData", std::string("offer"), eng::Receiver::Required);
  EXPECT_TRUE(settings::RM_01.get().ends_with(") offer"));
}

}  // namespace
}  // namespace rvd
