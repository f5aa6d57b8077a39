// The battle's potion panel in the battle scene: its redraw when a result screen opens, the full
// charge that raises only what is below its limit and saves, and the refill offer it pays.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "BattleScene.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/core/SceneObject.hpp"
#include "rules/DataBaseScript.hpp"
#include "shell/services/FullAD_Ingame.hpp"
#include "scenes/battle/Page_PotionShop.hpp"
#include "shell/flow/State_Manager.hpp"
#include "shop/potions/Shop_Battle_Manager.hpp"
#include "support/ScreenDriver.hpp"

namespace rvd {
namespace {

using testing::kFrame;

// Drives the potion panel inside a real battle scene and checks what it shows, what it refills and
// what reaches the save. A test opens a stage, forces the scene manager into an end state so that
// the panel redraws, edits the shared record and then calls the panel or presses its buttons.
// Refills are reached by three routes: the direct full charge, the reward of an ad, and gems.
// Expected amounts come from the rules' limits, so the record, the panel and the rules must agree
// on what a full stock is.
class PotionShop : public testing::BattleScene {
 protected:
  Shop_Battle_Manager& shop() { return *Shop_Battle_Manager::instance; }
  const DataBaseScript& db() { return *DataBaseScript::instance; }
  // `kind` is also the index into the record's Potion_Have, so a count and its limit are compared
  // with the same number.
  int potion_cap(int kind) { return db().Get_Can_Have_Full_Potion_Number(kind); }
  int egg_cap() { return db().Get_Can_Have_Full_Egg_Number(0); }
  /// The scene manager reaches the end of the battle in state `state`.
  void end_in(int state) {
    // The state is only assigned here; the step lets the scene manager act on it, so callers can
    // check the panel straight afterwards.
    manager().State_UI = state;
    engine.step(kFrame);
  }
  std::size_t clicks_played() { return engine.audio().count(eng::AudioEvent::OneShot, "sfx_click"); }
  testing::ScreenDriver screen{engine};
};

TEST_F(PotionShop, AResultScreenRedrawsThePanelWithTheCountsAgainstTheirLimits) {
  settings::Potion_Shop_ingame.set(1);
  // The second label follows the trainer's equipped potion: with kind 4 here it must show
  // Potion_Have[4], which is 2, and the icon must be po4.
  record().Equiped_Potion_Trainer = 4;
  record().Potion_Have[0] = 0;
  record().Potion_Have[4] = 2;
  record().Egg_Have[0] = 1;
  // 50 gems short of the price of 300, which is why the charge button is expected half transparent
  // yet still present.
  record().gem = 250;
  open(1, 1);
  EXPECT_FALSE(shop().BTN_POTION_BUY_GEM->active_self());
  EXPECT_TRUE(shop().BTN_POTION_BUY_LOCK->active_self());
  end_in(GameScript_Adv_MMS::kStateGameOver);
  // An empty stock is written in red, while the counts of 2 and 1 below are green.
  EXPECT_EQ(shop().Label_Potion_EGG_Have[0]->text, "[FF0000]0[-] / " + std::to_string(potion_cap(0)));
  EXPECT_EQ(shop().Label_Potion_EGG_Have[1]->text, "[99FF66]2[-] / " + std::to_string(potion_cap(4)));
  EXPECT_EQ(shop().Label_Potion_EGG_Have[2]->text, "[99FF66]1[-] / " + std::to_string(egg_cap()));
  EXPECT_EQ(shop().Sprite_Icon_Trainer_Potion->sprite_name, "po4");
  EXPECT_EQ(shop().Label_Gem->text, "250");
  EXPECT_EQ(shop().Label_Price_Potion_Full_Charge->text, "300");
  EXPECT_EQ(shop().Sprite_Alpha_Potion_Full_Charge->color.a, 0.5f);
  EXPECT_TRUE(shop().BTN_POTION_FULL_CHARGE->active_self());
  EXPECT_FALSE(shop().BTN_POTION_FULL_CHARGED_END->active_self());
  // The stored setting of 1 selects the second of the two looks.
  EXPECT_FALSE(shop().UI_POTION_SHOP_OPEN[0]->active_self());
  EXPECT_TRUE(shop().UI_POTION_SHOP_OPEN[1]->active_self());
}

TEST_F(PotionShop, AFullChargeRaisesWhatIsMissingKeepsWhatIsAboveAndSaves) {
  open(1, 1);
  record().Egg_Have[0] = 0;
  shop().toauto_potion_full_charge();  // before any redraw the egg's limit is unknown
  EXPECT_EQ(record().Egg_Have[0], 0);
  EXPECT_EQ(record().Potion_Have[0], potion_cap(0));

  end_in(GameScript_Adv_MMS::kStateCleared);  // the clear writes back the eggs the battle had
  record().Egg_Have[0] = 0;
  // Five above the limit shows that the charge never lowers a stock, while the empty kind 6 shows
  // that it does raise one.
  record().Potion_Have[1] = potion_cap(1) + 5;
  record().Potion_Have[6] = 0;
  shop().toauto_potion_full_charge();
  EXPECT_EQ(record().Potion_Have[1], potion_cap(1) + 5);
  EXPECT_EQ(record().Potion_Have[6], potion_cap(6));
  EXPECT_EQ(record().Egg_Have[0], egg_cap());
  EXPECT_FALSE(shop().BTN_POTION_FULL_CHARGE->active_self());
  EXPECT_TRUE(shop().BTN_POTION_FULL_CHARGED_END->active_self());
  // Emptied in memory only, so the full count checked below can come only from the save.
  record().Potion_Have[6] = 0;
  DataManager::Instance()->LoadData();  // what was saved
  EXPECT_EQ(record().Potion_Have[6], potion_cap(6));
  EXPECT_EQ(record().Egg_Have[0], egg_cap());
}

TEST_F(PotionShop, TheRefillOfferIsPaidByTheFullCharge) {
  open(1, 1);
  end_in(GameScript_Adv_MMS::kStateCleared);
  record().Potion_Have[2] = 0;
  record().Egg_Have[0] = 0;
  // Goes to the ad service directly with the panel's reward id. No frame is stepped before the
  // checks, so the refill must be complete when this call returns.
  FullAD_Ingame::instance->Show_Video_Ads_Admob(Shop_Battle_Manager::kRewardFullCharge, 0);
  EXPECT_EQ(record().Potion_Have[2], potion_cap(2));
  EXPECT_EQ(record().Egg_Have[0], egg_cap());
}

TEST_F(PotionShop, TheFoldButtonsKeepTheirStateWhateverTheInputGate) {
  namespace n = names::battle;
  settings::Potion_Shop_ingame.set(0);
  open(1, 1);
  end_in(GameScript_Adv_MMS::kStateGameOver);
  const auto& looks = shop().UI_POTION_SHOP_OPEN;
  screen.click_now(n::kBtnPotionShopFold);
  EXPECT_EQ(shop().Potion_State, 1);
  EXPECT_EQ(settings::Potion_Shop_ingame.get(), 1);
  EXPECT_FALSE(looks[0]->active_self());
  EXPECT_TRUE(looks[1]->active_self());
  // Closed between the two presses: unfolding must still work and store 0 again.
  State_Manager::instance->UI_ACTIVE = false;
  screen.click_now(n::kBtnPotionShopUnfold);
  EXPECT_EQ(settings::Potion_Shop_ingame.get(), 0);
  EXPECT_TRUE(looks[0]->active_self());
  EXPECT_FALSE(looks[1]->active_self());
  EXPECT_EQ(clicks_played(), 2u);
}

TEST_F(PotionShop, TheOfferButtonPaysTheRefillWhileTheGateIsOpen) {
  open(1, 1);
  end_in(GameScript_Adv_MMS::kStateGameOver);
  record().Potion_Have[3] = 0;
  record().Egg_Have[0] = 0;
  shop().SetUI_Potion_Shop();
  State_Manager::instance->UI_ACTIVE = false;
  // Called directly, not through the button, so it is the method itself that must refuse while the
  // gate is closed.
  shop().tobuy_potion_full_ads();
  EXPECT_EQ(record().Potion_Have[3], 0);
  State_Manager::instance->UI_ACTIVE = true;
  screen.click_now(names::battle::kBtnPotionFullAds);
  EXPECT_EQ(record().Potion_Have[3], potion_cap(3));
  EXPECT_EQ(record().Egg_Have[0], egg_cap());
}

TEST_F(PotionShop, TheGemRefillTakesThreeHundredGemsFromTheRecordWithoutMileage) {
  open(1, 1);
  end_in(GameScript_Adv_MMS::kStateGameOver);
  // One gem below the price: the purchase must take nothing and fill nothing. Exactly 300 is then
  // enough and leaves 0.
  record().gem = 299;
  record().mileage = 0;
  record().Potion_Have[5] = 0;
  shop().SetUI_Potion_Shop();
  shop().tobuy_potion_full_gem();
  EXPECT_EQ(record().gem, 299);
  EXPECT_EQ(record().Potion_Have[5], 0);
  record().gem = 300;
  shop().SetUI_Potion_Shop();
  shop().tobuy_potion_full_gem();
  EXPECT_EQ(record().gem, 0);
  // Starts at 0 and must stay there, so gems spent on this refill earn no mileage.
  EXPECT_EQ(record().mileage, 0);
  EXPECT_EQ(record().Potion_Have[5], potion_cap(5));
  DataManager::Instance()->LoadData();  // saved at once
  EXPECT_EQ(record().gem, 0);
}

}  // namespace
}  // namespace rvd
