#pragma once
// DataTableManager: the owner of the 53 static data tables. When it is created it becomes `Instance`
// and parses every shipped table text into a map from the integer key of column 0 to a row record;
// readers take a map from `Instance`, look a key up and read the record's fields. The adventure's
// stage table may instead come from a published spreadsheet, which arrives a few frames later.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/RefCollectionRows.hpp"
#include "data/tables/RefEconomyRows.hpp"
#include "data/tables/RefItemRows.hpp"
#include "data/tables/RefStageRows.hpp"
#include "data/tables/RefTable.hpp"
#include "data/tables/RefTextRows.hpp"
#include "data/tables/RefUnitRows.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

/// A table line that broke the text format and was left out.
struct RefSkippedLine {
  std::string table;   ///< The text asset field, e.g. "csv_Rividudo".
  int line = 0;        ///< Line number in the text; the header is line 1.
  std::string reason;  ///< What was wrong ("too few fields: 3 of 20").
};

/// One table as loaded, for reports.
struct RefTableReport {
  std::string table;     ///< The text asset field, e.g. "csv_Rividudo".
  std::string map;       ///< The map field, e.g. "refRividudo".
  std::size_t rows = 0;  ///< Rows in the map.
};

class DataTableManager : public eng::Component {
 public:
  /// The table owner created last; every reader goes through it.
  static eng::Ref<DataTableManager> Instance;

