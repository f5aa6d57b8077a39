/*
 * Sets up a dropped item from a single message, then leaves the flight to the pickup base. The
 * message's two numbers choose the look and the rarity, the rarity chooses the tint, and the throw
 * and wait follow. On arrival, credit passes the same two numbers to the battle controller.
 */
#include "battle/pickups/Item_Ob_Equipment.hpp"

#include "battle/BattleKit.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/pickups/PickupThrows.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/Random.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd {

namespace {
// An unset or short array reads as 0 instead of out of range.
int entry(const eng::Shared<int>& a, std::size_t i) { return a && i < a->size() ? (*a)[i] : 0; }
}  // namespace

const eng::MessageMap* Item_Ob_Equipment::message_map() const {
  // Built on the first call and shared by all instances.
  static const auto m = eng::MessageMap::of<Item_Ob_Equipment>()
                            .on("Set_Equipment_Type", &Item_Ob_Equipment::Set_Equipment_Type)
                            .done();
  return &m;
}

void Item_Ob_Equipment::Set_Equipment_Type(eng::Shared<int> item_) {
  Item_Type = entry(item_, 0);
  Item_Index = entry(item_, 1);
  battle_kit::show_only(OB_TYPE, Item_Type, *this, "look for item kind");
  if (const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get())
    Rare_This = qel->Get_Equipment_Rare(Item_Type, Item_Index);
  if (const DataBaseScript* db = DataBaseScript::instance.get()) {
    // Needs the rarity looked up just above; without that database the earlier value, at first 1,
    // picks the colour.
    const eng::Color tint = db->Get_Color_By_Star(Rare_This);
    if (Item_Type >= 0 && static_cast<std::size_t>(Item_Type) < Sprite_Items.size())
      if (eng::SpriteRenderer* sprite = Sprite_Items[static_cast<std::size_t>(Item_Type)].get())
        sprite->color = tint;
    if (Sprite_Glow) Sprite_Glow->color = tint;
  }
  launch(pickup_throw::equipment(eng::random()));
  Rand_Time = eng::random().range(kWaitMin, kWaitMax);
  start_wait(Rand_Time);
}

void Item_Ob_Equipment::credit() {
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get())
    battle->TOGET_EQ_VIEW(Item_Type, Item_Index);
}

}  // namespace rvd
