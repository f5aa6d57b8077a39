#include "scenes/lobby/Page_Shop.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/view/ClipPlayer.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"
#include "shop/counter/Shop_Script.hpp"
#include "shop/potions/Shop_Potion_Manager.hpp"
#include "shop/potions/UI_Btn_Egg_Buy.hpp"
#include "shop/potions/UI_Btn_Potion_Buy.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;
using kit::ui_label;
using P = Shop_Potion_Manager;
using S = Shop_Script;

/// The egg kinds whose row sells for gems; the basic egg sells for gold.
constexpr int kFirstGemEgg = 1;

/// Page `page` of the hub's page group `group`.
eng::Obj group_page(const Lobby_Main& lobby, std::string_view group, int page) {
  for (std::size_t g = 0; g < Lobby_Main::kPageGroups; ++g)
    if (Lobby_Main::kPageGroupRows[g].name == group) return lobby.Page_Groups[g].pages.at(static_cast<std::size_t>(page));
  throw std::logic_error("the shop's pages need the hub's page group " + std::string(group));
}

/// A sprite object whose name is also its look.
eng::Ref<eng::ui::Sprite> sprite(eng::SceneBuilder& b, std::string_view name, eng::Obj parent) {
  return kit::ui_sprite(b, name, parent, std::string(name));
}

/// The potion rows with their animations, on the potion page.
void potion_rows(eng::SceneBuilder& b, P& shop, UIEF_W_Script& fx, eng::Obj page) {
  fx.Ani_Potion_Item.assign(P::kPotionKinds, {});
  for (int p = 0; p < P::kPotionKinds; ++p) {
    const eng::Obj holder = b.object(n::kPotionRow(p), page);
    UI_Btn_Potion_Buy& row = b.add<UI_Btn_Potion_Buy>(holder);
    row.INDEX_POTION = p;
    row.Label_Have = ui_label(b, n::kLabelPotionHave(p), holder);
    row.Label_Weight = ui_label(b, n::kLabelPotionWeight(p), holder);
    row.Label_Ability_Value = ui_label(b, n::kLabelPotionAbility(p), holder);
    row.Sprite_Icon_Potion = kit::ui_sprite(b, n::kSpriteIconPotion, holder, "po" + std::to_string(p));
    row.Sprite_Frame_Potion = kit::ui_sprite(b, n::kSpriteFramePotion, holder, "frame");
    const eng::Ref<UI_Btn_Potion_Buy> r = &row;
    row.BTN_BUY = scene_button(b, n::kBtnBuyPotion(p), holder, r, &UI_Btn_Potion_Buy::tobuy_potion);
    row.Sprite_Buy_Btn = &b.add<eng::ui::Sprite>(row.BTN_BUY);
    row.Label_Price = ui_label(b, n::kLabelPotionPrice(p), row.BTN_BUY);
    row.BTN_MAX = b.object(n::kBtnMaxPotion(p), holder, false);
    fx.Ani_Potion_Item[static_cast<std::size_t>(p)] = &b.add<eng::ClipPlayer>(holder);
    shop.Invens_Potion_Shop_Btns.push_back(&row);
  }
}

/// The egg rows with their animations, on the egg page.
void egg_rows(eng::SceneBuilder& b, P& shop, UIEF_W_Script& fx, eng::Obj page) {
  fx.Ani_Egg_Item.assign(P::kEggKinds, {});
  for (int e = 0; e < P::kEggKinds; ++e) {
    const eng::Obj holder = b.object(n::kEggRow(e), page);
    UI_Btn_Egg_Buy& row = b.add<UI_Btn_Egg_Buy>(holder);
    row.INDEX_POTION = e;
    row.Bool_Gem = e >= kFirstGemEgg;
    row.Label_Have = ui_label(b, n::kLabelEggHave(e), holder);
    row.Label_Weight = ui_label(b, n::kLabelEggWeight(e), holder);
    row.Label_Infor = ui_label(b, n::kLabelEggInfor(e), holder);
    row.Sprite_Icon_Potion = kit::ui_sprite(b, n::kSpriteIconPotion, holder, "Egg_" + std::to_string(e));
    row.Sprite_Frame_Potion = {kit::ui_sprite(b, n::kSpriteFramePotion, holder, "frame"),
                               kit::ui_sprite(b, n::kSpriteFramePotion, holder, "frame_glow")};
    const eng::Ref<UI_Btn_Egg_Buy> r = &row;
    row.BTN_BUY = scene_button(b, n::kBtnBuyEgg(e), holder, r, &UI_Btn_Egg_Buy::tobuy_egg);
    row.Sprite_Buy_Btn = &b.add<eng::ui::Sprite>(row.BTN_BUY);
    row.Label_Price = ui_label(b, n::kLabelEggPrice(e), row.BTN_BUY);
    row.BTN_MAX = b.object(n::kBtnMaxEgg(e), holder, false);
    fx.Ani_Egg_Item[static_cast<std::size_t>(e)] = &b.add<eng::ClipPlayer>(holder);
    shop.Invens_Egg_Shop_Btns.push_back(&row);
  }
}

