// The words of the screens: names of abilities, grades, elements, monster types, modes, adventurer
// grades, worlds, chapters, skills and potions, the hero's stat effects and the graded wordings of
// chances and speeds. Every text is looked up anew in the player's language at each call.
#include <cmath>

#include "data/tables/DataTableManager.hpp"
#include "rules/AbilityIndex.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {
namespace {

/// Text ids of the language table used by more than one wording.
constexpr int kTextUnknown = 1;    // the "no such thing" text
constexpr int kTextNone = 41;      // "none" / "not yet"
constexpr int kTextMonster = 464;  // in parentheses after effects on the team's monsters
constexpr int kTextSeconds = 250;
constexpr int kTextAttack = 161;
constexpr int kTextDefence = 527;
constexpr int kTextHp = 528;

/// Adventurer grades repeat in cycles of this many positions.
constexpr int kAdvGradeCycle = 11;

/// The text of `ids[i]` for i in 0..N-1, else "".
template <size_t N>
std::string pick(const int (&ids)[N], int i) {
  // The size is cast so that the comparison stays signed. Callers whose numbers start at 1 pass
  // the number minus 1, so their 0 arrives here as -1 and gives "" like an index past the end.
  return i >= 0 && i < static_cast<int>(N) ? rule_text(ids[i]) : std::string();
}

// Joins a text with the monster word in parentheses, without a space between them.
std::string for_monsters(int id) { return rule_text(id) + "(" + rule_text(kTextMonster) + ")"; }

}  // namespace

// Grades 1 to 11 map to themselves and higher ones wrap around: 12 gives 1, 25 gives 3. Zero and
// negative input give 0, which callers must treat as "no grade" and not as a position.
int DataBaseScript::adventurer_grade_position(int index_) {
  if (index_ <= 0) return 0;
  if (index_ <= kAdvGradeCycle) return index_;
  const int p = index_ % kAdvGradeCycle;
  // A multiple of 11 leaves remainder 0 but is the last position of its cycle, so 22 gives 11 and
  // not the 0 reserved for "no grade".
  return p == 0 ? kAdvGradeCycle : p;
}

// ---- ability texts -----------------------------------------------------------------------------

std::array<std::string, 3> DataBaseScript::Get_String_Sp_Data(int index_sp_) const {
  using namespace ability;
  // A row's place in kLines is its ability index. The flat and the percent form of a stat share
  // one text and differ only in the flag.
  struct Line {
    int text;
    bool percent;
  };
  // Name text and unit of indexes 1..21 and 23..25 (22 and 26..42 are built below).
  static constexpr Line kLines[] = {
      {0, false},           {kTextAttack, false}, {kTextAttack, true}, {kTextDefence, false},
      {kTextDefence, true}, {kTextHp, false},     {kTextHp, true},     {301, true},
      {711, true},          {718, false},         {163, true},         {109, true},
      {719, false},         {715, false},         {508, true},         {717, true},
      {883, true},          {16, true},           {266, true},         {274, true},
      {299, true},          {870, false},         {0, false},          {872, false},
      {873, false},         {344, true},
  };
  // The elemental indexes form three consecutive blocks of kElementCount, so the quotient selects
  // the stat and what is left selects the element.
  if (index_sp_ >= ElementAttackFirst && index_sp_ <= Last) {
    const int group = (index_sp_ - ElementAttackFirst) / kElementCount;  // 0 attack, 1 HP, 2 defence
    const int base = group == 0 ? Attack : group == 1 ? Hp : Defence;
    // Counted from 1, so element name 0 is never asked for here. An offset of kElementCount + 1 is
    // group 1, element 2: the HP text with text 403 in parentheses.
    const int ele = index_sp_ - ElementAttackFirst - group * kElementCount + 1;
    // The base is a plain table index, so the call that comes back into this method ends after one
    // step.
    return {Get_String_Sp_Data_Elemental(base, ele), "+", ""};
  }
  switch (index_sp_) {
    case Dex:
      return {"DEX", "+", ""};  // the same word in every language
    case Taming:
      return {rule_text(kTextMonster) + "(" + rule_text(518) + ")", "+", "%"};
    case TamingSearch:
      return {rule_text(kTextMonster) + "(" + rule_text(114) + ")", "+", "%"};
    default:
      break;
  }
  // The upper bound must stay inside kLines, and a row inserted in the middle would shift the
  // names of those after it. The placeholder row of Dex is not read, since the switch has already
  // returned.
  if (index_sp_ >= Attack && index_sp_ <= ExpGain) {
    const Line& l = kLines[index_sp_];
    return {rule_text(l.text), "+", l.percent ? "%" : ""};
  }
  // With sign and unit empty, a caller that joins the three parts shows just the unknown text.
  return {rule_text(kTextUnknown), "", ""};
}

