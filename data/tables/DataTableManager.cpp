#include "data/tables/DataTableManager.hpp"

#include <array>
#include <exception>

#include "data/tables/MADUtils.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {

eng::Ref<DataTableManager> DataTableManager::Instance;

/// One table of the load order: its text asset, its map and its row parser.
struct DataTableManager::LoadStep {
  const char* table;                                                   ///< Asset field name.
  std::string DataTableManager::*asset;                                ///< The asset field.
  const char* map;                                                     ///< Map field name.
  void (DataTableManager::*parse)(std::span<const std::string_view>);  ///< The row parser.
  std::size_t (*rows)(const DataTableManager&);                        ///< Row count of the map.
};

#define RVD_TABLE(asset, map, parser)                                  \
  LoadStep {                                                           \
#asset, &DataTableManager::asset, #map, &DataTableManager::parser, \
        [](const DataTableManager& m) { return m.map.size(); }         \
  }

std::span<const DataTableManager::LoadStep> DataTableManager::load_steps() {
  // The load order is part of the game: later tables never depend on it, but the log and the
  // reports follow it.
  static const std::array<LoadStep, 53> steps{
      RVD_TABLE(csv_Language, refLanguage, AddDictionaryRefLanguage),
      RVD_TABLE(csv_Name, refInforText, AddDictionaryRefInforText),
      RVD_TABLE(csv_Rividudo, refRividudo, AddDictionaryRefRividudo),
      RVD_TABLE(csv_Skin, refSkin, AddDictionaryRefSkin),
      RVD_TABLE(csv_Condition, refCondition, AddDictionaryRefCondition),
      RVD_TABLE(csv_Stage_1, refStage1, AddDictionaryRefStage1),
      RVD_TABLE(csv_1_Weapon, ref1Weapon, AddDictionaryRef1Weapon),
      RVD_TABLE(csv_3_helmet, ref3Helmet, AddDictionaryRef3Helmet),
      RVD_TABLE(csv_4_glove, ref4Glove, AddDictionaryRef4Glove),
      RVD_TABLE(csv_5_armor, ref5Armor, AddDictionaryRef5Armor),
      RVD_TABLE(csv_6_belt, ref6Belt, AddDictionaryRef6Belt),
      RVD_TABLE(csv_7_wing, ref7Wing, AddDictionaryRef7Wing),
      RVD_TABLE(csv_8_shoes, ref8Shoes, AddDictionaryRef8Shoes),
      RVD_TABLE(csv_9_neckless, ref9Neckless, AddDictionaryRef9Neckless),
      RVD_TABLE(csv_10_earring, ref10Earring, AddDictionaryRef10Earring),
      RVD_TABLE(csv_11_ring, ref11Ring, AddDictionaryRef11Ring),
      RVD_TABLE(csv_12_guarder, ref12Guarder, AddDictionaryRef12Guarder),
      RVD_TABLE(csv_13_charm, ref13Charm, AddDictionaryRef13Charm),
      RVD_TABLE(csv_14_book, ref14Book, AddDictionaryRef14Book),
      RVD_TABLE(csv_15_pet, ref15Pet, AddDictionaryRef15Pet),
      RVD_TABLE(csv_16_honor, ref16Honor, AddDictionaryRef16Honor),
      RVD_TABLE(csv_17_swordsoul, refSwordsoul, AddDictionaryRefSwordsoul),
      RVD_TABLE(csv_18_tb, refTB, AddDictionaryRefTB),
      RVD_TABLE(csv_19_advanturer, ref19Adv, AddDictionaryRef19Adv),
      RVD_TABLE(csv_ability, refAbility, AddDictionaryRefAbility),
      RVD_TABLE(csv_artipact, refArtipact, AddDictionaryRefArtipact),
      RVD_TABLE(csv_Skin_Collect, refSkinCollect, AddDictionaryRefSkinCollect),
      RVD_TABLE(csv_Mon_Collect, refMonCollect, AddDictionaryRefMonCollect),
      RVD_TABLE(csv_Eq_Collect, refEqCollect, AddDictionaryRefEqCollect),
      RVD_TABLE(csv_Eq2_Collect, refEq2Collect, AddDictionaryRefEq2Collect),
      RVD_TABLE(csv_Eq3_Collect, refEq3Collect, AddDictionaryRefEq3Collect),
      RVD_TABLE(csv_Mat_Collect, refMatCollect, AddDictionaryRefMatCollect),
      RVD_TABLE(csv_Hero_Collect, refHeroCollect, AddDictionaryRefHeroCollect),
      RVD_TABLE(csv_Monsoul_Collect, refMonsoulCollect, AddDictionaryRefMonsoulCollect),
      RVD_TABLE(csv_Material, refMaterial, AddDictionaryRefMaterial),
      RVD_TABLE(csv_skill, refSkill, AddDictionaryRefSkill),
      RVD_TABLE(csv_skillPassive, refSkillPassive, AddDictionaryRefSkillPassive),
      RVD_TABLE(csv_Fastquest, refFastquest, AddDictionaryRefFastquest),
      RVD_TABLE(csv_Magicshop, refMagicshop, AddDictionaryRefMagicshop),
      RVD_TABLE(csv_wp_pro, refWpPro, AddDictionaryRefWpPro),
      RVD_TABLE(csv_skin_pro, refSkinPro, AddDictionaryRefSkinPro),
      RVD_TABLE(csv_monster_pro, refMonsterPro, AddDictionaryRefMonsterPro),
      RVD_TABLE(csv_Stage_2_DarkTown, refStage2, AddDictionaryRefStage2),
      RVD_TABLE(csv_Stage_3_Beast, refStage3, AddDictionaryRefStage3),
      RVD_TABLE(csv_Stage_4_Chest, refStage4, AddDictionaryRefStage4),
      RVD_TABLE(csv_Stage5_Nazaric, refStage5, AddDictionaryRefStage5),
      RVD_TABLE(csv_Stage_6_Bong, refStage6, AddDictionaryRefStage6),
      RVD_TABLE(csv_Stage_7_Golem, refStage7, AddDictionaryRefStage7),
      RVD_TABLE(csv_Stage_8_Dragon, refStage8, AddDictionaryRefStage8),
      RVD_TABLE(csv_Stage9_Adv, refStage9, AddDictionaryRefStage9),
      RVD_TABLE(csv_Stage_10_Tower, refStage10, AddDictionaryRefStage10),
      RVD_TABLE(csv_Stage_11_Arena, refStage11, AddDictionaryRefStage11),
      RVD_TABLE(csv_Stage_12_ElderDragon, refStage12, AddDictionaryRefStage12),
  };
  return steps;
}

