// Every UI text id that the rules, screens and messages fetch by number has an English text (the ids
// are listed by the feature that shows them), and every text and name is written in the nine other
// languages with the English text's markup kept.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ShippedTables.hpp"

using namespace content_test;

namespace {

struct TextGroup {
  const char* feature;
  std::vector<int> ids;
};

const std::vector<TextGroup>& text_groups() {
  static const std::vector<TextGroup> groups = {
      {"ability names, prefixes and element-bound names",
       {1, 161, 527, 528, 301, 711, 718, 163, 109, 719, 715, 508, 717, 883, 16, 266, 274, 299, 870, 872, 873, 344,
        464, 518, 114}},
      {"rarity names", {420, 421, 422, 423, 424, 710, 709}},
      {"element names", {407, 402, 403, 404, 405, 406}},
      {"monster type names", {408, 409, 410, 411, 412, 413, 414}},
      {"potion names and effects", {827, 828, 829, 119, 825, 955, 956, 957, 376, 377, 118, 88, 722, 723, 724,
        674}},
      {"seconds, cooldown and activation chance", {250, 716, 890}},
      {"game mode names", {63, 863, 862, 922, 535, 998, 534, 974, 1019, 537, 1030, 1204}},
      {"adventurer grades", {1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 41, 99, 116, 1018}},
      {"world map labels", {995, 1032, 1033}},
      {"hero stat effects", {698, 952, 953, 14}},
      {"chance, speed and drop wordings", {917, 916, 915, 914, 730, 731, 732, 733, 734, 1288, 1289, 1290,
        1291, 1292, 1293, 1294}},
      {"trainer skills", {946, 370, 371}},
      {"item display names", {876, 857}},
      {"unlock notices", {542, 78, 80, 86, 19, 24, 64, 721, 168, 599}},
      {"system messages", {214, 218, 397, 912, 923, 595}},
      {"events", {103, 175, 245}},
      {"battle labels", {34, 668, 43}},
      {"dungeon tickets", {42}},
      {"team boosts", {15, 525, 143, 875}},
      {"quests", {573, 1034, 60, 113, 80, 493, 492, 544, 518, 23, 949, 19, 347, 341, 806, 11, 464, 465, 470,
        479, 227,
                  382, 383}},
      {"pots, summons and monster panels", {400, 919, 487}},
      {"collections and mastery", {342, 1285}},
      {"pack notice", {268, 269}},
  };
  return groups;
}

}  // namespace

TEST(TextIds, EveryIdTheGameFetchesHasAnEnglishText) {
  const TableText& t = table("csv_Language");
  for (const TextGroup& g : text_groups()) {
    SCOPED_TRACE(g.feature);
    for (int id : g.ids) {
      const int row = t.find(id);
      ASSERT_GE(row, 0) << "text " << id << " is missing";
      EXPECT_FALSE(t.text(static_cast<std::size_t>(row), "EN").empty()) << "text " << id << " is empty";
    }
  }
}

namespace {

/// The parts of a text that a translation keeps as they are, in order: colour tags ("[99ff00]",
/// "[-]"), placeholders ("{0}", "{name}") and line breaks (written "\\n" in the tables).
std::vector<std::string> markup_of(const std::string& text) {
  std::vector<std::string> marks;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t rest = text.size() - i;
    if (text.compare(i, 3, "[-]") == 0) {
      marks.push_back("[-]");
      i += 2;
    } else if (text[i] == '[' && rest >= 8 && text[i + 7] == ']' &&
               text.find_first_not_of("0123456789abcdefABCDEF", i + 1) == i + 7) {
      marks.push_back(text.substr(i, 8));
      i += 7;
    } else if (text[i] == '{' && text.find('}', i) != std::string::npos) {
      const std::size_t end = text.find('}', i);
      marks.push_back(text.substr(i, end - i + 1));
      i = end;
    } else if (text.compare(i, 2, "\\n") == 0) {
      marks.push_back("\\n");
      ++i;
    }
  }
  return marks;
}

const char* const kTranslations[] = {"KO", "JP", "CN", "CHA2", "FRANCE", "SPAIN", "GER", "POR", "RUA"};

}  // namespace

TEST(TextIds, MarkupIsReadInOrder) {
  struct Case {
    const char* text;
    std::vector<std::string> marks;
  };
  const Case cases[] = {
      {"Plain words", {}},
      {"[99ff00]+{0}[-] gold", {"[99ff00]", "{0}", "[-]"}},
      {"{1} before {0}", {"{1}", "{0}"}},
      {"Line one\\nline two", {"\\n"}},
      {"[FF0000]Red[-]\\n[ffffff]White[-]", {"[FF0000]", "[-]", "\\n", "[ffffff]", "[-]"}},
      // Brackets that are no colour tag and a brace left open are words.
      {"[Boss] {open", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(markup_of(c.text), c.marks);
  }
}

TEST(TextIds, EveryTextAndNameIsWrittenInEveryLanguage) {
  for (const char* asset : {"csv_Language", "csv_Name"}) {
    const TableText& t = table(asset);
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
      SCOPED_TRACE(std::string(asset) + " " + std::to_string(t.key(r)));
      EXPECT_FALSE(t.text(r, "EN").empty());
      for (const char* lang : kTranslations) EXPECT_FALSE(t.text(r, lang).empty()) << lang;
    }
  }
}

TEST(TextIds, TranslationsKeepTheEnglishMarkupInItsOrder) {
  for (const char* asset : {"csv_Language", "csv_Name"}) {
    const TableText& t = table(asset);
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
      SCOPED_TRACE(std::string(asset) + " " + std::to_string(t.key(r)));
      const std::vector<std::string> english = markup_of(t.text(r, "EN"));
      for (const char* lang : kTranslations) EXPECT_EQ(markup_of(t.text(r, lang)), english) << lang;
    }
  }
}

TEST(TextIds, OneEnglishTextHasOneTranslationPerLanguage) {
  // Words that name one thing are written alike wherever they show; only the homonyms below part
  // (a grade and a drop wording, a speed wording and a condition).
  const std::set<std::set<int>> homonyms = {{421, 1292}, {422, 1293}, {733, 3010}};
  const TableText& t = table("csv_Language");
  std::map<std::string, std::vector<std::size_t>> rows_of;
  for (std::size_t r = 0; r < t.rows.size(); ++r) rows_of[t.text(r, "EN")].push_back(r);
  for (const auto& [english, rows] : rows_of) {
    if (rows.size() < 2) continue;
    std::set<int> keys;
    for (std::size_t r : rows) keys.insert(t.key(r));
    if (homonyms.count(keys)) continue;
    SCOPED_TRACE(english);
    for (const char* lang : kTranslations)
      for (std::size_t r : rows) EXPECT_EQ(t.text(r, lang), t.text(rows.front(),
        lang)) << lang << " " << t.key(r);
  }
}
