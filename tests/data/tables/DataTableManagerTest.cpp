// The table owner: loading the 53 tables when it is created, the shared text format with its bad
// lines, and the language lookups.

#include "data/tables/DataTableManager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/Assets.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;

/// A folder holding every table with one row: key = the table's place in the load order (1..53),
/// first column = the table's asset field name.
std::filesystem::path OneRowTables() {
  // Because keys are load places, a key also tells which table a row came from. csv_13_charm is
  // the 18th table loaded, so its row has key 18, and ALaterLoaderTakesOverAndLoadsAfresh relies
  // on that number.
  return std::filesystem::path(RVD_SOURCE_DIR) / "tests/data/fixtures/one_row";
}

// Works on its own copy of the shared test settings, so the folder chosen for one engine does not
// carry over to the next. An empty path is allowed and means a run without table files:
// MissingAssetsLeaveEmptyMapsAndTheLoadStillEnds passes {} and expects no rows.
eng::Config ConfigOn(const std::filesystem::path& assets) {
  eng::Config c = eng::testing::config();
  c.assets_dir = assets;
  return c;
}

/// Builds a scene holding one table owner; `setup` sets its editor values before it is created.
DataTableManager& BuildTables(eng::Engine& e, const std::function<void(DataTableManager&)>& setup = {}) {
  // Stays null until the scene builder runs inside load_now, so it may be dereferenced only after
  // that call. The builder holds this local and `setup` by reference, so the scene "Tables" must
  // not be loaded again once this function has returned.
  DataTableManager* made = nullptr;
  e.scenes().define("Tables", [&](eng::SceneBuilder& b) {
    made = &b.add<DataTableManager>(b.object("tables"));
    if (setup) setup(*made);
  });
  // The tables are read during this call. Texts that a test wants to replace must already be in
  // the assets by now, because a later put_text does not change maps that are already filled.
  e.scenes().load_now("Tables");
  return *made;
}

// One replaced table text with the rows, log lines and skip count it must lead to. `check` looks
// at the maps, while the last two members have defaults that describe a text without bad lines.
struct LoaderCase {
  const char* what;
  const char* asset;  // the table text replaced in the one-row folder
  std::string text;
  std::function<void(const DataTableManager&)> check;
  std::vector<std::string> log_lines{};  // each must appear in the debug log
  // Compared with the size of skipped_lines(), which covers all tables. A case that lists no log
  // line therefore still fails when a row is dropped unexpectedly.
  std::size_t skipped = 0;               // lines left out in all
};