#undef RVD_TABLE

void DataTableManager::on_created() {
  Instance = this;
  Initialize();
}

void DataTableManager::Initialize() {
  const auto steps = load_steps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (i == kStage1Step && Bool_Server) {
      // The sheet arrives later; until then the adventure has no stages.
      Set_Download_Stage();
      continue;
    }
    load_asset(steps[i]);
  }
  eng::log().info("csv...LOAD done");
}

void DataTableManager::load_asset(const LoadStep& step) {
  const std::string& asset = this->*step.asset;
  const bool found = MADUtils::CSVLoad(
      asset, [&](std::span<const std::string_view> str) { (this->*step.parse)(str); },
      [&](int line, const std::string& reason) { skip_line(step, line, reason); });
  if (!found) eng::log().error(std::string("csv ") + step.table + ": no text asset \"" + asset + "\"");
}

void DataTableManager::load_text(const LoadStep& step, std::string_view text) {
  MADUtils::CSVLoad_Text(
      text, [&](std::span<const std::string_view> str) { (this->*step.parse)(str); },
      [&](int line, const std::string& reason) { skip_line(step, line, reason); });
}

void DataTableManager::skip_line(const LoadStep& step, int line, const std::string& reason) {
  skipped_.push_back({step.table, line, reason});
  eng::log().error(std::string("csv ") + step.table + " line " + std::to_string(line) + ": " + reason +
                   " (line skipped)");
}

void DataTableManager::load_shipped_stage1() { load_asset(load_steps()[kStage1Step]); }

void DataTableManager::load_downloaded_stage1(std::string_view text) {
  load_text(load_steps()[kStage1Step], text);
}

std::vector<RefTableReport> DataTableManager::table_report() const {
  std::vector<RefTableReport> out;
  for (const LoadStep& step : load_steps()) out.push_back({step.table, step.map, step.rows(*this)});
  return out;
}

}  // namespace rvd