/// The potion page: the weight, the count texts, the refill and the potion choice.
void potion_page(eng::SceneBuilder& b, P& shop, eng::Obj page) {
  const eng::Ref<P> s = &shop;
  shop.Label_Trainer_Weight = ui_label(b, n::kLabelTrainerWeight, page);
  for (int p = 0; p < P::kPotionKinds; ++p) shop.Label_Equip_Potion_Number.push_back(ui_label(b, n::kLabelEquipPotionNumber(p), page));
  shop.BTN_POTION_FULL_CHARGE = b.object(n::kBtnPotionFullCharge, page);
  shop.BTN_POTION_FULL_CHARGED_END = b.object(n::kBtnPotionFullChargedEnd, page, false);
  shop.Label_Price_Potion_Full_Charge = ui_label(b, n::kLabelPricePotionFullCharge, shop.BTN_POTION_FULL_CHARGE);
  const eng::Obj gem = scene_button(b, n::kBtnPotionFullGem, shop.BTN_POTION_FULL_CHARGE, s, &P::tobuy_potion_full_gem);
  shop.Sprite_Alpha_Potion_Full_Charge = &b.add<eng::ui::Sprite>(gem);
  scene_button(b, n::kBtnPotionFullAds, shop.BTN_POTION_FULL_CHARGE, s, &P::tobuy_potion_full_ads);

  // Potion 0 is the monsters' and stays so; the trainer picks among 1..6.
  shop.BTN_EQUIP_POTION.assign(P::kPotionKinds, {});
  shop.BTN_EQUIPED_POTION.assign(P::kPotionKinds, {});
  for (int p = 1; p < P::kPotionKinds; ++p) {
    shop.BTN_EQUIP_POTION[static_cast<std::size_t>(p)] = scene_button(b, n::kBtnEquipPotion(p), page, [s, p] {
      if (s) s->toequip_potion(p);
    });
    shop.BTN_EQUIPED_POTION[static_cast<std::size_t>(p)] = b.object(n::kBtnEquipedPotion(p), page, false);
  }
  for (std::size_t k = 0; k < 2; ++k) {
    const int i = static_cast<int>(k);
    shop.Label_Name_Equiped_Potion[k] = ui_label(b, n::kLabelNameEquipedPotion(i), page);
    shop.Label_Infor_Equiped_Potion[k] = ui_label(b, n::kLabelInforEquipedPotion(i), page);
    shop.Sprite_Icon_Equiped_Potion[k] = sprite(b, n::kSpriteIconEquipedPotion(i), page);
  }
}

/// The egg page: the count texts and the basic egg's refill.
void egg_page(eng::SceneBuilder& b, P& shop, eng::Obj page) {
  const eng::Ref<P> s = &shop;
  for (int e = 0; e < P::kEggKinds; ++e) shop.Label_Now_Eggs.push_back(ui_label(b, n::kLabelNowEggs(e), page));
  shop.BTN_EGG_FULL_CHARGE = b.object(n::kBtnEggFullCharge, page);
  shop.BTN_EGG_FULL_CHARGED_END = b.object(n::kBtnEggFullChargedEnd, page, false);
  shop.Label_Price_Egg_Full_Charge = ui_label(b, n::kLabelPriceEggFullCharge, shop.BTN_EGG_FULL_CHARGE);
  const eng::Obj gem = scene_button(b, n::kBtnEggFullGem, shop.BTN_EGG_FULL_CHARGE, s, &P::tobuy_egg_full_gem);
  shop.Sprite_Alpha_Egg_Full_Charge = &b.add<eng::ui::Sprite>(gem);
  scene_button(b, n::kBtnEggFullAds, shop.BTN_EGG_FULL_CHARGE, s, &P::tobuy_egg_full_ads);
}

/// The summary on the lobby's view.
void summary(eng::SceneBuilder& b, P& shop, eng::Obj view) {
  const eng::Obj holder = b.object(n::kPotionSummary, view);
  shop.Label_Monster_Potion_Lobby_Screen = ui_label(b, n::kLabelMonsterPotionLobby, holder);
  shop.Label_Trainer_Potion_Lobby_Screen = ui_label(b, n::kLabelTrainerPotionLobby, holder);
  shop.Sprite_Trainer_Potion_Lobby_Screen = sprite(b, n::kSpriteTrainerPotionLobby, holder);
  shop.Label_Trainer_Egg_0_Lobby_Screen = ui_label(b, n::kLabelTrainerEgg0Lobby, holder);
}

/// A timed button with its waiting twin.
std::array<eng::Obj, 2> timed(eng::SceneBuilder& b, std::string_view button, std::string_view wait, eng::Obj page,
                              std::function<void()> press) {
  return {scene_button(b, button, page, std::move(press)), b.object(wait, page, false)};
}

