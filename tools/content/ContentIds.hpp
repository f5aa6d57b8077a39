#pragma once
// Where each table's name ids and text ids live. Ids below 1300 are the fixed UI texts and names
// that the screens and rules ask for by number; every id a table row points to is allocated here,
// in blocks that cannot collide with them or with each other.

namespace rvd::content::ids {

// ---- Name table (csv_Name, Get_Name_Data) -----------------------------------------------------------

/// The name shown for an unknown chapter.
inline constexpr int kNameUnknown = 1;
/// Chapter c (1 to 15) is named by 1050 + c.
inline constexpr int kNameChapterBase = 1050;
/// Trainer skill names and effect words, fixed by the hero screen.
inline constexpr int kNameTrainerSkill1 = 1451;
inline constexpr int kNameTrainerSkill2 = 1452;
inline constexpr int kNameTrainerSkill3 = 1453;
inline constexpr int kNameTrainerSkill4 = 1455;
inline constexpr int kNameTrainerSkill5 = 1456;
inline constexpr int kNameTrainerSkill6 = 1460;
inline constexpr int kNameTrainerSkill7 = 1461;
inline constexpr int kNameTrainerEffect4 = 1469;
inline constexpr int kNameTrainerEffect5 = 1478;

/// Monster m is named by 2000 + m.
inline constexpr int kNameMonsterBase = 2000;
/// Item i of kind k (1 to 20) is named by 3000 + 200 k + i.
constexpr int name_item(int kind, int index) { return 3000 + 200 * kind + index; }
/// Material m is named by 8000 + m.
inline constexpr int kNameMaterialBase = 8000;
/// Monster skill s: name 8300 + s, description 8400 + s.
inline constexpr int kNameSkillBase = 8300;
inline constexpr int kNameSkillInfoBase = 8400;
/// Trainer passive skill k: name 8500 + k, description 8550 + k.
inline constexpr int kNamePassiveBase = 8500;
inline constexpr int kNamePassiveInfoBase = 8550;
/// Collection entries: monster, the three equipment collections, skin, hero and monster-soul sets.
inline constexpr int kNameMonCollectBase = 10000;
inline constexpr int kNameEqCollectBase[3] = {11000, 12000, 13000};
inline constexpr int kNameSkinCollectBase = 14000;
inline constexpr int kNameHeroCollectBase = 15000;
inline constexpr int kNameMonsoulCollectBase = 16000;
/// The one title every fast-quest step carries (the panel builds the shown title from the goal).
inline constexpr int kNameFastQuest = 17000;

// ---- UI text table (csv_Language, GetLanguageData) --------------------------------------------------

/// Condition c (1 to 50): name 3000 + c, description 3100 + c.
inline constexpr int kTextConditionBase = 3000;
inline constexpr int kTextConditionInfoBase = 3100;
/// Account ability n: name 3200 + n where no shared word serves, description 3300 + n.
inline constexpr int kTextAbilityBase = 3200;
inline constexpr int kTextAbilityInfoBase = 3300;
/// Currency words used as ability name suffixes.
inline constexpr int kTextGoldWord = 3401;
inline constexpr int kTextGemWord = 3402;
inline constexpr int kTextBossCoinWord = 3403;

// Fixed UI texts the tables point to.
inline constexpr int kTextElementBase = 401;   // element e: 401 + e
inline constexpr int kTextAttack = 161;
inline constexpr int kTextDefence = 527;
inline constexpr int kTextHp = 528;
inline constexpr int kTextCriticalChance = 266;
inline constexpr int kTextCriticalDamage = 274;
inline constexpr int kTextAttackSpeed = 16;
inline constexpr int kTextResistance = 508;
inline constexpr int kTextSkillCharge = 883;

}  // namespace rvd::content::ids
