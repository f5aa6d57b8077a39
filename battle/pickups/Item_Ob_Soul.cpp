/*
 * Set_Soul goes from monster index to rarity, from rarity to the visible look, and then tosses the
 * pickup. The index is kept so that credit() can name the monster on arrival.
 */
#include "battle/pickups/Item_Ob_Soul.hpp"

#include "battle/BattleKit.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/Random.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd {

const eng::MessageMap* Item_Ob_Soul::message_map() const {
  static const auto m = eng::MessageMap::of<Item_Ob_Soul>().on("Set_Soul", &Item_Ob_Soul::Set_Soul).done();
  return &m;
}

void Item_Ob_Soul::Set_Soul(int index_) {
  Index_Mat = index_;
  // Without the database the rarity keeps its earlier value, 1 at first, so a look is still
  // requested.
  if (const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get())
    Rare_mat = qel->Get_Rare_by_mon_index(index_);
  Set_Ob(Rare_mat);
  toss(Speed, Speed_Up, eng::random().range(kWaitMin, kWaitMax));
}

void Item_Ob_Soul::Set_Ob(int star_) { battle_kit::show_only(OB_ITEM, star_, *this, "look for rarity"); }

void Item_Ob_Soul::credit() {
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get())
    battle->TOGET_MON_SOUL(Index_Mat, kPieces);
}

}  // namespace rvd
