#pragma once
// Rows of the collection books and the proficiency tables.

#include <string>
#include <tuple>

namespace rvd {

/// The 10-column layout shared by the monster, hero and monster-soul collections and the three
/// proficiency tables; keyed by entry number (for proficiency, the item's index).
struct RefCollectLayout {
  std::string S_SCO_NAME_STRING;  ///< Name as plain text (carried).
  int S_SCO_NAME_INT = 0;         ///< Name id of the entry.
  int S_SCO_RARE = 0;             ///< Grade of the entry.
  int S_SCO_MON_INDEX = 0;        ///< The monster, skin or item the entry is about.
  int S_SCO_MON_NUM = 0;    ///< How many it needs (kills, spare copies), or proficiency's experience base.
  int S_SCO_MAT_INDEX = 0;  ///< Material paid for an upgrade or a level.
  int S_SCO_MAT_NUM = 0;    ///< Base count of that material.
  int S_SCO_SP_INDEX = 0;   ///< Ability index of the bonus.
  int S_SCO_SP_VALUE = 0;   ///< Base bonus value (proficiency: bonus per level).
  std::string S_SCO_ETC;    ///< Remark (carried).

  /// Columns 1..10 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefCollectLayout;
    return std::tuple{&R::S_SCO_NAME_STRING, &R::S_SCO_NAME_INT,  &R::S_SCO_RARE,    &R::S_SCO_MON_INDEX,
                      &R::S_SCO_MON_NUM,     &R::S_SCO_MAT_INDEX, &R::S_SCO_MAT_NUM, &R::S_SCO_SP_INDEX,
                      &R::S_SCO_SP_VALUE,    &R::S_SCO_ETC};
  }
};

/// A monster collection entry of `refMonCollect`.
struct RefMonCollect : RefCollectLayout {};
/// A hero (skin copies) collection entry of `refHeroCollect`.
struct RefHeroCollect : RefCollectLayout {};
/// A monster-soul collection entry of `refMonsoulCollect`.
struct RefMonsoulCollect : RefCollectLayout {};
/// A proficiency row of `refWpPro`, `refSkinPro` or `refMonsterPro`.
struct RefEqPro : RefCollectLayout {};

/// The 14-column layout of the three equipment collections, each covering four item kinds.
struct RefEqCollectLayout {
  std::string S_SCO_NAME_STRING;  ///< Name as plain text (carried).
  int S_SCO_NAME_INT = 0;         ///< Name id of the entry (carried).
  int S_SCO_RARE = 0;             ///< Grade of the entry.
  int S_SCO_EQ1_INDEX = 0;        ///< Item index of the collection's first kind.
  int S_SCO_EQ1_NUM = 0;          ///< Copies of it needed.
  int S_SCO_EQ2_INDEX = 0;        ///< Item index of the second kind.
  int S_SCO_EQ2_NUM = 0;          ///< Copies of it needed.
  int S_SCO_EQ3_INDEX = 0;        ///< Item index of the third kind.
  int S_SCO_EQ3_NUM = 0;          ///< Copies of it needed.
  int S_SCO_EQ4_INDEX = 0;        ///< Item index of the fourth kind.
  int S_SCO_EQ4_NUM = 0;          ///< Copies of it needed.
  int S_SCO_SP_INDEX = 0;         ///< Ability index of the bonus.
  int S_SCO_SP_VALUE = 0;         ///< Base bonus value.
  std::string S_SCO_ETC;          ///< Remark (carried).

  /// Columns 1..14 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefEqCollectLayout;
    return std::tuple{&R::S_SCO_NAME_STRING, &R::S_SCO_NAME_INT,  &R::S_SCO_RARE,    &R::S_SCO_EQ1_INDEX,
                      &R::S_SCO_EQ1_NUM,     &R::S_SCO_EQ2_INDEX, &R::S_SCO_EQ2_NUM, &R::S_SCO_EQ3_INDEX,
                      &R::S_SCO_EQ3_NUM,     &R::S_SCO_EQ4_INDEX, &R::S_SCO_EQ4_NUM, &R::S_SCO_SP_INDEX,
                      &R::S_SCO_SP_VALUE,    &R::S_SCO_ETC};
  }
};

