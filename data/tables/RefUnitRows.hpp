#pragma once
// Rows of the monster, skill and status-condition tables.

#include <string>
#include <tuple>

namespace rvd {

/// A monster of `refRividudo` (item kind 0), keyed by monster index.
struct RefRividudo {
  std::string MM_NAME;          ///< Name as plain text; kept with the row, never shown.
  int MM_NAME_INT = 0;          ///< Name id in `refInforText`.
  int MM_RARE = 0;              ///< Rarity in stars, 1 to 7.
  int MM_TYPE = 0;              ///< Monster type 0 to 6 (label: UI text 408 + type).
  int MM_ELE = 0;               ///< Element 1 to 5.
  float MM_AT_RANGE = 0;        ///< Attack range in world units; also decides melee or ranged.
  int MM_DAM = 0;               ///< Attack at level 1.
  int MM_HP = 0;                ///< HP at level 1.
  int MM_DEF = 0;               ///< Defence.
  float MM_AS = 0;              ///< Attack speed.
  float MM_MS = 0;              ///< Move speed.
  int MM_SKILL_INDEX = 0;       ///< The monster's skill, a key of `refSkill`.
  int MM_SKILL_VALUE = 0;       ///< Skill damage in percent of the unit's attack.
  float MM_SKILL_COLDTIME = 0;  ///< Skill cooldown in seconds.
  int MM_SKILL_SP_INDEX = 0;    ///< Condition the skill inflicts (0 none).
  int MM_M_SP_INDEX = 0;        ///< Condition the normal attack inflicts (0 none).
  int MM_M_SP_PERSENT = 0;      ///< Chance in percent that the normal attack inflicts it.
  int MM_M_SLASH = 0;           ///< Slash effect number shown at each normal attack.
  int MM_TAM_KEY = 0;  ///< Taming key: its decimal digits are the fruit order that tames for certain.

  /// Columns 1..19 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefRividudo;
    return std::tuple{&R::MM_NAME,
                      &R::MM_NAME_INT,
                      &R::MM_RARE,
                      &R::MM_TYPE,
                      &R::MM_ELE,
                      &R::MM_AT_RANGE,
                      &R::MM_DAM,
                      &R::MM_HP,
                      &R::MM_DEF,
                      &R::MM_AS,
                      &R::MM_MS,
                      &R::MM_SKILL_INDEX,
                      &R::MM_SKILL_VALUE,
                      &R::MM_SKILL_COLDTIME,
                      &R::MM_SKILL_SP_INDEX,
                      &R::MM_M_SP_INDEX,
                      &R::MM_M_SP_PERSENT,
                      &R::MM_M_SLASH,
                      &R::MM_TAM_KEY};
  }
};

/// A monster skill of `refSkill`, keyed by the skill number of `MM_SKILL_INDEX`.
struct RefSkill {
  std::string S_NAME_STRING;    ///< Name as plain text (carried).
  int S_NAME = 0;               ///< Name id in `refInforText`.
  int S_INFOR = 0;              ///< Description id (carried).
  int S_RARE = 0;               ///< Rarity (carried).
  int S_TYPE = 0;               ///< Skill type (carried).
  int PRICE_BUY = 0;            ///< Price to buy (carried).
  int PRICE_UPGRADE = 0;        ///< Price to upgrade (carried).
  int DAMAGE_VALUE = 0;         ///< Damage value v; the factor is (v + v div 10) x 0.01.
  int DAMAGE_STATIC_VALUE = 0;  ///< Fixed damage (carried).
  int S_COOLTIME = 0;           ///< Cooldown in seconds.
  int SP_INDEX = 0;             ///< Condition of the skill (carried).
  int SP_VALUE = 0;             ///< Condition value (carried).
  int SP_TIME = 0;              ///< Condition time (carried).
  std::string S_ETC;            ///< Remark (carried).

  /// Columns 1..14 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefSkill;
    return std::tuple{&R::S_NAME_STRING, &R::S_NAME,       &R::S_INFOR,
                      &R::S_RARE,        &R::S_TYPE,       &R::PRICE_BUY,
                      &R::PRICE_UPGRADE, &R::DAMAGE_VALUE, &R::DAMAGE_STATIC_VALUE,
                      &R::S_COOLTIME,    &R::SP_INDEX,     &R::SP_VALUE,
                      &R::SP_TIME,       &R::S_ETC};
  }
};

/// A passive skill of the trainer in `refSkillPassive`, keyed 1 to the passive-skill count.
struct RefSkill_Passive {
  std::string S_NAME_STRING;  ///< Name as plain text (carried).
  int S_NAME = 0;             ///< Name id, shown with the rarity's name in parentheses.
  int S_INFOR = 0;            ///< Description id (carried).
  int S_RARE = 0;             ///< Rarity (colour of name and frame).
  int PRICE_BUY = 0;          ///< Price in boss coins.
  int SP_INDEX = 0;           ///< Ability index the learned skill feeds.
  int SP_VALUE = 0;           ///< Value granted at `SP_INDEX` once learned.
  std::string S_ETC;          ///< Remark (carried).

  /// Columns 1..8 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefSkill_Passive;
    return std::tuple{&R::S_NAME_STRING, &R::S_NAME,   &R::S_INFOR,  &R::S_RARE,
                      &R::PRICE_BUY,     &R::SP_INDEX, &R::SP_VALUE, &R::S_ETC};
  }
};

/// A status condition of `refCondition`, keyed by condition number 1 to 50.
struct RefCondition {
  std::string NAME;         ///< Name as plain text (carried).
  int NAME_INT = 0;         ///< Text id of the name.
  int INFOR_INT = 0;        ///< Text id of the description.
  float Duration_Time = 0;  ///< Duration in seconds.
  float ATK = 0;            ///< Attack modifier (carried).
  float DEF = 0;            ///< Defence modifier (carried).
  float AS = 0;             ///< Attack-speed modifier (carried).
  float MS = 0;             ///< Move-speed modifier (carried).
  float SKILL_SPD = 0;      ///< Skill-speed modifier (carried).
  float ADDED_DAM_HIT = 0;  ///< Damage factor on a hit while the condition holds; usually 1.
  float ADDED_DAM_DOT = 0;  ///< Damage factor of the condition's damage over time; usually 1.
  int ETC_Value = 0;        ///< Extra number read for conditions 21, 22, 38 and 39.
  std::string String_Etc;   ///< Remark (carried).

  /// Columns 1..13 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefCondition;
    return std::tuple{&R::NAME,          &R::NAME_INT,  &R::INFOR_INT, &R::Duration_Time, &R::ATK,
                      &R::DEF,           &R::AS,        &R::MS,        &R::SKILL_SPD,     &R::ADDED_DAM_HIT,
                      &R::ADDED_DAM_DOT, &R::ETC_Value, &R::String_Etc};
  }
};

}  // namespace rvd