/// The free gift and the two videos.
void timed_rewards(eng::SceneBuilder& b, S& counter, eng::Obj page) {
  const eng::Ref<S> c = &counter;
  counter.BTN_BUY_FREE_15 = timed(b, n::kBtnFreeGift, n::kFreeGiftWait, page, [c] {
    if (c) c->tofree_gift();
  });
  counter.BTN_BUY_ADS_GEM_16 = timed(b, n::kBtnGemVideo, n::kGemVideoWait, page, [c] {
    if (c) c->tofree_video(S::kSlotGemVideo);
  });
  counter.BTN_BUY_ADS_RUBY_17 = timed(b, n::kBtnRubyVideo, n::kRubyVideoWait, page, [c] {
    if (c) c->tofree_video(S::kSlotRubyVideo);
  });
  counter.LABEL_TIME_FREE_15 = ui_label(b, n::kLabelTimeFree15, counter.BTN_BUY_FREE_15[1]);
  counter.LABEL_TIME_ADS_GEM_16 = ui_label(b, n::kLabelTimeAdsGem16, counter.BTN_BUY_ADS_GEM_16[1]);
  counter.LABEL_TIME_ADS_RUBY_17 = ui_label(b, n::kLabelTimeAdsRuby17, counter.BTN_BUY_ADS_RUBY_17[1]);
  for (const eng::Obj& video : {counter.BTN_BUY_ADS_GEM_16[0], counter.BTN_BUY_ADS_RUBY_17[0]})
    counter.Sprite_Alpha_Video_On.push_back(&b.add<eng::ui::Sprite>(video));
}

void gold_packs(eng::SceneBuilder& b, S& counter, eng::Obj page) {
  const eng::Ref<S> c = &counter;
  for (int k = 0; k < S::kGoldPacks; ++k) {
    const eng::Obj button = scene_button(b, n::kBtnGoldPack(k), page, [c, k] {
      if (c) c->tobuy_goldpack(k);
    });
    const auto i = static_cast<std::size_t>(k);
    counter.Sprite_Btn_Buy_Gold[i] = &b.add<eng::ui::Sprite>(button);
    counter.Label_Buy_Gold[i] = ui_label(b, n::kLabelBuyGold(k), button);
    counter.Value_Buy_Gold[i] = ui_label(b, n::kValueBuyGold(k), button);
  }
}

void magic_shop_resets(eng::SceneBuilder& b, S& counter, eng::Obj page) {
  const eng::Ref<S> c = &counter;
  counter.free_reset_button = {scene_button(b, n::kBtnMagicShopReset, page, c, &S::toreset_magicshop),
                               b.object(n::kMagicShopResetWait, page, false)};
  counter.free_reset_countdown = ui_label(b, n::kLabelMagicShopReset, counter.free_reset_button[1]);
  scene_button(b, n::kBtnMagicShopResetGem, page, c, &S::toreset_magicshop_gem);
}

void stat_reset(eng::SceneBuilder& b, S& counter, eng::Obj page) {
  const eng::Ref<S> c = &counter;
  counter.BTN_RESET_STAT = {scene_button(b, n::kBtnResetStat, page, c, &S::toreset_stat),
                            b.object(n::kResetStatOff, page, false)};
  counter.Sprite_Alpha_Stat_Reset = &b.add<eng::ui::Sprite>(counter.BTN_RESET_STAT[0]);
  counter.Label_Price_Stat_Reset = ui_label(b, n::kLabelPriceStatReset, counter.BTN_RESET_STAT[0]);
}

}  // namespace

Shop_Potion_Manager& build_potion_shop_manager(eng::SceneBuilder& b) {
  return b.add<Shop_Potion_Manager>(b.object(n::kShopPotionManager));
}

Shop_Script& build_shop_page(eng::SceneBuilder& b, Lobby_Main& lobby_main, Shop_Potion_Manager& potions, UIEF_W_Script& fx) {
  potion_page(b, potions, group_page(lobby_main, "UI_STATE_12_POTION", 0));
  potion_rows(b, potions, fx, group_page(lobby_main, "UI_STATE_12_POTION", 0));
  egg_page(b, potions, group_page(lobby_main, "UI_STATE_12_POTION", 1));
  egg_rows(b, potions, fx, group_page(lobby_main, "UI_STATE_12_POTION", 1));
  summary(b, potions, lobby_main.UI_ALL.at(static_cast<std::size_t>(Lobby_Main::kAllNone)));

  Shop_Script& counter = b.add<Shop_Script>(b.object(n::kShopScript));
  timed_rewards(b, counter, group_page(lobby_main, "UI_STATE_4_1", 1));
  gold_packs(b, counter, group_page(lobby_main, "UI_STATE_4_1", 4));
  magic_shop_resets(b, counter, group_page(lobby_main, "UI_STATE_4_SHOP", 3));
  stat_reset(b, counter, group_page(lobby_main, "UI_STATE_6_OPTION", 5));
  return counter;
}

}  // namespace rvd::scene
