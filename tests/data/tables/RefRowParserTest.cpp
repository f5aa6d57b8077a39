// The row parsers: the number rules every table shares, and every row layout's columns landing in the
// fields of their names.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/tables/RefCollectionRows.hpp"
#include "data/tables/RefEconomyRows.hpp"
#include "data/tables/RefItemRows.hpp"
#include "data/tables/RefRowParser.hpp"
#include "data/tables/RefStageRows.hpp"
#include "data/tables/RefTextRows.hpp"
#include "data/tables/RefUnitRows.hpp"

namespace rvd {
namespace {

// Feeds hand-written comma lines through RefRowParser and checks the values and types that come
// out. SplitFields cuts a line into views, which are valid only while the line's characters live;
// the lines here are literals, so they are. ParseRow parses those views into a fresh row, and
// EXPECT_FIELD compares value and type. In the layout tests column n holds n, tn or n.25 for a
// whole number, a text or a float, so a field filled from a wrong column shows that column's
// number. The remaining tests call the parser and the table lookups directly.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  // Empty fields are kept, so "a,,b" gives three views with an empty one in the middle. Nothing is
  // trimmed or unquoted here; blanks and carriage returns reach the parser as they are.
  for (std::size_t comma; (comma = line.find(',', start)) != std::string_view::npos; start = comma + 1) {
    out.push_back(line.substr(start, comma - start));
  }
  // The rest after the last comma is a field too. After a trailing comma start equals the line's
  // length, for which substr gives an empty view and does not throw; an empty line gives one empty
  // field.
  out.push_back(line.substr(start));
  return out;
}

// Returns the row by value, which outlives the local views because the text fields are
// std::string. The key is checked here since parse returns it instead of leaving it to the field
// checks.
template <class Row>
Row ParseRow(std::string_view line, int expected_key) {
  Row row;
  const auto fields = SplitFields(line);
  // EXPECT and not ASSERT: a fatal googletest assertion needs a function returning void. A wrong
  // key is therefore reported and the field checks still run.
  EXPECT_EQ(RefRowParser::parse(std::span<const std::string_view>(fields), row), expected_key);
  return row;
}

// Checks the value and that the field has exactly the type of the expected value (int, float, text).
#define EXPECT_FIELD(field, expected)                                                \
  do {                                                                               \
    static_assert(std::is_same_v<std::decay_t<decltype(field)>, decltype(expected)>, \
                  #field " has the wrong type");                                     \
    EXPECT_EQ(field, expected) << #field;                                            \
  } while (0)

// One field text and what to_int makes of it.
struct IntCase {
  std::string_view field;
  std::optional<int> value;  // nullopt: a format error
};

// Blanks, tabs and a carriage return around the number are dropped and a single sign is allowed,
// but nothing else may stand beside the digits: "7 8", "7.0" and "5a" are errors and are not read
// as 7 or 5.
TEST(RefRowParser, IntFieldsAreWholeDecimalNumbersWithinRange) {
  // The limits are tested from both sides: 2147483647 is INT_MAX and passes, while 2147483648 must
  // throw and not wrap round to a negative number. Empty and blank fields are errors as well and
  // do not count as 0.
  const IntCase cases[] = {
      {"7", 7},
      {" 7 ", 7},
      {"\t-12\r", -12},
      {"+5", 5},
      {"007", 7},
      {"-0", 0},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"7\r", 7},
      {"2147483648", {}},
      {"-2147483649", {}},
      {"", {}},
      {"   ", {}},
      {"7.0", {}},
      {"1e3", {}},
      {"7 8", {}},
      {"+-5", {}},
      {"++5", {}},
      {"-", {}},
      {"+", {}},
      {"0x10", {}},
      {"abc", {}},
      {"5a", {}},
      {"\xd9\xa3", {}},
  };
  for (const auto& c : cases) {
    // Quoting makes control characters visible in the trace, so "7" and "7\r" can be told apart in
    // a failure.
    SCOPED_TRACE(RefRowParser::quote(c.field));
    if (c.value) {
      EXPECT_EQ(RefRowParser::to_int(c.field, 3), *c.value);
    } else {
      // The 3 is the column number handed over for the error text; it has no part in whether the
      // field is accepted.
      EXPECT_THROW(RefRowParser::to_int(c.field, 3), RefRowError);
    }
  }
}

// Like IntCase, with nullopt again standing for a field that must throw.
struct FloatCase {
  std::string_view field;
  std::optional<float> value;
};

// The decimal sign is a point, so "2,5" fails. Digits may be missing on one side of it, as in ".5"
// and "5.", but not on both. Exponents are accepted here, although the whole-number rule turns
// "1e3" away.
TEST(RefRowParser, FloatFieldsArePointDecimalsAndFinite) {
  // "1e39" is well formed but lies above the largest float, about 3.4e38, so it must throw and not
  // turn into infinity. The spelled-out infinities and "nan" are refused for the same reason: a
  // table value is finite.
  const FloatCase cases[] = {
      {"2.5", 2.5f}, {" -0.75\r", -0.75f}, {"+3", 3.0f}, {".5", 0.5f}, {"5.", 5.0f}, {"1e2", 100.0f},
      {"12", 12.0f}, {"0.1", 0.1f},        {"inf", {}},  {"-inf", {}}, {"nan", {}},  {"infinity", {}},
      {"1e39", {}},  {"1.5.2", {}},        {"", {}},     {"2,5", {}},  {".", {}},    {"-", {}},
      {"1e", {}},    {"0x1p3", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(RefRowParser::quote(c.field));
    if (c.value) {
      // Exact comparison is right even for 0.1, because the literal 0.1f and a correctly rounded
      // parse are the same nearest float.
      EXPECT_EQ(RefRowParser::to_float(c.field, 4), *c.value);
    } else {
      EXPECT_THROW(RefRowParser::to_float(c.field, 4), RefRowError);
    }
  }
}

// The message is compared as a whole, so a change of its wording has to be made here too.
TEST(RefRowParser, ErrorsNameTheColumnAndQuoteTheField) {
  try {
    RefRowParser::to_int("x\r", 6);
    // Reached only when to_int returns normally; without it a missing exception would let the test
    // pass.
    FAIL() << "no error";
  } catch (const RefRowError& e) {
    // The field is quoted untrimmed, with its carriage return written out as a backslash and an r,
    // so stray characters from a file can be seen in the message.
    EXPECT_STREQ(e.what(), "column 6: \"x\\r\" is not an integer");
  }
}

// Ref13Charm takes eight columns, the key and seven more. Seven fields are one too few and throw;
// with eleven, the last three are left unread.
TEST(RefRowParser, RowNeedsEveryColumnAndIgnoresTheRest) {
  Ref13Charm charm;
  const auto short_row = SplitFields("1,name,2,3,4,5,6");
  EXPECT_THROW(RefRowParser::parse(std::span<const std::string_view>(short_row), charm), RefRowError);
  // The surplus fields would fail as numbers, so a successful parse proves that they were not
  // looked at.
  const auto long_row = SplitFields("1,name,2,3,4,5,6,7,not a number,,x");
  EXPECT_EQ(RefRowParser::parse(std::span<const std::string_view>(long_row), charm), 1);
  // This is the last column of the layout, at index 7, which shows that reading went right up to
  // the surplus.
  EXPECT_EQ(charm.ITME_SP_2_VAL, 7);
}

// A second row with key 4 must throw and leave the stored one alone; if it overwrote before
// throwing, the name would read "again".
TEST(RefRowParser, DuplicateKeyIsRejectedAndKeepsTheFirstRow) {
  RefTable<RefTB> table("refTB");
  const auto first = SplitFields("4,first,1,2,3,4,5,6,7");
  const auto again = SplitFields("4,again,9,9,9,9,9,9,9");
  RefRowParser::add(table, std::span<const std::string_view>(first));
  EXPECT_THROW(RefRowParser::add(table, std::span<const std::string_view>(again)), RefRowError);
  // Checked before the lookup, so that at(4) is not asked of an empty table.
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table.at(4).ITEM_NAME, "first");
}

// The two lookups differ on a missing key: find gives a null pointer for callers that expect gaps,
// while at throws std::out_of_range.
TEST(RefTable, LookupOfAMissingKeyNamesTableAndKey) {
  // The name given here is the one that at puts into its message.
  RefTable<RefTB> table("refTB");
  EXPECT_EQ(table.find(3), nullptr);
  try {
    (void)table.at(3);
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "refTB has no row 3");
  }
}

