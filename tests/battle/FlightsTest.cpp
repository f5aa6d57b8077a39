// The taming throws and the egg flights in the battle scene as the game builds it: the ball and the
// fruit the player's trainer throws reach the taming monster at its anchor; the egg on the ground
// shows the outcome; the tamed egg and the eggs of fallen monsters home on a hand and end there.
// Each attempt reports its end exactly once. The homing step itself is measured in a bare scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleScene.hpp"
#include "FxScene.hpp"
#include "battle/BattleMessages.hpp"
#include "battle/flights/MMR_Death_Move.hpp"
#include "battle/flights/MMR_T_Success_Move.hpp"
#include "battle/flights/Trainer_Taming_Ball.hpp"
#include "battle/flights/Trainer_Taming_Wait.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/physics/Body2D.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "scenes/kit/FlightTemplates.hpp"

namespace rvd {
namespace {

using testing::kFrame;

/// Notes its object's creation and the conditions put on it.
class Noter : public eng::Component {
 public:
  std::vector<std::string>* notes = nullptr;
  void on_created() override {
    if (notes) notes->push_back("+" + object().name());
  }
  void Condition_Hit_Taming(eng::Shared<float> p) {
    notes->push_back("[" + std::to_string(static_cast<int>((*p)[0])) + "," +
                     std::to_string(static_cast<int>((*p)[1])) + "]");
  }
  const eng::MessageMap* message_map() const override {
    static const auto m =
        eng::MessageMap::of<Noter>().on(msg::Condition_Hit_Taming, &Noter::Condition_Hit_Taming).done();
    return &m;
  }
};

/// Which of an egg's figures are shown.
std::vector<int> shown(const std::vector<eng::Obj>& figures) {
  std::vector<int> out;
  for (std::size_t i = 0; i < figures.size(); ++i)
    if (figures[i]->active_self()) out.push_back(static_cast<int>(i));
  return out;
}

class Flights : public fx_testing::Recorders, public testing::BattleScene {
 protected:
  /// Opens the battle of `mode` and `stage` with its waves held back, and notes the taming notices.
  void open_field(int mode, int stage) {
    open(mode, stage);
    manager().object().set_active(false);
    EffectManager& hub = *EffectManager::instance;
    const eng::Template& caught = noting<Noter>("Notice_Caught");
    hub.SMSG_INGAME_GET_EQ = {&caught, &caught};
    hub.SMSG_INGAME_FAIL = &noting<Noter>("Notice_Failed");
  }
  /// The monster to tame at its anchor, noting what is put on it.
  eng::Obj bring_monster(int index = 4) {
    ItemManager_InBattle& factory = *ItemManager_InBattle::instance;
    factory.MAKE_TAMING_MON_OUT(index, battle().Pos_E_Taming->transform().position(),
                                battle().transform().rotation());
    const eng::Obj monster = factory.taming_object();
    monster->add<Noter>().notes = &notes;
    notes.clear();
    return monster;
  }
  /// The player's trainer throws the ball (0.2 s after its gesture); the ball once it flies.
  eng::Obj throw_ball(bool success, int egg) {
    battle().Trainer_Player->toTaming(success, egg);
    run_until([&] { return find("Taming_Ball"); }, 0.5);
    return find("Taming_Ball");
  }
  /// The same with fruit `fruit`, a last shot or not.
  eng::Obj throw_fruit(int fruit, bool last_shot) {
    const std::string name = "Taming_Fruit_" + std::to_string(fruit);
    battle().Trainer_Player->toThrow_Fruit(fruit, last_shot);
    run_until([&] { return find(name); }, 0.5);
    return find(name);
  }
  int living(const std::string& name) const {
    int n = 0;
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == name) ++n;
    return n;
  }
  eng::Obj find(const std::string& name) const { return engine.find_by_name(name); }
  int count(const std::string& note) const {
    return static_cast<int>(std::count(notes.begin(), notes.end(), note));
  }
};

TEST_F(Flights, ASuccessfulThrowEndsOnceWhenTheTamedEggReachesTheHand) {
  open_field(1, 1);
  const eng::Obj monster = bring_monster();
  const eng::Obj ball = throw_ball(true, 3);
  ASSERT_TRUE(ball);
  EXPECT_EQ(shown(ball->find<Trainer_Taming_Ball>()->OB_EGGS), std::vector<int>{3});
  ASSERT_TRUE(run_until([&] { return !ball; }, 3));
  EXPECT_FALSE(monster);  // the ball takes the monster
  const eng::Obj ground = find("Taming_Egg_Ground");
  ASSERT_TRUE(ground);
  EXPECT_EQ(shown(ground->find<Trainer_Taming_Wait>()->OB_EGGS), std::vector<int>{3});
  EXPECT_EQ(count("+Notice_Caught"), 0);  // not when the ball hits

  ASSERT_TRUE(run_until([&] { return find("Taming_Egg_Home"); }, FlightTemplates::kWaitSeconds + 0.1));
  const eng::Obj home = find("Taming_Egg_Home");
  EXPECT_FALSE(ground);
  EXPECT_EQ(shown(home->find<MMR_T_Success_Move>()->OB_EGGS), std::vector<int>{3});
  EXPECT_EQ(count("+Notice_Caught"), 0);

  ASSERT_TRUE(run_until([&] { return !home; }, 3));
  EXPECT_EQ(count("+Notice_Caught"), 1);  // in the frame the egg reaches the hand
  EXPECT_EQ(living("fx_taming_caught"), 1);
  run_to(now() + 5);
  EXPECT_EQ(count("+Notice_Caught"), 1);
  EXPECT_EQ(count("+Notice_Failed"), 0);
}

TEST_F(Flights, AFailedThrowEndsOnceTheGroundEggsWaitAfterTheHit) {
  open_field(1, 1);
  bring_monster();
  const eng::Obj ball = throw_ball(false, 0);
  ASSERT_TRUE(run_until([&] { return !ball; }, 3));
  const double hit = now();
  ASSERT_TRUE(run_until([&] { return count("+Notice_Failed") > 0; }, 3));
  EXPECT_NEAR(now() - hit, FlightTemplates::kWaitSeconds, 2 * kFrame);
  EXPECT_EQ(living("fx_taming_fail"), 1);
  EXPECT_EQ(living("Taming_Bye"), 1);  // the monster is seen leaving
  run_to(now() + 5);
  EXPECT_EQ(count("+Notice_Failed"), 1);
  EXPECT_EQ(count("+Notice_Caught"), 0);
  EXPECT_EQ(living("Taming_Egg_Home"), 0);
}

TEST_F(Flights, TheEffectSwitchHidesTheBallsEffectsButNotTheFruits) {
  open_field(1, 1);
  settings::effect2d_on.set(1);
  const eng::Obj monster = bring_monster();
  const eng::Obj fruit = throw_fruit(1, false);
  ASSERT_TRUE(run_until([&] { return !fruit; }, 3));
  EXPECT_EQ(living("fx_fruit_hit"), 1);
  EXPECT_TRUE(monster);  // fruit leaves the monster standing
  const eng::Obj ball = throw_ball(true, 0);
  ASSERT_TRUE(run_until([&] { return !ball; }, 3));
  EXPECT_EQ(living("fx_taming_ball_hit"), 0);
  EXPECT_EQ(living("fx_taming_monster_hit"), 0);
  EXPECT_EQ(living("Taming_Egg_Ground"), 1);
  EXPECT_FALSE(monster);

  settings::effect2d_on.set(0);
  bring_monster();
  const eng::Obj shown_ball = throw_ball(true, 0);
  ASSERT_TRUE(run_until([&] { return !shown_ball; }, 3));
  EXPECT_EQ(living("fx_taming_ball_hit"), 1);
  EXPECT_EQ(living("fx_taming_monster_hit"), 1);
}

TEST_F(Flights, AFruitPutsItsConditionOnTheMonsterAndALastShotAddsItsOwnAfter) {
  open_field(1, 1);
  struct Case {
    int fruit;
    bool last_shot;
    std::vector<std::string> conditions;
  };
  const Case cases[] = {
      {2, true, {"[1,25]", "[25,50]"}}, {0, true, {"[25,50]"}}, {1, false, {"[13,20]"}},
      {2, false, {"[1,25]"}},           {0, false, {}},
  };
  const eng::Obj monster = bring_monster();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fruit) + (c.last_shot ? " last shot" : ""));
    notes.clear();
    const eng::Obj fruit = throw_fruit(c.fruit, c.last_shot);
    ASSERT_TRUE(run_until([&] { return !fruit; }, 3));
    EXPECT_EQ(notes, c.conditions);
    EXPECT_EQ(living("fx_fruit_final"), c.last_shot ? 1 : 0);
    ASSERT_TRUE(monster);
    run_to(now() + FlightTemplates::kEffectSeconds + 0.1);
  }
}

