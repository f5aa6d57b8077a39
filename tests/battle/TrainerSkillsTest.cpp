// The trainer skills: which side an area acts on and what it sends, the heal and its mark, the chance
// roll of each unit, the hit effect switch, the collider wait, the lifetime and the once-per-entry
// rule, the thrown ball and its mirrored flight, the mover, and the game's nine skills against the
// rules' values on a battle field.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "FxScene.hpp"
#include "TrainerField.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/skills/Trainer_Move.hpp"
#include "battle/trainer/skills/Trainer_Skill.hpp"
#include "battle/trainer/skills/Trainer_Skill_Ball.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/io/Random.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/kit/TrainerSkillTemplates.hpp"

namespace rvd {
namespace {

using fx_testing::FxScene;
using fx_testing::kFrame;
using trainer_testing::Noter;
using trainer_testing::Notes;
using trainer_testing::SkillTarget;

constexpr eng::Vec2 kAreaSize{10, 10};

/// A field with the spawn factory and the effect player; skills are cast through the factory.
class TrainerSkills : public FxScene {
 protected:
  void SetUp() override {
    build([this](eng::SceneBuilder& b) {
      factory = &b.add<ItemManager_InBattle>(b.object("Factory"));
      b.add<EffectManager_Battle>(b.object("Effects")).FX_Elect = {&noting<Noter>("Burst")};
    });
    frames(1);
    mark = &noting<Noter>("Mark");
  }

  /// A skill area "Area" with a 10 x 10 trigger and the mark as its hit effect, set up by `setup`.
  const eng::Template& area(std::function<void(Trainer_Skill&)> setup) {
    templates.push_back({"Area", {}, {}, {1, 1, 1}, [this, setup](eng::SceneBuilder& b) {
                           const eng::Obj o = b.object("Area");
                           eng::BoxCollider& c = b.add<eng::BoxCollider>(o);
                           c.is_trigger = true;
                           c.size = kAreaSize;
                           Trainer_Skill& s = b.add<Trainer_Skill>(o);
                           s.Collider_This = &c;
                           s.FX_HIT = mark;
                           if (setup) setup(s);
                           return o;
                         }});
    return templates.back();
  }

  /// A ball "Ball" pushed by 100 forward and 50 up, bursting after 0.5 s into `burst`.
  const eng::Template& ball(const eng::Template& burst) {
    templates.push_back({"Ball", {}, {}, {1, 1, 1}, [&burst](eng::SceneBuilder& b) {
                           const eng::Obj o = b.object("Ball");
                           eng::Body2D& body = b.add<eng::Body2D>(o);
                           body.gravity_scale = 0;
                           Trainer_Skill_Ball& ball = b.add<Trainer_Skill_Ball>(o);
                           ball.rg = &body;
                           ball.OB_SKILL = &burst;
                           ball.Speed = 100;
                           ball.Speed_Up = 50;
                           ball.Bomb_Time = 0.5f;
                           return o;
                         }});
    return templates.back();
  }

  /// A unit tagged `tag` at x `x`, named by its side and number ("P0", "E1").
  eng::Obj unit(const std::string& tag, float x) {
    const eng::Obj o = field_unit(tag, x);
    o->add<SkillTarget>().notes = &notes;
    return o;
  }

  /// Casts `t` through the factory as skill 1 at the origin.
  void cast(const eng::Template& t, float value, bool player) {
    factory->OB_TRAINER_SKILL = {nullptr, &t};
    factory->MAKE_Trainer_Skill(1, value, player, {}, {});
  }
  Trainer_Skill& newest_area() { return *living("Area").back()->find<Trainer_Skill>(); }