// Ten texts follow the key. All ten differ, so swapping two languages of the same type, which the
// type check cannot notice, still fails on the value.
TEST(RefRowLayouts, RefLanguageFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefLanguage>("100,t1,t2,t3,t4,t5,t6,t7,t8,t9,t10", 100);
  EXPECT_FIELD(r.EN, std::string("t1"));
  EXPECT_FIELD(r.KO, std::string("t2"));
  EXPECT_FIELD(r.JP, std::string("t3"));
  EXPECT_FIELD(r.CN, std::string("t4"));
  EXPECT_FIELD(r.CHA2, std::string("t5"));
  EXPECT_FIELD(r.FRANCE, std::string("t6"));
  EXPECT_FIELD(r.SPAIN, std::string("t7"));
  EXPECT_FIELD(r.GER, std::string("t8"));
  EXPECT_FIELD(r.POR, std::string("t9"));
  EXPECT_FIELD(r.RUA, std::string("t10"));
}

// Twenty columns. Columns 6, 10, 11 and 14 are floats; quarters such as 6.25 are exact in binary,
// so plain equality holds, and the fraction would be an error if the field were parsed as an int.
TEST(RefRowLayouts, RefRividudoFillsEveryFieldFromItsColumn) {
  const auto r =
      ParseRow<RefRividudo>("101,t1,2,3,4,5,6.25,7,8,9,10.25,11.25,12,13,14.25,15,16,17,18,19", 101);
  EXPECT_FIELD(r.MM_NAME, std::string("t1"));
  EXPECT_FIELD(r.MM_NAME_INT, 2);
  EXPECT_FIELD(r.MM_RARE, 3);
  EXPECT_FIELD(r.MM_TYPE, 4);
  EXPECT_FIELD(r.MM_ELE, 5);
  EXPECT_FIELD(r.MM_AT_RANGE, 6.25f);
  EXPECT_FIELD(r.MM_DAM, 7);
  EXPECT_FIELD(r.MM_HP, 8);
  EXPECT_FIELD(r.MM_DEF, 9);
  EXPECT_FIELD(r.MM_AS, 10.25f);
  EXPECT_FIELD(r.MM_MS, 11.25f);
  EXPECT_FIELD(r.MM_SKILL_INDEX, 12);
  EXPECT_FIELD(r.MM_SKILL_VALUE, 13);
  EXPECT_FIELD(r.MM_SKILL_COLDTIME, 14.25f);
  EXPECT_FIELD(r.MM_SKILL_SP_INDEX, 15);
  EXPECT_FIELD(r.MM_M_SP_INDEX, 16);
  EXPECT_FIELD(r.MM_M_SP_PERSENT, 17);
  EXPECT_FIELD(r.MM_M_SLASH, 18);
  EXPECT_FIELD(r.MM_TAM_KEY, 19);
}