// Each case swaps one table text before the owner is created, then checks the rows that survived,
// the logged reasons and the number of lines left out. The rule behind the cases is that a bad
// line costs that line alone: neither the rest of its table nor the other tables may suffer.
TEST(DataTableManager, ReadsTheTextFormatAndSkipsOnlyTheLinesThatBreakIt) {
  const LoaderCase cases[] = {
      {"header only", "tables/csv_13_charm.csv", "KEY,ITEM_NAME,ITEM_NAME_INT",
       [](const DataTableManager& m) { EXPECT_TRUE(m.ref13Charm.empty()); }, {}, 0},
      {"no line feed at all", "tables/csv_13_charm.csv", "1,Charm,1,2,3,4,5,6",
       [](const DataTableManager& m) { EXPECT_TRUE(m.ref13Charm.empty()); }, {}, 0},
      {"empty text", "tables/csv_13_charm.csv", "",
       [](const DataTableManager& m) { EXPECT_TRUE(m.ref13Charm.empty()); }, {}, 0},
      {"extra columns are ignored", "tables/csv_13_charm.csv", "h\n4,Charm,1,2,3,4,5,6,not a number,,x",
       [](const DataTableManager& m) {
         // The charm table uses eight fields, columns 0 to 7, so "not a number" in column 8 is not
         // parsed and cannot spoil the row. The assertion comes first because the next check needs
         // the row to exist; on failure it leaves this lambda only, and the checks after it in the
         // test still run.
         ASSERT_TRUE(m.ref13Charm.contains(4));
         EXPECT_EQ(m.ref13Charm.at(4).ITME_SP_2_VAL, 6);
       }, {}, 0},
      {"text fields keep their spaces and may be empty", "tables/csv_Language.csv",
       "h\n3, Hello  ,  ,,x,x,x,x,x,x, end ",
       [](const DataTableManager& m) {
         // Splitting the row at its commas gives " Hello  " in column 1, two spaces in column 2,
         // nothing in column 3 and " end " in column 10. Text is stored without trimming, and an
         // empty field still counts as a field.
         const RefLanguage& r = m.refLanguage.at(3);
         EXPECT_EQ(r.EN, " Hello  ");
         EXPECT_EQ(r.KO, "  ");
         EXPECT_EQ(r.JP, "");
         EXPECT_EQ(r.RUA, " end ");
       }, {}, 0},
      {"a CR before the LF stays in a last text field", "tables/csv_Language.csv",
       "h\r\n1,a,b,c,d,e,f,g,h,i,last\r\n2,a,b,c,d,e,f,g,h,i,j",
       [](const DataTableManager& m) {
         // Rows are split at the line feed alone, so the carriage return of a CRLF ending belongs
         // to the last field. Row 1 ends in CRLF and keeps it; row 2 is the end of the text and
         // has none.
         EXPECT_EQ(m.refLanguage.at(1).RUA, "last\r");
         EXPECT_EQ(m.refLanguage.at(2).RUA, "j");
       }, {}, 0},
      {"a CR after a number is white space", "tables/csv_13_charm.csv",
       "h\r\n1,n,1,2,3,4,5,7\r\n2,n,1,2,3,4,5,8\r",
       [](const DataTableManager& m) {
         // The last charm column is a number, so here the same leftover carriage return is
         // accepted as white space around it. Row 2 shows that this also holds at the very end of
         // the text, where no line feed follows.
         EXPECT_EQ(m.ref13Charm.at(1).ITME_SP_2_VAL, 7);
         EXPECT_EQ(m.ref13Charm.at(2).ITME_SP_2_VAL, 8);
       }, {}, 0},
      {"keys may be 0, negative and unsorted", "tables/csv_13_charm.csv",
       "h\n5,five,1,1,1,1,1,1\n0,zero,1,1,1,1,1,1\n-3,minus,1,1,1,1,1,1\n2,two,1,1,1,1,1,1",
       [](const DataTableManager& m) {
         // The rows arrive as 5, 0, -3, 2, and four entries mean that none was refused for its
         // key. Key 0 is an ordinary key here and does not stand for an empty row.
         EXPECT_EQ(m.ref13Charm.size(), 4u);
         EXPECT_EQ(m.ref13Charm.at(0).ITEM_NAME, "zero");
         EXPECT_EQ(m.ref13Charm.at(-3).ITEM_NAME, "minus");
         EXPECT_EQ(m.ref13Charm.at(5).ITEM_NAME, "five");
       }, {}, 0},
      {"every bad line is logged and skipped, the rest loads",
       "tables/csv_13_charm.csv",
       "h\n1,first,1,1,1,1,1,1\n2,short,1\n\n3,bad,1,x,1,1,1,1\n1,again,2,2,2,2,2,2\n"
       "4,big,1,1,1,1,1,2147483648\n5,last, 1 ,1,1,1,1,-1\n",
       [](const DataTableManager& m) {
         // Of the seven lines after the header, those with key 1 and key 5 remain. The first row
         // with a key wins, so "again" does not replace "first". 2147483648 is one above the
         // largest 32-bit integer and is refused rather than wrapped, while " 1 " with spaces
         // around the number is accepted in the last row.
         EXPECT_EQ(m.ref13Charm.size(), 2u);
         EXPECT_EQ(m.ref13Charm.at(1).ITEM_NAME, "first");
         EXPECT_EQ(m.ref13Charm.at(5).ITME_SP_2_VAL, -1);
       },
       {"csv csv_13_charm line 3: too few fields: 3 of 8 (line skipped)",
        "csv csv_13_charm line 4: empty line (line skipped)",
        "csv csv_13_charm line 5: column 3: \"x\" is not an integer (line skipped)",
        "csv csv_13_charm line 6: duplicate key 1 (line skipped)",
        "csv csv_13_charm line 7: column 7: \"2147483648\" is out of the integer range (line skipped)"},
       5},
      {"one line feed at the end opens no line", "tables/csv_13_charm.csv", "h\n1,n,1,2,3,4,5,7\n",
       [](const DataTableManager& m) { EXPECT_EQ(m.ref13Charm.at(1).ITME_SP_2_VAL, 7); }, {}, 0},
      {"two at the end leave one empty line", "tables/csv_13_charm.csv", "h\r\n1,n,1,2,3,4,5,7\r\n\n",
       [](const DataTableManager& m) { EXPECT_EQ(m.ref13Charm.size(), 1u); },
       {"csv csv_13_charm line 3: empty line (line skipped)"}, 1},
      {"a header with a line feed holds no row", "tables/csv_13_charm.csv", "h\n",
       [](const DataTableManager& m) { EXPECT_TRUE(m.ref13Charm.empty()); }, {}, 0},
      {"a key that is no number",
       "tables/csv_13_charm.csv",
       "h\nx,n,1,1,1,1,1,1\n2,n,1,1,1,1,1,1",
       [](const DataTableManager& m) { EXPECT_EQ(m.ref13Charm.size(), 1u); },
       {"csv csv_13_charm line 2: column 0: \"x\" is not an integer (line skipped)"},
       1},
      {"a number remark must be a number",
       "tables/csv_Material.csv",
       "h\n1,Ore,1,1,1,1,1,1,1,1,a note",
       [](const DataTableManager& m) { EXPECT_TRUE(m.refMaterial.empty()); },
       {"csv csv_Material line 2: column 10: \"a note\" is not an integer (line skipped)"},
       1},
      {"a float that is not finite",
       "tables/csv_Condition.csv",
       "h\n1,Burn,1,2,nan,1,1,1,1,1,1,1,0,x",
       [](const DataTableManager& m) { EXPECT_TRUE(m.refCondition.empty()); },
       {"csv csv_Condition line 2: column 4: \"nan\" is not a number (line skipped)"},
       1},
  };
  // A new engine for each case keeps the replaced text, the log and the skip count of one case out
  // of the next. Without it the count of "csv...LOAD done" would not be a reliable 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Engine e(ConfigOn(OneRowTables()));
    // Must come before BuildTables, which reads the texts. The replaced asset hides the one-row
    // file of the same name, and the other 52 tables still come from the folder.
    e.assets().put_text(c.asset, c.text);
    const DataTableManager& m = BuildTables(e);
    c.check(m);
    for (const auto& line : c.log_lines) EXPECT_TRUE(e.log().contains(line)) << line;
    // The log check above only finds lines that are expected; this total also catches extra ones.
    // The case with the five bad charm lines must give exactly 5.
    EXPECT_EQ(m.skipped_lines().size(), c.skipped);
    // The other tables are untouched by the bad lines of one.
    EXPECT_EQ(m.refRividudo.size(), 1u);
    // This table is the last of the 53, so its one row shows that loading went on past the table
    // with the bad text.
    EXPECT_EQ(m.refStage12.size(), 1u);
    // Counts rather than searches, so a load that ran twice would fail as well as one that stopped
    // early.
    EXPECT_EQ(e.log().count("csv...LOAD done"), 1u);
  }
}

