// The power check of every lobby commit and the automatic team choice, on a late-game record of the
// shipped content: every monster, item and collection entry owned, levelled to its cap and, where
// the item has a slot or a worn flag, equipped. Every stat total a monster's final stats read sums
// the equipped items, the collections, the charms, the proficiency and the element-bound item
// abilities, so this record makes each of those walks as long as the content allows.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/testing/TestConfig.hpp"
#include "rules/DB_Equipment_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "scenes/kit/EditorValues.hpp"

namespace {

constexpr float kFrame = 1.0f / 64.0f;
/// The highest grade with a level cap of its own (level 100).
constexpr int kTopGrade = 8;
/// Spare copies of every item: enough for every collection that counts copies.
constexpr int kSpareCopies = 10;
/// The hero's four stats after a long game of stat points.
constexpr int kHeroStat = 300;
/// The team of the power check: the last monster of the first four element blocks.
constexpr std::array<int, rvd::ItemKindModel::kFightingSlots> kTeam = {25, 50, 75, 100};

/// An engine holding the shipped tables, the record owner and the rules services, with the player's
/// record filled as a late-game player's.
class LateGame {
 public:
  LateGame() : engine_(config()) {
    engine_.scenes().define("Bench", [this](eng::SceneBuilder& b) {
      eng::Obj o = b.object("rules");
      b.add<rvd::DataManager>(o);
      rvd::editor::apply(b.add<rvd::DataTableManager>(o));
      db_ = &b.add<rvd::DataBaseScript>(o);
      rvd::editor::apply(*db_);
      qel_ = &b.add<rvd::DataBaseScript_QEL>(o);
      b.add<rvd::DB_Equipment_Manager>(o);
    });
    engine_.scenes().load_now("Bench");
    engine_.step(kFrame);
    fill(rvd::DataManager::Instance()->gameData);
    engine_.log().clear();
  }

  rvd::DataBaseScript_QEL& qel() { return *qel_; }
  rvd::GameData& record() { return rvd::DataManager::Instance()->gameData; }

 private:
  static eng::Config config() {
    eng::Config c = eng::testing::config();
    c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
    return c;
  }

  void fill(rvd::GameData& g) {
    using rvd::EquipmentType;
    g = rvd::GameData{};
    rvd::ItemKindModel items(g);
    g.playerLevel = db_->MAX_HERO_LV;
    for (int s = 0; s < 4; ++s) g.Staus_Abiliy[static_cast<std::size_t>(s)] = kHeroStat;
    for (std::size_t n = 1; n < g.Ability_Lv.size(); ++n)
      g.Ability_Lv[n] = db_->Maxlv_Ability_Upgrade(static_cast<int>(n));

    const int monsters = db_->max_item_index(EquipmentType::Monster);
    for (int i = 1; i <= monsters; ++i) {
      const auto m = static_cast<std::size_t>(i);
      g.Eq_0_Mon_Bool[m] = true;
      g.Eq_0_Mon_Grade[m] = kTopGrade;
      g.Eq_0_Mon_Level[m] = rvd::DataBaseScript::Get_Max_Level_Monster(kTopGrade);
      g.Eq_0_Mon_Have[m] = kSpareCopies;
      g.Mon_Soul[m] = kSpareCopies;
      g.KILL_MON[m] = 1000000;
      const int p = db_->GetData_MaxLv_PSKILL(0);
      g.Eq_0_Mon_P_Skill_1_Level[m] = p;
      g.Eq_0_Mon_P_Skill_2_Level[m] = p;
      g.Eq_0_Mon_P_Skill_3_Level[m] = p;
      g.Eq_0_Mon_P_Skill_4_Level[m] = p;
      g.Pro_Level_Monster[m] = rvd::DB_Equipment_Manager::kMaxProLevel;
    }
    for (std::size_t s = 0; s < kTeam.size(); ++s) g.Equiped_0_Mon[s] = kTeam[s];

    for (int kind = EquipmentType::Weapon; kind <= EquipmentType::AdventurerGrade; ++kind) {
      const int last = db_->max_item_index(kind);
      for (int i = 1; i <= last; ++i) {
        items.set_owned(kind, i);
        items.add_count(kind, i, kSpareCopies);
        items.add_level(kind, i, top_level(kind, i));
        if (kind == EquipmentType::Charm || kind == EquipmentType::SwordSoul) items.equip(kind, i);
      }
      // The single-slot kinds wear their last (rarest) item.
      if (kind != EquipmentType::Charm && kind != EquipmentType::SwordSoul) items.equip(kind, last);
    }
    for (int i = 1; i <= db_->max_item_index(EquipmentType::Pet); ++i)
      g.Eq_15_Pet_Level[static_cast<std::size_t>(i)] = db_->Get_Max_Lv_Equipment(EquipmentType::Pet, i);
    for (int i = 1; i <= db_->max_item_index(EquipmentType::Weapon); ++i)
      g.Pro_Level_Wp[static_cast<std::size_t>(i)] = rvd::DB_Equipment_Manager::kMaxProLevel;
    for (int i = 1; i <= db_->max_item_index(EquipmentType::Skin); ++i)
      g.Pro_Level_Skin[static_cast<std::size_t>(i)] = rvd::DB_Equipment_Manager::kMaxProLevel;
    for (double& m : g.Material_Have) m = 1000.0;

    complete(g.MONSTER_COLLECTION, g.MONSTER_COLLECTION_LV, db_->MAX_MONCL_INDEX);
    complete(g.EQ_1_COLLECTION, g.EQ_1_COLLECTION_LV, db_->MAX_EQCL_INDEX);
    complete(g.EQ_2_COLLECTION, g.EQ_2_COLLECTION_LV, db_->MAX_EQCL2_INDEX);
    complete(g.EQ_3_COLLECTION, g.EQ_3_COLLECTION_LV, db_->MAX_EQCL3_INDEX);
    complete(g.Skin_Break_COLLECTION, g.Skin_Break_COLLECTION_LV, db_->MAX_HEROCL_INDEX);
    complete(g.Mon_Break_COLLECTION, g.Mon_Break_COLLECTION_LV, db_->MAX_MONSOUL_CL_INDEX);
    for (int n = 1; n <= db_->MAX_MATCL_INDEX; ++n) {
      g.MATERIAL_COLLECTION[static_cast<std::size_t>(n)] = true;
      g.MATERIAL_COLLECTION_LV[static_cast<std::size_t>(n)] = db_->Get_Max_Lv_MatCL(n);
    }
    // The skin collection completes by ownership, which the loop over the kinds gave.
  }