// Twelve columns with a text at each end of the numbers. The D, SP and P pairs in columns 5 to 10
// put the index before its value.
TEST(RefRowLayouts, Ref1WeaponFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<Ref1Weapon>("102,t1,2,3,4,5,6,7,8,9,10,t11", 102);
  EXPECT_FIELD(r.EQ_NAME, std::string("t1"));
  EXPECT_FIELD(r.EQ_NAME_INT, 2);
  EXPECT_FIELD(r.EQ_RARE, 3);
  EXPECT_FIELD(r.EQ_ELEMENTAL, 4);
  EXPECT_FIELD(r.EQ_D_INDEX, 5);
  EXPECT_FIELD(r.EQ_D_VALUE, 6);
  EXPECT_FIELD(r.EQ_SP_INDEX, 7);
  EXPECT_FIELD(r.EQ_SP_VALUE, 8);
  EXPECT_FIELD(r.EQ_P_INDEX, 9);
  EXPECT_FIELD(r.EQ_P_VALUE, 10);
  EXPECT_FIELD(r.EQ_ETC, std::string("t11"));
}

// Matches Ref1Weapon up to column 10; then two SKIN_TRAINER numbers come in, which moves EQ_ETC
// from column 11 to 13.
TEST(RefRowLayouts, RefSkinFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefSkin>("103,t1,2,3,4,5,6,7,8,9,10,11,12,t13", 103);
  EXPECT_FIELD(r.EQ_NAME, std::string("t1"));
  EXPECT_FIELD(r.EQ_NAME_INT, 2);
  EXPECT_FIELD(r.EQ_RARE, 3);
  EXPECT_FIELD(r.EQ_ELEMENTAL, 4);
  EXPECT_FIELD(r.EQ_D_INDEX, 5);
  EXPECT_FIELD(r.EQ_D_VALUE, 6);
  EXPECT_FIELD(r.EQ_SP_INDEX, 7);
  EXPECT_FIELD(r.EQ_SP_VALUE, 8);
  EXPECT_FIELD(r.EQ_P_INDEX, 9);
  EXPECT_FIELD(r.EQ_P_VALUE, 10);
  EXPECT_FIELD(r.SKIN_TRAINER_BOOK_INDEX, 11);
  EXPECT_FIELD(r.SKIN_TRAINER_SKILL_INDEX, 12);
  EXPECT_FIELD(r.EQ_ETC, std::string("t13"));
}

// Eight columns, the SP pairs last. The field names mix ITEM and ITME, and the checks rely on
// exactly that spelling.
TEST(RefRowLayouts, Ref13CharmFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<Ref13Charm>("104,t1,2,3,4,5,6,7", 104);
  EXPECT_FIELD(r.ITEM_NAME, std::string("t1"));
  EXPECT_FIELD(r.ITEM_NAME_INT, 2);
  EXPECT_FIELD(r.ITEM_RARE, 3);
  EXPECT_FIELD(r.ITME_SP_1_INDEX, 4);
  EXPECT_FIELD(r.ITME_SP_1_VAL, 5);
  EXPECT_FIELD(r.ITME_SP_2_INDEX, 6);
  EXPECT_FIELD(r.ITME_SP_2_VAL, 7);
}

// ITME_DAM_UP in column 4 pushes the SP pairs one column further than in Ref13Charm, and the two
// BUY numbers close the row.
TEST(RefRowLayouts, RefSwordsoulFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefSwordsoul>("105,t1,2,3,4,5,6,7,8,9,10", 105);
  EXPECT_FIELD(r.ITEM_NAME, std::string("t1"));
  EXPECT_FIELD(r.ITEM_NAME_INT, 2);
  EXPECT_FIELD(r.ITEM_RARE, 3);
  EXPECT_FIELD(r.ITME_DAM_UP, 4);
  EXPECT_FIELD(r.ITME_SP_1_INDEX, 5);
  EXPECT_FIELD(r.ITME_SP_1_VAL, 6);
  EXPECT_FIELD(r.ITME_SP_2_INDEX, 7);
  EXPECT_FIELD(r.ITME_SP_2_VAL, 8);
  EXPECT_FIELD(r.BUY_TYPE, 9);
  EXPECT_FIELD(r.BUY_PRICE, 10);
}

// Nine columns. ITME_HP and ITME_HP_UP are neighbours of the same type, so only the values 7 and 8
// tell them apart.
TEST(RefRowLayouts, RefTBFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefTB>("106,t1,2,3,4,5,6,7,8", 106);
  EXPECT_FIELD(r.ITEM_NAME, std::string("t1"));
  EXPECT_FIELD(r.ITEM_NAME_INT, 2);
  EXPECT_FIELD(r.ITEM_RARE, 3);
  EXPECT_FIELD(r.ITME_DAM_UP, 4);
  EXPECT_FIELD(r.ITME_ATK, 5);
  EXPECT_FIELD(r.ITME_DEF, 6);
  EXPECT_FIELD(r.ITME_HP, 7);
  EXPECT_FIELD(r.ITME_HP_UP, 8);
}

// Eight columns like Ref13Charm, but the last one is text, so a line for one layout does not serve
// the other.
TEST(RefRowLayouts, Ref19AdvFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<Ref19Adv>("107,t1,2,3,4,5,6,t7", 107);
  EXPECT_FIELD(r.EQ_NAME, std::string("t1"));
  EXPECT_FIELD(r.EQ_NAME_INT, 2);
  EXPECT_FIELD(r.EQ_RARE, 3);
  EXPECT_FIELD(r.EQ_DAM_UP, 4);
  EXPECT_FIELD(r.EQ_HP_UP, 5);
  EXPECT_FIELD(r.EQ_POTION_UP, 6);
  EXPECT_FIELD(r.EQ_ETC, std::string("t7"));
}

