// The shipped tables go through the game's own table owner: all 53 load with no line left out,
// their rows read back with the types of the row records, every text is served, and the rules
// start on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShippedTables.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/testing/Frame.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/testing/TestConfig.hpp"
#include "rules/DataBaseScript.hpp"

using namespace content_test;

namespace {

using eng::testing::kFrame;

eng::Config shipped_config() {
  eng::Config c = eng::testing::config();
  c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
  return c;
}

/// A scene with the table owner set up as the game's scenes set it, and optionally the rules service.
struct ShippedScene {
  eng::Engine engine{shipped_config()};
  rvd::DataTableManager* tables = nullptr;
  rvd::DataBaseScript* rules = nullptr;

  explicit ShippedScene(bool with_rules = false) {
    engine.scenes().define("Content", [&](eng::SceneBuilder& b) {
      tables = &b.add<rvd::DataTableManager>(b.object("tables"));
      rvd::editor::apply(*tables);
      if (with_rules) {
        rules = &b.add<rvd::DataBaseScript>(b.object("rules"));
        rules->MAX_EQ_INDEX = rvd::editor::MAX_EQ_INDEX;
      }
    });
    engine.scenes().load_now("Content");
    engine.step(kFrame);
  }
};

}  // namespace

TEST(ShippedContentLoads, EveryTableLoadsWithNoLineLeftOut) {
  ShippedScene scene;
  for (const rvd::RefSkippedLine& s : scene.tables->skipped_lines())
    ADD_FAILURE() << s.table << " line " << s.line << ": " << s.reason;
  const std::vector<rvd::RefTableReport> report = scene.tables->table_report();
  ASSERT_EQ(report.size(), loader_order().size());
  for (std::size_t i = 0; i < report.size(); ++i) {
    SCOPED_TRACE(loader_order()[i]);
    EXPECT_EQ(report[i].table, loader_order()[i]);
    EXPECT_EQ(report[i].rows, table(loader_order()[i]).rows.size());
  }
}

TEST(ShippedContentLoads, RowsReadBackWithTheirFieldTypes) {
  ShippedScene scene;
  const rvd::DataTableManager& t = *scene.tables;
  // The first partner of the fire area: a ranged-or-melee float and ints read from one row.
  const TableText& monsters = table("csv_Rividudo");
  const std::size_t first = static_cast<std::size_t>(monsters.find(1));
  const rvd::RefRividudo& m = t.refRividudo.at(1);
  EXPECT_EQ(m.MM_NAME, monsters.text(first, "MM_NAME"));
  EXPECT_EQ(m.MM_ELE, 1);
  EXPECT_FLOAT_EQ(m.MM_AT_RANGE, monsters.real(first, "MM_AT_RANGE"));
  EXPECT_EQ(m.MM_TAM_KEY, monsters.num(first, "MM_TAM_KEY"));
  for (int c = 1; c <= rvd::editor::kConditionCount; ++c) EXPECT_TRUE(t.refCondition.contains(c)) << c;
  // The tower, the trials and the arena declare obstacle before weather; the file order still
  // lands each column in the field of its name.
  const TableText& tower = table("csv_Stage_10_Tower");
  for (std::size_t r = 0; r < tower.rows.size(); ++r) {
    const rvd::RefStage10& row = t.refStage10.at(tower.key(r));
    EXPECT_EQ(row.STAGE_MAP_WEATHER, tower.num(r, "STAGE_MAP_WEATHER"));
    EXPECT_EQ(row.STAGE_MAP_OBSTACLE, tower.num(r, "STAGE_MAP_OBSTACLE"));
  }
  EXPECT_FLOAT_EQ(t.refStage1.at(1).DROP_MON_PERSENT, table("csv_Stage_1").real(0, "DROP_MON_PERSENT"));
}

TEST(ShippedContentLoads, EveryTextIsServedInEveryLanguage) {
  ShippedScene scene;
  const TableText& texts = table("csv_Language");
  const TableText& names = table("csv_Name");
  // Every language is switched on, so each language id is served its own column.
  const char* const kColumns[] = {"EN", "KO", "JP", "CN", "CHA2", "FRANCE", "SPAIN", "GER", "POR", "RUA"};
  for (int language = 0; language <= 9; ++language) {
    SCOPED_TRACE(kColumns[language]);
    scene.engine.prefs().set_int("Language", language);
    for (std::size_t r = 0; r < texts.rows.size(); ++r)
      ASSERT_EQ(scene.tables->GetLanguageData(texts.key(r)), texts.text(r, kColumns[language]))
          << "text " << texts.key(r);
    for (std::size_t r = 0; r < names.rows.size(); ++r)
      ASSERT_EQ(scene.tables->Get_Name_Data(names.key(r)), names.text(r, kColumns[language]))
          << "name " << names.key(r);
  }
}

TEST(ShippedContentLoads, TheRulesStartOnTheShippedConditions) {
  ShippedScene scene(true);
  const rvd::DataBaseScript& rules = *scene.rules;
  const rvd::DataTableManager& t = *scene.tables;
  EXPECT_EQ(rules.Get_Condition_Heal_Persent_Ins, static_cast<float>(t.refCondition.at(38).ETC_Value));
  EXPECT_EQ(rules.Get_Condition_Heal_Plus_Ins, static_cast<float>(t.refCondition.at(39).ETC_Value));
  EXPECT_EQ(rules.Get_Condition_Vamfire_Heal_Persent, static_cast<float>(t.refCondition.at(22).ETC_Value));
  EXPECT_EQ(rules.Get_Condition_Skill_Gauge_Down, static_cast<float>(t.refCondition.at(21).ETC_Value));
  EXPECT_EQ(rules.cached_condition_added_hit_dam(0), 1.0f);
  for (int c = 1; c <= rvd::editor::kConditionCount; ++c) {
    EXPECT_EQ(rules.cached_condition_added_hit_dam(c), t.refCondition.at(c).ADDED_DAM_HIT) << c;
    EXPECT_EQ(rules.cached_condition_dot_dam(c), t.refCondition.at(c).ADDED_DAM_DOT) << c;
  }
}