  // The 53 tables, keyed by column 0. Read-only for everyone but the loader.
  RefTable<RefLanguage> refLanguage{"refLanguage"};                    ///< UI texts by text id.
  RefTable<RefInforText> refInforText{"refInforText"};                 ///< Display names by name id.
  RefTable<RefCondition> refCondition{"refCondition"};                 ///< Status conditions 1 to 50.
  RefTable<RefStage1> refStage1{"refStage1"};                          ///< Stages of mode 1, the adventure.
  RefTable<RefStage2> refStage2{"refStage2"};                          ///< Stages of mode 2.
  RefTable<RefStage3> refStage3{"refStage3"};                          ///< Stages of mode 3.
  RefTable<RefStage4> refStage4{"refStage4"};                          ///< Stages of mode 4.
  RefTable<RefStage5> refStage5{"refStage5"};                          ///< Stages of mode 5.
  RefTable<RefStage6> refStage6{"refStage6"};                          ///< Stages of mode 6.
  RefTable<RefStage7> refStage7{"refStage7"};                          ///< Stages of mode 7.
  RefTable<RefStage8> refStage8{"refStage8"};                          ///< Stages of mode 8.
  RefTable<RefStage9> refStage9{"refStage9"};                          ///< Adventurer-grade trials (mode 9).
  RefTable<RefStage10> refStage10{"refStage10"};                       ///< Tower floors (mode 10).
  RefTable<RefStage11> refStage11{"refStage11"};                       ///< Arena opponents (mode 11).
  RefTable<RefStage12> refStage12{"refStage12"};                       ///< Stages of mode 12.
  RefTable<RefRividudo> refRividudo{"refRividudo"};                    ///< Monsters (kind 0).
  RefTable<Ref1Weapon> ref1Weapon{"ref1Weapon"};                       ///< Trainer weapons (kind 1).
  RefTable<RefSkin> refSkin{"refSkin"};                                ///< Trainer skins (kind 2).
  RefTable<Ref3Helmet> ref3Helmet{"ref3Helmet"};                       ///< Helmets (kind 3).
  RefTable<Ref4Glove> ref4Glove{"ref4Glove"};                          ///< Gloves (kind 4).
  RefTable<Ref5Armor> ref5Armor{"ref5Armor"};                          ///< Armours (kind 5).
  RefTable<Ref6Belt> ref6Belt{"ref6Belt"};                             ///< Belts (kind 6).
  RefTable<Ref7Wing> ref7Wing{"ref7Wing"};                             ///< Wings (kind 7).
  RefTable<Ref8Shoes> ref8Shoes{"ref8Shoes"};                          ///< Shoes (kind 8).
  RefTable<Ref9Neckless> ref9Neckless{"ref9Neckless"};                 ///< Necklaces (kind 9).
  RefTable<Ref10Earring> ref10Earring{"ref10Earring"};                 ///< Earrings (kind 10).
  RefTable<Ref11Ring> ref11Ring{"ref11Ring"};                          ///< Rings (kind 11).
  RefTable<Ref12Guarder> ref12Guarder{"ref12Guarder"};                 ///< Guarders (kind 12).
  RefTable<Ref13Charm> ref13Charm{"ref13Charm"};                       ///< Charms (kind 13).
  RefTable<Ref14Book> ref14Book{"ref14Book"};                          ///< Magic books (kind 14).
  RefTable<Ref15Pet> ref15Pet{"ref15Pet"};                             ///< Pets (kind 15).
  RefTable<Ref16Honor> ref16Honor{"ref16Honor"};                       ///< Honors (kind 16).
  RefTable<RefSwordsoul> refSwordsoul{"refSwordsoul"};                 ///< Sword souls (kind 17).
  RefTable<RefTB> refTB{"refTB"};                                      ///< Secret books (kind 18).
  RefTable<Ref19Adv> ref19Adv{"ref19Adv"};                             ///< Adventurer grades (kind 19).
  RefTable<RefArtipact> refArtipact{"refArtipact"};                    ///< Artifacts (kind 20).
  RefTable<RefAbility> refAbility{"refAbility"};                       ///< Upgradable account abilities.
  RefTable<RefSkinCollect> refSkinCollect{"refSkinCollect"};           ///< Skin collection.
  RefTable<RefMonCollect> refMonCollect{"refMonCollect"};              ///< Monster collection.
  RefTable<RefEqCollect> refEqCollect{"refEqCollect"};                 ///< Equipment collection 1.
  RefTable<RefEq2Collect> refEq2Collect{"refEq2Collect"};              ///< Equipment collection 2.
  RefTable<RefEq3Collect> refEq3Collect{"refEq3Collect"};              ///< Equipment collection 3.
  RefTable<RefMatCollect> refMatCollect{"refMatCollect"};              ///< Material collection.
  RefTable<RefHeroCollect> refHeroCollect{"refHeroCollect"};           ///< Hero (skin copies) collection.
  RefTable<RefMonsoulCollect> refMonsoulCollect{"refMonsoulCollect"};  ///< Monster-soul collection.
  RefTable<RefMaterial> refMaterial{"refMaterial"};                    ///< Materials (kind 99).
  RefTable<RefSkill> refSkill{"refSkill"};                             ///< Monster skills.
  RefTable<RefSkill_Passive> refSkillPassive{"refSkillPassive"};       ///< The trainer's passive skills.
  RefTable<RefMagicshop> refMagicshop{"refMagicshop"};                 ///< Magic-shop goods.
  RefTable<RefFastquest> refFastquest{"refFastquest"};                 ///< Steps of the fast-quest chain.
  RefTable<RefEqPro> refWpPro{"refWpPro"};                             ///< Weapon proficiency.
  RefTable<RefEqPro> refSkinPro{"refSkinPro"};                         ///< Skin proficiency.
  RefTable<RefEqPro> refMonsterPro{"refMonsterPro"};                   ///< Monster proficiency.