/// The first text column of row `key` of each map, in the load order.
struct TableProbe {
  // Serves two checks: it is the name expected in the table report, and also the text expected in
  // the first column of that table's row.
  const char* table;
  const char* map;
  // Gets the row key as a number and reads the map member directly, so the check does not depend
  // on what table_report() says about the map.
  std::function<std::string(const DataTableManager&, int)> first_text;
};

// Ties each asset to its map in two ways: the report must name both in load order, and the map
// itself must hold the row whose text is the table's own name. If two tables of the same shape
// were loaded into each other's maps, the row counts would still be right, but the key and the
// text would not.
TEST(DataTableManager, LoadsEveryTableIntoItsOwnMapInOrder) {
  // The order of these entries is part of the check, since entry i is compared with report line i
  // and read with key i + 1. A table inserted in the middle needs its entry at the same place
  // here, and the keys of the later one-row files move up by one.
  const TableProbe probes[] = {
      {"csv_Language", "refLanguage",
       [](const DataTableManager& m, int k) { return m.refLanguage.at(k).EN; }},
      {"csv_Name", "refInforText", [](const DataTableManager& m, int k) { return m.refInforText.at(k).EN; }},
      {"csv_Rividudo", "refRividudo",
       [](const DataTableManager& m, int k) { return m.refRividudo.at(k).MM_NAME; }},
      {"csv_Skin", "refSkin", [](const DataTableManager& m, int k) { return m.refSkin.at(k).EQ_NAME; }},
      {"csv_Condition", "refCondition",
       [](const DataTableManager& m, int k) { return m.refCondition.at(k).NAME; }},
      {"csv_Stage_1", "refStage1",
       [](const DataTableManager& m, int k) { return m.refStage1.at(k).STRING_NAME; }},
      {"csv_1_Weapon", "ref1Weapon",
       [](const DataTableManager& m, int k) { return m.ref1Weapon.at(k).EQ_NAME; }},
      {"csv_3_helmet", "ref3Helmet",
       [](const DataTableManager& m, int k) { return m.ref3Helmet.at(k).EQ_NAME; }},
      {"csv_4_glove", "ref4Glove",
       [](const DataTableManager& m, int k) { return m.ref4Glove.at(k).EQ_NAME; }},
      {"csv_5_armor", "ref5Armor",
       [](const DataTableManager& m, int k) { return m.ref5Armor.at(k).EQ_NAME; }},
      {"csv_6_belt", "ref6Belt", [](const DataTableManager& m, int k) { return m.ref6Belt.at(k).EQ_NAME; }},
      {"csv_7_wing", "ref7Wing", [](const DataTableManager& m, int k) { return m.ref7Wing.at(k).EQ_NAME; }},
      {"csv_8_shoes", "ref8Shoes",
       [](const DataTableManager& m, int k) { return m.ref8Shoes.at(k).EQ_NAME; }},
      {"csv_9_neckless", "ref9Neckless",
       [](const DataTableManager& m, int k) { return m.ref9Neckless.at(k).EQ_NAME; }},
      {"csv_10_earring", "ref10Earring",
       [](const DataTableManager& m, int k) { return m.ref10Earring.at(k).EQ_NAME; }},
      {"csv_11_ring", "ref11Ring",
       [](const DataTableManager& m, int k) { return m.ref11Ring.at(k).EQ_NAME; }},
      {"csv_12_guarder", "ref12Guarder",
       [](const DataTableManager& m, int k) { return m.ref12Guarder.at(k).EQ_NAME; }},
      {"csv_13_charm", "ref13Charm",
       [](const DataTableManager& m, int k) { return m.ref13Charm.at(k).ITEM_NAME; }},
      {"csv_14_book", "ref14Book",
       [](const DataTableManager& m, int k) { return m.ref14Book.at(k).EQ_NAME; }},
      {"csv_15_pet", "ref15Pet", [](const DataTableManager& m, int k) { return m.ref15Pet.at(k).EQ_NAME; }},
      {"csv_16_honor", "ref16Honor",
       [](const DataTableManager& m, int k) { return m.ref16Honor.at(k).EQ_NAME; }},
      {"csv_17_swordsoul", "refSwordsoul",
       [](const DataTableManager& m, int k) { return m.refSwordsoul.at(k).ITEM_NAME; }},
      {"csv_18_tb", "refTB", [](const DataTableManager& m, int k) { return m.refTB.at(k).ITEM_NAME; }},
      {"csv_19_advanturer", "ref19Adv",
       [](const DataTableManager& m, int k) { return m.ref19Adv.at(k).EQ_NAME; }},
      {"csv_ability", "refAbility",
       [](const DataTableManager& m, int k) { return m.refAbility.at(k).ITEM_NAME; }},
      {"csv_artipact", "refArtipact",
       [](const DataTableManager& m, int k) { return m.refArtipact.at(k).ITEM_NAME; }},
      {"csv_Skin_Collect", "refSkinCollect",
       [](const DataTableManager& m, int k) { return m.refSkinCollect.at(k).S_SCO_NAME_STRING; }},
      {"csv_Mon_Collect", "refMonCollect",
       [](const DataTableManager& m, int k) { return m.refMonCollect.at(k).S_SCO_NAME_STRING; }},
      {"csv_Eq_Collect", "refEqCollect",
       [](const DataTableManager& m, int k) { return m.refEqCollect.at(k).S_SCO_NAME_STRING; }},
      {"csv_Eq2_Collect", "refEq2Collect",
       [](const DataTableManager& m, int k) { return m.refEq2Collect.at(k).S_SCO_NAME_STRING; }},
      {"csv_Eq3_Collect", "refEq3Collect",
       [](const DataTableManager& m, int k) { return m.refEq3Collect.at(k).S_SCO_NAME_STRING; }},
      {"csv_Mat_Collect", "refMatCollect",
       [](const DataTableManager& m, int k) { return m.refMatCollect.at(k).S_SCO_NAME_STRING; }},
      {"csv_Hero_Collect", "refHeroCollect",
       [](const DataTableManager& m, int k) { return m.refHeroCollect.at(k).S_SCO_NAME_STRING; }},
      {"csv_Monsoul_Collect", "refMonsoulCollect",
       [](const DataTableManager& m, int k) { return m.refMonsoulCollect.at(k).S_SCO_NAME_STRING; }},
      {"csv_Material", "refMaterial",
       [](const DataTableManager& m, int k) { return m.refMaterial.at(k).ITEM_NAME; }},
      {"csv_skill", "refSkill",
       [](const DataTableManager& m, int k) { return m.refSkill.at(k).S_NAME_STRING; }},
      {"csv_skillPassive", "refSkillPassive",
       [](const DataTableManager& m, int k) { return m.refSkillPassive.at(k).S_NAME_STRING; }},
      {"csv_Fastquest", "refFastquest",
       [](const DataTableManager& m, int k) { return m.refFastquest.at(k).Q_NAME_STRING; }},
      {"csv_Magicshop", "refMagicshop",
       [](const DataTableManager& m, int k) { return m.refMagicshop.at(k).MS_NAME; }},
      {"csv_wp_pro", "refWpPro",
       [](const DataTableManager& m, int k) { return m.refWpPro.at(k).S_SCO_NAME_STRING; }},
      {"csv_skin_pro", "refSkinPro",
       [](const DataTableManager& m, int k) { return m.refSkinPro.at(k).S_SCO_NAME_STRING; }},
      {"csv_monster_pro", "refMonsterPro",
       [](const DataTableManager& m, int k) { return m.refMonsterPro.at(k).S_SCO_NAME_STRING; }},
      {"csv_Stage_2_DarkTown", "refStage2",
       [](const DataTableManager& m, int k) { return m.refStage2.at(k).STAGE_NAME; }},
      {"csv_Stage_3_Beast", "refStage3",
       [](const DataTableManager& m, int k) { return m.refStage3.at(k).STAGE_NAME; }},
      {"csv_Stage_4_Chest", "refStage4",
       [](const DataTableManager& m, int k) { return m.refStage4.at(k).STAGE_NAME; }},
      {"csv_Stage5_Nazaric", "refStage5",
       [](const DataTableManager& m, int k) { return m.refStage5.at(k).STRING_NAME; }},
      {"csv_Stage_6_Bong", "refStage6",
       [](const DataTableManager& m, int k) { return m.refStage6.at(k).STAGE_NAME; }},
      {"csv_Stage_7_Golem", "refStage7",
       [](const DataTableManager& m, int k) { return m.refStage7.at(k).STAGE_NAME; }},
      {"csv_Stage_8_Dragon", "refStage8",
       [](const DataTableManager& m, int k) { return m.refStage8.at(k).STAGE_NAME; }},
      {"csv_Stage9_Adv", "refStage9",
       [](const DataTableManager& m, int k) { return m.refStage9.at(k).STAGE_NAME; }},
      {"csv_Stage_10_Tower", "refStage10",
       [](const DataTableManager& m, int k) { return m.refStage10.at(k).STAGE_NAME; }},
      {"csv_Stage_11_Arena", "refStage11",
       [](const DataTableManager& m, int k) { return m.refStage11.at(k).STAGE_NAME; }},
      {"csv_Stage_12_ElderDragon", "refStage12",
       [](const DataTableManager& m, int k) { return m.refStage12.at(k).STAGE_NAME; }},
  };
  eng::Engine e(ConfigOn(OneRowTables()));
  const DataTableManager& m = BuildTables(e);
  const auto report = m.table_report();
  // Has to stop the test on a mismatch, because the loop below uses the report's size to index
  // `probes` and would run past its end if the report were longer.
  ASSERT_EQ(report.size(), std::size(probes));
  for (std::size_t i = 0; i < report.size(); ++i) {
    SCOPED_TRACE(probes[i].table);
    EXPECT_EQ(report[i].table, probes[i].table);
    EXPECT_EQ(report[i].map, probes[i].map);
    EXPECT_EQ(report[i].rows, 1u);
    // The index starts at 0 and the fixture keys at 1. For i = 17 this reads
    // ref13Charm.at(18).ITEM_NAME, which must be "csv_13_charm".
    EXPECT_EQ(probes[i].first_text(m, static_cast<int>(i) + 1), probes[i].table);
  }
  EXPECT_TRUE(m.skipped_lines().empty());
  EXPECT_EQ(e.log().count("csv...LOAD done"), 1u);
  // Compares addresses: the shared access point must lead to this very component, not to another
  // owner with equal contents.
  EXPECT_EQ(DataTableManager::Instance.get(), &m);
}

