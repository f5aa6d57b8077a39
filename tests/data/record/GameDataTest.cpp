/*
 * Tests the game record on its own and then its JSON form. The first tests pin the field list, the
 * constructor values and the comparison that names the first differing place. The later ones lean
 * on those: a record goes through to_json_text and back through game_data_from_json, and
 * first_difference reports what changed. The rest feed hand-written texts to the reader to fix
 * which input it fills in, converts or refuses, and end with a name that is not valid UTF-8.
 */
#include "data/record/GameData.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "data/record/GameDataJson.hpp"

namespace rvd {
namespace {

/// A record in which every field, and every array element, holds a value of its own that differs
/// from the constructor's, so a writer or reader that swaps, drops or truncates anything shows.
GameData busy_record() {
  GameData g;
  int n = 1;
  // n goes up before it is used, so the first field, Season, gets n = 2 and becomes 2000, while an
  // int met at n = 3 would become -3000. Odd n gives a Text with quotes, a line break and a
  // three-byte character, which exercises escaping; even n gives an absent one.
  auto value = [&](auto& x) {
    using T = std::remove_cvref_t<decltype(x)>;
    ++n;
    if constexpr (std::is_same_v<T, bool>)
      x = n % 3 != 0;
    else if constexpr (std::is_same_v<T, Text>)
      x = n % 2 ? Text{"name \"" + std::to_string(n) + "\"\n\xED\x95\x9C"} : Text{};
    else if constexpr (std::is_same_v<T, std::int64_t>)
      x = 638123456789012345LL + n;
    else if constexpr (std::is_same_v<T, float>)
      x = static_cast<float>(n) / 7.0f;
    else if constexpr (std::is_same_v<T, double>)
      x = static_cast<double>(n) * 1.1e10 / 3.0;
    else
      x = (n % 2 ? -1 : 1) * n * 1000;
  };
  for (const GameDataField& f : game_data_fields()) {
    std::visit(
        [&](auto m) {
          auto& field = g.*m;
          // Elements share the one counter with the scalars, so two ints at different positions
          // never get the same number and a shifted or swapped element is noticed.
          if constexpr (kIsRecordArray<decltype(field)>) {
            for (std::size_t i = 0; i < field.size(); ++i) {
              // The value is built in a local and then assigned because an element of
              // std::vector<bool> is a proxy object, which could neither bind to the lambda's
              // auto& nor match its bool branch.
              typename std::remove_cvref_t<decltype(field)>::value_type e{};
              value(e);
              field[i] = e;
            }
          } else {
            value(field);
          }
        },
        f.member);
  }
  return g;
}

TEST(GameData, FieldListHasEveryFieldWithItsLengthAndDefaults) {
  const auto& fields = game_data_fields();
  ASSERT_EQ(fields.size(), 281u);
  std::size_t arrays = 0;
  // A scalar has length 0, so this counts just the arrays. A field added to or taken from the list
  // has to change these totals.
  for (const auto& f : fields) arrays += f.length > 0;
  EXPECT_EQ(arrays, 198u);
  EXPECT_EQ(fields.front().name, "Season");
  EXPECT_EQ(fields.back().name, "Pro_Exp_Skin");

  const GameData g;
  EXPECT_EQ(g.Star_Dungeon_1.size(), 1000u);
  EXPECT_EQ(g.Eq_18_Locked.size(), 200u);  // not 100 like the other secret-book arrays
  EXPECT_EQ(g.Eq_18_Tb_Bool.size(), 100u);
  EXPECT_EQ(g.Egg_Have.size(), 11u);
  EXPECT_EQ(g.Equiped_0_Mon.size(), 6u);
  EXPECT_EQ(g.STRING_IAP_BUYED.size(), 50u);
  EXPECT_FALSE(g.STRING_IAP_BUYED[49].has_value());
  EXPECT_FALSE(g.UserName.has_value());
  EXPECT_EQ(g.MAX_Exp_Stone, 1000.0);
  EXPECT_EQ(g.MAXIMUM_GEM, 1000.0);
  EXPECT_EQ(g.Equiped_Potion_Trainer, 1);
  EXPECT_EQ(g.Equiped_Skill, 1);
  EXPECT_EQ(g.Equiped_1_Wp, 1);
  EXPECT_EQ(g.Equiped_Skin, 1);
  EXPECT_EQ(g.Equiped_Potion_Monster, 0);
  EXPECT_EQ(g.Saved_Time_Offline, 0);
}

TEST(GameData, FirstDifferenceNamesTheFieldAndIndex) {
  GameData a, b;
  EXPECT_EQ(first_difference(a, b), "");
  // The last index is used so that a comparison stopping short of the end would fail here.
  b.Star_Dungeon_1[999] = 3;
  EXPECT_EQ(first_difference(a, b), "Star_Dungeon_1[999]");
  EXPECT_FALSE(a == b);
  b = a;
  // One element fewer than the constructor's 11; a length mismatch is reported as such, not as an
  // index.
  b.Egg_Have.resize(10);
  EXPECT_EQ(first_difference(a, b), "Egg_Have.size");
  b = a;
  b.UserName = "";
  EXPECT_EQ(first_difference(a, b), "UserName");  // an empty name is not an absent one
}

TEST(GameDataJson, ConstructorRecordTextIsCompactInDeclarationOrder) {
  const std::string text = to_json_text(GameData{});
  // rfind with start position 0 can match only at the very beginning, so this is a prefix test
  // that does not scan the rest of the text.
  EXPECT_EQ(text.rfind("{\"Season\":0,\"Bug_User\":false,\"UserName\":null,\"User_ID\":null,\"Power\":0,", 0),
            0u);
  EXPECT_NE(text.find(",\"MAX_Exp_Stone\":1000,"), std::string::npos);
  EXPECT_NE(text.find(",\"STRING_IAP_BUYED\":[null,null,"), std::string::npos);
  EXPECT_EQ(text.find_first_of(" \n\r\t"), std::string::npos);
  EXPECT_EQ(text.back(), '}');
  // Members appear exactly once each, in the order of the field list.
  std::size_t at = 0;
  for (const auto& f : game_data_fields()) {
    // The quotes and the colon keep a field name from matching inside a longer one.
    const std::string member = "\"" + std::string(f.name) + "\":";
    const std::size_t found = text.find(member, at);
    ASSERT_NE(found, std::string::npos) << f.name;
    // The next search starts behind this member, so a member written too early is not found and
    // the assertion names it.
    at = found + member.size();
  }
  // About 45 thousand elements make a text close to 180 KB.
  EXPECT_GT(text.size(), 170000u);
  EXPECT_LT(text.size(), 190000u);
}

TEST(GameDataJson, RoundTripKeepsEveryField) {
  struct Case {
    const char* what;
    GameData record;
  };
  const Case cases[] = {{"constructor record", GameData{}}, {"every field changed", busy_record()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GameData back = game_data_from_json(to_json_text(c.record));
    EXPECT_EQ(first_difference(c.record, back), "");
    EXPECT_EQ(back.Star_Dungeon_1.size(), 1000u);
    // Writing the record that was read must also give the same text, so a load followed by a save
    // changes nothing in storage.
    EXPECT_EQ(to_json_text(back), to_json_text(c.record));
  }
}

TEST(GameDataJson, MissingUnknownAndResizedMembers) {
  // Egg_Have is one element short of its 11, and Potion_Have brings 12. The unknown members hold
  // nested objects and arrays, which the reader has to skip as a whole to find Sp at the end.
  GameData g = game_data_from_json(
      R"({"gem":5,"zz_future":{"a":[1,{"b":null}],"gem":9},"Egg_Have":[1,2,3,4,5,6,7,8,9,10],)"
      R"("Potion_Have":[1,2,3,4,5,6,7,8,9,10,11,12],"later_unknown":[[1],[]],"MAXIMUM_GEM":null,"Sp":7})");
  EXPECT_EQ(g.gem, 5);  // the unknown member's own "gem" is not read
  EXPECT_EQ(g.Sp, 7);   // members after unknown ones are still read
  // A missing member keeps the constructor value, not the new-game one.
  EXPECT_EQ(g.Pro_Exp_Skin, std::vector<float>(200, 0.0f));
  EXPECT_EQ(g.Equiped_Skin, 1);
  EXPECT_EQ(g.MAXIMUM_GEM, 1000.0);  // null in a number keeps its default
  // A short array is padded to its constructor length, a long one keeps every element.
  ASSERT_EQ(g.Egg_Have.size(), 11u);
  EXPECT_EQ(g.Egg_Have[9], 10);
  EXPECT_EQ(g.Egg_Have[10], 0);
  ASSERT_EQ(g.Potion_Have.size(), 12u);
  EXPECT_EQ(g.Potion_Have[11], 12);

  const GameData empty = game_data_from_json("{}");
  EXPECT_EQ(first_difference(empty, GameData{}), "");
}

TEST(GameDataJson, NumbersOfEveryKindAreCheckedAgainstTheirField) {
  // An integer field takes 3.0 because nothing is lost, whereas 1.5 is refused in the test below.
  // A 64-bit field takes both a quoted and a bare number.
  const GameData g = game_data_from_json(
      R"({"gem":-2147483648,"Power":2147483647,"Arena_Point":3.0,"Saved_Time_Offline":"638123456789012345",)"
      R"("Saved_7_Day_Time_long":1234567,"gold":12,"Ticket_Time":[null,0.1,1e3,-0.0],"Material_Have":[1e300]})");
  EXPECT_EQ(g.gem, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(g.Power, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(g.Arena_Point, 3);
  EXPECT_EQ(g.Saved_Time_Offline, 638123456789012345LL);
  EXPECT_EQ(g.Saved_7_Day_Time_long, 1234567);
  EXPECT_EQ(g.gold, 12.0);
  EXPECT_EQ(g.Ticket_Time[0], 0.0f);
  EXPECT_EQ(g.Ticket_Time[1], 0.1f);
  EXPECT_EQ(g.Ticket_Time[2], 1000.0f);
  // -0.0 == 0.0 is true, so only the sign bit shows that the minus survived.
  EXPECT_TRUE(std::signbit(g.Ticket_Time[3]));
  EXPECT_EQ(g.Material_Have[0], 1e300);
}

TEST(GameDataJson, BadTextIsAnErrorAndLeavesTheRecordAlone) {
  // Covers texts that are not one complete object, values of the wrong type and values just out of
  // range: 2147483648 is one above the int32 maximum, and the quoted 9223372036854775808 one above
  // the int64 maximum. Null is refused for an integer or an array, although a floating-point field
  // accepts it.
  const char* bad[] = {
      "",
      "not json",
      "[1,2]",
      "5",
      "null",
      R"({"gem":1)",
      R"({"gem":1}x)",
      R"({"gem":2147483648})",
      R"({"gem":-2147483649})",
      R"({"gem":1.5})",
      R"({"gem":"12"})",
      R"({"gem":true})",
      R"({"gem":null})",
      R"({"gem":[1]})",
      R"({"Bug_User":1})",
      R"({"UserName":5})",
      R"({"Egg_Have":null})",
      R"({"Egg_Have":5})",
      R"({"Egg_Have":[[1]]})",
      R"({"Egg_Have":[{"a":1}]})",
      R"({"Egg_Have":[1,"2"]})",
      R"({"Ticket_Time":[1e39]})",
      R"({"Saved_Time_Offline":"12x"})",
      R"({"Saved_Time_Offline":"9223372036854775808"})",
      R"({"Saved_Time_Offline":18446744073709551615})",
      R"({"Saved_Time_Offline":1e19})",
      R"({"gold":"1"})",
      "{\"UserName\":\"\xC3\x28\"}",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    GameData record;
    // Neither value is the constructor's, so both a half-finished read and a reset to defaults
    // would show. For {"gem":1}x, a reader that stored gem before noticing the tail would leave 1
    // instead of 77.
    record.gem = 77;
    record.UserName = "kept";
    EXPECT_THROW(from_json_text(text, record), std::runtime_error);
    EXPECT_EQ(record.gem, 77);
    EXPECT_EQ(record.UserName, Text{"kept"});
  }
}

TEST(GameDataJson, PlayerNameWithInvalidUtf8StillSaves) {
  GameData g;
  // 0xC3 opens a two-byte sequence, but 0x28 is a plain '(' and cannot continue it. So 0xC3
  // becomes the replacement character U+FFFD, '(' stays, and 0xFF becomes a second U+FFFD. The
  // reader refuses such raw bytes, so the writer has to replace them for the saved text to load
  // again.
  g.UserName = std::string("Ann\xC3\x28\xFF\"\\\x01", 9);
  const std::string text = to_json_text(g);
  EXPECT_NE(text.find("\"UserName\":\"Ann\xEF\xBF\xBD(\xEF\xBF\xBD\\\"\\\\\\u0001\""), std::string::npos);
  const GameData back = game_data_from_json(text);
  EXPECT_EQ(back.UserName, Text{"Ann\xEF\xBF\xBD(\xEF\xBF\xBD\"\\\x01"});
}

}  // namespace
}  // namespace rvd
