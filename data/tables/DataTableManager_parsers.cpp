#include <span>
#include <string_view>

#include "data/tables/DataTableManager.hpp"
#include "data/tables/RefRowParser.hpp"

// The 53 row parsers: one line's fields into one row of one map, by the shared parsing rules. The
// three proficiency tables share a row class but fill their own maps.

namespace rvd {

void DataTableManager::AddDictionaryRefLanguage(std::span<const std::string_view> str) {
  RefRowParser::Add(refLanguage, str);
}
void DataTableManager::AddDictionaryRefInforText(std::span<const std::string_view> str) {
  RefRowParser::Add(refInforText, str);
}
void DataTableManager::AddDictionaryRefRividudo(std::span<const std::string_view> str) {
  RefRowParser::Add(refRividudo, str);
}
void DataTableManager::AddDictionaryRefSkin(std::span<const std::string_view> str) {
  RefRowParser::Add(refSkin, str);
}
void DataTableManager::AddDictionaryRefCondition(std::span<const std::string_view> str) {
  RefRowParser::Add(refCondition, str);
}
void DataTableManager::AddDictionaryRefStage1(std::span<const std::string_view> str) {
  RefRowParser::Add(refStage1, str);
}
void DataTableManager::AddDictionaryRefStage2(std::span<const std::string_view> str) {
  RefRowParser::Add(refStage2, str);
}
void DataTableManager::AddDictionaryRefStage3(std::span<const std::string_view> str) {
  RefRowParser::Add(refStage3, str);
}
void DataTableManager::AddDictionaryRefStage4(std::span<const std::string_view> str) {
  RefRowParser::Add(refStage4, str);
}
void DataTableManager::AddDictionaryRefStage5(std::span<const std::string_view> str) {
  RefRowParser::Add(refStage5, str);
}
void DataTableManager::AddDictionaryRefStage6(std::span<const std::string_view> str) {
  RefRowParser::Add(refStage6, str);
}
void DataTableManager::AddDictionaryRefStage7(std::span<const std::string_view> str) {
  RefRowParser::Add(refStage7, str);
}
void DataTableManager::AddDictionaryRefStage8(std::span<const std::string_view> str) {
  RefRowParser::Add(refStage8, str);
}
void DataTableManager::AddDictionaryRefStage9(std::span<const std::string_view> str) {
  RefRowParser::Add(refStage9, str);
}
void DataTableManager::AddDictionaryRefStage10(std::span<const std::string_view> str) {
  RefRowParser::Add(refStage10, str);
}
void DataTableManager::AddDictionaryRefStage11(std::span<const std::string_view> str) {
  RefRowParser::Add(refStage11, str);
}
void DataTableManager::AddDictionaryRefStage12(std::span<const std::string_view> str) {
  RefRowParser::Add(refStage12, str);
}
void DataTableManager::AddDictionaryRef1Weapon(std::span<const std::string_view> str) {
  RefRowParser::Add(ref1Weapon, str);
}
void DataTableManager::AddDictionaryRef3Helmet(std::span<const std::string_view> str) {
  RefRowParser::Add(ref3Helmet, str);
}
void DataTableManager::AddDictionaryRef4Glove(std::span<const std::string_view> str) {
  RefRowParser::Add(ref4Glove, str);
}
void DataTableManager::AddDictionaryRef5Armor(std::span<const std::string_view> str) {
  RefRowParser::Add(ref5Armor, str);
}
void DataTableManager::AddDictionaryRef6Belt(std::span<const std::string_view> str) {
  RefRowParser::Add(ref6Belt, str);
}
void DataTableManager::AddDictionaryRef7Wing(std::span<const std::string_view> str) {
  RefRowParser::Add(ref7Wing, str);
}
void DataTableManager::AddDictionaryRef8Shoes(std::span<const std::string_view> str) {
  RefRowParser::Add(ref8Shoes, str);
}
void DataTableManager::AddDictionaryRef9Neckless(std::span<const std::string_view> str) {
  RefRowParser::Add(ref9Neckless, str);
}
void DataTableManager::AddDictionaryRef10Earring(std::span<const std::string_view> str) {
  RefRowParser::Add(ref10Earring, str);
}
void DataTableManager::AddDictionaryRef11Ring(std::span<const std::string_view> str) {
  RefRowParser::Add(ref11Ring, str);
}
void DataTableManager::AddDictionaryRef12Guarder(std::span<const std::string_view> str) {
  RefRowParser::Add(ref12Guarder, str);
}
void DataTableManager::AddDictionaryRef13Charm(std::span<const std::string_view> str) {
  RefRowParser::Add(ref13Charm, str);
}
void DataTableManager::AddDictionaryRef14Book(std::span<const std::string_view> str) {
  RefRowParser::Add(ref14Book, str);
}
void DataTableManager::AddDictionaryRef15Pet(std::span<const std::string_view> str) {
  RefRowParser::Add(ref15Pet, str);
}
void DataTableManager::AddDictionaryRef16Honor(std::span<const std::string_view> str) {
  RefRowParser::Add(ref16Honor, str);
}
void DataTableManager::AddDictionaryRefSwordsoul(std::span<const std::string_view> str) {
  RefRowParser::Add(refSwordsoul, str);
}
void DataTableManager::AddDictionaryRefTB(std::span<const std::string_view> str) {
  RefRowParser::Add(refTB, str);
}
void DataTableManager::AddDictionaryRef19Adv(std::span<const std::string_view> str) {
  RefRowParser::Add(ref19Adv, str);
}
void DataTableManager::AddDictionaryRefAbility(std::span<const std::string_view> str) {
  RefRowParser::Add(refAbility, str);
}
void DataTableManager::AddDictionaryRefArtipact(std::span<const std::string_view> str) {
  RefRowParser::Add(refArtipact, str);
}
void DataTableManager::AddDictionaryRefSkinCollect(std::span<const std::string_view> str) {
  RefRowParser::Add(refSkinCollect, str);
}
void DataTableManager::AddDictionaryRefMonCollect(std::span<const std::string_view> str) {
  RefRowParser::Add(refMonCollect, str);
}
void DataTableManager::AddDictionaryRefEqCollect(std::span<const std::string_view> str) {
  RefRowParser::Add(refEqCollect, str);
}
void DataTableManager::AddDictionaryRefEq2Collect(std::span<const std::string_view> str) {
  RefRowParser::Add(refEq2Collect, str);
}
void DataTableManager::AddDictionaryRefEq3Collect(std::span<const std::string_view> str) {
  RefRowParser::Add(refEq3Collect, str);
}
void DataTableManager::AddDictionaryRefMatCollect(std::span<const std::string_view> str) {
  RefRowParser::Add(refMatCollect, str);
}
void DataTableManager::AddDictionaryRefHeroCollect(std::span<const std::string_view> str) {
  RefRowParser::Add(refHeroCollect, str);
}
void DataTableManager::AddDictionaryRefMonsoulCollect(std::span<const std::string_view> str) {
  RefRowParser::Add(refMonsoulCollect, str);
}
void DataTableManager::AddDictionaryRefMaterial(std::span<const std::string_view> str) {
  RefRowParser::Add(refMaterial, str);
}
void DataTableManager::AddDictionaryRefSkill(std::span<const std::string_view> str) {
  RefRowParser::Add(refSkill, str);
}
void DataTableManager::AddDictionaryRefSkillPassive(std::span<const std::string_view> str) {
  RefRowParser::Add(refSkillPassive, str);
}
void DataTableManager::AddDictionaryRefFastquest(std::span<const std::string_view> str) {
  RefRowParser::Add(refFastquest, str);
}
void DataTableManager::AddDictionaryRefMagicshop(std::span<const std::string_view> str) {
  RefRowParser::Add(refMagicshop, str);
}
void DataTableManager::AddDictionaryRefWpPro(std::span<const std::string_view> str) {
  RefRowParser::Add(refWpPro, str);
}
void DataTableManager::AddDictionaryRefSkinPro(std::span<const std::string_view> str) {
  RefRowParser::Add(refSkinPro, str);
}
void DataTableManager::AddDictionaryRefMonsterPro(std::span<const std::string_view> str) {
  RefRowParser::Add(refMonsterPro, str);
}

}  // namespace rvd
