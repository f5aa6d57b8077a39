// The custom bosses of the modes that field them: each fights a real battle of its mode with the
// projectile and the skill area of its element, and nothing it does fails to make its object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleScene.hpp"
#include "battle/BattleWatch.hpp"
#include "battle/attacks/AttackObject.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "engine/core/Template.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {
namespace {

/// More HP than any stage takes in a minute: the party outlives the boss's skill charge.
constexpr double kUnbreakable = 1e12;

class CustomBoss : public testing::BattleScene {
 protected:
  /// The party of the wave, once it is on the field, can't fall.
  void keep_party_standing() {
    for (const eng::Ref<Player_Rividudo>& unit : battle().INS_OB_IN_PLAYERMM_RARE_Compo)
      if (unit && unit->Hp_Max < kUnbreakable) unit->Hp = unit->Hp_Max = kUnbreakable;
  }
  /// An attack object of the enemies' side carrying `boss`'s normal hit is on the field.
  bool boss_shot_flying(const Enemy_Rividudo& boss) {
    for (const eng::Component* c : engine.components()) {
      const auto* attack = dynamic_cast<const AttackObject*>(c);
      if (attack && c->alive() && !attack->Bool_Player_Skill && attack->damage() == boss.send_bim_data) return true;
    }
    return false;
  }
};

TEST_F(CustomBoss, EachModesBossAttacksAndCastsWithItsElementsObjectsAndNoErrorLine) {
  for (const int mode : {6, 7, 8, 12}) {
    SCOPED_TRACE(mode);
    engine.log().clear();
    BattleWatch watch;
    watch.follow_units(engine);
    open(mode, 1);
    bool shot = false;
    bool cast = false;
    const bool both = run_until(
        [&] {
          keep_party_standing();
          for (const std::string& line : watch.after_frame(engine)) cast = cast || line.find(" cast boss ") != std::string::npos;
          const Enemy_Rividudo* boss = battle().INS_OB_IN_ENEMYMM_Boss_Script.get();
          shot = shot || (boss && boss_shot_flying(*boss));
          return shot && cast;
        },
        60);
    EXPECT_TRUE(both) << "shot " << shot << ", cast " << cast;

    const Enemy_Rividudo* boss = battle().INS_OB_IN_ENEMYMM_Boss_Script.get();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->object().name(), "Boss_Custom_" + std::to_string(boss->Index_Monster));
    // Its range of 6 makes it a ranged fighter: its element's projectile, and its element's skill.
    const ItemManager_InBattle& factory = *ItemManager_InBattle::instance;
    EXPECT_FALSE(boss->Melee);
    EXPECT_EQ(boss->BIM, eng::pick(factory.OB_PLAYER_RIVIDUDO_ATTACK_0, boss->Index_Monster));
    EXPECT_EQ(boss->OB_SKILL, eng::pick(factory.OB_RIVIDUDO_SKILL, boss->Index_Monster));
    for (const eng::LogLine& line : engine.log().lines())
      EXPECT_TRUE(line.level != eng::Level::Error) << line.text;
  }
}

}  // namespace
}  // namespace rvd