// The same shape as RefSwordsoul with ITEM_DEFENSE in column 4 and without the two BUY columns,
// which leaves nine.
TEST(RefRowLayouts, RefArtipactFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefArtipact>("108,t1,2,3,4,5,6,7,8", 108);
  EXPECT_FIELD(r.ITEM_NAME, std::string("t1"));
  EXPECT_FIELD(r.ITEM_NAME_INT, 2);
  EXPECT_FIELD(r.ITEM_RARE, 3);
  EXPECT_FIELD(r.ITEM_DEFENSE, 4);
  EXPECT_FIELD(r.ITME_SP_1_INDEX, 5);
  EXPECT_FIELD(r.ITME_SP_1_VAL, 6);
  EXPECT_FIELD(r.ITME_SP_2_INDEX, 7);
  EXPECT_FIELD(r.ITME_SP_2_VAL, 8);
}

// Eleven columns. ITEM_ETC is a whole number here, unlike the EQ_ETC texts, so a remark in column
// 10 would make the row fail.
TEST(RefRowLayouts, RefMaterialFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefMaterial>("109,t1,2,3,4,5,6,7,8,9,10", 109);
  EXPECT_FIELD(r.ITEM_NAME, std::string("t1"));
  EXPECT_FIELD(r.ITEM_NAME_INT, 2);
  EXPECT_FIELD(r.ITEM_RARE, 3);
  EXPECT_FIELD(r.ITEM_DROP_TYPE, 4);
  EXPECT_FIELD(r.ITEM_DROP_1, 5);
  EXPECT_FIELD(r.ITEM_DROP_2, 6);
  EXPECT_FIELD(r.ITEM_CRAFT_INDEX, 7);
  EXPECT_FIELD(r.ITEM_CRAFT_NUMB, 8);
  EXPECT_FIELD(r.ITEM_CRAFT_GOLD, 9);
  EXPECT_FIELD(r.ITEM_ETC, 10);
}

// Fifteen columns. Column 1 is the name as text and column 2 the number S_NAME. S_COOLTIME and
// SP_TIME are whole numbers, whereas the cooldown in RefRividudo is a float.
TEST(RefRowLayouts, RefSkillFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefSkill>("110,t1,2,3,4,5,6,7,8,9,10,11,12,13,t14", 110);
  EXPECT_FIELD(r.S_NAME_STRING, std::string("t1"));
  EXPECT_FIELD(r.S_NAME, 2);
  EXPECT_FIELD(r.S_INFOR, 3);
  EXPECT_FIELD(r.S_RARE, 4);
  EXPECT_FIELD(r.S_TYPE, 5);
  EXPECT_FIELD(r.PRICE_BUY, 6);
  EXPECT_FIELD(r.PRICE_UPGRADE, 7);
  EXPECT_FIELD(r.DAMAGE_VALUE, 8);
  EXPECT_FIELD(r.DAMAGE_STATIC_VALUE, 9);
  EXPECT_FIELD(r.S_COOLTIME, 10);
  EXPECT_FIELD(r.SP_INDEX, 11);
  EXPECT_FIELD(r.SP_VALUE, 12);
  EXPECT_FIELD(r.SP_TIME, 13);
  EXPECT_FIELD(r.S_ETC, std::string("t14"));
}

// Not a prefix of RefSkill: S_TYPE is absent, so PRICE_BUY sits in column 5 and not 6, and
// SP_INDEX follows it directly in column 6.
TEST(RefRowLayouts, RefSkill_PassiveFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefSkill_Passive>("111,t1,2,3,4,5,6,7,t8", 111);
  EXPECT_FIELD(r.S_NAME_STRING, std::string("t1"));
  EXPECT_FIELD(r.S_NAME, 2);
  EXPECT_FIELD(r.S_INFOR, 3);
  EXPECT_FIELD(r.S_RARE, 4);
  EXPECT_FIELD(r.PRICE_BUY, 5);
  EXPECT_FIELD(r.SP_INDEX, 6);
  EXPECT_FIELD(r.SP_VALUE, 7);
  EXPECT_FIELD(r.S_ETC, std::string("t8"));
}

// Eight floats in a row, columns 4 to 11, share one type, so a shift among them shows only in the
// values. ETC_Value after them is a whole number again.
TEST(RefRowLayouts, RefConditionFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefCondition>("112,t1,2,3,4.25,5.25,6.25,7.25,8.25,9.25,10.25,11.25,12,t13", 112);
  EXPECT_FIELD(r.NAME, std::string("t1"));
  EXPECT_FIELD(r.NAME_INT, 2);
  EXPECT_FIELD(r.INFOR_INT, 3);
  EXPECT_FIELD(r.Duration_Time, 4.25f);
  EXPECT_FIELD(r.ATK, 5.25f);
  EXPECT_FIELD(r.DEF, 6.25f);
  EXPECT_FIELD(r.AS, 7.25f);
  EXPECT_FIELD(r.MS, 8.25f);
  EXPECT_FIELD(r.SKILL_SPD, 9.25f);
  EXPECT_FIELD(r.ADDED_DAM_HIT, 10.25f);
  EXPECT_FIELD(r.ADDED_DAM_DOT, 11.25f);
  EXPECT_FIELD(r.ETC_Value, 12);
  EXPECT_FIELD(r.String_Etc, std::string("t13"));
}