// A table without its text asset is not fatal. It leaves an empty map and a log line that names
// both the table and the asset path, and the load still reaches its closing message, so code that
// waits for it is not held up.
TEST(DataTableManager, MissingAssetsLeaveEmptyMapsAndTheLoadStillEnds) {
  eng::Engine e(ConfigOn({}));
  const DataTableManager& m = BuildTables(e);
  for (const auto& t : m.table_report()) EXPECT_EQ(t.rows, 0u) << t.table;
  EXPECT_TRUE(e.log().contains("csv csv_Rividudo: no text asset \"tables/csv_Rividudo.csv\""));
  EXPECT_EQ(e.log().count("csv...LOAD done"), 1u);
  // A lookup with find on an empty map must give a false result that the caller can test.
  EXPECT_FALSE(m.refStage1.find(1));
}

// Two owners are alive at once here. The later one becomes the shared instance and reads the
// assets as they are at that moment, while the earlier one keeps the rows it loaded before.
TEST(DataTableManager, ALaterLoaderTakesOverAndLoadsAfresh) {
  eng::Engine e(ConfigOn(OneRowTables()));
  const DataTableManager& first = BuildTables(e);
  EXPECT_EQ(DataTableManager::Instance.get(), &first);
  // Replaced after the first load and before the second. Key 7 can therefore come only from the
  // new text and key 18 only from the one-row file, which lets the checks below tell the two loads
  // apart.
  e.assets().put_text("tables/csv_13_charm.csv", "h\n7,later,1,1,1,1,1,1");
  eng::Obj o = e.create_object("later tables");
  // Adding the component to an object outside a scene build loads the tables at once: the checks
  // follow without a frame step in between.
  DataTableManager& second = o->add<DataTableManager>();
  EXPECT_EQ(DataTableManager::Instance.get(), &second);
  EXPECT_EQ(second.ref13Charm.at(7).ITEM_NAME, "later");
  // The new text replaces the table as a whole; rows of the earlier load are not merged into the
  // second owner.
  EXPECT_FALSE(second.ref13Charm.contains(18));
  EXPECT_TRUE(first.ref13Charm.contains(18));
  e.destroy(o);
  // The destruction is checked after one frame has run. The instance is then empty and does not
  // fall back to `first`, although nothing here has destroyed that owner.
  e.step(kFrame);
  EXPECT_FALSE(DataTableManager::Instance);
}

