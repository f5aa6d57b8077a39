#pragma once
// BTN_HeroCollect: one row of the hero collection (kind 7: spare copies of a trainer skin) or of
// the monster-soul collection (kind 8: spare copies of a monster), enabled once with copies and
// upgraded with copies and a material.
#include "collection/collections/SingleItemRow.hpp"

namespace rvd {

class BTN_HeroCollect : public SingleItemRow {
 public:
  static constexpr int kHero = 7;
  static constexpr int kMonsterSoul = 8;

  int SCL_Numb = 1;   ///< the entry shown, with Plus_Numb
  int Plus_Numb = 0;
  int Send_Numb = 0;  ///< the entry of the last draw, which the buttons send
  /// 7 the hero collection, 8 the monster-soul collection.
  int Type_Collection = kHero;
  int Mon_Index = 0;             ///< the skin or monster
  double Now_Have_Numb = 0;      ///< its spare copies
  int Now_Need_Upgrade_Mon = 0;  ///< copies the next level asks for

  void SETUI() override;
  /// The row's buttons: the controller's step of the row's kind for the entry, then the row redrawn.
  void toenable_collection();
  void toupgrade_collection();
};

}  // namespace rvd
