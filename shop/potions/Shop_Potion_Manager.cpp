/*
 * Runs the lobby shop as a loop between the wallet and the save record: a purchase checks the
 * money, takes it and adds the goods in Lobby_Main, commits with SAVE_DATA, and then SetUI_Potion
 * redraws from DataManager's record. Gem refills and rewarded offers meet in the same toend_
 * methods: the first call them straight after payment, the second through the handlers that
 * on_created registers. SetUI_Potion is the root of the redraw and passes on to the potion choice
 * and then to the rows. Prices and limits come from DataBaseScript, and without it a purchase
 * returns before taking money.
 */
#include "shop/potions/Shop_Potion_Manager.hpp"

#include <cstddef>
#include <vector>

#include "data/record/DataManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"
#include "shell/services/FullAD_Ingame.hpp"
#include "shell/services/RewardHandlers.hpp"
#include "shop/potions/UI_Btn_Egg_Buy.hpp"
#include "shop/potions/UI_Btn_Potion_Buy.hpp"

namespace rvd {

eng::Ref<Shop_Potion_Manager> Shop_Potion_Manager::instance;

namespace {

/// Potions bought at once by the ten-potion button.
constexpr int kTenPotions = 10;

const GameData& record() { return DataManager::Instance()->gameData; }

/// Entry `i` of a list of the scene's, or an empty handle past its end.
template <class T>
T entry(const std::vector<T>& list, int i) {
  // The sign is tested first, because the cast to size_t would turn -1 into a huge index. A scene
  // list of 3 entries asked for entry 5 gives T{}, so the redraw loops can run over all kinds
  // however many the scene has filled in.
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : T{};
}

EffectManager_Click* click_player() { return EffectManager_Click::instance.get(); }

// Starts the video and grants nothing itself. The refill comes only when the handler registered
// for reward_type runs.
void show_offer(int reward_type) {
  if (EffectManager_Click* click = click_player()) click->AudioPlay_Click(0);
  if (FullAD_Ingame* ads = FullAD_Ingame::instance.get()) ads->Show_Video_Ads_Admob(reward_type, 0);
}

}  // namespace

void Shop_Potion_Manager::on_created() {
  instance = this;
  RewardHandlers& handlers = RewardHandlers::current();
  // These numbers must match the ones passed to show_offer, or a watched video would refill
  // nothing. The handler's int is ignored, since the size of a refill follows from the limits
  // alone.
  handlers.add(kRewardPotionCharge, *this, [this](int) { toend_buy_all_potion(); });
  handlers.add(kRewardEggCharge, *this, [this](int) { toend_buy_all_egg(); });
}

// ---- redraws ------------------------------------------------------------------------------------

void Shop_Potion_Manager::SetUI_Potion() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const GameData& g = record();
  // Count and limit are both looked up on each call, so a limit that has changed shows at the next
  // redraw.
  auto potion_text = [&](int kind) {
    return db->Get_String_Number_Now_Max(record_entry(g.Potion_Have, kind), db->Get_Can_Have_Full_Potion_Number(kind), true);
  };
  auto egg_text = [&](int kind) {
    return db->Get_String_Number_Now_Max(record_entry(g.Egg_Have, kind), db->Get_Can_Have_Full_Egg_Number(kind), true);
  };

  max_weight_ = db->Get_Total_13_Weight();
  set_text(Label_Trainer_Weight, int_text(max_weight_));
  set_text(Label_Monster_Potion_Lobby_Screen, potion_text(0));
  set_text(Label_Trainer_Potion_Lobby_Screen, potion_text(g.Equiped_Potion_Trainer));
  set_sprite(Sprite_Trainer_Potion_Lobby_Screen, db->Get_Sprite_Potion(g.Equiped_Potion_Trainer));
  set_text(Label_Trainer_Egg_0_Lobby_Screen, egg_text(kBasicEgg));
  for (int p = 0; p < kPotionKinds; ++p) set_text(entry(Label_Equip_Potion_Number, p), potion_text(p));
  for (int e = 0; e < kEggKinds; ++e) set_text(entry(Label_Now_Eggs, e), egg_text(e));

  // The wallet's gems are preferred; the record's stand in when there is no lobby, so the shop can
  // still be drawn.
  const int gems = Lobby_Main::instance ? Lobby_Main::instance->Now_Gem() : g.gem;
  price_full_charge_gem = db->Get_Price_Potion_Full_Gem();
  set_text(Label_Price_Potion_Full_Charge, int_text(price_full_charge_gem));
  // Dimming changes only the picture, and the refill methods compare gems and price again. At a
  // price of 100, 99 gems give alpha 0.5 and 100 gems give 1.
  if (eng::ui::Sprite* face = Sprite_Alpha_Potion_Full_Charge.get())
    face->color.a = gems < price_full_charge_gem ? kDimmedAlpha : 1.0f;
  // One flag drives both objects in opposite ways, so the button and its replacement are never
  // shown together.
  const bool potion_missing = db->Can_Buy_Full_Charge_Potion();
  show(BTN_POTION_FULL_CHARGE, potion_missing);
  show(BTN_POTION_FULL_CHARGED_END, !potion_missing);

