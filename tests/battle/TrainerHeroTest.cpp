// The trainer hero in the battle scene: the automatic attack on its 2 s timer and what it sends, the
// catches of returning eggs, the taming and fruit throws; and what the trimmed copy does otherwise.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "BattleScene.hpp"
#include "battle/BattleMessages.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "battle/trainer/Player_Trainer_Main.hpp"
#include "battle/trainer/SetOb_Parts.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/view/Animator.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd {
namespace {

using testing::kFrame;

/// What a probe copy was and heard.
struct Made {
  std::string name;
  // Engine time in seconds, read when the copy is created.
  double at = 0;
  eng::Vec3 pos{};
  std::vector<std::string> heard;
  // Stays all zeros until a SET_DAMAGE arrives, and then holds the numbers of the latest one.
  // `heard` records only that the message came, so tests compare both.
  DamagePacket packet{};
};

/// A template's copy that notes itself and the set-up messages of attacks, balls and fruit.
class Probe : public eng::Component {
 public:
  // Has to be set before `on_created` runs, because the handlers write through it unchecked.
  // `Probes::one` sets it while the copy is being built.
  std::vector<Made>* made = nullptr;
  // The newest record in the shared list, not strictly this copy's own. Messages are credited
  // rightly only while each copy hears its set-up before the next one is made. Call it afresh each
  // time, since a later push can move the records.
  Made& me() { return made->back(); }

  void on_created() override { made->push_back({object().name(), engine().time().now(), transform().position(), {}, {}}); }
  // Decodes the shared array at once, so the record holds its own numbers and does not depend on
  // the array afterwards.
  void SET_DAMAGE(eng::Shared<float> p) {
    me().heard.push_back("SET_DAMAGE");
    me().packet = damage_packet_of(p);
  }
  void Set_Success(bool v) { me().heard.push_back(std::string("Set_Success(") + (v ? "true" : "false") + ")"); }
  void Set_Egg(int v) { me().heard.push_back("Set_Egg(" + std::to_string(v) + ")"); }
  void Set_Final() { me().heard.push_back("Set_Final"); }
  const eng::MessageMap* message_map() const override {
    // Built once and shared by all probes. A further message that a test wants to see needs its
    // own entry here, or it never reaches `heard`.
    static const auto m = eng::MessageMap::of<Probe>()
                              .on("SET_DAMAGE", &Probe::SET_DAMAGE)
                              .on("Set_Success", &Probe::Set_Success)
                              .on("Set_Egg", &Probe::Set_Egg)
                              .on("Set_Final", &Probe::Set_Final)
                              .done();
    return &m;
  }
};

// Makes probe templates and gathers what their copies report. The build functions keep `this` and
// the address of `made`, so the object has to stay in place as long as its templates can be
// spawned.
class Probes {
 public:
  const eng::Template& one(const std::string& name) {
    templates_.push_back({name, {}, {}, {1, 1, 1}, [this, name](eng::SceneBuilder& b) {
                            const eng::Obj o = b.object(name);
                            b.add<Probe>(o).made = &made;
                            return o;
                          }});
    return templates_.back();
  }
  // The index is part of the name, "Slash0" to "Slash5" for six, so the name of a copy tells which
  // entry of the list was picked.
  eng::TemplateList list(const std::string& name, int n) {
    eng::TemplateList out;
    for (int i = 0; i < n; ++i) out.push_back(&one(name + std::to_string(i)));
    return out;
  }
  std::vector<Made> made;