  // The text assets of the 53 tables (asset names under the assets folder; editor values).
  std::string csv_Language = "tables/csv_Language.csv";                          ///< UI texts.
  std::string csv_Name = "tables/csv_Name.csv";                                  ///< Display names.
  std::string csv_Rividudo = "tables/csv_Rividudo.csv";                          ///< Monsters.
  std::string csv_Condition = "tables/csv_Condition.csv";                        ///< Status conditions.
  std::string csv_Stage_1 = "tables/csv_Stage_1.csv";                            ///< Mode 1 stages.
  std::string csv_Stage_2_DarkTown = "tables/csv_Stage_2_DarkTown.csv";          ///< Mode 2 stages.
  std::string csv_Stage_3_Beast = "tables/csv_Stage_3_Beast.csv";                ///< Mode 3 stages.
  std::string csv_Stage_4_Chest = "tables/csv_Stage_4_Chest.csv";                ///< Mode 4 stages.
  std::string csv_Stage5_Nazaric = "tables/csv_Stage5_Nazaric.csv";              ///< Mode 5 stages.
  std::string csv_Stage_6_Bong = "tables/csv_Stage_6_Bong.csv";                  ///< Mode 6 stages.
  std::string csv_Stage_7_Golem = "tables/csv_Stage_7_Golem.csv";                ///< Mode 7 stages.
  std::string csv_Stage_8_Dragon = "tables/csv_Stage_8_Dragon.csv";              ///< Mode 8 stages.
  std::string csv_Stage9_Adv = "tables/csv_Stage9_Adv.csv";                      ///< Mode 9 trials.
  std::string csv_Stage_10_Tower = "tables/csv_Stage_10_Tower.csv";              ///< Mode 10 floors.
  std::string csv_Stage_11_Arena = "tables/csv_Stage_11_Arena.csv";              ///< Mode 11 opponents.
  std::string csv_Stage_12_ElderDragon = "tables/csv_Stage_12_ElderDragon.csv";  ///< Mode 12 stages.
  std::string csv_1_Weapon = "tables/csv_1_Weapon.csv";                          ///< Weapons.
  std::string csv_3_helmet = "tables/csv_3_helmet.csv";                          ///< Helmets.
  std::string csv_4_glove = "tables/csv_4_glove.csv";                            ///< Gloves.
  std::string csv_5_armor = "tables/csv_5_armor.csv";                            ///< Armours.
  std::string csv_6_belt = "tables/csv_6_belt.csv";                              ///< Belts.
  std::string csv_7_wing = "tables/csv_7_wing.csv";                              ///< Wings.
  std::string csv_8_shoes = "tables/csv_8_shoes.csv";                            ///< Shoes.
  std::string csv_9_neckless = "tables/csv_9_neckless.csv";                      ///< Necklaces.
  std::string csv_10_earring = "tables/csv_10_earring.csv";                      ///< Earrings.
  std::string csv_11_ring = "tables/csv_11_ring.csv";                            ///< Rings.
  std::string csv_12_guarder = "tables/csv_12_guarder.csv";                      ///< Guarders.
  std::string csv_13_charm = "tables/csv_13_charm.csv";                          ///< Charms.
  std::string csv_14_book = "tables/csv_14_book.csv";                            ///< Magic books.
  std::string csv_15_pet = "tables/csv_15_pet.csv";                              ///< Pets.
  std::string csv_16_honor = "tables/csv_16_honor.csv";                          ///< Honors.
  std::string csv_17_swordsoul = "tables/csv_17_swordsoul.csv";                  ///< Sword souls.
  std::string csv_18_tb = "tables/csv_18_tb.csv";                                ///< Secret books.
  std::string csv_19_advanturer = "tables/csv_19_advanturer.csv";                ///< Adventurer grades.
  std::string csv_Skin = "tables/csv_Skin.csv";                                  ///< Trainer skins.
  std::string csv_ability = "tables/csv_ability.csv";                            ///< Account abilities.
  std::string csv_artipact = "tables/csv_artipact.csv";                          ///< Artifacts.
  std::string csv_Material = "tables/csv_Material.csv";                          ///< Materials.
  std::string csv_Skin_Collect = "tables/csv_Skin_Collect.csv";                  ///< Skin collection.
  std::string csv_Mon_Collect = "tables/csv_Mon_Collect.csv";                    ///< Monster collection.
  std::string csv_Eq_Collect = "tables/csv_Eq_Collect.csv";                      ///< Equipment collection 1.
  std::string csv_Eq2_Collect = "tables/csv_Eq2_Collect.csv";                    ///< Equipment collection 2.
  std::string csv_Eq3_Collect = "tables/csv_Eq3_Collect.csv";                    ///< Equipment collection 3.
  std::string csv_Mat_Collect = "tables/csv_Mat_Collect.csv";                    ///< Material collection.
  std::string csv_Hero_Collect = "tables/csv_Hero_Collect.csv";                  ///< Hero collection.
  std::string csv_Monsoul_Collect = "tables/csv_Monsoul_Collect.csv";            ///< Monster-soul collection.
  std::string csv_monster_pro = "tables/csv_monster_pro.csv";                    ///< Monster proficiency.
  std::string csv_wp_pro = "tables/csv_wp_pro.csv";                              ///< Weapon proficiency.
  std::string csv_skin_pro = "tables/csv_skin_pro.csv";                          ///< Skin proficiency.
  std::string csv_skill = "tables/csv_skill.csv";                                ///< Monster skills.
  std::string csv_skillPassive = "tables/csv_skillPassive.csv";                  ///< Passive skills.
  std::string csv_Fastquest = "tables/csv_Fastquest.csv";                        ///< Fast-quest chain.
  std::string csv_Magicshop = "tables/csv_Magicshop.csv";                        ///< Magic-shop goods.

