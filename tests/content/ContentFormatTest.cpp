// The committed tables are exactly what the generator writes, and every one meets the table text
// format the loader reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "ShippedTables.hpp"
#include "tools/content/ContentBuilder.hpp"
#include "tools/content/CsvTable.hpp"
#include "tools/content/TextBook.hpp"

using namespace content_test;
using rvd::content::CellType;
using rvd::content::CsvTable;

namespace {

// Reads in binary so the bytes arrive unchanged and a stray carriage return still shows in a
// comparison. A file that cannot be opened gives an empty string, which callers have to check for
// themselves.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

/// Column types of every table, as the generator declares them.
const std::map<std::string, std::vector<rvd::content::Column>>& schemas() {
  // The generator runs once, on the first call, and later calls share the same map, so the
  // reference handed out stays valid for the whole test run.
  static const auto out = [] {
    std::map<std::string, std::vector<rvd::content::Column>> m;
    rvd::content::ContentBuilder builder;
    for (const CsvTable& t : builder.build()) m.emplace(t.asset(), t.columns());
    return m;
  }();
  return out;
}

}  // namespace

TEST(ShippedContent, GeneratorReproducesTheCommittedTablesByteForByte) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // output.
  const std::filesystem::path dir =
      std::filesystem::path(testing::TempDir()) / ("content_gen_" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process id may have left, so a stale table cannot
  // pass for fresh output.
  std::filesystem::remove_all(dir);
  rvd::content::write_content(dir.string());
  for (const std::string& asset : loader_order()) {
    SCOPED_TRACE(asset);
    const std::string generated = read_file(dir / (asset + ".csv"));
    ASSERT_FALSE(generated.empty());
    // Comparing inside EXPECT_TRUE keeps a failure down to the message below, where EXPECT_EQ
    // would print both tables.
    EXPECT_TRUE(generated == table(asset).raw) << "assets/tables/" << asset
                                               << ".csv differs from the generator's output; run content_gen assets/tables";
  }
  std::filesystem::remove_all(dir);
}

TEST(ShippedContent, HoldsExactlyTheLoaderTablesInItsOrder) {
  std::vector<std::string> built;
  for (const rvd::content::ContentFile& f : rvd::content::build_content()) built.push_back(f.asset);
  EXPECT_EQ(built, loader_order());
  std::vector<std::string> files;
  // The names are compared as a sequence with the sorted loader order, so this passes only if
  // shipped() is walked in ascending name order; a missing or extra table fails too.
  for (const auto& [asset, t] : shipped()) files.push_back(asset);
  std::vector<std::string> expected = loader_order();
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files, expected);
}

TEST(ShippedContent, EveryTableMeetsTheTextFormat) {
  for (const std::string& asset : loader_order()) {
    SCOPED_TRACE(asset);
    const TableText& t = table(asset);
    EXPECT_EQ(t.raw.find('\r'), std::string::npos) << "carriage return";
    // Must stop the test on an empty table, because back() on an empty string is undefined.
    ASSERT_FALSE(t.raw.empty());
    EXPECT_NE(t.raw.back(), '\n') << "final line feed";
    EXPECT_EQ(t.raw.find("\n\n"), std::string::npos) << "empty line";
    EXPECT_GE(t.rows.size(), 1u);
    const auto& columns = schemas().at(asset);
    // Stops on a mismatch because the loop below indexes the header by the generator's column
    // number.
    ASSERT_EQ(t.header.size(), columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) EXPECT_EQ(t.header[c], columns[c].name);
    std::set<int> keys;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
      const auto& row = t.rows[r];
      // A comma inside a field would show as one field too many.
      ASSERT_EQ(row.size(), columns.size()) << "line " << r + 2;
      EXPECT_TRUE(keys.insert(t.key(r)).second) << "key " << t.key(r) << " repeats";
      // Only number columns have their cells checked; a text cell may hold anything that keeps the
      // field count right, even nothing.
      for (std::size_t c = 0; c < row.size(); ++c) {
        if (columns[c].type == CellType::Int) {
          EXPECT_TRUE(rvd::content::is_int_cell(row[c])) << "line " << r + 2 << " " << columns[c].name << " = " << row[c];
        }
        if (columns[c].type == CellType::Float) {
          EXPECT_TRUE(rvd::content::is_float_cell(row[c])) << "line " << r + 2 << " " << columns[c].name << " = " << row[c];
        }
      }
    }
  }
}

TEST(CsvTable, WritesTheLoaderFormat) {
  CsvTable t("csv_Test", {rvd::content::text_col("NAME"), rvd::content::float_col("RATE"),
    rvd::content::int_col("N")});
  // Key 2 is written before key 1 to show that rows keep the order they were added in. The empty
  // text leaves nothing between its commas, and 1.0f is written as 1.
  t.row(2).t("Two words").f(0.25f).i(-3);
  t.row(1).t("").f(1.0f).i(7);
  EXPECT_EQ(t.render(), "KEY,NAME,RATE,N\n2,Two words,0.25,-3\n1,,1,7");
}

TEST(CsvTable, RefusesRowsThatWouldBreakTheFormat) {
  struct Case {
    const char* what;
    void (*fill)(CsvTable&);
  };
  const Case cases[] = {
      {"comma in a text", [](CsvTable& t) { t.row(1).t("a,b").i(1); }},
      {"line feed in a text", [](CsvTable& t) { t.row(1).t("a\nb").i(1); }},
      {"carriage return in a text", [](CsvTable& t) { t.row(1).t("a\r").i(1); }},
      {"a cell missing", [](CsvTable& t) { t.row(1).t("a"); }},
      {"a cell too many", [](CsvTable& t) { t.row(1).t("a").i(1).i(2); }},
      {"text in an int column", [](CsvTable& t) { t.row(1).t("a").t("x"); }},
      {"a repeated key", [](CsvTable& t) {
         t.row(1).t("a").i(1);
         t.row(1).t("b").i(2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CsvTable t("csv_Test", {rvd::content::text_col("NAME"), rvd::content::int_col("N")});
    // Filling runs outside the throw check, so the row and cell calls must take bad input quietly
    // and leave it to render() to refuse it.
    c.fill(t);
    EXPECT_THROW(t.render(), std::logic_error);
  }
}

TEST(TextBook, RefusesTwoTextsForOneId) {
  rvd::content::TextBook book("csv_Name");
  const rvd::content::Localised ember = {"Ember", "불씨", "残り火", "余烬", "餘燼", "Braise", "Brasa", "Glut",
    "Brasa", "Угли"};
  rvd::content::Localised other_korean = ember;
  other_korean[rvd::content::KO] = "잿불";
  book.set(5, ember);
  // Setting the same ten texts again is accepted, so an id may be set repeatedly as long as every
  // language agrees.
  EXPECT_NO_THROW(book.set(5, ember));
  rvd::content::Localised cinder = ember;
  cinder[rvd::content::EN] = "Cinder";
  EXPECT_THROW(book.set(5, cinder), std::logic_error);
  // One language differing is two texts too.
  EXPECT_THROW(book.set(5, other_korean), std::logic_error);
  // The refused calls leave no trace: id 5 has one row, still with the texts of the first call.
  EXPECT_EQ(book.table().render(),
            "KEY,EN,KO,JP,CN,CHA2,FRANCE,SPAIN,GER,POR,RUA\n5,Ember,불씨,残り火,余烬,餘燼,Braise,Brasa,Glut,Brasa,Угли");
}