 private:
  // A deque, because `one` and `list` hand out references and pointers to its elements: pushing at
  // the end leaves those valid, where a growing vector would move the templates.
  std::deque<eng::Template> templates_;
};

class Hero : public testing::BattleScene {
 protected:
  // Valid only once a scene is open, because the battle and its trainer are dereferenced
  // unchecked.
  Player_Trainer& trainer() { return *battle().Trainer_Player; }
  eng::Animator& body() { return *trainer().Animator_Trainer; }
  /// Opens stage 1 with probe slashes and attack objects, one per element, and re-arms the trainer
  /// (the scene has no attack objects of its own for it).
  void open_with_probes() {
    open(1, 1);
    ItemManager_InBattle& factory = *ItemManager_InBattle::instance;
    factory.FX_SLASH_TRAINER = probes.list("Slash", 6);
    factory.OB_ATTACK_TRAINER = probes.list("Bim", 6);
    // Comes after both lists are replaced, so the trainer is armed with the probes in place.
    trainer().Active_Battle();
    // Drops the triggers that opening and arming may have pulled, so the tests count only their
    // own.
    body().clear_trigger_log();
  }
  Probes probes;
};

TEST_F(Hero, AttacksEveryTwoSecondsOfFightingAndSendsItsWeaponsHit) {
  // The weapon is put on before the scene opens, so that both the set-up and `Active_Battle` find
  // it in the record.
  record().Equiped_1_Wp = 3;
  open_with_probes();
  // The expected element and damage are asked of the rules, so the test follows the tables when
  // their numbers change.
  const int element = DataBaseScript_QEL::instance->Get_Elemental_Eq(1, 3);
  const int damage = DataBaseScript::instance->GetData_Trainer_Atk_Final(3);
  // A damage of 0 could not be told from an unarmed trainer's hit in the packet check below.
  ASSERT_GE(damage, 10);
  ASSERT_TRUE(run_until([&] { return battle().InBattle; }));
  // The first frame on which the fight is seen running; the times below count from here.
  const double fight = now();
  body().clear_trigger_log();

  run_to(fight + 1.0);
  EXPECT_FLOAT_EQ(trainer().float_at_bar, 0.5f);
  run_to(fight + 2.0 - kFrame);
  EXPECT_LT(trainer().float_at_bar, 1.0f);
  EXPECT_EQ(body().trigger_count("attack"), 0u);
  engine.step(kFrame);  // 2.0 s of fighting: the swing, and the bar starts again
  EXPECT_EQ(trainer().float_at_bar, 0.0f);
  EXPECT_EQ(body().trigger_count("attack"), 1u);
  EXPECT_EQ(body().get_float("attackType"), 0.0f);
  // The swing itself makes nothing. The slash and the attack object follow 0.2 s later.
  EXPECT_TRUE(probes.made.empty());

  ASSERT_TRUE(run_until([&] { return !probes.made.empty(); }));
  // At 64 frames a second 0.2 s is 12.8 frames, so the 13th frame acts, at 0.203125 s. Frame times
  // are exact binary fractions, which is why a plain equality holds.
  EXPECT_EQ(now() - (fight + 2.0), 13 * kFrame);  // the first frame at or past 0.2 s
  ASSERT_EQ(probes.made.size(), 2u);
  EXPECT_EQ(probes.made[0].name, "Slash" + std::to_string(element));
  EXPECT_EQ(probes.made[1].name, "Bim" + std::to_string(element));
  // The slash comes first and is only for show; the attack object is the second copy, made at the
  // attack point, and the one that hears the damage.
  EXPECT_EQ(probes.made[1].pos, trainer().Pos_Attack->transform().position());
  EXPECT_EQ(probes.made[1].heard, std::vector<std::string>{"SET_DAMAGE"});
  EXPECT_EQ(probes.made[1].packet, (DamagePacket{static_cast<float>(element), static_cast<float>(damage), 0, 100, 0}));
  EXPECT_EQ(battle().GET_EXP_ATTACK_PRO, 1);

  // The timer stands still while the fight is off, and goes on from where it stood.
  run_to(fight + 3.0);
  // One second after the first swing the bar stands at 0.5. The second with the fight off adds
  // nothing, so the other half takes from 4.0 to 5.0 and the next swing falls there.
  battle().InBattle = false;
  run_to(fight + 4.0);
  EXPECT_FLOAT_EQ(trainer().float_at_bar, 0.5f);
  battle().InBattle = true;
  run_to(fight + 5.0);
  EXPECT_EQ(body().trigger_count("attack"), 2u);
  run_to(fight + 5.25);
  EXPECT_EQ(probes.made.size(), 4u);
  EXPECT_EQ(battle().GET_EXP_ATTACK_PRO, 2);
}

TEST_F(Hero, WithoutAWeaponTheAttackStillComesAndHitsForNothing) {
  record().Equiped_1_Wp = 0;
  open_with_probes();
  ASSERT_TRUE(run_until([&] { return battle().InBattle; }));
  // Covers the 2 s of the bar and the 13 frames to the hit.
  run_to(now() + 2.25);
  ASSERT_EQ(probes.made.size(), 2u);
  // With weapon 0 the hit takes the element of weapon 1, while its damage is 0.
  const int element = DataBaseScript_QEL::instance->Get_Elemental_Eq(1, 1);
  EXPECT_EQ(probes.made[1].packet, (DamagePacket{static_cast<float>(element), 0, 0, 100, 0}));
}

TEST_F(Hero, OverlappingCatchesGiveOneArmDownAndALaterOneStartsAnew) {
  open(1, 1);  // the fight starts only after 2.5 s, so only the catches gesture here
  body().clear_trigger_log();
  const double t = now();
  trainer().toEggBack_Ani();
  // The first catch gestures 0.75 s after its call. These two come while it is pending; had they
  // been taken, their gestures would fall at 1.25 s and 1.0 s and raise the counts below.
  run_to(t + 0.5);
  trainer().toEggBack_Ani();
  trainer().toTaming_EggBack_Ani();  // dropped as well
  run_to(t + 0.75 - kFrame);
  EXPECT_EQ(body().trigger_count("attack"), 0u);
  run_to(t + 0.75);
  EXPECT_EQ(body().trigger_count("attack"), 1u);
  // Type 2 is the catch; the attack and the throws use the same trigger with type 0.
  EXPECT_EQ(body().get_float("attackType"), 2.0f);
  EXPECT_TRUE(trainer().Bool_Handup);
  run_to(t + 1.0);
  EXPECT_FALSE(trainer().Bool_Handup);
  trainer().toTaming_EggBack_Ani();  // the tamed egg's catch: 0.5 s, then 0.1 s
  run_to(t + 1.5);
  EXPECT_EQ(body().trigger_count("attack"), 2u);
  // The arm goes down at 1.6 s, which the frames reach at 1.609375 s, just before this check.
  run_to(t + 1.625);
  EXPECT_FALSE(trainer().Bool_Handup);
}

TEST_F(Hero, TheBallAndTheFruitLeaveTheHandAfterTheSwingAndTheEggIsSpentThen) {
  open(1, 1);
  trainer().OB_TAMING_EGG = &probes.one("Ball");
  trainer().OB_THROW_FRUIT = probes.list("Fruit", 3);
  battle().Selected_Tame_Egg = 2;
  manager().Now_Eggs[2] = 3;
  body().clear_trigger_log();
  const double t = now();
  trainer().toTaming(false, 2);
  EXPECT_EQ(body().trigger_count("attack"), 1u);
  EXPECT_EQ(body().get_float("attackType"), 0.0f);
  // Twelve frames after the call, one short of the throw: neither the ball nor the loss of the egg
  // may have come yet.
  run_to(t + 13 * kFrame - kFrame);
  EXPECT_TRUE(probes.made.empty());
  EXPECT_EQ(manager().Now_Eggs[2], 3);
  run_to(t + 13 * kFrame);
  ASSERT_EQ(probes.made.size(), 1u);
  EXPECT_EQ(probes.made[0].name, "Ball");
  EXPECT_EQ(probes.made[0].pos, trainer().Pos_Skill->transform().position());
  // The order counts as well: the success flag is sent before the egg's number.
  EXPECT_EQ(probes.made[0].heard, (std::vector<std::string>{"Set_Success(false)", "Set_Egg(2)"}));
  EXPECT_EQ(manager().Now_Eggs[2], 2);

  // Two throws in one frame both come out, in the order of the calls, unlike overlapping catches,
  // of which the later are dropped.
  trainer().toThrow_Fruit(1, false);
  trainer().toThrow_Fruit(2, true);
  run_to(now() + 0.25);
  ASSERT_EQ(probes.made.size(), 3u);
  EXPECT_EQ(probes.made[1].name, "Fruit1");
  EXPECT_TRUE(probes.made[1].heard.empty());
  EXPECT_EQ(probes.made[2].name, "Fruit2");
  EXPECT_EQ(probes.made[2].heard, std::vector<std::string>{"Set_Final"});
  EXPECT_EQ(manager().Now_Eggs[2], 2);  // fruit costs no egg
}

// ---- the trimmed copy -------------------------------------------------------------------------------------

class TrimmedCopy : public testing::BattleScene {
 protected:
  /// A scene with the controller, a trainer and a trimmed copy, each with four variants per part.
  void make() {
    build([&](eng::SceneBuilder& b) {
      fight = &b.add<GameScript_Adv_Battle>(b.object("Battle"));
      full = &b.add<Player_Trainer>(b.object("Full"));
      trimmed = &b.add<Player_Trainer_Main>(b.object("Trimmed"));
      // Both trainers are cast to their common base so that one loop can fill the parts they
      // share. The feet are set apart below, as only the full trainer has them.
      for (TrainerFigure* t : {static_cast<TrainerFigure*>(full), static_cast<TrainerFigure*>(trimmed)}) {
        t->Animator_Trainer = &b.add<eng::Animator>(t->obj());
        for (eng::Ref<SetOb_Parts>* part : {&t->Parts_Head, &t->Parts_Body, &t->Parts_Arm_Left, &t->Parts_Arm_Right,
                                            &t->Parts_Wp})
          *part = &holder(b, t->obj());
      }
      full->Parts_Foot_Left = &holder(b, full->obj());
      full->Parts_Foot_Right = &holder(b, full->obj());
    });
  }
  SetOb_Parts& holder(eng::SceneBuilder& b, eng::Obj root) {
    SetOb_Parts& p = b.add<SetOb_Parts>(b.object("Part", root));
    // The variants start inactive, so one that shows was switched on by the trainer's dressing.
    for (int i = 0; i < 4; ++i) p.OB_PARTS.push_back(b.object("Variant", p.obj(), false));
    return p;
  }
  // Looks at the variant's own switch only; it does not check that the other variants are off.
  static bool shows(const eng::Ref<SetOb_Parts>& p, int i) { return p->OB_PARTS[static_cast<std::size_t>(i)]->active_self(); }