// Two texts follow the key, so the numbers begin in column 3, one later than in the item tables.
// They run without a gap to column 13.
TEST(RefRowLayouts, RefAbilityFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefAbility>("113,t1,t2,3,4,5,6,7,8,9,10,11,12,13", 113);
  EXPECT_FIELD(r.ITEM_NAME, std::string("t1"));
  EXPECT_FIELD(r.ITEM_INFOR, std::string("t2"));
  EXPECT_FIELD(r.ITEM_NAME_1, 3);
  EXPECT_FIELD(r.ITEM_NAME_2, 4);
  EXPECT_FIELD(r.ITEM_INFOR_1, 5);
  EXPECT_FIELD(r.ITEM_INFOR_2, 6);
  EXPECT_FIELD(r.ITEM_PERSENT_TXT_ON, 7);
  EXPECT_FIELD(r.ITEM_UP_VAL, 8);
  EXPECT_FIELD(r.ITME_MAX_LV, 9);
  EXPECT_FIELD(r.ITME_UPGRADE_ITEM_TYPE, 10);
  EXPECT_FIELD(r.ITME_UPGRADE_ITEM_ETC, 11);
  EXPECT_FIELD(r.ITME_BUY_PRICE, 12);
  EXPECT_FIELD(r.ITME_DEFAULT_VAL, 13);
}

// Three pairs in columns 4 to 9, for MON, MAT and SP, and the closing text in column 10.
TEST(RefRowLayouts, RefMonCollectFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefMonCollect>("114,t1,2,3,4,5,6,7,8,9,t10", 114);
  EXPECT_FIELD(r.S_SCO_NAME_STRING, std::string("t1"));
  EXPECT_FIELD(r.S_SCO_NAME_INT, 2);
  EXPECT_FIELD(r.S_SCO_RARE, 3);
  EXPECT_FIELD(r.S_SCO_MON_INDEX, 4);
  EXPECT_FIELD(r.S_SCO_MON_NUM, 5);
  EXPECT_FIELD(r.S_SCO_MAT_INDEX, 6);
  EXPECT_FIELD(r.S_SCO_MAT_NUM, 7);
  EXPECT_FIELD(r.S_SCO_SP_INDEX, 8);
  EXPECT_FIELD(r.S_SCO_SP_VALUE, 9);
  EXPECT_FIELD(r.S_SCO_ETC, std::string("t10"));
}

// Index and number alternate: the pair for EQn begins in column 2n + 2, so EQ1 has columns 4 and 5
// and EQ4 has 10 and 11.
TEST(RefRowLayouts, RefEqCollectFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefEqCollect>("115,t1,2,3,4,5,6,7,8,9,10,11,12,13,t14", 115);
  EXPECT_FIELD(r.S_SCO_NAME_STRING, std::string("t1"));
  EXPECT_FIELD(r.S_SCO_NAME_INT, 2);
  EXPECT_FIELD(r.S_SCO_RARE, 3);
  EXPECT_FIELD(r.S_SCO_EQ1_INDEX, 4);
  EXPECT_FIELD(r.S_SCO_EQ1_NUM, 5);
  EXPECT_FIELD(r.S_SCO_EQ2_INDEX, 6);
  EXPECT_FIELD(r.S_SCO_EQ2_NUM, 7);
  EXPECT_FIELD(r.S_SCO_EQ3_INDEX, 8);
  EXPECT_FIELD(r.S_SCO_EQ3_NUM, 9);
  EXPECT_FIELD(r.S_SCO_EQ4_INDEX, 10);
  EXPECT_FIELD(r.S_SCO_EQ4_NUM, 11);
  EXPECT_FIELD(r.S_SCO_SP_INDEX, 12);
  EXPECT_FIELD(r.S_SCO_SP_VALUE, 13);
  EXPECT_FIELD(r.S_SCO_ETC, std::string("t14"));
}

// Grouped, not alternating as in RefEqCollect: five indexes in columns 4 to 8, then five numbers
// in 9 to 13. M3 therefore has its index in 6 and its number in 11. Column 2 is S_SCO_MAXLV, where
// the other collection rows have a name number.
TEST(RefRowLayouts, RefMatCollectFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefMatCollect>("116,t1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,t16", 116);
  EXPECT_FIELD(r.S_SCO_NAME_STRING, std::string("t1"));
  EXPECT_FIELD(r.S_SCO_MAXLV, 2);
  EXPECT_FIELD(r.S_SCO_RARE, 3);
  EXPECT_FIELD(r.S_SCO_M1_INDEX, 4);
  EXPECT_FIELD(r.S_SCO_M2_INDEX, 5);
  EXPECT_FIELD(r.S_SCO_M3_INDEX, 6);
  EXPECT_FIELD(r.S_SCO_M4_INDEX, 7);
  EXPECT_FIELD(r.S_SCO_M5_INDEX, 8);
  EXPECT_FIELD(r.S_SCO_M1_NUM, 9);
  EXPECT_FIELD(r.S_SCO_M2_NUM, 10);
  EXPECT_FIELD(r.S_SCO_M3_NUM, 11);
  EXPECT_FIELD(r.S_SCO_M4_NUM, 12);
  EXPECT_FIELD(r.S_SCO_M5_NUM, 13);
  EXPECT_FIELD(r.S_SCO_SP_INDEX, 14);
  EXPECT_FIELD(r.S_SCO_SP_VALUE, 15);
  EXPECT_FIELD(r.S_SCO_ETC, std::string("t16"));
}

// There is no rarity column, so the six S fields start right after the name number and fill
// columns 3 to 8.
TEST(RefRowLayouts, RefSkinCollectFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefSkinCollect>("117,t1,2,3,4,5,6,7,8,9,10,t11", 117);
  EXPECT_FIELD(r.S_SCO_NAME_STRING, std::string("t1"));
  EXPECT_FIELD(r.S_SCO_NAME_INT, 2);
  EXPECT_FIELD(r.S_SCO_S1, 3);
  EXPECT_FIELD(r.S_SCO_S2, 4);
  EXPECT_FIELD(r.S_SCO_S3, 5);
  EXPECT_FIELD(r.S_SCO_S4, 6);
  EXPECT_FIELD(r.S_SCO_S5, 7);
  EXPECT_FIELD(r.S_SCO_S6, 8);
  EXPECT_FIELD(r.S_SCO_SP_INDEX, 9);
  EXPECT_FIELD(r.S_SCO_SP_VALUE, 10);
  EXPECT_FIELD(r.S_SCO_ETC, std::string("t11"));
}