  // Language switches (editor values): a language whose switch is off is served in English. The
  // English column is always served; nothing reads `EN`.
  bool EN = false;      ///< English (not read).
  bool KR = false;      ///< Korean.
  bool JP = false;      ///< Japanese.
  bool CN = false;      ///< Chinese, simplified.
  bool CHA2 = false;    ///< Chinese, traditional.
  bool FRANCE = false;  ///< French.
  bool SPAIN = false;   ///< Spanish.
  bool GER = false;     ///< German.
  bool POR = false;     ///< Portuguese.
  bool RUA = false;     ///< Russian.

  /// Take the adventure's stage table from the published spreadsheet instead of `csv_Stage_1`.
  bool Bool_Server = false;
  /// Id of that spreadsheet document.
  std::string URL_GSHEET_STAGE_WAVE;
  /// Scheme and host of the spreadsheet service, e.g. "https://sheets.example.org" (a setting).
  std::string sheet_service_host;
  /// Tab id of the stage sheet within the document (a setting); usually "0".
  std::string stage_sheet_gid = "0";

  /// Loads every table (called once, when the component is created).
  void Initialize();

  /// Builds the address of the stage sheet and starts its download routine.
  void Set_Download_Stage();
  /// The download routine: fetches `url`, then parses the reply into `refStage1` on the engine's thread.
  eng::Routine GetSheet_down_stage_wave(std::string url);

  /// UI text `l_num` of `refLanguage` in the current language ("Language" preference); empty when the
  /// id is missing or the language id is outside 0 to 9.
  std::string GetLanguageData(int l_num) const;
  /// Display name `l_num` of `refInforText` in the current language, with the same fallbacks.
  std::string Get_Name_Data(int l_num) const;