std::string DataBaseScript::Get_String_Sp_Data_Elemental(int index_sp_, int ele_this_) const {
  return Get_String_Sp_Data(index_sp_)[0] + "(" + Get_String_Name_Elemental(ele_this_) + ")";
}

// ---- name tables -------------------------------------------------------------------------------

std::string DataBaseScript::Get_String_Rare_Name(int rare_) const {
  // Rarity counts from 1: 1 gives text 420 and 7 gives 709. The last two ids break the sequence,
  // so they can't be computed from the first.
  static constexpr int kIds[] = {420, 421, 422, 423, 424, 710, 709};
  return pick(kIds, rare_ - 1);
}

std::string DataBaseScript::Get_String_Name_Elemental(int ele_) const {
  static constexpr int kIds[] = {407, 402, 403, 404, 405, 406};
  return pick(kIds, ele_);
}

std::string DataBaseScript::Get_String_Name_MonsterType(int type_) const {
  static constexpr int kIds[] = {408, 409, 410, 411, 412, 413, 414};
  return pick(kIds, type_);
}

std::string DataBaseScript::Get_String_Potion_Ability_Name(int index_) const {
  static constexpr int kIds[] = {827, 828, 827, 827, 829, 119, 825};
  // The range is tested before pick so that a bad index reads as the unknown text instead of "".
  // The 7 must follow the length of the table.
  return index_ >= 0 && index_ < 7 ? pick(kIds, index_) : rule_text(kTextUnknown);
}

std::string DataBaseScript::Get_String_Text_Sec() const { return rule_text(kTextSeconds); }

std::string DataBaseScript::Get_String_Chapter_Name(int Chapter_Index) const {
  constexpr int kChapterNames = 1050;
  constexpr int kChapters = 15;
  // Chapter 1 reads name 1051 and chapter 15 reads 1065; the base id itself is not used.
  if (Chapter_Index >= 1 && Chapter_Index <= kChapters) return rule_name(kChapterNames + Chapter_Index);
  return rule_name(kTextUnknown);
}

std::string DataBaseScript::Get_String_Skill_Name(int skill_index_) const {
  DataTableManager* t = DataTableManager::Instance.get();
  // Skill 0 stands for no skill and returns before the table is searched. A missing table manager
  // or row also gives "".
  if (skill_index_ == 0 || !t) return "";
  const RefSkill* row = t->refSkill.find(skill_index_);
  return row ? rule_name(row->S_NAME) : std::string();
}

std::string DataBaseScript::Get_String_Potion_Name(int index_) const {
  constexpr int kPotion = 955;
  constexpr int kFruit = 88;
  switch (index_) {
    case 0:
      return rule_text(kPotion);
    case 1:
      return rule_text(956);
    case 2:
      // Potions 2 and 3 have no name of their own: they are the name of potion 0 with a qualifier
      // in parentheses.
      return rule_text(kPotion) + " (" + rule_text(376) + ")";
    case 3:
      return rule_text(kPotion) + " (" + rule_text(377) + ")";
    case 4:
      return rule_text(957);
    case 5:
      return rule_text(118) + " " + rule_text(kFruit);
    case 6:
      return rule_text(825) + " " + rule_text(kFruit);
    default:
      return "";
  }
}

std::string DataBaseScript::Get_String_Potion_Infor_Name(int index_) const {
  static constexpr int kIds[] = {722, 723, 722, 722, 724, 883, 674};
  if (index_ == 0) return rule_text(kIds[0]);
  // Must come before the join below, or a bad index would return the monster word in parentheses
  // after an empty name.
  if (index_ < 0 || index_ > 6) return "";
  return pick(kIds, index_) + " (" + rule_text(kTextMonster) + ")";
}

// ---- modes, adventurer grades, worlds ----------------------------------------------------------

std::string DataBaseScript::Get_String_Dungeon_Name(int mode_, int stage_, bool with_stage_) const {
  // Carries its own leading space and is empty without a stage, so most modes can append it
  // unconditionally.
  const std::string s = with_stage_ ? " " + int_text(stage_) : std::string();
  switch (mode_) {
    case 1:
      return rule_text(63) + s;
    case 2:
      return rule_text(863) + s;
    case 3:
      return rule_text(862) + s;
    case 4:
      return rule_text(922) + s;
    case 5:
      // Stage 12 reads as the name followed by " 12F". The choice is needed here because the "F"
      // must vanish together with the number.
      return with_stage_ ? rule_text(535) + s + "F" : rule_text(535);
    case 6:
      return rule_text(998) + s;
    case 7:
      return rule_text(534) + s;
    case 8:
      return rule_text(974) + s;
    case 9:
      // The stage comes first and doubles as an adventurer grade: stage 12 gives "12.", the first
      // grade's name with its cycle mark, " - " and text 1019.
      return with_stage_
                 ? int_text(stage_) + "." + Get_String_Advanturer_Grade(stage_) + " - " + rule_text(1019)
                 : rule_text(1019);
    case 10:
      return with_stage_ ? rule_text(537) + s + "F" : rule_text(537);
    case 11:
      return rule_text(1030);  // the arena never names a stage
    case 12:
      return rule_text(1204) + s;
    default:
      return "";
  }
}