  ItemManager_InBattle* factory = nullptr;
  const eng::Template* mark = nullptr;
};

TEST_F(TrainerSkills, AnAreaActsOnItsSideAndSendsItsConditionOrItsHeal) {
  struct Case {
    const char* what;
    std::function<void(Trainer_Skill&)> setup;
    float value;
    bool player;
    Notes expect;
    int chance = 100;
    float sp_time = 0;  ///< 0: the value
  };
  const auto debuff = [](float slot) { return [slot](Trainer_Skill& s) { s.SP_INDEX = slot; }; };
  const auto buff = [](float slot) {
    return [slot](Trainer_Skill& s) {
      s.Buff = true;
      s.SP_INDEX = slot;
    };
  };
  const auto heal = [](Trainer_Skill& s) {
    s.Buff = true;
    s.Heal = true;
  };
  const Case cases[] = {
      {"a debuff of the player's trainer reaches the enemies only", debuff(13), 15.2f, true,
       {"E1 Condition_Hit(13,15.2)", "+Mark@2"}},
      {"the same cast by the enemy trainer reaches the party only", debuff(13), 15.2f, false,
       {"P0 Condition_Hit(13,15.2)", "+Mark@-2"}},
      {"a buff reaches the caster's side", buff(29), 15.5f, true, {"P0 Condition_Hit(29,15.5)", "+Mark@-2"}},
      {"an enemy buff reaches the enemies", buff(29), 15.5f, false, {"E1 Condition_Hit(29,15.5)", "+Mark@2"}},
      {"a heal heals the whole hit points, then marks with slot 24 for 1 s", heal, 265.9f, true,
       {"P0 GetHeal_by_Trainer_Skill(265)", "P0 Condition_Hit(24,1)", "+Mark@-2"}, 265, 8},
      {"the enemy's heal heals the enemies", heal, 265.9f, false,
       {"E1 GetHeal_by_Trainer_Skill(265)", "E1 Condition_Hit(24,1)", "+Mark@2"}, 265, 8},
      {"a heal without Buff is a debuff of 8 s with its value as the chance",
       [](Trainer_Skill& s) {
         s.Heal = true;
         s.SP_INDEX = 5;
       },
       100.7f, true, {"E1 Condition_Hit(5,8)", "+Mark@2"}, 100, 8},
      {"a debuff without a slot sends nothing but shows its mark", debuff(0), 15.2f, true, {"+Mark@2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notes.clear();
    units = 0;
    const eng::Obj p = unit("PLAYERMM", -2);
    const eng::Obj e = unit("ENEMYMM", 2);
    const eng::Obj ground = engine.create_object("Ground");
    ground->set_tag("GROUND");
    ground->add<eng::BoxCollider>();
    cast(area(c.setup), c.value, c.player);
    const Trainer_Skill& skill = newest_area();
    EXPECT_EQ(skill.Bool_Player_Skill, c.player);
    EXPECT_EQ(skill.chance(), c.chance);
    EXPECT_EQ(skill.SP_TIME, c.sp_time == 0 ? c.value : c.sp_time);
    frames(8);
    EXPECT_EQ(notes, c.expect);
    for (const eng::Obj& o : {p, e, ground}) engine.destroy(o);
    for (const eng::Obj& o : living("Area")) engine.destroy(o);
    frames(1);
  }
}

TEST_F(TrainerSkills, EachUnitDrawsItsOwnChanceRoll) {
  // A heal template without Buff takes its value as the chance: 40 %.
  const eng::Template& t = area([](Trainer_Skill& s) {
    s.Heal = true;
    s.SP_INDEX = 5;
  });
  unit("ENEMYMM", -1);
  unit("ENEMYMM", 0);
  unit("ENEMYMM", 1);
  engine.random().script_ints({40, 41, 1});  // the units in contact order
  cast(t, 40.9f, true);
  frames(8);
  EXPECT_EQ(notes, (Notes{"E0 Condition_Hit(5,8)", "+Mark@-1", "+Mark@0", "E2 Condition_Hit(5,8)", "+Mark@1"}));
}

TEST_F(TrainerSkills, WithEffect2dOnTheConditionsAndHealsStillComeWithoutTheMark) {
  settings::effect2d_on.set(1);
  unit("PLAYERMM", 0);
  cast(area([](Trainer_Skill& s) {
         s.Buff = true;
         s.Heal = true;
       }),
       300, true);
  frames(8);
  EXPECT_EQ(notes, (Notes{"P0 GetHeal_by_Trainer_Skill(300)", "P0 Condition_Hit(24,1)"}));
}

TEST_F(TrainerSkills, TheColliderWaitTheLifetimeAndOneActPerEntry) {
  const eng::Obj inside = unit("ENEMYMM", 0);
  const eng::Obj outside = unit("ENEMYMM", 20);
  cast(area([](Trainer_Skill& s) {
         s.SP_INDEX = 13;
         s.Wait_Collider_On = true;
         s.Wait_Collider = 0.5f;
       }),
       15.2f, true);
  // The wait starts with the area's first frame; 0.5 s later (the first frame at or past it, 33 frames
  // after the cast) the area opens, and the next physics step meets the unit inside.
  frames(8);
  outside->transform().set_position({1, 0, 0});  // walks in while the area is closed
  frames(25);
  EXPECT_EQ(notes, Notes{});
  frames(3);
  EXPECT_EQ(notes, (Notes{"E0 Condition_Hit(13,15.2)", "+Mark@0", "E1 Condition_Hit(13,15.2)", "+Mark@1"}));
  int elapsed = 36;

  // A unit that leaves and comes back is met again; one that stays is not.
  notes.clear();
  inside->transform().set_position({20, 0, 0});
  frames(4);
  inside->transform().set_position({0, 0, 0});
  frames(4);
  elapsed += 8;
  EXPECT_EQ(notes, (Notes{"E0 Condition_Hit(13,15.2)", "+Mark@0"}));

  // Removed 1.5 s (96 frames) after its first frame.
  frames(1 + 96 - 1 - elapsed);
  EXPECT_EQ(living("Area").size(), 1u);
  frames(1);
  EXPECT_TRUE(living("Area").empty());
}

TEST_F(TrainerSkills, ABallFliesToTheOtherSideAndBurstsIntoAnAreaOfItsSide) {
  struct Case {
    bool player;
    float vx;
    const char* conditioned;
  };
  const eng::Template& burst = area([](Trainer_Skill& s) { s.SP_INDEX = 13; });
  const eng::Template& thrown = ball(burst);
  for (const Case c : {Case{true, 2, "E1"}, Case{false, -2, "P0"}}) {
    SCOPED_TRACE(c.player ? "the player's ball" : "the enemy's ball");
    notes.clear();
    units = 0;
    const eng::Obj p = unit("PLAYERMM", -2);
    const eng::Obj e = unit("ENEMYMM", 2);
    cast(thrown, 15.5f, c.player);
    const eng::Obj b = living("Ball").back();
    frames(4);
    // One step of each push: F x 0.02 s / 1 kg.
    const eng::Vec2 v = b->find<eng::Body2D>()->velocity;
    EXPECT_FLOAT_EQ(v.x, c.vx);
    EXPECT_FLOAT_EQ(v.y, 1);
    frames(27);
    EXPECT_EQ(living("Ball").size(), 1u);
    EXPECT_TRUE(living("Area").empty());
    frames(1);  // 0.5 s after the throw
    EXPECT_TRUE(living("Ball").empty());
    ASSERT_EQ(living("Area").size(), 1u);
    const Trainer_Skill& a = newest_area();
    EXPECT_EQ(a.Bool_Player_Skill, c.player);
    EXPECT_EQ(a.SP_TIME, 15.5f);
    frames(4);
    // The burst effect first, where the ball was, and the area there too.
    const float x = a.transform().position().x;
    EXPECT_GT(x * c.vx, 0.0f);
    ASSERT_GE(notes.size(), 2u);
    EXPECT_EQ(notes[0], "+Burst@" + fx_testing::numbers(std::vector<float>{x}));
    EXPECT_EQ(notes[1], std::string(c.conditioned) + " Condition_Hit(13,15.5)");
    for (const eng::Obj& o : {p, e}) engine.destroy(o);
    for (const eng::Obj& o : living("Area")) engine.destroy(o);
    frames(1);
  }
}

TEST_F(TrainerSkills, TheMoverSlidesAlongItsOwnXAxisInGameTime) {
  struct Case {
    const char* what;
    bool move;
    float scale;
    eng::Vec3 expect;
  };
  const Case cases[] = {
      {"one second", true, 1, {0, 2, 0}},
      {"one second at double speed", true, 2, {0, 4, 0}},
      {"not moving", false, 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const eng::Obj o = engine.create_object("Mover");
    o->transform().set_rotation(eng::Quat::axis_angle_deg({0, 0, 1}, 90));  // its x axis points up
    Trainer_Move& mover = o->add<Trainer_Move>();
    mover.Move = c.move;
    mover.Speed = 2;
    engine.time().set_scale(c.scale);
    frames(1);  // starts
    const eng::Vec3 from = o->transform().position();
    frames(64);
    const eng::Vec3 moved = o->transform().position() - from;
    EXPECT_NEAR(moved.x, c.expect.x, 1e-4f);
    EXPECT_NEAR(moved.y, c.expect.y, 1e-4f);
    engine.destroy(o);
  }
}

// ---- the game's nine skills ------------------------------------------------------------------------

class TrainerSkillCatalogue : public trainer_testing::TrainerField {};

TEST_F(TrainerSkillCatalogue, SkillOneHealsAndTheOthersLastTheirValueInSecondsOnTheRightSide) {
  // The party and the enemies where a fight brings them, and the trainers' skill points.
  struct Spot {
    const char* name;
    const char* tag;
    eng::Vec3 at;
  };
  const Spot spots[] = {{"P0", "PLAYERMM", {-5.5f, 2.2f, 0}}, {"P1", "PLAYERMM", {-5.5f, 1.3f, 0}},
                        {"E0", "ENEMYMM", {2, 1.3f, 0}},     {"E1", "ENEMYMM", {8, 1.6f, 0}}};
  const eng::Vec3 player_point{-7.5f, 3, 0};
  const eng::Vec3 enemy_point{10, 3, 0};
  const DataBaseScript& rules = *managers.rules;
  for (int n = 1; n <= TrainerSkillTemplates::kSkills; ++n) {
    const float value = rules.Get_Trainer_Skill_Value_Enemy(n);
    for (const bool player : {true, false}) {
      SCOPED_TRACE("skill " + std::to_string(n) + (player ? " of the player" : " of the enemy"));
      ItemManager_InBattle* factory = nullptr;
      std::vector<SkillTarget*> targets;
      open([&](eng::SceneBuilder& b) {
        factory = &b.add<ItemManager_InBattle>(b.object("Factory"));
        TrainerSkillTemplates::set_templates(*factory);
        for (const Spot& s : spots) {
          const eng::Obj o = b.object(s.name);
          b.tag(o, s.tag);
          o->transform().set_position(s.at);
          b.add<eng::BoxCollider>(o);
          targets.push_back(&b.add<SkillTarget>(o));
        }
      });
      factory->MAKE_Trainer_Skill(n, value, player, player ? player_point : enemy_point, {});
      frames(2 * 64);
      // Skill 1 acts on the caster's side, as do the buffs 2 to 7; the debuffs 8 and 9 on the other.
      const bool own_side = n <= 7;
      for (std::size_t i = 0; i < targets.size(); ++i) {
        const SkillTarget& t = *targets[i];
        SCOPED_TRACE(spots[i].name);
        const bool party = std::string(spots[i].tag) == "PLAYERMM";
        if (party != (player == own_side)) {
          EXPECT_TRUE(t.packets.empty());
          EXPECT_TRUE(t.heals.empty());
        } else if (n == 1) {
          EXPECT_EQ(t.heals, std::vector<int>{static_cast<int>(value)});
          EXPECT_EQ(t.packets, std::vector<ConditionPacket>{Trainer_Skill::kHealMark});
        } else {
          ASSERT_EQ(t.packets.size(), 1u);
          EXPECT_EQ(t.packets[0][ConditionPacketEntry::Duration], value);
          const int slot = static_cast<int>(t.packets[0][ConditionPacketEntry::Slot]);
          if (own_side)
            EXPECT_GE(slot, ConditionPacketEntry::kFirstBuff);
          else
            EXPECT_LE(slot, ConditionPacketEntry::kLastDebuff);
          EXPECT_GE(slot, 1);
          EXPECT_TRUE(t.heals.empty());
        }
      }
    }
  }
}

}  // namespace
}  // namespace rvd