TEST_F(Flights, EggsOfFallenMonstersHopAwayAndHomeOnTheirTrainersBook) {
  open_field(2, 10);  // against an enemy trainer, whose fallen monsters leave eggs too
  EffectManager_Battle& fx = *EffectManager_Battle::instance;
  const eng::Quat rot = battle().transform().rotation();
  fx.MAKE_EFFECT_TRAINER_MONSTER_DEATH(true, {-5.5f, 1.3f, 0}, rot, 2);
  fx.MAKE_EFFECT_TRAINER_MONSTER_DEATH(true, {-5.5f, 2.2f, 0}, rot, 5);
  fx.MAKE_EFFECT_TRAINER_MONSTER_DEATH(false, {7.5f, 1.6f, 0}, rot, 1);
  ASSERT_TRUE(
      run_until([&] { return living("Egg_Flight_Player") == 2 && living("Egg_Flight_Enemy") == 1; }, 1.1));
  std::vector<eng::Obj> eggs;
  for (const auto& o : engine.objects())
    if (o->alive() && o->find<MMR_Death_Move>()) eggs.push_back(o->handle());
  ASSERT_EQ(eggs.size(), 3u);
  run_to(now() + 0.125);
  struct Flight {
    eng::Obj book;
    eng::Vec3 last;
  };
  std::vector<Flight> flights;
  for (const eng::Obj& egg : eggs) {
    const MMR_Death_Move& move = *egg->find<MMR_Death_Move>();
    const Player_Trainer& trainer = move.Enemys_Egg ? *battle().Trainer_Enemy : *battle().Trainer_Player;
    EXPECT_TRUE(move.BOOK_OB_IN == trainer.Pos_Book);
    // An enemy's egg hops to the right, a player's to the left.
    const float vx = egg->find<eng::Body2D>()->velocity.x;
    if (move.Enemys_Egg)
      EXPECT_GT(vx, 0);
    else
      EXPECT_LT(vx, 0);
    flights.push_back({trainer.Pos_Book, egg->transform().position()});
  }
  EXPECT_EQ(shown(eggs[0]->find<MMR_Death_Move>()->OB_EGG), std::vector<int>{2});
  ASSERT_TRUE(run_until(
      [&] {
        bool all_home = true;
        for (std::size_t i = 0; i < eggs.size(); ++i)
          if (eggs[i]) {
            flights[i].last = eggs[i]->transform().position();
            all_home = false;
          }
        return all_home;
      },
      3));
  for (const Flight& f : flights) EXPECT_LT((f.last - f.book->transform().position()).length(), 1.0f);
  EXPECT_EQ(living("fx_egg_home"), 3);
}

