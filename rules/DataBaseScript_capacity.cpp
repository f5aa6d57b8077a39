// Carrying capacity of potions and eggs and the refill checks of the potion shop and the battle
// shop's badge. The total carrying weight is the ability total of index 13 (Get_Total_13_Weight).
#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "rules/CarryCapacity.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {
namespace {

CarryCapacity carry(const DataBaseScript& db) {
  return CarryCapacity(player_record(), db.Get_Total_13_Weight(), eng::has_current() ? &eng::log() : nullptr);
}

}  // namespace

int DataBaseScript::Get_Can_Have_Full_Potion_Number(int index_potion_) const {
  return carry(*this).potion_capacity(index_potion_);
}

int DataBaseScript::Get_Can_Have_Full_Egg_Number(int index_egg_) const {
  return carry(*this).egg_capacity(index_egg_);
}

bool DataBaseScript::Can_Buy_Full_Charge_Potion() const { return carry(*this).potion_refill_adds(); }

bool DataBaseScript::Can_Buy_Full_Charge_Egg(int index_egg_) const {
  return carry(*this).egg_refill_adds(index_egg_);
}

bool DataBaseScript::Can_Buy_Full_Charge_Potion_and_Egg() const {
  // The battle shop's badge looks at the first egg kind only.
  const CarryCapacity c = carry(*this);
  return c.potion_refill_adds() || c.egg_refill_adds(0);
}

}  // namespace rvd
