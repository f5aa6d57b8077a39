// The small battle objects: debris pushed by a random force, the power a bone holder passes on, the
// object and collider pulses, the billboard, and the test switch and enemy holder of the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FxScene.hpp"
#include "battle/objects/Billboard.hpp"
#include "battle/objects/Bone_Parent.hpp"
#include "battle/objects/Bone_Part.hpp"
#include "battle/objects/EnemyManager.hpp"
#include "battle/objects/God_Mode.hpp"
#include "battle/objects/Item_Zombie_Bone.hpp"
#include "battle/objects/OnOff_Set.hpp"
#include "battle/objects/OnOff_Set_Collider.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/io/Random.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Contact.hpp"
#include "engine/view/Camera.hpp"

namespace rvd {
namespace {

using fx_testing::FxRecorder;
using fx_testing::kFrame;

class SmallObjects : public fx_testing::FxScene {
 protected:
  /// A floating body of 1 kg on its own object, so a push shows as its velocity.
  eng::Body2D& body(eng::SceneBuilder& b, eng::Obj o) {
    eng::Body2D& r = b.add<eng::Body2D>(o);
    r.gravity_scale = 0;
    return r;
  }
  /// Runs frames until at least one physics step has integrated the push.
  void settle() { frames(4); }
};

TEST_F(SmallObjects, DebrisIsPushedOnceWithinItsBounds) {
  struct Case {
    const char* what;
    bool zombie;           ///< an Item_Zombie_Bone with its defaults, else a Bone_Part
    float pow;             ///< Bone_Part's Pow
    float roll_x, roll_y;  ///< the two float draws, held inside their ranges
    eng::Vec2 push;        ///< the force applied
  };
  const Case cases[] = {
      {"bone, Pow 100, least", false, 100, -1e9f, -1e9f, {-100, 0}},
      {"bone, Pow 100, most", false, 100, 1e9f, 1e9f, {100, 100}},
      {"bone, Pow 100, between", false, 100, 20, 30, {20, 30}},
      {"bone, Pow 0", false, 0, 1e9f, 1e9f, {0, 0}},
      {"zombie bone, least", true, 0, -1e9f, -1e9f, {-50, 12.5f}},
      {"zombie bone, most", true, 0, 1e9f, 1e9f, {50, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Body2D* piece = nullptr;
    Bone_Part* bone = nullptr;
    Item_Zombie_Bone* zombie = nullptr;
    build([&](eng::SceneBuilder& b) {
      const eng::Obj o = b.object("Piece");
      piece = &body(b, o);
      if (c.zombie) {
        zombie = &b.add<Item_Zombie_Bone>(o);
      } else {
        bone = &b.add<Bone_Part>(o);
        bone->thisrid = piece;
        bone->Pow = c.pow;
      }
    });
    engine.random().script_floats({c.roll_x, c.roll_y});
    settle();
    const eng::Vec2 used = c.zombie ? eng::Vec2{zombie->sideways(), zombie->upward()} : bone->push();
    EXPECT_EQ(used, c.push);
    // One continuous force lasts one 0.02 s step on 1 kg.
    EXPECT_NEAR(piece->velocity.x, c.push.x * 0.02f, 1e-5f);
    EXPECT_NEAR(piece->velocity.y, c.push.y * 0.02f, 1e-5f);
  }
}

TEST_F(SmallObjects, AZombieBoneThrownByAnotherScriptStaysPut) {
  eng::Body2D* piece = nullptr;
  build([&](eng::SceneBuilder& b) {
    const eng::Obj o = b.object("Piece");
    piece = &body(b, o);
    b.add<Item_Zombie_Bone>(o).With_Script = true;
  });
  settle();
  EXPECT_EQ(piece->velocity, (eng::Vec2{0, 0}));
}

/// Notes the power a bone is told.
class BoneRecorder : public FxRecorder {
 public:
  void Wing_With_Power(float p) { note(std::to_string(static_cast<int>(p))); }
  const eng::MessageMap* message_map() const override {
    static const auto m =
        eng::MessageMap::of<BoneRecorder>().on("Wing_With_Power", &BoneRecorder::Wing_With_Power).done();
    return &m;
  }
  void on_created() override {}
};

TEST_F(SmallObjects, ABoneHolderPassesItsPowerHeldToTwoToSevenHundred) {
  Bone_Parent* holder = nullptr;
  build([&](eng::SceneBuilder& b) {
    holder = &b.add<Bone_Parent>(b.object("Bones"));
    for (int i = 0; i < 2; ++i) {
      const eng::Obj bone = b.object("Bone_" + std::to_string(i));
      b.add<BoneRecorder>(bone).notes = &notes;
      holder->OB_BONES.push_back(bone);
    }
    holder->OB_BONES.push_back(b.object("Silent_Bone"));  // no receiver: nothing happens
  });
  struct Case {
    float power;
    const char* sent;
  };
  for (const Case& c : {Case{1000, "700"}, Case{50, "200"}, Case{450, "450"}}) {
    SCOPED_TRACE(c.power);
    notes.clear();
    holder->Shot_Bones(c.power);
    EXPECT_EQ(notes, (std::vector<std::string>{c.sent, c.sent}));
  }
}

/// Counts the contacts of the unit it sits on, and the times its object is shown again.
class Contacts : public eng::Component {
 public:
  int entered = 0;
  int shown = 0;
  void on_trigger_enter(const eng::Contact&) override { ++entered; }
  void on_enabled() override { ++shown; }
};

TEST_F(SmallObjects, APulsingHitboxContactsAUnitInsideItAnewEveryPulse) {
  Contacts* unit = nullptr;
  build([&](eng::SceneBuilder& b) {
    const eng::Obj u = b.object("Unit");
    b.add<eng::BoxCollider>(u);
    unit = &b.add<Contacts>(u);
    const eng::Obj hitbox = b.object("Hitbox");
    eng::CircleCollider& area = b.add<eng::CircleCollider>(hitbox);
    area.is_trigger = true;
    OnOff_Set_Collider& pulse = b.add<OnOff_Set_Collider>(hitbox);
    pulse.OnOff_Time = 0.5f;
    pulse.OnOff_Ob = &area;
  });
  frames(2);
  EXPECT_EQ(unit->entered, 1);  // the first contact
  frames(64);
  EXPECT_EQ(unit->entered, 3);  // and twice a second after
  frames(64);
  EXPECT_EQ(unit->entered, 5);
}

TEST_F(SmallObjects, AnObjectPulseRestartsItsObjectWithinTheFrame) {
  Contacts* effect = nullptr;
  eng::Obj shown;
  build([&](eng::SceneBuilder& b) {
    shown = b.object("Effect");
    effect = &b.add<Contacts>(shown);
    OnOff_Set& pulse = b.add<OnOff_Set>(b.object("Pulse"));
    pulse.OnOff_Ob = shown;
  });
  for (int f = 0; f < 64 * 3 + 1; ++f) {
    frames(1);
    ASSERT_TRUE(shown->active_self());
  }
  EXPECT_EQ(effect->shown, 1 + 3);  // shown at creation, then once a second
}

TEST_F(SmallObjects, ABillboardFacesTheCameraEveryFrameOrOnlyAtItsFirst) {
  eng::Camera* camera = nullptr;
  eng::Obj every, once;
  build([&](eng::SceneBuilder& b) {
    camera = &b.add<eng::Camera>(b.object("Camera"));
    camera->is_main = true;
    camera->transform().set_rotation(eng::Quat::euler_deg(0, 30, 0));
    every = b.object("Every");
    b.add<Billboard>(every);
    once = b.object("Once");
    b.add<Billboard>(once).ONCE_BILL = true;
  });
  frames(1);
  const eng::Quat first = eng::Quat::look(camera->transform().forward());
  EXPECT_EQ(every->transform().rotation(), first);
  EXPECT_EQ(once->transform().rotation(), first);
  camera->transform().set_rotation(eng::Quat::euler_deg(0, -45, 0));
  frames(1);
  EXPECT_EQ(every->transform().rotation(), eng::Quat::look(camera->transform().forward()));
  EXPECT_EQ(once->transform().rotation(), first);
}

TEST_F(SmallObjects, TheTestSwitchCountsAsOffWhenAbsentOrOffAndTheEnemyHolderIsReachable) {
  build([](eng::SceneBuilder&) {});
  EXPECT_FALSE(God_Mode::on());
  God_Mode* god = nullptr;
  EnemyManager* enemies = nullptr;
  build([&](eng::SceneBuilder& b) {
    god = &b.add<God_Mode>(b.object("God_Mode"));
    enemies = &b.add<EnemyManager>(b.object("EnemyManager"));
  });
  EXPECT_EQ(God_Mode::instance.get(), god);
  EXPECT_EQ(EnemyManager::instance.get(), enemies);
  EXPECT_FALSE(God_Mode::on());
  EXPECT_EQ(god->Monster_Drop_Index, 1);
  god->Bool_Bool_TestMode = true;
  EXPECT_TRUE(God_Mode::on());
}

}  // namespace
}  // namespace rvd