// ---- the homing step ------------------------------------------------------------------------------

using Homing = fx_testing::FxScene;

TEST_F(Homing, AnEggCoversAQuarterOfTheRemainingWayEachFrameAlsoWhenTheGameIsPaused) {
  for (const bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "at time scale 0" : "at time scale 1");
    engine.time().set_scale(1);
    eng::Obj egg;
    build([&](eng::SceneBuilder& b) {
      b.object("Hand_player")->transform().set_position({10, 4, 0});
      // Without a body there is no hop, so the first frames show the homing alone.
      egg = b.object("Egg");
      b.add<MMR_T_Success_Move>(egg);
    });
    const eng::Vec3 hand{10, 4, 0};
    ASSERT_TRUE(egg);
    while (!egg->find<MMR_T_Success_Move>()->magnet) frames(1);
    if (paused) {
      engine.time().set_scale(0);
      frames(1);  // the homing already ran once in this frame
    }
    const float d0 = (hand - egg->transform().position()).length();
    frames(1);
    EXPECT_NEAR((hand - egg->transform().position()).length(), 0.75f * d0, 1e-4f * d0);
    frames(3);
    const float covered = 1 - (hand - egg->transform().position()).length() / d0;
    EXPECT_NEAR(covered, 1 - 0.75f * 0.75f * 0.75f * 0.75f, 1e-4f);
    EXPECT_NEAR(covered, 0.68f, 0.01f);
  }
}

}  // namespace
}  // namespace rvd