  /// The upgrade cap of an item: by rarity for equipment, by rarity for secret books, none for
  /// adventurer grades.
  int top_level(int kind, int index) const {
    if (kind == rvd::EquipmentType::AdventurerGrade) return 0;
    const int rare = qel_->Get_Equipment_Rare(kind, index);
    if (kind == rvd::EquipmentType::SecretBook) return db_->Get_Max_Lv_TB(rare);
    return rvd::DataBaseScript::Get_Max_Plus_Equipment(rare, kind);
  }

  static void complete(std::vector<bool>& done, std::vector<std::int32_t>& level, int entries) {
    for (int n = 1; n <= entries; ++n) {
      done[static_cast<std::size_t>(n)] = true;
      level[static_cast<std::size_t>(n)] = rvd::DataBaseScript::kMaxCollectionLevel;
    }
  }

  eng::Engine engine_;
  rvd::DataBaseScript* db_ = nullptr;
  rvd::DataBaseScript_QEL* qel_ = nullptr;
};

/// Team power of four monsters of four elements: what every lobby commit computes.
void BM_TeamPower(benchmark::State& state) {
  LateGame game;
  int power = 0;
  for (auto _ : state) {
    power = game.qel().Get_Total_Team_Power();
    benchmark::DoNotOptimize(power);
  }
  state.counters["power"] = static_cast<double>(power);
}
BENCHMARK(BM_TeamPower)->Unit(benchmark::kMicrosecond);

/// The automatic team choice among all 125 owned monsters.
void BM_AutoSelect(benchmark::State& state) {
  LateGame game;
  for (auto _ : state) {
    game.qel().ToEquip_Monster_Auto_Select();
    benchmark::DoNotOptimize(game.record().Equiped_0_Mon.data());
  }
  std::string picks;
  for (int s = 0; s < rvd::ItemKindModel::kFightingSlots; ++s)
    picks += (s ? " " : "") + std::to_string(game.record().Equiped_0_Mon[static_cast<std::size_t>(s)]);
  state.SetLabel("team " + picks);
  state.counters["team_power"] = static_cast<double>(game.qel().Get_Total_Team_Power());
}
BENCHMARK(BM_AutoSelect)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
