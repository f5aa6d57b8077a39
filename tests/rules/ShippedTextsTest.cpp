// Every wording the rules build comes out non-empty over the shipped tables, in every case the
// screens can ask for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RulesScene.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {
namespace {

// Checks that the rules produce usable wording and condition data from the tables in the project's
// own assets directory instead of a small fixture. The constructor defines a scene with the table
// owner and the rules services, loads it, then steps one frame so that the services have started
// before a test body runs. The scene callback fills the service pointers; the engine's scene holds
// the objects and the fixture only borrows them. Each test then only queries the services or the
// log.
class ShippedTables : public ::testing::Test {
 protected:
  ShippedTables() : engine(testing::fixture_config(RVD_SOURCE_DIR "/assets")) {
    engine.scenes().define("Rules", [this](eng::SceneBuilder& b) {
      eng::Obj o = b.object("rules");
      b.add<DataTableManager>(o);
      db = &b.add<DataBaseScript>(o);
      qel = &b.add<DataBaseScript_QEL>(o);
      etc = &b.add<Database_Etc>(o);
    });
    engine.scenes().load_now("Rules");
    engine.step(testing::kFrame);
  }

  eng::Engine engine;
  DataBaseScript* db = nullptr;
  DataBaseScript_QEL* qel = nullptr;
  Database_Etc* etc = nullptr;
};

TEST_F(ShippedTables, EveryWordingHasItsText) {
  // Texts are gathered first and judged in one loop at the end, so a single run names every empty
  // one by its label. The loops add 182 entries.
  std::vector<std::pair<std::string, std::string>> texts;  // what, text
  auto add = [&texts](std::string what, std::string text) {
    texts.emplace_back(std::move(what), std::move(text));
  };
  for (int i = 1; i <= 42; ++i) add("ability " + std::to_string(i), db->Get_String_Sp_Data(i)[0]);
  for (int i = 1; i <= 7; ++i) add("grade " + std::to_string(i), db->Get_String_Rare_Name(i));
  for (int i = 0; i <= 5; ++i) add("element " + std::to_string(i), db->Get_String_Name_Elemental(i));
  for (int i = 0; i <= 6; ++i) {
    add("monster type " + std::to_string(i), db->Get_String_Name_MonsterType(i));
    add("potion ability " + std::to_string(i), db->Get_String_Potion_Ability_Name(i));
    add("potion " + std::to_string(i), db->Get_String_Potion_Name(i));
    add("potion effect " + std::to_string(i), db->Get_String_Potion_Infor_Name(i));
  }
  for (int i = 1; i <= 15; ++i) add("chapter " + std::to_string(i), db->Get_String_Chapter_Name(i));
  for (int mode = 1; mode <= 12; ++mode)
    add("mode " + std::to_string(mode), db->Get_String_Dungeon_Name(mode, 1, false));
  for (int i = 0; i <= 33; ++i)
    add("adventurer grade " + std::to_string(i), db->Get_String_Advanturer_Grade(i));
  for (int w = 0; w <= 2; ++w) add("world " + std::to_string(w), db->Get_String_Wolrd_Name(0, w));
  for (int s = 0; s <= 3; ++s)
    for (int e = 0; e <= 1; ++e)
      add("stat " + std::to_string(s) + "/" + std::to_string(e), db->Get_String_Stat_Data_Name(s, e));
  // Both functions take a continuous number, so samples from 0.5 to 90 stand in for the range.
  // Labels print six decimals, as in "chance 0.500000".
  for (float p : {0.5f, 5.0f, 20.0f, 40.0f, 60.0f, 90.0f}) {
    add("chance " + std::to_string(p), db->Get_String_Persent_Name(p));
    add("increase " + std::to_string(p), db->Get_String_Up_Text(p));
  }
  for (float p : {0.5f, 3.0f, 7.0f, 20.0f, 50.0f, 100.0f})
    add("drop " + std::to_string(p), etc->Get_String_Drop_Persent_Text(p));
  for (float s : {0.05f, 0.15f, 0.25f, 0.35f, 0.5f})
    add("attack speed " + std::to_string(s), db->Get_String_Attack_Speed_Name(s));
  add("seconds", db->Get_String_Text_Sec());
  // The next three texts are fields, not return values, and add copies them at once, so this call
  // has to come before them.
  qel->Check_Language_Data();
  add("heal", qel->String_Heal);
  add("cooldown", qel->String_Coldtime);
  add("active chance", qel->String_ActiveChance);
  for (const auto& [what, text] : texts) EXPECT_FALSE(text.empty()) << what;
  // Non-empty would also accept a wrong text; this pins one exact wording.
  EXPECT_EQ(db->Get_String_Sp_Data(26)[0], "Monster(Taming)");
}

TEST_F(ShippedTables, TheConditionTableFeedsTheStartUpCache) {
  EXPECT_FALSE(engine.log().contains("no condition rows"));
  EXPECT_EQ(db->max_damage_condition_dot(), 10000);
  // The bound is inclusive: 51 entries, with index 0 also above zero.
  for (int i = 0; i <= 50; ++i) EXPECT_GT(db->cached_condition_dot_dam(i), 0.0f) << i;
}

}  // namespace
}  // namespace rvd
