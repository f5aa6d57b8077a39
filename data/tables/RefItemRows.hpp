#pragma once
// Rows of the item tables: equipment kinds, skins, charms, sword souls, secret books, adventurer grades
// and artifacts.

#include <string>
#include <tuple>

namespace rvd {

/// The 11-column equipment layout shared by weapons, armour, jewellery, magic books, pets and honors;
/// keyed by item index.
struct RefEquipmentLayout {
  std::string EQ_NAME;   ///< Name as plain text (carried).
  int EQ_NAME_INT = 0;   ///< Name id in `refInforText`.
  int EQ_RARE = 0;       ///< Rarity in stars.
  int EQ_ELEMENTAL = 0;  ///< Element 1 to 5; special and passive abilities reach only this element.
  int EQ_D_INDEX = 0;    ///< Main ability index, granted while equipped.
  int EQ_D_VALUE = 0;    ///< Main ability value (plus the upgrade level); a weapon's base damage.
  int EQ_SP_INDEX = 0;   ///< Special ability index, granted while equipped to units of the element.
  int EQ_SP_VALUE = 0;   ///< Special ability value.
  int EQ_P_INDEX = 0;    ///< Passive ability index, granted by every owned item of the kind.
  int EQ_P_VALUE = 0;    ///< Passive ability value (plus the upgrade level).
  std::string EQ_ETC;    ///< Remark (carried).

  /// Columns 1..11 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefEquipmentLayout;
    return std::tuple{&R::EQ_NAME,    &R::EQ_NAME_INT, &R::EQ_RARE,     &R::EQ_ELEMENTAL,
                      &R::EQ_D_INDEX, &R::EQ_D_VALUE,  &R::EQ_SP_INDEX, &R::EQ_SP_VALUE,
                      &R::EQ_P_INDEX, &R::EQ_P_VALUE,  &R::EQ_ETC};
  }
};

/// A trainer weapon (kind 1).
struct Ref1Weapon : RefEquipmentLayout {};
/// A helmet (kind 3).
struct Ref3Helmet : RefEquipmentLayout {};
/// A glove (kind 4).
struct Ref4Glove : RefEquipmentLayout {};
/// An armour (kind 5).
struct Ref5Armor : RefEquipmentLayout {};
/// A belt (kind 6).
struct Ref6Belt : RefEquipmentLayout {};
/// A wing (kind 7).
struct Ref7Wing : RefEquipmentLayout {};
/// Shoes (kind 8).
struct Ref8Shoes : RefEquipmentLayout {};
/// A necklace (kind 9).
struct Ref9Neckless : RefEquipmentLayout {};
/// An earring (kind 10).
struct Ref10Earring : RefEquipmentLayout {};
/// A ring (kind 11).
struct Ref11Ring : RefEquipmentLayout {};
/// A guarder (kind 12).
struct Ref12Guarder : RefEquipmentLayout {};
/// A magic book (kind 14).
struct Ref14Book : RefEquipmentLayout {};
/// A pet (kind 15).
struct Ref15Pet : RefEquipmentLayout {};
/// An honor (kind 16).
struct Ref16Honor : RefEquipmentLayout {};

/// A trainer skin (kind 2): the equipment layout with two enemy-trainer columns before the remark.
struct RefSkin {
  std::string EQ_NAME;               ///< Name as plain text (carried).
  int EQ_NAME_INT = 0;               ///< Name id in `refInforText`.
  int EQ_RARE = 0;                   ///< Rarity in stars.
  int EQ_ELEMENTAL = 0;              ///< Element 1 to 5.
  int EQ_D_INDEX = 0;                ///< Main ability index.
  int EQ_D_VALUE = 0;                ///< Main ability value.
  int EQ_SP_INDEX = 0;               ///< Special ability index.
  int EQ_SP_VALUE = 0;               ///< Special ability value.
  int EQ_P_INDEX = 0;                ///< Passive ability index.
  int EQ_P_VALUE = 0;                ///< Passive ability value.
  int SKIN_TRAINER_BOOK_INDEX = 0;   ///< Weapon an enemy trainer wearing this skin holds.
  int SKIN_TRAINER_SKILL_INDEX = 0;  ///< Skill such an enemy trainer uses.
  std::string EQ_ETC;                ///< Remark (carried); column 13 here, 11 in the other kinds.

  /// Columns 1..13 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefSkin;
    return std::tuple{&R::EQ_NAME,
                      &R::EQ_NAME_INT,
                      &R::EQ_RARE,
                      &R::EQ_ELEMENTAL,
                      &R::EQ_D_INDEX,
                      &R::EQ_D_VALUE,
                      &R::EQ_SP_INDEX,
                      &R::EQ_SP_VALUE,
                      &R::EQ_P_INDEX,
                      &R::EQ_P_VALUE,
                      &R::SKIN_TRAINER_BOOK_INDEX,
                      &R::SKIN_TRAINER_SKILL_INDEX,
                      &R::EQ_ETC};
  }
};

