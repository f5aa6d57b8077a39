/*
 * Runs a lobby chest from tap to payout. Check_On reads the chest's cooldown slot into canget,
 * which decides both the look and whether Click_Chest does anything. A tap pays through Drop_Gold,
 * then has the shop counter start the cooldown, then reads the slot again.
 */
#include "lobby/world/Pot_Script.hpp"

#include <algorithm>

#include "battle/spawn/ItemManager_InBattle.hpp"
#include "data/clock/DataStreamManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "shop/counter/Shop_Script.hpp"

namespace rvd {

eng::Ref<Pot_Script> Pot_Script::instance;

void Pot_Script::on_created() { instance = this; }

void Pot_Script::on_start() { Check_On(); }

void Pot_Script::Check_On() {
  const DataStreamManager* countdowns = DataStreamManager::instance.get();
  const auto slot = static_cast<std::size_t>(INDEX_CHEST);
  // A set entry means the cooldown is running. With no countdown manager, or a slot past the end
  // of its list, the chest counts as full; a negative number turns into a huge one in the cast and
  // lands there too.
  canget = !(countdowns && slot < countdowns->BuffBool.size() && countdowns->BuffBool[slot]);
  SetOb(canget);
}

void Pot_Script::SetOb(bool bool_canget) {
  show(OB_CHEST_CLOSE, bool_canget);
  show(OB_CHEST_OPEND, !bool_canget);
}

// Shows the chest as full without asking the cooldown slot.
void Pot_Script::ResetOb() {
  canget = true;
  SetOb(true);
}

void Pot_Script::Click_Chest() {
  if (!canget) return;
  // The cooldown and its save go through the shop counter; without it the chest would pay on
  // every entry, so it stays shut.
  Shop_Script* shop = Shop_Script::instance.get();
  if (!shop) return;
  // Cleared before the payout, so another tap arriving meanwhile is turned away.
  canget = false;
  Drop_Gold();
  // Comes after the payout, so the save made here already includes the gold and potions.
  shop->tofree_end(INDEX_CHEST);
  Check_On();
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Get_Item(0);
}

void Pot_Script::Drop_Gold() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  Elemental = db->Get_Elemental_Gold_Pot(INDEX_CHEST);
  Get_Gold = db->Get_Gold_Lobby_Pot(INDEX_CHEST);
  Get_Potion_Datas = db->Get_Red_Potion_Lobby_Pot(INDEX_CHEST);
  Get_Potion_Index = Get_Potion_Datas[0];
  Get_Potion_Number = Get_Potion_Datas[1];

  const eng::Vec3 at = obj()->transform().position();
  const eng::Quat turn = obj()->transform().rotation();
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get()) fx->MAKE_EFFECT_DUST(0, at, turn);
  if (ItemManager_InBattle* items = ItemManager_InBattle::instance.get()) {
    // Whole pickups of 50, kept between 1 and 20: 330 gold shows 6, 20 gold shows 1 and 5000 gold
    // shows 20.
    const int gold_pickups = std::clamp(Get_Gold / kGoldPerPickup, 1, kMostGoldPickups);
    for (int i = 0; i < gold_pickups; ++i) items->MAKE_ITEM_GOLD_LOBBY(at, turn);
    const int potion_pickups = std::clamp(Get_Potion_Number, 1, kMostPotionPickups);
    for (int i = 0; i < potion_pickups; ++i) items->MAKE_ITEM_POTION_LOBBY(Get_Potion_Index, at, turn);
  }
  // The wallet gets the full amounts, whatever number of pickups was shown.
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) {
    lobby->Plus_Gold(Get_Gold);
    lobby->Plus_Potion(Get_Potion_Index, Get_Potion_Number);
  }
}

const eng::MessageMap* Pot_Script::message_map() const {
  static const auto m = eng::MessageMap::of<Pot_Script>().on("Click_Chest", &Pot_Script::Click_Chest).done();
  return &m;
}

}  // namespace rvd