  GameScript_Adv_Battle* fight = nullptr;
  Player_Trainer* full = nullptr;
  Player_Trainer_Main* trimmed = nullptr;
};

TEST_F(TrimmedCopy, DressesItselfHitsForAtLeastTenAndReportsNoProficiency) {
  // Written before `make`, because the trimmed copy dresses from the record with no call from the
  // test.
  record().Equiped_Skin = 2;
  record().Equiped_1_Wp = 0;
  make();
  for (const auto* p : {&trimmed->Parts_Head, &trimmed->Parts_Body, &trimmed->Parts_Arm_Left, &trimmed->Parts_Arm_Right})
    EXPECT_TRUE(shows(*p, 2));
  EXPECT_TRUE(shows(trimmed->Parts_Wp, 0));
  full->Set_Trainer_Skin(3);
  trimmed->Set_Trainer_Skin(3);
  EXPECT_TRUE(shows(full->Parts_Foot_Left, 3));
  EXPECT_TRUE(shows(trimmed->Parts_Head, 3));

  full->Active_Battle();
  trimmed->Active_Battle();
  // With no weapon the full trainer keeps 0, while the trimmed copy is raised to its minimum of
  // 10. Entry 1 of the packet is the damage.
  EXPECT_EQ(full->Final_Dam, 0);
  EXPECT_EQ(trimmed->Final_Dam, 10);
  EXPECT_EQ(trimmed->send_bim_data_end[1], 10.0f);
  fight->InBattle = true;
  run_to(now() + 2.25);
  EXPECT_EQ(full->Animator_Trainer->trigger_count("attack"), 1u);
  EXPECT_EQ(trimmed->Animator_Trainer->trigger_count("attack"), 1u);
  // Both figures have attacked once, so a count of 2 would mean that the trimmed copy reported
  // too.
  EXPECT_EQ(fight->GET_EXP_ATTACK_PRO, 1);  // the full trainer's point only
}

}  // namespace
}  // namespace rvd
