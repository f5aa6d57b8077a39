// Every stage of every mode flattens into a stage vector whose numbers name real things and sit in
// the battle's ranges: the waves of each adventure stage, their monsters, trainers, scenery, music,
// drops, materials and souls.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShippedTables.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/testing/Frame.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "data/tables/Map_Csv_Manager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/testing/TestConfig.hpp"

using namespace content_test;
namespace ed = rvd::editor;

namespace {

using eng::testing::kFrame;
constexpr int kArena = 11;  // draws a random opponent from the player's record; its rows are checked as a table

int as_int(float v) { return static_cast<int>(v); }

/// Whether item `index` of kind `kind` exists in the loaded tables.
bool item_exists(const rvd::DataTableManager& t, int kind, int index) {
  switch (kind) {
    case 1: return t.ref1Weapon.contains(index);
    case 3: return t.ref3Helmet.contains(index);
    case 4: return t.ref4Glove.contains(index);
    case 5: return t.ref5Armor.contains(index);
    case 6: return t.ref6Belt.contains(index);
    case 7: return t.ref7Wing.contains(index);
    case 8: return t.ref8Shoes.contains(index);
    case 9: return t.ref9Neckless.contains(index);
    case 10: return t.ref10Earring.contains(index);
    case 11: return t.ref11Ring.contains(index);
    case 12: return t.ref12Guarder.contains(index);
    case 13: return t.ref13Charm.contains(index);
    case 14: return t.ref14Book.contains(index);
    case 15: return t.ref15Pet.contains(index);
    case 16: return t.ref16Honor.contains(index);
    case 19: return t.ref19Adv.contains(index);
    default: return false;
  }
}

}  // namespace

TEST(ShippedStageVectors, EveryStageOfEveryModeFlattensIntoRealThings) {
  eng::Config config = eng::testing::config();
  config.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
  eng::Engine engine(std::move(config));
  rvd::DataTableManager* tables = nullptr;
  rvd::Map_Csv_Manager* vectors = nullptr;
  engine.scenes().define("Stages", [&](eng::SceneBuilder& b) {
    tables = &b.add<rvd::DataTableManager>(b.object("tables"));
    vectors = &b.add<rvd::Map_Csv_Manager>(b.object("vectors"));
  });
  engine.scenes().load_now("Stages");
  engine.step(kFrame);
  const rvd::DataTableManager& t = *tables;

  for (int mode = 1; mode <= 12; ++mode) {
    if (mode == kArena) continue;
    for (int stage = 1; stage <= ed::kModeStageCount[static_cast<std::size_t>(mode)]; ++stage) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " stage " << stage);
      const rvd::Map_Csv_Data first = vectors->Get_Map_Csv_Datas(mode, stage, 0);
      const int waves = mode == 1 ? as_int(first[28]) + 1 : 1;
      for (int wave = 0; wave < waves; ++wave) {
        const rvd::Map_Csv_Data v = vectors->Get_Map_Csv_Datas(mode, stage, wave);
        EXPECT_GT(as_int(v[3]), 0) << "wave " << wave << " has no first monster";
        for (int e : {1, 3, 4, 5, 6, 7})
          if (as_int(v[static_cast<std::size_t>(e)]) > 0) { EXPECT_TRUE(t.refRividudo.contains(as_int(v[static_cast<std::size_t>(e)]))); }
        EXPECT_GE(as_int(v[0]), as_int(v[2])) << "the boss stands at or above the ordinary monsters";
        EXPECT_GT(as_int(v[2]), 0);
      }
      // The last wave ends with a boss whose defeat scatters the stage's loot.
      EXPECT_GT(as_int(vectors->Get_Map_Csv_Datas(mode, stage, waves - 1)[1]), 0);
      EXPECT_GT(as_int(first[29]), 0);
      const int trainer = as_int(first[8]);
      if (trainer > 0) { EXPECT_TRUE(t.refSkin.contains(trainer)); }
      if (mode == 9) { EXPECT_GT(trainer, 0) << "every trial is fought against a trainer"; }
      EXPECT_LT(as_int(first[9]), ed::kBattleBackgroundCount);
      EXPECT_LT(as_int(first[10]), ed::kBattleWeatherCount);
      EXPECT_LT(as_int(first[11]), ed::kBattleObstacleCount);
      EXPECT_GE(as_int(first[12]), 0);
      EXPECT_LT(as_int(first[12]), ed::kBattleMusicCount);
      // Equipment that drops by index names an item; by rarity range, the kind holds both ends.
      if (first[22] > 0 && first[30] <= 0) { EXPECT_TRUE(item_exists(t, as_int(first[20]), as_int(first[21]))); }
      if (first[25] > 0) { EXPECT_TRUE(item_exists(t, as_int(first[23]), as_int(first[24]))); }
      if (as_int(first[26]) > 0) { EXPECT_TRUE(t.refMaterial.contains(as_int(first[26]))); }
      if (as_int(first[32]) > 0) { EXPECT_TRUE(t.refRividudo.contains(as_int(first[32]))); }
      if (as_int(first[18]) > 0) { EXPECT_TRUE(t.refRividudo.contains(as_int(first[18]))); }
    }
  }
}