  price_full_charge_egg_gem = db->Get_Price_Egg_Full_Gem();
  set_text(Label_Price_Egg_Full_Charge, int_text(price_full_charge_egg_gem));
  if (eng::ui::Sprite* face = Sprite_Alpha_Egg_Full_Charge.get())
    face->color.a = gems < price_full_charge_egg_gem ? kDimmedAlpha : 1.0f;
  // Asks about the basic egg alone, to agree with toend_buy_all_egg, which fills only that kind.
  // Missing eggs of other kinds do not bring up this button.
  const bool egg_missing = db->Can_Buy_Full_Charge_Egg(kBasicEgg);
  show(BTN_EGG_FULL_CHARGE, egg_missing);
  show(BTN_EGG_FULL_CHARGED_END, !egg_missing);

  SetUI_Potion_Equip();
  SetUI_Invens();
}

void Shop_Potion_Manager::SetUI_Potion_Equip() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const GameData& g = record();
  Equiped_Potion_Trainer = g.Equiped_Potion_Trainer;
  Equiped_Trainer_Potion_Index = Equiped_Potion_Trainer;
  Equiped_Potion_Monster = g.Equiped_Potion_Monster;
  // Every kind is first reset to not chosen and the chosen one is changed afterwards, which clears
  // the previous mark without having to remember it. With kind 3 chosen, buttons 1 to 6 are shown,
  // then button 3 gives way to mark 3.
  for (int p = 1; p < kPotionKinds; ++p) {
    show(entry(BTN_EQUIP_POTION, p), true);
    show(entry(BTN_EQUIPED_POTION, p), false);
  }
  show(entry(BTN_EQUIP_POTION, Equiped_Potion_Trainer), false);
  show(entry(BTN_EQUIPED_POTION, Equiped_Potion_Trainer), true);

  set_text(Label_Name_Equiped_Potion[0], db->Get_String_Potion_Name(Equiped_Potion_Trainer));
  set_text(Label_Infor_Equiped_Potion[0], db->Get_String_Potion_Infor_Name(Equiped_Potion_Trainer));
  set_sprite(Sprite_Icon_Equiped_Potion[0], db->Get_Sprite_Potion(Equiped_Potion_Trainer));
  set_text(Label_Name_Equiped_Potion[1], db->Get_String_Potion_Name(Equiped_Potion_Monster));
  set_text(Label_Infor_Equiped_Potion[1], db->Get_String_Potion_Infor_Name(Equiped_Potion_Monster) + " (" +
                                              db->Get_String_Potion_Value_Data(Equiped_Potion_Monster) + ")");
  set_sprite(Sprite_Icon_Equiped_Potion[1], db->Get_Sprite_Potion(Equiped_Potion_Monster));
}

void Shop_Potion_Manager::SetUI_Invens() {
  // Each row reads the record itself and works out its prices and counts again, so this belongs
  // after the commit. Empty entries in the scene's lists are skipped.
  for (const eng::Ref<UI_Btn_Potion_Buy>& row : Invens_Potion_Shop_Btns)
    if (row) row->SetUI_Potion();
  for (const eng::Ref<UI_Btn_Egg_Buy>& row : Invens_Egg_Shop_Btns)
    if (row) row->SetUI_Eggs();
}

// ---- purchases ----------------------------------------------------------------------------------

void Shop_Potion_Manager::end_purchase() {
  // The redraw that follows also renews each potion row's Buy_Number; without it the next press
  // would ask for the old count again.
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA();
  SetUI_Potion();
  if (EffectManager_Click* click = click_player()) click->AudioPlay_Buy(0);
}

void Shop_Potion_Manager::tobuy_potion(int numb) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  const double price = db->Get_Price_Potion(numb);
  // Gold equal to the price is enough. The test stands before the first change, so a refused
  // purchase leaves both the gold and the potions alone.
  if (lobby->Now_Gold() < price) return;
  lobby->Minus_Gold(price);
  lobby->Plus_Potion(numb, 1);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->Play_Animation_UI_Potion(numb);
  end_purchase();
}