// Ten columns, and everything after the name is a whole number, MS_ETC included.
TEST(RefRowLayouts, RefMagicshopFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefMagicshop>("118,t1,2,3,4,5,6,7,8,9", 118);
  EXPECT_FIELD(r.MS_NAME, std::string("t1"));
  EXPECT_FIELD(r.MS_NAME_INT, 2);
  EXPECT_FIELD(r.MS_ITEM_TYPE, 3);
  EXPECT_FIELD(r.MS_ITEM_INDEX, 4);
  EXPECT_FIELD(r.MS_ITEM_NUMB, 5);
  EXPECT_FIELD(r.MS_BUY_TYPE, 6);
  EXPECT_FIELD(r.MS_BUY_INDEX, 7);
  EXPECT_FIELD(r.MS_BUY_PRICE, 8);
  EXPECT_FIELD(r.MS_ETC, 9);
}

// Three QUEST columns and three REWARD columns follow the names, each group ending with its value.
// Q_ETC is text, unlike MS_ETC in RefMagicshop.
TEST(RefRowLayouts, RefFastquestFillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefFastquest>("119,t1,2,3,4,5,6,7,8,t9", 119);
  EXPECT_FIELD(r.Q_NAME_STRING, std::string("t1"));
  EXPECT_FIELD(r.Q_NAME, 2);
  EXPECT_FIELD(r.Q_QUEST_TYPE_1, 3);
  EXPECT_FIELD(r.Q_QUEST_TYPE_2, 4);
  EXPECT_FIELD(r.Q_QUEST_VALUE, 5);
  EXPECT_FIELD(r.Q_REWARD_TYPE_1, 6);
  EXPECT_FIELD(r.Q_REWARD_TYPE_2, 7);
  EXPECT_FIELD(r.Q_REWARD_VALUE, 8);
  EXPECT_FIELD(r.Q_ETC, std::string("t9"));
}

// The widest layout, with 39 columns. The two literals join into one line, so the comma ending the
// first one is needed to keep 33 and 34 apart. The three stage blocks take six columns each and
// start at 4, 10 and 16, the boss closing each block at 9, 15 and 21.
TEST(RefRowLayouts, RefStage1FillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefStage1>(
      "120,t1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29.25,30,31,32.25,33,"
      "34,35.25,36,37,38",
      120);
  EXPECT_FIELD(r.STRING_NAME, std::string("t1"));
  EXPECT_FIELD(r.BOSS_LV, 2);
  EXPECT_FIELD(r.NORMAL_LV, 3);
  EXPECT_FIELD(r.STAGE_1_M1, 4);
  EXPECT_FIELD(r.STAGE_1_M2, 5);
  EXPECT_FIELD(r.STAGE_1_M3, 6);
  EXPECT_FIELD(r.STAGE_1_M4, 7);
  EXPECT_FIELD(r.STAGE_1_M5, 8);
  EXPECT_FIELD(r.STAGE_1_BOSS, 9);
  EXPECT_FIELD(r.STAGE_2_M1, 10);
  EXPECT_FIELD(r.STAGE_2_M2, 11);
  EXPECT_FIELD(r.STAGE_2_M3, 12);
  EXPECT_FIELD(r.STAGE_2_M4, 13);
  EXPECT_FIELD(r.STAGE_2_M5, 14);
  EXPECT_FIELD(r.STAGE_2_BOSS, 15);
  EXPECT_FIELD(r.STAGE_3_M1, 16);
  EXPECT_FIELD(r.STAGE_3_M2, 17);
  EXPECT_FIELD(r.STAGE_3_M3, 18);
  EXPECT_FIELD(r.STAGE_3_M4, 19);
  EXPECT_FIELD(r.STAGE_3_M5, 20);
  EXPECT_FIELD(r.STAGE_3_BOSS, 21);
  EXPECT_FIELD(r.BG_INDEX, 22);
  EXPECT_FIELD(r.WEATHER_INDEX, 23);
  EXPECT_FIELD(r.OBSTACLE_INDEX, 24);
  EXPECT_FIELD(r.BGM_INDEX, 25);
  EXPECT_FIELD(r.GET_GOLD, 26);
  EXPECT_FIELD(r.GET_EXP, 27);
  EXPECT_FIELD(r.DROP_MON_INDEX, 28);
  EXPECT_FIELD(r.DROP_MON_PERSENT, 29.25f);
  EXPECT_FIELD(r.DROP_EQ1_TYPE, 30);
  EXPECT_FIELD(r.DROP_EQ1_INDEX, 31);
  EXPECT_FIELD(r.DROP_EQ1_PERSENT, 32.25f);
  EXPECT_FIELD(r.DROP_EQ2_TYPE, 33);
  EXPECT_FIELD(r.DROP_EQ2_INDEX, 34);
  EXPECT_FIELD(r.DROP_EQ2_PERSENT, 35.25f);
  EXPECT_FIELD(r.DROP_MAT_INDEX, 36);
  EXPECT_FIELD(r.DROP_MAT_NUM, 37);
  EXPECT_FIELD(r.ETC, 38);
}

