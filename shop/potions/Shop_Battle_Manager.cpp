/*
 * Refills the player's potions and basic egg to their caps, paid with gems or a rewarded video,
 * and keeps the potion panel in step. SetUI_Potion_Shop copies the gems, the price and the caps
 * from the record and the rule tables into members, and the gem purchase and the egg refill work
 * from those copies, so a redraw has to come before either. Both ways of paying end in
 * toend_buy_all_potion, which fills, saves and redraws.
 */
#include "shop/potions/Shop_Battle_Manager.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/record/DataManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "shell/services/FullAD_Ingame.hpp"
#include "shell/services/RewardHandlers.hpp"

namespace rvd {

eng::Ref<Shop_Battle_Manager> Shop_Battle_Manager::instance;

namespace {

GameData& record() { return DataManager::Instance()->gameData; }

/// Entry `i` of a record array; 0 outside it.
int held(const std::vector<std::int32_t>& a, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : 0;
}

/// Raises entry `i` of a record array to `cap`; never lowers it.
void raise_to(std::vector<std::int32_t>& a, int i, int cap) {
  if (i >= 0 && static_cast<std::size_t>(i) < a.size() && a[static_cast<std::size_t>(i)] < cap)
    a[static_cast<std::size_t>(i)] = cap;
}

}  // namespace

void Shop_Battle_Manager::on_created() {
  instance = this;
  // Ties the reward id to the refill; tobuy_potion_full_ads passes the same id when it asks for
  // the video. The handler's int argument is ignored.
  RewardHandlers::current().add(kRewardFullCharge, *this, [this](int) { toend_buy_all_potion(); });
}

// Restores the saved tab without drawing it; prices, caps and labels wait for SetUI_Potion_Shop.
void Shop_Battle_Manager::on_start() {
  Potion_State = settings::Potion_Shop_ingame.get();
  SetUI_Start();
}

void Shop_Battle_Manager::SetUI_Start() {
  show(BTN_POTION_BUY_GEM, false);
  show(BTN_POTION_BUY_LOCK, true);
}

void Shop_Battle_Manager::SetUI_Potion_Shop() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const GameData& g = record();
  Now_Gem = g.gem;
  Price_Potion_Egg_Full = db->Get_Price_Potion_Full_Gem() + db->Get_Price_Egg_Full_Gem();
  Index_Monster_Potion = g.Equiped_Potion_Monster;
  Index_Trainer_Potion = g.Equiped_Potion_Trainer;
  Max_Monster_Potion = db->Get_Can_Have_Full_Potion_Number(Index_Monster_Potion);
  Max_Trainer_Potion = db->Get_Can_Have_Full_Potion_Number(Index_Trainer_Potion);
  Max_Trainer_Egg = db->Get_Can_Have_Full_Egg_Number(kBasicEgg);
  // Both lists keep the order monster potion, trainer potion, egg, because the label loop pairs
  // them by position.
  Now_Haves = {held(g.Potion_Have, Index_Monster_Potion), held(g.Potion_Have, Index_Trainer_Potion),
               held(g.Egg_Have, kBasicEgg)};
  Max_Haves = {Max_Monster_Potion, Max_Trainer_Potion, Max_Trainer_Egg};
  for (std::size_t i = 0; i < Label_Potion_EGG_Have.size(); ++i)
    if (Label_Potion_EGG_Have[i]) Label_Potion_EGG_Have[i]->text = db->Get_String_Number_Now_Max(Now_Haves[i], Max_Haves[i], true);
  if (Sprite_Icon_Trainer_Potion) Sprite_Icon_Trainer_Potion->sprite_name = db->Get_Sprite_Potion(Index_Trainer_Potion);
  if (Label_Gem) Label_Gem->text = db->Get_String_Number_Gold(Now_Gem);
  if (Label_Price_Potion_Full_Charge) Label_Price_Potion_Full_Charge->text = int_text(Price_Potion_Egg_Full);
  // Gems equal to the price count as enough, as in tobuy_potion_full_gem: at a price of 300, 299
  // gems dim the button and 300 do not.
  if (Sprite_Alpha_Potion_Full_Charge)
    Sprite_Alpha_Potion_Full_Charge->color.a = Now_Gem < Price_Potion_Egg_Full ? kDimmedAlpha : 1.0f;
  const bool missing = db->Can_Buy_Full_Charge_Potion_and_Egg();
  show(BTN_POTION_FULL_CHARGE, missing);
  show(BTN_POTION_FULL_CHARGED_END, !missing);
  // Any other state leaves both panels as they were.
  if (Potion_State == 0 || Potion_State == 1) {
    show(UI_POTION_SHOP_OPEN[0], Potion_State == 0);
    show(UI_POTION_SHOP_OPEN[1], Potion_State == 1);
  }
}

// Fills every potion kind, not just the two equipped ones. Stock above a cap is kept: with a cap
// of 10, 7 becomes 10 and 12 stays 12. The egg cap is the one stored by the last redraw.
void Shop_Battle_Manager::Full_Charge_Potion_Egg() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  GameData& g = record();
  if (db)
    for (int k = 0; k < kPotionKinds; ++k) raise_to(g.Potion_Have, k, db->Get_Can_Have_Full_Potion_Number(k));
  raise_to(g.Egg_Have, kBasicEgg, Max_Trainer_Egg);
}

void Shop_Battle_Manager::toend_buy_all_potion() {
  Full_Charge_Potion_Egg();
  DataManager::Instance()->SaveData();
  SetUI_Potion_Shop();
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Buy(0);
}

void Shop_Battle_Manager::toauto_potion_full_charge() { toend_buy_all_potion(); }

void Shop_Battle_Manager::toopen_potion_shop(int numb) {
  Potion_State = numb;
  settings::Potion_Shop_ingame.set(numb);
  SetUI_Potion_Shop();
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

void Shop_Battle_Manager::tobuy_potion_full_ads() {
  if (!input_gate_open()) return;
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
  if (FullAD_Ingame* ads = FullAD_Ingame::instance.get()) ads->Show_Video_Ads_Admob(kRewardFullCharge, 0);
}

void Shop_Battle_Manager::tobuy_potion_full_gem() {
  if (!input_gate_open() || Now_Gem < Price_Potion_Egg_Full) return;
  GameData& g = record();
  // The gems are taken before the refill so that its single save holds both changes and its redraw
  // shows the new balance.
  g.gem = saturate_to_int(static_cast<std::int64_t>(g.gem) - Price_Potion_Egg_Full);
  toend_buy_all_potion();
}

}  // namespace rvd
