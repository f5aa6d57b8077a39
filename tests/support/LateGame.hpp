#pragma once
// A late-game record over the shipped tables: every monster, item and collection entry owned and
// raised to its cap (monsters at the top grade and its level, items at their upgrade caps, every
// proficiency and collection level at its top, the hero's four stats at the hero panel's cap of 50
// and every ability row at its cap), the single-slot kinds wearing their rarest item and every
// charm and sword soul worn. The rules services run on it as in the lobby. The content tests and
// the power benchmarks share it.
#include <filesystem>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "rules/DB_Equipment_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "scenes/kit/EditorValues.hpp"

namespace rvd::testing {

class LateGame {
 public:
  /// The hero panel hides a stat's up button at this value.
  static constexpr int kHeroStatCap = 50;
  /// The highest grade with a level cap of its own (level 100).
  static constexpr int kTopGrade = 8;
  /// Spare copies of every item: enough for every collection that counts copies.
  static constexpr int kSpareCopies = 10;

  LateGame() : engine_(config()) {
    engine_.scenes().define("LateGame", [this](eng::SceneBuilder& b) {
      eng::Obj o = b.object("rules");
      b.add<rvd::DataManager>(o);
      rvd::editor::apply(b.add<rvd::DataTableManager>(o));
      db_ = &b.add<rvd::DataBaseScript>(o);
      rvd::editor::apply(*db_);
      qel_ = &b.add<rvd::DataBaseScript_QEL>(o);
      b.add<rvd::DB_Equipment_Manager>(o);
    });
    engine_.scenes().load_now("LateGame");
    engine_.step(eng::testing::kFrame);
    fill(rvd::DataManager::Instance()->gameData);
    engine_.log().clear();
  }

  rvd::DataBaseScript& db() { return *db_; }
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
    for (std::size_t s = 0; s < 4; ++s) g.Staus_Abiliy[s] = kHeroStatCap;
    for (std::size_t n = 1; n < g.Ability_Lv.size(); ++n) g.Ability_Lv[n] = db_->Maxlv_Ability_Upgrade(static_cast<int>(n));
    const int monsters = db_->max_item_index(EquipmentType::Monster);
    for (int i = 1; i <= monsters; ++i) {
      const auto m = static_cast<std::size_t>(i);
      g.Eq_0_Mon_Bool[m] = true;
      g.Eq_0_Mon_Grade[m] = kTopGrade;
      g.Eq_0_Mon_Level[m] = rvd::DataBaseScript::Get_Max_Level_Monster(kTopGrade);
      g.Eq_0_Mon_Have[m] = kSpareCopies;
      const int p = db_->GetData_MaxLv_PSKILL(0);
      g.Eq_0_Mon_P_Skill_1_Level[m] = p;
      g.Eq_0_Mon_P_Skill_2_Level[m] = p;
      g.Eq_0_Mon_P_Skill_3_Level[m] = p;
      g.Eq_0_Mon_P_Skill_4_Level[m] = p;
      g.Pro_Level_Monster[m] = rvd::DB_Equipment_Manager::kMaxProLevel;
    }
    for (int kind = EquipmentType::Weapon; kind <= EquipmentType::AdventurerGrade; ++kind) {
      const int last = db_->max_item_index(kind);
      int rarest = 0, rarest_rare = 0;
      for (int i = 1; i <= last; ++i) {
        items.set_owned(kind, i);
        items.add_count(kind, i, kSpareCopies);
        items.add_level(kind, i, top_level(kind, i));
        if (kind == EquipmentType::Charm || kind == EquipmentType::SwordSoul) items.equip(kind, i);
        if (const int rare = qel_->Get_Equipment_Rare(kind, i); rare >= rarest_rare) rarest = i, rarest_rare = rare;
      }
      if (kind != EquipmentType::Charm && kind != EquipmentType::SwordSoul && rarest > 0) items.equip(kind, rarest);
    }
    for (int i = 1; i <= db_->max_item_index(EquipmentType::Pet); ++i)
      g.Eq_15_Pet_Level[static_cast<std::size_t>(i)] = db_->Get_Max_Lv_Equipment(EquipmentType::Pet, i);
    for (int i = 1; i <= db_->max_item_index(EquipmentType::Weapon); ++i)
      g.Pro_Level_Wp[static_cast<std::size_t>(i)] = rvd::DB_Equipment_Manager::kMaxProLevel;
    for (int i = 1; i <= db_->max_item_index(EquipmentType::Skin); ++i)
      g.Pro_Level_Skin[static_cast<std::size_t>(i)] = rvd::DB_Equipment_Manager::kMaxProLevel;
    g.Now_Advanturer = db_->max_item_index(EquipmentType::AdventurerGrade);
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
  }

  /// The upgrade cap of an item: by rarity for equipment and secret books, none for grades.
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

}  // namespace rvd::testing
