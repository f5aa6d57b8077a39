// The hero screen's purchases through the lobby: stat points, ability levels paid by their row's
// currency with the power check, and the trainer's skills paid in material 147.
#include <gtest/gtest.h>

#include <string>

#include "LobbyScene.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd::testing {
namespace {

using Hero = LobbyScene;

TEST_F(Hero, AStatPointGoesIntoTheStatWithAPowerCheck) {
  own_team();
  record().Sp = 2;
  record().Staus_Abiliy[1] = 4;
  enter_lobby();
  const int loaded = lobby->POWER;

  lobby->sp_up(1);
  EXPECT_EQ(lobby->SP, 1);
  ASSERT_TRUE(saved());
  EXPECT_EQ(stored().Sp, 1);
  EXPECT_EQ(stored().Staus_Abiliy[1], 5);
  EXPECT_EQ(lobby->Saved_Power, loaded);  // the power check ran
  EXPECT_EQ(stored().Power, lobby->POWER);
  EXPECT_EQ(played("sfx_upgrade_0"), 1u);
  EXPECT_TRUE(shown("Flash_12").has_value());  // the stat button flashes

  // Without points nothing happens: no stat, no save, no sound.
  lobby->SP = 0;
  PlayerPrefsPro2::DeleteAll();
  engine.audio().clear();
  lobby->sp_up(1);
  EXPECT_EQ(record().Staus_Abiliy[1], 5);
  EXPECT_FALSE(saved());
  EXPECT_TRUE(engine.audio().events().empty());
}

TEST_F(Hero, AnAbilityLevelIsPaidInItsRowsCurrency) {
  struct Case {
    const char* what;
    int row;
    int level;
    int gems;
    double m111, m116, rubies;
    bool raised;
    int gems_after;
    double m111_after, m116_after, rubies_after, mileage_after;
    int sp_after;
  };
  const Case cases[] = {
      // Row 2 costs 50 x L^2 + 100 gems, earns mileage on them and gives a stat point.
      {"gem row", 2, 0, 150, 0, 0, 0, true, 50, 0, 0, 0, 10, 1},
      {"gem row short", 2, 1, 149, 0, 0, 0, false, 149, 0, 0, 0, 0, 0},
      // Row 11 costs 5 x L^2 + 1 of material 111, of material 116 from level 10 on.
      {"material row", 11, 3, 0, 46, 0, 0, true, 0, 0, 0, 0, 0, 0},
      {"higher material", 11, 10, 0, 1000, 501, 0, true, 0, 1000, 0, 0, 0, 0},
      {"higher material short", 11, 10, 0, 1000, 500, 0, false, 0, 1000, 500, 0, 0, 0},
      // Row 26 costs 25 x L^2 + 5 rubies: 405 at level 4.
      {"ruby row", 26, 4, 0, 0, 0, 405, true, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefsPro2::DeleteAll();
    record() = GameData{};
    own_team();
    record().Ability_Lv[static_cast<std::size_t>(c.row)] = c.level;
    record().gem = c.gems;
    record().Material_Have[111] = c.m111;
    record().Material_Have[116] = c.m116;
    record().ruby = c.rubies;
    enter_lobby();
    engine.audio().clear();
    lobby->toupgrade_ability(c.row);
    EXPECT_EQ(record().Ability_Lv[static_cast<std::size_t>(c.row)], c.level + (c.raised ? 1 : 0));
    EXPECT_EQ(lobby->GEM, c.gems_after);
    EXPECT_EQ(lobby->Now_Material(111), c.m111_after);
    EXPECT_EQ(lobby->Now_Material(116), c.m116_after);
    EXPECT_EQ(lobby->RUBY, c.rubies_after);
    EXPECT_EQ(lobby->MILEAGE, c.mileage_after);
    EXPECT_EQ(lobby->SP, c.sp_after);
    EXPECT_EQ(saved(), c.raised);
    EXPECT_EQ(played("sfx_success"), c.raised ? 1u : 0u);
    EXPECT_EQ(shown("Flash_12").has_value(), c.raised);  // the row's icon flashes
    if (c.raised) {
      EXPECT_EQ(stored().Ability_Lv[static_cast<std::size_t>(c.row)], c.level + 1);
      EXPECT_EQ(stored().Power, lobby->POWER);
    }
  }
}

TEST_F(Hero, ALevelOfTheElementDamageRowRaisesThePowerAndShowsIt) {
  own_team();  // monster 1, of element 1, fights
  record().Material_Have[111] = 1;
  enter_lobby();
  const int loaded = lobby->POWER;
  lobby->toupgrade_ability(11);
  EXPECT_GT(lobby->POWER, loaded);
  EXPECT_EQ(lobby->up_power, lobby->POWER - loaded);
  engine.run_frames(kPowerNoticeFrames, kFrame);
  EXPECT_EQ(shown("Power_Change"), "t397 : " + db->Get_String_Number_Gold(lobby->POWER) + " [99FF66](+" +
                                       db->Get_String_Number_Gold(lobby->up_power) + ")[-]");
}

TEST_F(Hero, TrainerSkillsArePaidInMaterial147) {
  enter_lobby();
  // Skill 1 is free: bought with an empty wallet.
  lobby->tobuy_skill(1);
  EXPECT_TRUE(record().Skill_Bool[1]);
  EXPECT_TRUE(stored().Skill_Bool[1]);

  // Skill 2 costs 10.
  lobby->Plus_Material(147, 9);
  lobby->tobuy_skill(2);
  EXPECT_FALSE(record().Skill_Bool[2]);
  lobby->Plus_Material(147, 1);
  lobby->tobuy_skill(2);
  EXPECT_TRUE(stored().Skill_Bool[2]);
  EXPECT_EQ(lobby->Now_Material(147), 0);
  EXPECT_TRUE(shown("Flash_11").has_value());  // the purchase flash

  // Raising skill 2 from level 3 costs 50 x 9 + 100 = 550.
  record().Skill_Level[2] = 3;
  lobby->Plus_Material(147, 549);
  lobby->toupgrade_skill(2);
  EXPECT_EQ(record().Skill_Level[2], 3);
  lobby->Plus_Material(147, 1);
  lobby->toupgrade_skill(2);
  EXPECT_EQ(stored().Skill_Level[2], 4);
  EXPECT_EQ(stored().Material_Have[147], 0);
  EXPECT_EQ(played("sfx_upgrade_0"), 1u);

  lobby->toequip_skill(2);
  EXPECT_EQ(stored().Equiped_Skill, 2);
  EXPECT_EQ(played("sfx_equip_0"), 1u);

  // A skill number outside the record changes nothing.
  lobby->Plus_Material(147, 1000);
  lobby->tobuy_skill(100);
  lobby->toupgrade_skill(-1);
  EXPECT_EQ(lobby->Now_Material(147), 1000);
}

}  // namespace
}  // namespace rvd::testing