/// An entry of equipment collection 1 (`refEqCollect`).
struct RefEqCollect : RefEqCollectLayout {};
/// An entry of equipment collection 2 (`refEq2Collect`).
struct RefEq2Collect : RefEqCollectLayout {};
/// An entry of equipment collection 3 (`refEq3Collect`).
struct RefEq3Collect : RefEqCollectLayout {};

/// A material collection entry of `refMatCollect`: five material indexes first, then their five counts.
struct RefMatCollect {
  std::string S_SCO_NAME_STRING;  ///< Name as plain text (carried).
  int S_SCO_MAXLV = 0;            ///< Maximum level of the entry.
  int S_SCO_RARE = 0;             ///< Grade of the entry.
  int S_SCO_M1_INDEX = 0;         ///< First material (0 an empty slot).
  int S_SCO_M2_INDEX = 0;         ///< Second material.
  int S_SCO_M3_INDEX = 0;         ///< Third material.
  int S_SCO_M4_INDEX = 0;         ///< Fourth material.
  int S_SCO_M5_INDEX = 0;         ///< Fifth material.
  int S_SCO_M1_NUM = 0;           ///< Base count of the first material.
  int S_SCO_M2_NUM = 0;           ///< Base count of the second material.
  int S_SCO_M3_NUM = 0;           ///< Base count of the third material.
  int S_SCO_M4_NUM = 0;           ///< Base count of the fourth material.
  int S_SCO_M5_NUM = 0;           ///< Base count of the fifth material.
  int S_SCO_SP_INDEX = 0;         ///< Ability index of the bonus.
  int S_SCO_SP_VALUE = 0;         ///< Base bonus value.
  std::string S_SCO_ETC;          ///< Remark (carried).

  /// Columns 1..16 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefMatCollect;
    return std::tuple{&R::S_SCO_NAME_STRING, &R::S_SCO_MAXLV,    &R::S_SCO_RARE,     &R::S_SCO_M1_INDEX,
                      &R::S_SCO_M2_INDEX,    &R::S_SCO_M3_INDEX, &R::S_SCO_M4_INDEX, &R::S_SCO_M5_INDEX,
                      &R::S_SCO_M1_NUM,      &R::S_SCO_M2_NUM,   &R::S_SCO_M3_NUM,   &R::S_SCO_M4_NUM,
                      &R::S_SCO_M5_NUM,      &R::S_SCO_SP_INDEX, &R::S_SCO_SP_VALUE, &R::S_SCO_ETC};
  }
};

/// A skin collection entry of `refSkinCollect`: up to six trainer skins.
struct RefSkinCollect {
  std::string S_SCO_NAME_STRING;  ///< Name as plain text (carried).
  int S_SCO_NAME_INT = 0;         ///< Name id of the entry.
  int S_SCO_S1 = 0;               ///< First skin (0 an empty slot).
  int S_SCO_S2 = 0;               ///< Second skin.
  int S_SCO_S3 = 0;               ///< Third skin.
  int S_SCO_S4 = 0;               ///< Fourth skin.
  int S_SCO_S5 = 0;               ///< Fifth skin.
  int S_SCO_S6 = 0;               ///< Sixth skin.
  int S_SCO_SP_INDEX = 0;         ///< Ability index of the bonus.
  int S_SCO_SP_VALUE = 0;         ///< Bonus value.
  std::string S_SCO_ETC;          ///< Remark (carried).

  /// Columns 1..11 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefSkinCollect;
    return std::tuple{&R::S_SCO_NAME_STRING, &R::S_SCO_NAME_INT, &R::S_SCO_S1, &R::S_SCO_S2,
                      &R::S_SCO_S3,          &R::S_SCO_S4,       &R::S_SCO_S5, &R::S_SCO_S6,
                      &R::S_SCO_SP_INDEX,    &R::S_SCO_SP_VALUE, &R::S_SCO_ETC};
  }
};

}  // namespace rvd
