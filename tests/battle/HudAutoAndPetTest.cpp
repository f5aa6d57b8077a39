// What the battle HUD switches on and presses for the player: every automatic potion at the level
// that unlocks them (and at no other level), and the pet's skill button, which sets a ready pet on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudScene.hpp"
#include "battle/pet/Pet_Script.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/io/Prefs.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/battle/Page_Hud.hpp"

namespace rvd::testing {
namespace {

class HudAutoAndPet : public HudScene {
 protected:
  /// The switches of the four slots' automatic potions and the trainer's.
  std::vector<std::string> potion_keys() {
    const DataBaseScript_QEL& qel = *DataBaseScript_QEL::instance;
    std::vector<std::string> keys(qel.String_Auto_Potion.begin(), qel.String_Auto_Potion.begin() + 4);
    keys.push_back(qel.String_Auto_Potion_Trainer);
    return keys;
  }
};

TEST_F(HudAutoAndPet, TheAutomaticPotionsSwitchOnAtTheirUnlockLevelOnly) {
  open_at(1);  // the unlock levels are the battle scene's
  const int unlock = Unlock_Lv_Manager::instance->LV_AutoPotion_On;
  ASSERT_GT(unlock, 1);
  struct Case {
    int level;
    int switched;  // what every switch reads in the battle
  };
  for (const Case c : {Case{unlock - 1, 0}, Case{unlock, 1}, Case{unlock + 1, 0}}) {
    SCOPED_TRACE(c.level);
    for (const std::string& key : potion_keys()) engine.prefs().set_int(key, 0);
    open_at(c.level);
    for (const std::string& key : potion_keys()) EXPECT_EQ(engine.prefs().get_int(key), c.switched) << key;
    // The bottom cards draw the switch as it now reads.
    const std::string face = c.switched == 1 ? "Btn_On" : "Btn_Off";
    EXPECT_EQ(bottom(0).Sprite_Btn_Potion->sprite_name, face);
    EXPECT_EQ(battle().Bot_UI_Trainer->Sprite_Btn_Potion->sprite_name, face);
  }
}

TEST_F(HudAutoAndPet, ThePetsSkillButtonSetsAReadyPetOn) {
  record().Equiped_15_Pet = 2;
  settings::Pet_Auto.set(0);
  open_at(4);
  ASSERT_TRUE(run_until([&] { return battle().InBattle; }));
  Pet_Script& pet = *battle().Trainer_Player->Pet_Set;
  ASSERT_TRUE(pet.Active_This);
  click(names::battle::kBtnSkillPet);  // not ready yet: nothing
  engine.step(kFrame);
  EXPECT_LT(pet.float_at_bar, 1.0f);
  pet.Stream_Attack = pet.Coldtime_Attack;  // its charge is full
  engine.step(kFrame);
  ASSERT_EQ(pet.float_at_bar, 1.0f) << "without the automatic skill it waits for the press";
  click(names::battle::kBtnSkillPet);
  engine.step(kFrame);
  EXPECT_LT(pet.float_at_bar, 0.01f) << "the press spent the charge";
}

}  // namespace
}  // namespace rvd::testing