// One saved language number with two of the owner's language switches, and the text expected from
// each of the two lookup methods for the same row id.
struct LanguageCase {
  int language;
  bool jp, fr;
  int id;
  const char* text;  // GetLanguageData
  const char* name;  // Get_Name_Data
};

// Both lookups follow the same rules. A language whose switch is off gives the English text, but a
// language that is on gives its own cell even when that cell is empty. An unknown language number
// or row id gives an empty string instead of an error.
TEST(DataTableManager, ServesTextsInTheChosenLanguageWithEnglishForSwitchedOffOnes) {
  // The language number is the column number less one: 0 is EN, 2 is JP in column 3, 5 is FRANCE
  // in column 6 and 9 is RUA in column 10. For language 5 and id 1 the French cell is empty, so
  // the result is "" with the switch on and "Hello" with it off.
  const LanguageCase cases[] = {
      {0, true, true, 1, "Hello", "Sword"},
      {2, false, false, 1, "Hello", "Sword"},       // Japanese switched off: English
      {2, true, false, 1, "Konnichiwa", "Katana"},  // switched on
      {5, false, true, 1, "", ""},                  // French on, empty cells stay empty
      {5, false, false, 1, "Hello", "Sword"},
      {1, true, true, 1, "Hello", "Sword"},  // Korean's switch is off in this build
      {12, true, true, 1, "", ""},           // no such language
      {-1, true, true, 1, "", ""},
      {0, true, true, 99, "", ""},              // no such id
      {9, true, true, 2, "Bye\r", "Shield\r"},  // the text as stored, CR kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "language " << c.language << " id " << c.id);
    eng::Engine e(ConfigOn(OneRowTables()));
    e.assets().put_text("tables/csv_Language.csv",
                        "KEY,EN,KO,JP,CN,CHA2,FRANCE,SPAIN,GER,POR,RUA\n"
                        "1,Hello,Annyeong,Konnichiwa,Ni hao,Ni hao,,Hola,Hallo,Ola,Privet\n"
                        "2,a,b,c,d,e,f,g,h,i,Bye\r");
    // Same layout and ids as the language table but other words, so a lookup that read the wrong
    // one of the two maps would be noticed.
    e.assets().put_text("tables/csv_Name.csv",
                        "KEY,EN,KO,JP,CN,CHA2,FRANCE,SPAIN,GER,POR,RUA\n"
                        "1,Sword,Geom,Katana,Jian,Jian,,Espada,Schwert,Espada,Mech\n"
                        "2,a,b,c,d,e,f,g,h,i,Shield\r");
    const DataTableManager& m = BuildTables(e, [&](DataTableManager& t) {
      t.JP = c.jp;
      t.FRANCE = c.fr;
      // Switched on for all cases so that language 9 reaches its own column. With id 2 it must
      // give "Bye\r"; the English fallback would give "a".
      t.RUA = true;
    });
    // Set after the tables are loaded, so the lookups have to take the language from the
    // preferences when they are called and not keep the one found at load time.
    e.prefs().set_int("Language", c.language);
    EXPECT_EQ(m.GetLanguageData(c.id), c.text);
    EXPECT_EQ(m.Get_Name_Data(c.id), c.name);
  }
}

}  // namespace
}  // namespace rvd
