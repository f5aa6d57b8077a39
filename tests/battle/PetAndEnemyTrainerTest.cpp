// The pet and the enemy trainer: the pet's floor of ten, its manual and automatic attack and the
// 0.9 s between the charge and the hit, fighting time as both count it (game speed, pause, the breaks
// between waves), the enemy trainer's first cast after 30 s and every 30 s after, its cast, the loop
// that stays off without a usable skill, and the real battle's set-up of the enemy trainer and the pet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleScene.hpp"
#include "TrainerField.hpp"
#include "battle/pet/Pet_Script.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/Enemy_Trainer.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "data/store/SettingsKeys.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/io/DebugLog.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "scenes/kit/TrainerSkillTemplates.hpp"

namespace rvd {
namespace {

using trainer_testing::Notes;

/// A pet of rarity 1: base attack 10.
constexpr int kPet = 2;
/// The enemy trainer's skill in these tests, and its value at the enemy trainers' level.
constexpr int kSkill = 3;
/// Frames of 1/64 s in 15 s (the pet's cooldown) and 30 s (the enemy trainer's).
constexpr int kPetFrames = 15 * 64;
constexpr int kTrainerFrames = 30 * 64;
/// Frames from the charge to the hit: the first frame at or past 0.9 s.
constexpr int kHitFrames = 58;
/// Frames from the ping to the skill: the first frame at or past 0.2 s.
constexpr int kCastFrames = 13;

/// The field of a battle: the factory and the effect player with noting templates, the player's
/// trainer with its pet (the body 1 to the right of the trainer, the attack point 2), and the enemy
/// trainer with its anchors and skill loop.
class PetAndTrainer : public trainer_testing::TrainerField {
 protected:
  void open_field() {
    open([this](eng::SceneBuilder& b) {
      ItemManager_InBattle& factory = b.add<ItemManager_InBattle>(b.object("Factory"));
      factory.FX_SLASH_PET = notings("Pet_Slash", 6);
      factory.OB_ATTACK_PET = notings("Pet_Attack", 6);
      factory.OB_TRAINER_SKILL = notings("Skill", TrainerSkillTemplates::kSkills + 1);
      EffectManager_Battle& fx = b.add<EffectManager_Battle>(b.object("Effects"));
      fx.FX_SKILL_CHARGE = notings("Charge", 6);
      fx.FX_SKILL_PING = notings("Ping", 1);

      const eng::Obj trainer = b.object("Trainer");
      trainer->transform().set_local_position({-8, 0, 0});
      Pet_Script& p = b.add<Pet_Script>(trainer);
      p.Ani_Pet = &b.add<eng::Animator>(trainer);
      p.Pos_Body = b.object("Pos_Body", trainer);
      p.Pos_Body->transform().set_local_position({1, 0, 0});
      p.Pos_Attack = b.object("Pos_Attack", trainer);
      p.Pos_Attack->transform().set_local_position({2, 0, 0});

      const eng::Obj enemy = b.object("Enemy_Trainer");
      enemy->transform().set_local_position({10, 0, 0});
      Player_Trainer& figure = b.add<Player_Trainer>(enemy);
      figure.Bool_Player = false;
      figure.Pos_Ping = b.object("Pos_Ping", enemy);
      figure.Pos_Ping->transform().set_local_position({0.5f, 0, 0});
      figure.Pos_Skill = b.object("Pos_Skill", enemy);
      figure.Pos_Skill->transform().set_local_position({-0.5f, 0, 0});
      figure.Animator_Trainer = &b.add<eng::Animator>(enemy);
      figure.Enemy_AI_Trainer = &b.add<Enemy_Trainer>(enemy);
    });
    // The controller's own start hides an enemy trainer of a stage without one: the field hands it
    // the figure once it has started.
    battle().Trainer_Enemy = engine.find_by_name("Enemy_Trainer")->find<Player_Trainer>();
    notes.clear();
  }