void Shop_Potion_Manager::tobuy_potion_Numb(int index, int buy_numb) {
  // A row above its limit (the carrying weight fell) computes a negative count: that would pay the
  // player for taking potions away.
  if (buy_numb < 1) return;
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  // Widened to double before the multiplication: a price of 300,000,000 for 10 potions is
  // 3,000,000,000, which is more than a 32-bit int holds. The price is looked up here, so the
  // caller supplies only the count.
  const double price = static_cast<double>(db->Get_Price_Potion(index)) * buy_numb;
  if (lobby->Now_Gold() < price) return;
  lobby->Minus_Gold(price);
  lobby->Plus_Potion(index, buy_numb);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->Play_Animation_UI_Potion(index);
  end_purchase();
}

void Shop_Potion_Manager::tobuy_potion_10x(int numb) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  const double price = static_cast<double>(db->Get_Price_Potion(numb)) * kTenPotions;
  if (lobby->Now_Gold() < price) return;
  lobby->Minus_Gold(price);
  lobby->Plus_Potion(numb, kTenPotions);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->Play_Animation_UI_Potion(numb);
  end_purchase();
}

void Shop_Potion_Manager::tobuy_egg(int numb, bool bool_with_gem) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  const int price = db->Get_Price_Eggs(numb);
  // The currency picked here must be the one taken below; both follow bool_with_gem.
  const double money = bool_with_gem ? lobby->Now_Gem() : lobby->Now_Gold();
  if (money < price) return;
  if (bool_with_gem) {
    lobby->Minus_Gem(price);
  } else {
    lobby->Minus_Gold(price);
  }
  lobby->Plus_Egg(numb, 1);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->Play_Animation_UI_Egg(numb);
  end_purchase();
}

void Shop_Potion_Manager::tobuy_potion_full_gem() {
  if (!input_gate_open()) return;
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  // The price is asked for again instead of using price_full_charge_gem, so the payment does not
  // depend on when the shop was last drawn.
  const int price = db->Get_Price_Potion_Full_Gem();
  if (lobby->Now_Gem() < price) return;
  lobby->Minus_Gem(price);
  toend_buy_all_potion();
}

void Shop_Potion_Manager::tobuy_potion_full_ads() {
  if (!input_gate_open()) return;
  show_offer(kRewardPotionCharge);
}

// Takes no payment: the gems must already be gone or the offer paid when this is called. The fill
// comes before SAVE_DATA so that the commit includes it, and the redraw comes last to show the
// result. Without a lobby nothing is filled or saved.
void Shop_Potion_Manager::toend_buy_all_potion() {
  full_charge_potion();
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) {
    lobby->SAVE_DATA();
    lobby->SetUI_Material();
  }
  SetUI_Potion();
  if (EffectManager_Click* click = click_player()) click->AudioPlay_Buy(0);
}

void Shop_Potion_Manager::tobuy_egg_full_gem() {
  if (!input_gate_open()) return;
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  const int price = db->Get_Price_Egg_Full_Gem();
  if (lobby->Now_Gem() < price) return;
  lobby->Minus_Gem(price);
  toend_buy_all_egg();
}

void Shop_Potion_Manager::tobuy_egg_full_ads() {
  if (!input_gate_open()) return;
  show_offer(kRewardEggCharge);
}

// The egg counterpart of toend_buy_all_potion, with the same precondition and order: payment
// first, then fill, commit and redraw.
void Shop_Potion_Manager::toend_buy_all_egg() {
  full_charge_egg(kBasicEgg);
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) {
    lobby->SAVE_DATA();
    lobby->SetUI_Material();
  }
  SetUI_Potion();
  if (EffectManager_Click* click = click_player()) click->AudioPlay_Buy(0);
}

// ---- refills ------------------------------------------------------------------------------------

void Shop_Potion_Manager::full_charge_potion() {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  for (int p = 0; p < kPotionKinds; ++p) {
    const int limit = db->Get_Can_Have_Full_Potion_Number(p);
    // With a limit of 20, a count of 14 becomes 20, while 20 and 23 are left alone. The change is
    // in the wallet only, so the caller has to commit it.
    if (lobby->Now_Potion(p) < limit) lobby->Set_Potion(p, limit);
  }
}

void Shop_Potion_Manager::full_charge_egg(int index_egg) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  const int limit = db->Get_Can_Have_Full_Egg_Number(index_egg);
  if (lobby->Now_Egg(index_egg) < limit) lobby->Set_Egg(index_egg, limit);
}

void Shop_Potion_Manager::full_charge_egg_all() {
  for (int e = 0; e < kEggKinds; ++e) full_charge_egg(e);
}

void Shop_Potion_Manager::toequip_potion(int index) {
  if (!input_gate_open()) return;
  // The choice is written straight into the record, unlike the counts, which go through the
  // wallet. The redraw therefore shows it even without a lobby; only the save needs one.
  DataManager::Instance()->gameData.Equiped_Potion_Trainer = index;
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA();
  SetUI_Potion();
  if (EffectManager_Click* click = click_player()) click->AudioPlay_Equip(0);
}

}  // namespace rvd