/// A charm (kind 13); several can be equipped at once.
struct Ref13Charm {
  std::string ITEM_NAME;    ///< Name as plain text (carried).
  int ITEM_NAME_INT = 0;    ///< Name id.
  int ITEM_RARE = 0;        ///< Rarity; the icon is chosen by it.
  int ITME_SP_1_INDEX = 0;  ///< First ability index, granted while owned and equipped.
  int ITME_SP_1_VAL = 0;    ///< First ability value.
  int ITME_SP_2_INDEX = 0;  ///< Second ability index.
  int ITME_SP_2_VAL = 0;    ///< Second ability value.

  /// Columns 1..7 of the table text, in file order.
  static constexpr auto columns() {
    using R = Ref13Charm;
    return std::tuple{&R::ITEM_NAME,     &R::ITEM_NAME_INT,   &R::ITEM_RARE,    &R::ITME_SP_1_INDEX,
                      &R::ITME_SP_1_VAL, &R::ITME_SP_2_INDEX, &R::ITME_SP_2_VAL};
  }
};

/// A sword soul (kind 17).
struct RefSwordsoul {
  std::string ITEM_NAME;    ///< Name as plain text (carried).
  int ITEM_NAME_INT = 0;    ///< Name id.
  int ITEM_RARE = 0;        ///< Rarity.
  int ITME_DAM_UP = 0;      ///< Attack bonus in percent while owned and equipped.
  int ITME_SP_1_INDEX = 0;  ///< First ability index.
  int ITME_SP_1_VAL = 0;    ///< First ability value.
  int ITME_SP_2_INDEX = 0;  ///< Second ability index.
  int ITME_SP_2_VAL = 0;    ///< Second ability value.
  int BUY_TYPE = 0;         ///< Currency kind of the price (`WalletItemType`).
  int BUY_PRICE = 0;        ///< Price.

  /// Columns 1..10 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefSwordsoul;
    return std::tuple{&R::ITEM_NAME,       &R::ITEM_NAME_INT, &R::ITEM_RARE,       &R::ITME_DAM_UP,
                      &R::ITME_SP_1_INDEX, &R::ITME_SP_1_VAL, &R::ITME_SP_2_INDEX, &R::ITME_SP_2_VAL,
                      &R::BUY_TYPE,        &R::BUY_PRICE};
  }
};

/// A secret book (kind 18).
struct RefTB {
  std::string ITEM_NAME;  ///< Name as plain text (carried).
  int ITEM_NAME_INT = 0;  ///< Name id.
  int ITEM_RARE = 0;      ///< Rarity.
  int ITME_DAM_UP = 0;    ///< Attack bonus in percent of the one equipped book.
  int ITME_ATK = 0;       ///< Flat attack for every owned book.
  int ITME_DEF = 0;       ///< Flat defence for every owned book.
  int ITME_HP = 0;        ///< Flat HP for every owned book.
  int ITME_HP_UP = 0;     ///< Extra HP per upgrade level.

  /// Columns 1..8 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefTB;
    return std::tuple{&R::ITEM_NAME, &R::ITEM_NAME_INT, &R::ITEM_RARE, &R::ITME_DAM_UP,
                      &R::ITME_ATK,  &R::ITME_DEF,      &R::ITME_HP,   &R::ITME_HP_UP};
  }
};

/// An adventurer grade (kind 19), keyed by grade.
struct Ref19Adv {
  std::string EQ_NAME;   ///< Name as plain text (carried).
  int EQ_NAME_INT = 0;   ///< Name id (carried).
  int EQ_RARE = 0;       ///< Rarity (carried).
  int EQ_DAM_UP = 0;     ///< Attack bonus in percent of the current grade.
  int EQ_HP_UP = 0;      ///< HP bonus in percent of the current grade.
  int EQ_POTION_UP = 0;  ///< Potion bonus in percent of the current grade.
  std::string EQ_ETC;    ///< Remark (carried).

  /// Columns 1..7 of the table text, in file order.
  static constexpr auto columns() {
    using R = Ref19Adv;
    return std::tuple{&R::EQ_NAME,  &R::EQ_NAME_INT,  &R::EQ_RARE, &R::EQ_DAM_UP,
                      &R::EQ_HP_UP, &R::EQ_POTION_UP, &R::EQ_ETC};
  }
};

/// An artifact (kind 20).
struct RefArtipact {
  std::string ITEM_NAME;    ///< Name as plain text (carried).
  int ITEM_NAME_INT = 0;    ///< Name id (carried).
  int ITEM_RARE = 0;        ///< Rarity; colours frame and glow.
  int ITEM_DEFENSE = 0;     ///< Defence value (carried).
  int ITME_SP_1_INDEX = 0;  ///< First ability index (carried).
  int ITME_SP_1_VAL = 0;    ///< First ability value (carried).
  int ITME_SP_2_INDEX = 0;  ///< Second ability index (carried).
  int ITME_SP_2_VAL = 0;    ///< Second ability value (carried).

  /// Columns 1..8 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefArtipact;
    return std::tuple{&R::ITEM_NAME,       &R::ITEM_NAME_INT, &R::ITEM_RARE,       &R::ITEM_DEFENSE,
                      &R::ITME_SP_1_INDEX, &R::ITME_SP_1_VAL, &R::ITME_SP_2_INDEX, &R::ITME_SP_2_VAL};
  }
};

}  // namespace rvd
