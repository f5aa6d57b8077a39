#pragma once
// Rows of the economy tables: materials, upgradable account abilities, magic-shop goods and the
// fast-quest chain.

#include <string>
#include <tuple>

namespace rvd {

/// A material (kind 99) of `refMaterial`, keyed by material index.
struct RefMaterial {
  std::string ITEM_NAME;     ///< Name as plain text (carried).
  int ITEM_NAME_INT = 0;     ///< Name id (carried).
  int ITEM_RARE = 0;         ///< Rarity.
  int ITEM_DROP_TYPE = 0;    ///< Drop kind (carried).
  int ITEM_DROP_1 = 0;       ///< First drop value (carried).
  int ITEM_DROP_2 = 0;       ///< Second drop value (carried).
  int ITEM_CRAFT_INDEX = 0;  ///< Material consumed to craft one of this.
  int ITEM_CRAFT_NUMB = 0;   ///< How many of it.
  int ITEM_CRAFT_GOLD = 0;   ///< Gold cost of the craft.
  int ITEM_ETC = 0;          ///< Remark number (carried); a number, unlike most remarks.

  /// Columns 1..10 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefMaterial;
    return std::tuple{&R::ITEM_NAME,       &R::ITEM_NAME_INT, &R::ITEM_RARE,        &R::ITEM_DROP_TYPE,
                      &R::ITEM_DROP_1,     &R::ITEM_DROP_2,   &R::ITEM_CRAFT_INDEX, &R::ITEM_CRAFT_NUMB,
                      &R::ITEM_CRAFT_GOLD, &R::ITEM_ETC};
  }
};

/// An upgradable account ability of `refAbility`, keyed by ability number.
struct RefAbility {
  std::string ITEM_NAME;           ///< Name as plain text (carried).
  std::string ITEM_INFOR;          ///< Description as plain text (carried).
  int ITEM_NAME_1 = 0;             ///< Text id of the name.
  int ITEM_NAME_2 = 0;             ///< Text id of a name suffix, shown in parentheses when above 0.
  int ITEM_INFOR_1 = 0;            ///< Text id of the description.
  int ITEM_INFOR_2 = 0;            ///< Text id of a description suffix, shown when above 0.
  int ITEM_PERSENT_TXT_ON = 0;     ///< Above 0: the value is shown with "%".
  int ITEM_UP_VAL = 0;             ///< Value gained per level.
  int ITME_MAX_LV = 0;             ///< Maximum level.
  int ITME_UPGRADE_ITEM_TYPE = 0;  ///< Currency kind paid for a level.
  int ITME_UPGRADE_ITEM_ETC = 0;   ///< Material index paid when that kind is 0.
  int ITME_BUY_PRICE = 0;          ///< Price (carried).
  int ITME_DEFAULT_VAL = 0;        ///< Value at level 0.

  /// Columns 1..13 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefAbility;
    return std::tuple{&R::ITEM_NAME,
                      &R::ITEM_INFOR,
                      &R::ITEM_NAME_1,
                      &R::ITEM_NAME_2,
                      &R::ITEM_INFOR_1,
                      &R::ITEM_INFOR_2,
                      &R::ITEM_PERSENT_TXT_ON,
                      &R::ITEM_UP_VAL,
                      &R::ITME_MAX_LV,
                      &R::ITME_UPGRADE_ITEM_TYPE,
                      &R::ITME_UPGRADE_ITEM_ETC,
                      &R::ITME_BUY_PRICE,
                      &R::ITME_DEFAULT_VAL};
  }
};

/// A magic-shop good of `refMagicshop`, keyed by slot number.
struct RefMagicshop {
  std::string MS_NAME;    ///< Name as plain text (carried).
  int MS_NAME_INT = 0;    ///< Name id (carried).
  int MS_ITEM_TYPE = 0;   ///< 0 a material, 1 soul pieces of a monster.
  int MS_ITEM_INDEX = 0;  ///< The material or monster index.
  int MS_ITEM_NUMB = 0;   ///< How many the good gives.
  int MS_BUY_TYPE = 0;    ///< Currency kind of the price.
  int MS_BUY_INDEX = 0;   ///< Material index of the price when the currency kind is 0.
  int MS_BUY_PRICE = 0;   ///< Price.
  int MS_ETC = 0;         ///< Remark number (carried); a number, unlike most remarks.

  /// Columns 1..9 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefMagicshop;
    return std::tuple{&R::MS_NAME,       &R::MS_NAME_INT,  &R::MS_ITEM_TYPE,
                      &R::MS_ITEM_INDEX, &R::MS_ITEM_NUMB, &R::MS_BUY_TYPE,
                      &R::MS_BUY_INDEX,  &R::MS_BUY_PRICE, &R::MS_ETC};
  }
};

/// A step of the fast-quest chain in `refFastquest`, keyed by step number from 1.
struct RefFastquest {
  std::string Q_NAME_STRING;  ///< Name as plain text (carried).
  int Q_NAME = 0;             ///< Name id (carried).
  int Q_QUEST_TYPE_1 = 0;     ///< Goal kind: 5 stage of a mode, 6 player level, 7 stat level, else a counter.
  int Q_QUEST_TYPE_2 = 0;     ///< Goal sub-kind (game mode or stat).
  int Q_QUEST_VALUE = 0;      ///< Value the goal must reach.
  int Q_REWARD_TYPE_1 = 0;    ///< Reward kind: 0, 9, 10 material; 1 gold; 2 gems; 3 ruby; 4 boss coins.
  int Q_REWARD_TYPE_2 = 0;    ///< Material index of a material reward.
  int Q_REWARD_VALUE = 0;     ///< Reward amount.
  std::string Q_ETC;          ///< Remark (carried).

  /// Columns 1..9 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefFastquest;
    return std::tuple{&R::Q_NAME_STRING,   &R::Q_NAME,         &R::Q_QUEST_TYPE_1,
                      &R::Q_QUEST_TYPE_2,  &R::Q_QUEST_VALUE,  &R::Q_REWARD_TYPE_1,
                      &R::Q_REWARD_TYPE_2, &R::Q_REWARD_VALUE, &R::Q_ETC};
  }
};

}  // namespace rvd