// Twenty-one columns. The two PER fields, in columns 15 and 20, are the floats; the rarity bounds
// before the second are whole numbers.
TEST(RefRowLayouts, RefStage2FillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefStage2>("121,t1,2,3,4,5,6,7,8,9,10,11,12,13,14,15.25,16,17,18,19,20.25", 121);
  EXPECT_FIELD(r.STAGE_NAME, std::string("t1"));
  EXPECT_FIELD(r.STAGE_LV, 2);
  EXPECT_FIELD(r.STAGE_BOSS_LV, 3);
  EXPECT_FIELD(r.STAGE_BOSS_INDEX, 4);
  EXPECT_FIELD(r.STAGE_M1, 5);
  EXPECT_FIELD(r.STAGE_M2, 6);
  EXPECT_FIELD(r.STAGE_M3, 7);
  EXPECT_FIELD(r.STAGE_M4, 8);
  EXPECT_FIELD(r.STAGE_M5, 9);
  EXPECT_FIELD(r.STAGE_ENEMY_TRAINER, 10);
  EXPECT_FIELD(r.STAGE_MAP_BG, 11);
  EXPECT_FIELD(r.STAGE_MAP_WEATHER, 12);
  EXPECT_FIELD(r.STAGE_MAP_OBSTACLE, 13);
  EXPECT_FIELD(r.STAGE_DROP_MAT1_INDEX, 14);
  EXPECT_FIELD(r.STAGE_DROP_MAT1_PER, 15.25f);
  EXPECT_FIELD(r.STAGE_GETITEM_NUMB, 16);
  EXPECT_FIELD(r.STAGE_DROP_EQ_TYPE, 17);
  EXPECT_FIELD(r.STAGE_DROP_EQ_RARE_MIN, 18);
  EXPECT_FIELD(r.STAGE_DROP_EQ_RARE_MAX, 19);
  EXPECT_FIELD(r.STAGE_DROP_EQ_PER, 20.25f);
}

// Agrees with RefStage2 up to column 15 and then ends with three whole numbers for gold, EXP and
// EXPSTONE.
TEST(RefRowLayouts, RefStage4FillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefStage4>("122,t1,2,3,4,5,6,7,8,9,10,11,12,13,14,15.25,16,17,18", 122);
  EXPECT_FIELD(r.STAGE_NAME, std::string("t1"));
  EXPECT_FIELD(r.STAGE_LV, 2);
  EXPECT_FIELD(r.STAGE_BOSS_LV, 3);
  EXPECT_FIELD(r.STAGE_BOSS_INDEX, 4);
  EXPECT_FIELD(r.STAGE_M1, 5);
  EXPECT_FIELD(r.STAGE_M2, 6);
  EXPECT_FIELD(r.STAGE_M3, 7);
  EXPECT_FIELD(r.STAGE_M4, 8);
  EXPECT_FIELD(r.STAGE_M5, 9);
  EXPECT_FIELD(r.STAGE_ENEMY_TRAINER, 10);
  EXPECT_FIELD(r.STAGE_MAP_BG, 11);
  EXPECT_FIELD(r.STAGE_MAP_WEATHER, 12);
  EXPECT_FIELD(r.STAGE_MAP_OBSTACLE, 13);
  EXPECT_FIELD(r.STAGE_DROP_MAT1_INDEX, 14);
  EXPECT_FIELD(r.STAGE_DROP_MAT1_PER, 15.25f);
  EXPECT_FIELD(r.STAGE_GET_GOLD, 16);
  EXPECT_FIELD(r.STAGE_GET_EXP, 17);
  EXPECT_FIELD(r.STAGE_GET_EXPSTONE, 18);
}

// Has no trainer column, so BG_INDEX is in column 10, one earlier than STAGE_MAP_BG in RefStage2.
// After the name the row holds no float.
TEST(RefRowLayouts, RefStage5FillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefStage5>("123,t1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", 123);
  EXPECT_FIELD(r.STRING_NAME, std::string("t1"));
  EXPECT_FIELD(r.BOSS_LV, 2);
  EXPECT_FIELD(r.NORMAL_LV, 3);
  EXPECT_FIELD(r.BOSS_INDEX, 4);
  EXPECT_FIELD(r.STAGE_M1, 5);
  EXPECT_FIELD(r.STAGE_M2, 6);
  EXPECT_FIELD(r.STAGE_M3, 7);
  EXPECT_FIELD(r.STAGE_M4, 8);
  EXPECT_FIELD(r.STAGE_M5, 9);
  EXPECT_FIELD(r.BG_INDEX, 10);
  EXPECT_FIELD(r.WEATHER_INDEX, 11);
  EXPECT_FIELD(r.OBSTACLE_INDEX, 12);
  EXPECT_FIELD(r.MATERIAL_INDEX, 13);
  EXPECT_FIELD(r.MATERIAL_NUMB, 14);
  EXPECT_FIELD(r.GET_GOLD, 15);
  EXPECT_FIELD(r.GET_ITEM, 16);
}

// Column 15 is a whole number here, STAGE_DROP_MAT1_NUMB, where RefStage2 has a float. The SOUL
// pair then moves the equipment fields two columns on, to 18 through 21.
TEST(RefRowLayouts, RefStage6FillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefStage6>("124,t1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21.25", 124);
  EXPECT_FIELD(r.STAGE_NAME, std::string("t1"));
  EXPECT_FIELD(r.STAGE_LV, 2);
  EXPECT_FIELD(r.STAGE_BOSS_LV, 3);
  EXPECT_FIELD(r.STAGE_BOSS_INDEX, 4);
  EXPECT_FIELD(r.STAGE_M1, 5);
  EXPECT_FIELD(r.STAGE_M2, 6);
  EXPECT_FIELD(r.STAGE_M3, 7);
  EXPECT_FIELD(r.STAGE_M4, 8);
  EXPECT_FIELD(r.STAGE_M5, 9);
  EXPECT_FIELD(r.STAGE_ENEMY_TRAINER, 10);
  EXPECT_FIELD(r.STAGE_MAP_BG, 11);
  EXPECT_FIELD(r.STAGE_MAP_WEATHER, 12);
  EXPECT_FIELD(r.STAGE_MAP_OBSTACLE, 13);
  EXPECT_FIELD(r.STAGE_DROP_MAT1_INDEX, 14);
  EXPECT_FIELD(r.STAGE_DROP_MAT1_NUMB, 15);
  EXPECT_FIELD(r.STAGE_SOUL_INDEX, 16);
  EXPECT_FIELD(r.STAGE_SOUL_NUMB, 17);
  EXPECT_FIELD(r.STAGE_DROP_EQ_TYPE, 18);
  EXPECT_FIELD(r.STAGE_DROP_EQ_RARE_MIN, 19);
  EXPECT_FIELD(r.STAGE_DROP_EQ_RARE_MAX, 20);
  EXPECT_FIELD(r.STAGE_DROP_EQ_PER, 21.25f);
}