  // The row parsers: each adds the row of one line's fields to its map (throws RefRowError on a line
  // that breaks the format).
  void AddDictionaryRefLanguage(std::span<const std::string_view> str);
  void AddDictionaryRefInforText(std::span<const std::string_view> str);
  void AddDictionaryRefRividudo(std::span<const std::string_view> str);
  void AddDictionaryRefSkin(std::span<const std::string_view> str);
  void AddDictionaryRefCondition(std::span<const std::string_view> str);
  void AddDictionaryRefStage1(std::span<const std::string_view> str);
  void AddDictionaryRefStage2(std::span<const std::string_view> str);
  void AddDictionaryRefStage3(std::span<const std::string_view> str);
  void AddDictionaryRefStage4(std::span<const std::string_view> str);
  void AddDictionaryRefStage5(std::span<const std::string_view> str);
  void AddDictionaryRefStage6(std::span<const std::string_view> str);
  void AddDictionaryRefStage7(std::span<const std::string_view> str);
  void AddDictionaryRefStage8(std::span<const std::string_view> str);
  void AddDictionaryRefStage9(std::span<const std::string_view> str);
  void AddDictionaryRefStage10(std::span<const std::string_view> str);
  void AddDictionaryRefStage11(std::span<const std::string_view> str);
  void AddDictionaryRefStage12(std::span<const std::string_view> str);
  void AddDictionaryRef1Weapon(std::span<const std::string_view> str);
  void AddDictionaryRef3Helmet(std::span<const std::string_view> str);
  void AddDictionaryRef4Glove(std::span<const std::string_view> str);
  void AddDictionaryRef5Armor(std::span<const std::string_view> str);
  void AddDictionaryRef6Belt(std::span<const std::string_view> str);
  void AddDictionaryRef7Wing(std::span<const std::string_view> str);
  void AddDictionaryRef8Shoes(std::span<const std::string_view> str);
  void AddDictionaryRef9Neckless(std::span<const std::string_view> str);
  void AddDictionaryRef10Earring(std::span<const std::string_view> str);
  void AddDictionaryRef11Ring(std::span<const std::string_view> str);
  void AddDictionaryRef12Guarder(std::span<const std::string_view> str);
  void AddDictionaryRef13Charm(std::span<const std::string_view> str);
  void AddDictionaryRef14Book(std::span<const std::string_view> str);
  void AddDictionaryRef15Pet(std::span<const std::string_view> str);
  void AddDictionaryRef16Honor(std::span<const std::string_view> str);
  void AddDictionaryRefSwordsoul(std::span<const std::string_view> str);
  void AddDictionaryRefTB(std::span<const std::string_view> str);
  void AddDictionaryRef19Adv(std::span<const std::string_view> str);
  void AddDictionaryRefAbility(std::span<const std::string_view> str);
  void AddDictionaryRefArtipact(std::span<const std::string_view> str);
  void AddDictionaryRefSkinCollect(std::span<const std::string_view> str);
  void AddDictionaryRefMonCollect(std::span<const std::string_view> str);
  void AddDictionaryRefEqCollect(std::span<const std::string_view> str);
  void AddDictionaryRefEq2Collect(std::span<const std::string_view> str);
  void AddDictionaryRefEq3Collect(std::span<const std::string_view> str);
  void AddDictionaryRefMatCollect(std::span<const std::string_view> str);
  void AddDictionaryRefHeroCollect(std::span<const std::string_view> str);
  void AddDictionaryRefMonsoulCollect(std::span<const std::string_view> str);
  void AddDictionaryRefMaterial(std::span<const std::string_view> str);
  void AddDictionaryRefSkill(std::span<const std::string_view> str);
  void AddDictionaryRefSkillPassive(std::span<const std::string_view> str);
  void AddDictionaryRefFastquest(std::span<const std::string_view> str);
  void AddDictionaryRefMagicshop(std::span<const std::string_view> str);
  void AddDictionaryRefWpPro(std::span<const std::string_view> str);
  void AddDictionaryRefSkinPro(std::span<const std::string_view> str);
  void AddDictionaryRefMonsterPro(std::span<const std::string_view> str);

  /// Every line left out since creation, in load order (the download's lines come last).
  const std::vector<RefSkippedLine>& skipped_lines() const { return skipped_; }
  /// Each table's row count, in load order.
  std::vector<RefTableReport> table_report() const;
  /// The address of the last stage download ("" when none was made).
  const std::string& stage_download_address() const { return url_intostring_Stage_WAVE; }

  void on_created() override;

 private:
  struct LoadStep;
  /// Position of the adventure's stage table in the load order; the download may replace it.
  static constexpr std::size_t kStage1Step = 5;
  static std::span<const LoadStep> load_steps();

  /// Splits and parses `text` with the row parser of `step`, recording and logging bad lines.
  void load_text(const LoadStep& step, std::string_view text);
  /// Loads `step`'s shipped text asset; a missing asset is logged and leaves its map empty.
  void load_asset(const LoadStep& step);
  /// Records and logs a line left out of `step`'s table.
  void skip_line(const LoadStep& step, int line, const std::string& reason);
  /// The shipped stage-1 table, loaded when the download gives nothing.
  void load_shipped_stage1();
  /// The downloaded stage-1 table text, parsed like the shipped one.
  void load_downloaded_stage1(std::string_view text);

  std::string url_intostring_Stage_WAVE;
  std::vector<RefSkippedLine> skipped_;
};

}  // namespace rvd