  Pet_Script& pet() { return *engine.find_by_name("Trainer")->find<Pet_Script>(); }
  Enemy_Trainer& enemy() { return *engine.find_by_name("Enemy_Trainer")->find<Enemy_Trainer>(); }
  int element() { return DataBaseScript_QEL::instance->Get_Elemental_Eq(EquipmentType::Pet, kPet); }
  /// The notes of one pet attack of element e and damage d, charge first.
  Notes attack_notes(int e, int d) {
    const std::string s = std::to_string(e);
    return {"+Charge_" + s + "@-7",
            "Charge_" + s + " Set_Depth(-6)",
            "+Pet_Slash_" + s + "@-6",
            "+Pet_Attack_" + s + "@-6",
            "Pet_Attack_" + s + " SET_DAMAGE(" + s + "," + std::to_string(d) + ",0,100,0)"};
  }
  /// A team power of 5 x `vit` from the potion-effect total alone (no party).
  void team_power(int vit) {
    record().Equiped_0_Mon.assign(record().Equiped_0_Mon.size(), 0);
    record().Staus_Abiliy[3] = vit;
  }
};

TEST_F(PetAndTrainer, APetHitsForAtLeastTen) {
  struct Case {
    int vit, attack, hit;
  };
  for (const Case c : {Case{14, 7, 10}, Case{22, 11, 11}}) {
    SCOPED_TRACE("attack " + std::to_string(c.attack));
    team_power(c.vit);
    ASSERT_EQ(managers.rules->GetData_Pet_Atk_Final(kPet), c.attack);
    open_field();
    settings::Pet_Auto.set(1);
    pet().SetPetData(kPet);
    battle().InBattle = true;
    const Notes hit = attack_notes(element(), c.hit);
    frames(kPetFrames);
    EXPECT_EQ(notes, Notes(hit.begin(), hit.begin() + 2));
    frames(kHitFrames);
    EXPECT_EQ(notes, hit);
    EXPECT_EQ(pet().Ani_Pet->trigger_count("attack"), 1u);
  }
}

TEST_F(PetAndTrainer, WithoutAutoThePetWaitsFullForThePressAndHits09SecondsLater) {
  team_power(20);
  open_field();
  pet().SetPetData(kPet);
  battle().InBattle = true;
  frames(10 * 64);
  pet().toattack();  // pressed before it is ready: nothing
  frames(kPetFrames - 10 * 64);
  EXPECT_EQ(pet().float_at_bar, 1.0f);
  EXPECT_TRUE(pet().Bool_On_Skill);
  frames(10 * 64);
  EXPECT_EQ(pet().float_at_bar, 1.0f);
  EXPECT_TRUE(pet().Bool_On_Skill);
  EXPECT_EQ(notes, Notes{});

  const Notes hit = attack_notes(element(), managers.rules->GetData_Pet_Atk_Final(kPet));
  pet().toattack();
  EXPECT_EQ(notes, Notes(hit.begin(), hit.begin() + 2));  // the charge at once
  frames(1);
  EXPECT_LT(pet().float_at_bar, 0.01f);
  EXPECT_FALSE(pet().Bool_On_Skill);
  frames(kHitFrames - 2);
  EXPECT_EQ(notes.size(), 2u);
  frames(1);
  EXPECT_EQ(notes, hit);
}

TEST_F(PetAndTrainer, AutoSwitchedOnWhileReadyAttacksOnTheNextFrame) {
  team_power(20);
  open_field();
  pet().SetPetData(kPet);
  battle().InBattle = true;
  frames(kPetFrames + 100);
  EXPECT_EQ(notes, Notes{});
  settings::Pet_Auto.set(1);
  frames(1);
  EXPECT_EQ(count("+Charge_"), 1);
  EXPECT_EQ(pet().float_at_bar, 0.0f);
}

TEST_F(PetAndTrainer, BothCountOnlyFightingGameTime) {
  // Each case: spans of frames at a time scale, fighting or not; then whether the pet (15 s) and the
  // enemy trainer (30 s, tested before the frame's time is added) have come round.
  struct Span {
    int frames;
    float scale;
    bool fighting;
  };
  struct Case {
    const char* what;
    std::vector<Span> spans;
    bool pet_ready;
    bool cast;
  };
  const Case cases[] = {
      {"a frame short of 15 s", {{kPetFrames - 1, 1, true}}, false, false},
      {"15 s", {{kPetFrames, 1, true}}, true, false},
      {"7.5 s at double speed", {{kPetFrames / 2, 2, true}}, true, false},
      {"paused", {{3 * kTrainerFrames, 0, true}}, false, false},
      {"40 s between waves", {{40 * 64, 1, false}}, false, false},
      {"12 s, a break between waves, 3 s", {{12 * 64, 1, true}, {5 * 64, 1, false}, {3 * 64, 1, true}}, true, false},
      {"12 s, a break, a frame short of 3 s", {{12 * 64, 1, true}, {5 * 64, 1, false}, {3 * 64 - 1, 1, true}}, false,
       false},
      {"30 s", {{kTrainerFrames, 1, true}}, true, false},
      {"30 s and a frame", {{kTrainerFrames + 1, 1, true}}, true, true},
      {"15 s and a frame at double speed", {{kTrainerFrames / 2 + 1, 2, true}}, true, true},
      {"20 s, a break, 10 s and a frame", {{20 * 64, 1, true}, {10 * 64, 1, false}, {10 * 64 + 1, 1, true}}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    team_power(20);
    open_field();
    pet().SetPetData(kPet);
    enemy().SetSkill(kSkill);
    for (const Span& s : c.spans) {
      engine.time().set_scale(s.scale);
      battle().InBattle = s.fighting;
      frames(s.frames);
    }
    engine.time().set_scale(1);
    EXPECT_EQ(pet().Bool_On_Skill, c.pet_ready);
    EXPECT_EQ(count("+Ping_0"), c.cast ? 1 : 0);
  }
}

TEST_F(PetAndTrainer, TheEnemyTrainerCastsItsSkillForTheEnemySideEvery30Seconds) {
  open_field();
  enemy().SetSkill(kSkill);
  const float value = managers.rules->Get_Trainer_Skill_Value_Enemy(kSkill);
  EXPECT_EQ(enemy().Skill_Value, value);
  EXPECT_EQ(enemy().Max_Skill_Coldtime, 30.0f);
  battle().InBattle = true;
  const eng::Animator& gestures = *battle().Trainer_Enemy->Animator_Trainer;
  const Notes cast = {"+Ping_0@10.5"};
  const Notes skill = {"+Skill_3@9.5", "Skill_3 Set_Bool_Player(false)", "Skill_3 Set_Skill_Data(15.5)"};
  ASSERT_EQ(value, 15.5f);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "the first cast" : "the second");
    notes.clear();
    // The counter restarts with the cast, whose frame is not counted: the next one comes 30 s and a
    // frame after it.
    frames(round == 0 ? kTrainerFrames : kTrainerFrames - kCastFrames);
    EXPECT_EQ(notes, Notes{});
    EXPECT_EQ(gestures.trigger_count("attack"), static_cast<std::size_t>(round));
    frames(1);
    EXPECT_EQ(notes, cast);
    EXPECT_EQ(gestures.trigger_count("attack"), static_cast<std::size_t>(round + 1));  // the casting gesture
    EXPECT_EQ(gestures.get_float("attackType"), 0.0f);
    frames(kCastFrames - 1);
    EXPECT_EQ(notes, cast);
    frames(1);
    Notes both = cast;
    both.insert(both.end(), skill.begin(), skill.end());
    EXPECT_EQ(notes, both);
  }
}

TEST_F(PetAndTrainer, WithoutAUsableSkillTheEnemyTrainerNeverCasts) {
  struct Case {
    const char* what;
    int skill;  ///< 0 or more: SetSkill with it; -1: no enemy trainer, never set up
    bool warned;
  };
  for (const Case c : {Case{"no enemy trainer", -1, false}, Case{"skill 0", 0, true}, Case{"skill 10", 10, true}}) {
    SCOPED_TRACE(c.what);
    open_field();
    if (c.skill >= 0) enemy().SetSkill(c.skill);
    battle().InBattle = true;
    frames(3 * kTrainerFrames);
    EXPECT_FALSE(enemy().Bool_Active);
    EXPECT_EQ(count("Ping"), 0);
    EXPECT_EQ(count("Skill_"), 0);
    EXPECT_EQ(engine.log().contains("trainer skill " + std::to_string(c.skill) + " is outside 1 to 9"), c.warned);
  }
}

// ---- the real battle ---------------------------------------------------------------------------------

class TrainersAndPetInBattle : public testing::BattleScene {
 protected:
  /// The first stage of mode 2 whose wave vector names an enemy trainer (`with`) or none.
  int stage_with_trainer(bool with) {
    for (int s = 1; s <= 60; ++s)
      if ((stages().Get_Map_Enemy_Trainer_Index(2, s) > 0) == with) return s;
    return 0;
  }
};

TEST_F(TrainersAndPetInBattle, TheStagesTrainerGetsItsSkinsSkillAndAStageWithoutOneNone) {
  const Map_Csv_Manager& s = stages();
  const int with = stage_with_trainer(true);
  const int without = stage_with_trainer(false);
  ASSERT_GT(with, 0);
  ASSERT_GT(without, 0);

  open(2, with);
  ASSERT_EQ(ItemManager_InBattle::instance->OB_TRAINER_SKILL.size(), TrainerSkillTemplates::kSkills + 1u);
  const Enemy_Trainer& loop = *battle().Trainer_Enemy->Enemy_AI_Trainer;
  const int skin = s.Get_Map_Enemy_Trainer_Index(2, with);
  const int skill = managers.tables->refSkin.find(skin)->SKIN_TRAINER_SKILL_INDEX;
  EXPECT_TRUE(loop.Bool_Active);
  EXPECT_EQ(loop.Index_Skill, skill);
  EXPECT_EQ(loop.Skill_Value, managers.rules->Get_Trainer_Skill_Value_Enemy(skill));

  open(2, without);
  EXPECT_FALSE(battle().Trainer_Enemy->Enemy_AI_Trainer->Bool_Active);
}

TEST_F(TrainersAndPetInBattle, TheRecordsPetFightsBesideThePlayersTrainer) {
  record().Equiped_15_Pet = kPet;
  open(1, 1);
  const Pet_Script& pet = *battle().Trainer_Player->Pet_Set;
  const int element = DataBaseScript_QEL::instance->Get_Elemental_Eq(EquipmentType::Pet, kPet);
  EXPECT_TRUE(pet.Active_This);
  EXPECT_EQ(pet.Coldtime_Attack, 15.0f);
  EXPECT_EQ(pet.Bim_Attack, ItemManager_InBattle::instance->OB_ATTACK_PET[static_cast<std::size_t>(element)]);
  EXPECT_TRUE(pet.Bim_Attack && pet.Pos_Attack && pet.Pos_Body && pet.Ani_Pet);
  EXPECT_GE(pet.send_bim_data_end[DamagePacketEntry::Damage], 10.0f);
}

}  // namespace
}  // namespace rvd
