/*
 * Links the coupon panel with the coupon client on one side and the lobby, shop and check-in on
 * the other. toinput_coupon starts a redemption, and CouponManager later calls back for the
 * overlay and for the result, which CouponSucceed sends to one of three kinds of grant. A missing
 * lobby, shop, check-in or effect component just skips its step.
 */
#include "shop/coupons/Coupon_Tavrin.hpp"

#include "data/record/DataManager.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/quests/Check_7.hpp"
#include "shop/counter/Shop_Script.hpp"
#include "shop/coupons/CouponManager.hpp"

namespace rvd {

eng::Ref<Coupon_Tavrin> Coupon_Tavrin::instance;

void Coupon_Tavrin::on_created() { instance = this; }

void Coupon_Tavrin::toinput_coupon() {
  const eng::ui::InputField* field = Input_UIINPUT.get();
  if (!field || field->value.empty()) return;
  // A copy, because Reset_Text empties the field below.
  const std::string code = field->value;
  if (CouponManager* client = CouponManager::instance.get())
    client->UseCoupon(DataManager::Instance()->gameData.User_ID.value_or(std::string()), code);
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
  Reset_Text();
}

void Coupon_Tavrin::Reset_Text() {
  if (eng::ui::InputField* field = Input_UIINPUT.get()) field->value.clear();
}

void Coupon_Tavrin::toLoading_Start() {
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->to_Loading_Start();
}

void Coupon_Tavrin::toLoading_End() {
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->to_Loading_End();
}

void Coupon_Tavrin::CouponSucceed(int n) {
  if (n <= 0) return;
  // Packs are tested first and 99 is then taken out of the rest: 49 is pack 49, 50 is already 50
  // gems, 99 resets the timers and 100 is 100 gems.
  if (n <= kLastPack) {
    if (Shop_Script* shop = Shop_Script::instance.get()) shop->BuySuccess(n);
  } else if (n == kTimerReset) {
    if (Check_7* check_in = Check_7::instance.get()) check_in->GetReward_Reset();
  } else {
    // The wallet's gems saturate, so a huge reward tops out instead of wrapping round.
    if (Lobby_Main* lobby = Lobby_Main::instance.get()) {
      lobby->Plus_Gem(n);
      // Saving follows the grant so that the stored wallet includes the new gems.
      lobby->SAVE_DATA();
    }
    if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GET_GEM_FULL(n);
  }
}

void Coupon_Tavrin::CouponFailed(const std::string& word) {
  if (EffectManager* hub = EffectManager::instance.get()) hub->SystemMessage("ERROR : " + word, kErrorStyle);
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Error(0);
}

}  // namespace rvd