std::string DataBaseScript::Get_String_Advanturer_Grade(int index_) const {
  static constexpr int kIds[] = {1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 424, 710, 709};
  const int p = adventurer_grade_position(index_);
  if (p == 0) return rule_text(kTextNone);
  std::string name = pick(kIds, p - 1);
  // The mark tells apart grades that share a name: 3, 14 and 25 all use text 1022, with no mark,
  // text 99 and text 116. Above 33 the name comes without a mark.
  if (index_ > kAdvGradeCycle && index_ <= 2 * kAdvGradeCycle)
    name += "(" + rule_text(99) + ")";
  else if (index_ > 2 * kAdvGradeCycle && index_ <= 3 * kAdvGradeCycle)
    name += "(" + rule_text(116) + ")";
  return name;
}

std::string DataBaseScript::Get_String_Wolrd_Name(int map_numb, int world_type_) const {
  switch (world_type_) {
    case 0:
      // Maps are numbered from 0 but shown from 1. The other world types ignore map_numb.
      return rule_text(995) + " - " + int_text(map_numb + 1);
    case 1:
      return rule_text(1032);
    case 2:
      return rule_text(1033);
    default:
      return "World";
  }
}

// ---- hero stat effects -------------------------------------------------------------------------

std::array<std::string, 3> DataBaseScript::Get_String_Stat_Data(int index_, int numb_) const {
  // Each index has two effects; any nonzero numb_ selects the second.
  const bool first = numb_ == 0;
  switch (index_) {
    case 0:
      // The second effect of index 0 is the one effect here that carries no monster word.
      return first ? std::array<std::string, 3>{for_monsters(kTextAttack), "+", ""}
                   : std::array<std::string, 3>{rule_text(715), "+", ""};
    case 1:
      return first ? std::array<std::string, 3>{for_monsters(698), "+", "%"}
                   : std::array<std::string, 3>{for_monsters(952), "+", "%"};
    case 2:
      // The first effect of index 2 has an empty sign, so its value is shown without a plus.
      return first ? std::array<std::string, 3>{for_monsters(883), "", "%"}
                   : std::array<std::string, 3>{for_monsters(953), "+", "%"};
    case 3:
      return first ? std::array<std::string, 3>{for_monsters(14), "+", ""}
                   : std::array<std::string, 3>{for_monsters(719), "+", ""};
    default:
      return {"", "", ""};
  }
}

std::string DataBaseScript::Get_String_Stat_Data_Name(int index_, int numb_) const {
  return Get_String_Stat_Data(index_, numb_)[0];
}

// ---- graded wordings ---------------------------------------------------------------------------

int DataBaseScript::Get_Numb_Persent_Name_int(float persent_) const {
  // Upper bounds are inclusive and tested in rising order: 10 is level 2, 10.5 is level 3. Zero
  // and negative values fall into level 1.
  if (persent_ <= 1.0f) return 1;
  if (persent_ <= 10.0f) return 2;
  if (persent_ <= 25.0f) return 3;
  if (persent_ <= 50.0f) return 4;
  if (persent_ <= 75.0f) return 5;
  return 6;  // above 75, and a value that is not a number
}

std::string DataBaseScript::Get_String_Persent_Name(float persent_) const {
  // Levels 4 to 6 share one wording, so 25 reads as text 915 while 26 and 90 both read as 914.
  switch (Get_Numb_Persent_Name_int(persent_)) {
    case 1:
      return rule_text(917);
    case 2:
      return rule_text(916);
    case 3:
      return rule_text(915);
    default:
      return rule_text(914);
  }
}

std::string DataBaseScript::Get_String_Up_Text(float up_per) const {
  // Bounds are exclusive here, unlike in the chance wording: exactly 1 already gives text 915 and
  // exactly 50 gives 914.
  if (up_per < 1.0f) return rule_text(kTextNone);
  if (up_per < 50.0f) return rule_text(915);
  return rule_text(914);  // 50 and above, and a value that is not a number
}

std::string DataBaseScript::Get_String_Attack_Speed_Name(float speed_) const {
  // The smallest values take the highest id: 0.25 gives text 732. Anything above 0.4, and a value
  // that is not a number, ends at 730.
  if (speed_ <= 0.1f) return rule_text(734);
  if (speed_ <= 0.2f) return rule_text(733);
  if (speed_ <= 0.3f) return rule_text(732);
  if (speed_ <= 0.4f) return rule_text(731);
  return rule_text(730);
}

}  // namespace rvd