// There is no equipment type, so the rarity minimum follows the material at once in column 16, and
// column 17 is named STAGE_DROP_EQ_RARE without MAX.
TEST(RefRowLayouts, RefStage9FillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefStage9>("125,t1,2,3,4,5,6,7,8,9,10,11,12,13,14,15.25,16,17,18.25", 125);
  EXPECT_FIELD(r.STAGE_NAME, std::string("t1"));
  EXPECT_FIELD(r.STAGE_LV, 2);
  EXPECT_FIELD(r.STAGE_BOSS_LV, 3);
  EXPECT_FIELD(r.STAGE_BOSS_INDEX, 4);
  EXPECT_FIELD(r.STAGE_M1, 5);
  EXPECT_FIELD(r.STAGE_M2, 6);
  EXPECT_FIELD(r.STAGE_M3, 7);
  EXPECT_FIELD(r.STAGE_M4, 8);
  EXPECT_FIELD(r.STAGE_M5, 9);
  EXPECT_FIELD(r.STAGE_ENEMY_TRAINER, 10);
  EXPECT_FIELD(r.STAGE_MAP_BG, 11);
  EXPECT_FIELD(r.STAGE_MAP_WEATHER, 12);
  EXPECT_FIELD(r.STAGE_MAP_OBSTACLE, 13);
  EXPECT_FIELD(r.STAGE_DROP_MAT1_INDEX, 14);
  EXPECT_FIELD(r.STAGE_DROP_MAT1_PER, 15.25f);
  EXPECT_FIELD(r.STAGE_DROP_EQ_RARE_MIN, 16);
  EXPECT_FIELD(r.STAGE_DROP_EQ_RARE, 17);
  EXPECT_FIELD(r.STAGE_DROP_EQ_PER, 18.25f);
}

// STAGE_ENEMY_BOOK in column 11 shifts the three MAP columns to 12, 13 and 14. All numbers are
// whole.
TEST(RefRowLayouts, RefStage10FillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefStage10>("126,t1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18", 126);
  EXPECT_FIELD(r.STAGE_NAME, std::string("t1"));
  EXPECT_FIELD(r.STAGE_LV, 2);
  EXPECT_FIELD(r.STAGE_BOSS_LV, 3);
  EXPECT_FIELD(r.STAGE_BOSS_INDEX, 4);
  EXPECT_FIELD(r.STAGE_M1, 5);
  EXPECT_FIELD(r.STAGE_M2, 6);
  EXPECT_FIELD(r.STAGE_M3, 7);
  EXPECT_FIELD(r.STAGE_M4, 8);
  EXPECT_FIELD(r.STAGE_M5, 9);
  EXPECT_FIELD(r.STAGE_ENEMY_TRAINER, 10);
  EXPECT_FIELD(r.STAGE_ENEMY_BOOK, 11);
  EXPECT_FIELD(r.STAGE_MAP_BG, 12);
  EXPECT_FIELD(r.STAGE_MAP_WEATHER, 13);
  EXPECT_FIELD(r.STAGE_MAP_OBSTACLE, 14);
  EXPECT_FIELD(r.STAGE_DROP_MAT1_INDEX, 15);
  EXPECT_FIELD(r.STAGE_DROP_MAT1_NUMB, 16);
  EXPECT_FIELD(r.STAGE_GET_GOLD, 17);
  EXPECT_FIELD(r.STAGE_GET_ITEM_NUMB, 18);
}

// STAGE_ELE takes the place of the two level columns, so the boss is already in column 3 and the M
// fields start at 4. The trainer's book comes before the MAP columns, as in RefStage10.
TEST(RefRowLayouts, RefStage11FillsEveryFieldFromItsColumn) {
  const auto r = ParseRow<RefStage11>("127,t1,2,3,4,5,6,7,8,9,10,11,12,13", 127);
  EXPECT_FIELD(r.STAGE_NAME, std::string("t1"));
  EXPECT_FIELD(r.STAGE_ELE, 2);
  EXPECT_FIELD(r.STAGE_BOSS_INDEX, 3);
  EXPECT_FIELD(r.STAGE_M1, 4);
  EXPECT_FIELD(r.STAGE_M2, 5);
  EXPECT_FIELD(r.STAGE_M3, 6);
  EXPECT_FIELD(r.STAGE_M4, 7);
  EXPECT_FIELD(r.STAGE_M5, 8);
  EXPECT_FIELD(r.STAGE_ENEMY_TRAINER, 9);
  EXPECT_FIELD(r.STAGE_ENEMY_TRAINER_BOOK, 10);
  EXPECT_FIELD(r.STAGE_MAP_BG, 11);
  EXPECT_FIELD(r.STAGE_MAP_WEATHER, 12);
  EXPECT_FIELD(r.STAGE_MAP_OBSTACLE, 13);
}
}  // namespace
}  // namespace rvd
