#include <span>
#include <string_view>

#include "data/tables/DataTableManager.hpp"
#include "data/tables/RefRowParser.hpp"

// The 53 row parsers: one line's fields into one row of one map, by the shared parsing rules. The
// three proficiency tables share a row class but fill their own maps.

namespace rvd {

void DataTableManager::AddDictionaryRefLanguage(std::span<const std::string_view> str) {
  RefRowParser::add(refLanguage, str);
}
void DataTableManager::AddDictionaryRefInforText(std::span<const std::string_view> str) {
  RefRowParser::add(refInforText, str);
}
void DataTableManager::AddDictionaryRefRividudo(std::span<const std::string_view> str) {
  RefRowParser::add(refRividudo, str);
}
void DataTableManager::AddDictionaryRefSkin(std::span<const std::string_view> str) {
  RefRowParser::add(refSkin, str);
}
void DataTableManager::AddDictionaryRefCondition(std::span<const std::string_view> str) {
  RefRowParser::add(refCondition, str);
}
void DataTableManager::AddDictionaryRefStage1(std::span<const std::string_view> str) {
  RefRowParser::add(refStage1, str);
}
void DataTableManager::AddDictionaryRefStage2(std::span<const std::string_view> str) {
  RefRowParser::add(refStage2, str);
}
void DataTableManager::AddDictionaryRefStage3(std::span<const std::string_view> str) {
  RefRowParser::add(refStage3, str);
}
void DataTableManager::AddDictionaryRefStage4(std::span<const std::string_view> str) {
  RefRowParser::add(refStage4, str);
}
void DataTableManager::AddDictionaryRefStage5(std::span<const std::string_view> str) {
  RefRowParser::add(refStage5, str);
}
void DataTableManager::AddDictionaryRefStage6(std::span<const std::string_view> str) {
  RefRowParser::add(refStage6, str);
}
void DataTableManager::AddDictionaryRefStage7(std::span<const std::string_view> str) {
  RefRowParser::add(refStage7, str);
}
void DataTableManager::AddDictionaryRefStage8(std::span<const std::string_view> str) {
  RefRowParser::add(refStage8, str);
}
void DataTableManager::AddDictionaryRefStage9(std::span<const std::string_view> str) {
  RefRowParser::add(refStage9, str);
}
void DataTableManager::AddDictionaryRefStage10(std::span<const std::string_view> str) {
  RefRowParser::add(refStage10, str);
}
void DataTableManager::AddDictionaryRefStage11(std::span<const std::string_view> str) {
  RefRowParser::add(refStage11, str);
}
void DataTableManager::AddDictionaryRefStage12(std::span<const std::string_view> str) {
  RefRowParser::add(refStage12, str);
}
void DataTableManager::AddDictionaryRef1Weapon(std::span<const std::string_view> str) {
  RefRowParser::add(ref1Weapon, str);
}
void DataTableManager::AddDictionaryRef3Helmet(std::span<const std::string_view> str) {
  RefRowParser::add(ref3Helmet, str);
}
void DataTableManager::AddDictionaryRef4Glove(std::span<const std::string_view> str) {
  RefRowParser::add(ref4Glove, str);
}
void DataTableManager::AddDictionaryRef5Armor(std::span<const std::string_view> str) {
  RefRowParser::add(ref5Armor, str);
}
void DataTableManager::AddDictionaryRef6Belt(std::span<const std::string_view> str) {
  RefRowParser::add(ref6Belt, str);
}
void DataTableManager::AddDictionaryRef7Wing(std::span<const std::string_view> str) {
  RefRowParser::add(ref7Wing, str);
}
void DataTableManager::AddDictionaryRef8Shoes(std::span<const std::string_view> str) {
  RefRowParser::add(ref8Shoes, str);
}
void DataTableManager::AddDictionaryRef9Neckless(std::span<const std::string_view> str) {
  RefRowParser::add(ref9Neckless, str);
}
void DataTableManager::AddDictionaryRef10Earring(std::span<const std::string_view> str) {
  RefRowParser::add(ref10Earring, str);
}
void DataTableManager::AddDictionaryRef11Ring(std::span<const std::string_view> str) {
  RefRowParser::add(ref11Ring, str);
}
void DataTableManager::AddDictionaryRef12Guarder(std::span<const std::string_view> str) {
  RefRowParser::add(ref12Guarder, str);
}
void DataTableManager::AddDictionaryRef13Charm(std::span<const std::string_view> str) {
  RefRowParser::add(ref13Charm, str);
}
void DataTableManager::AddDictionaryRef14Book(std::span<const std::string_view> str) {
  RefRowParser::add(ref14Book, str);
}
void DataTableManager::AddDictionaryRef15Pet(std::span<const std::string_view> str) {
  RefRowParser::add(ref15Pet, str);
}
void DataTableManager::AddDictionaryRef16Honor(std::span<const std::string_view> str) {
  RefRowParser::add(ref16Honor, str);
}
void DataTableManager::AddDictionaryRefSwordsoul(std::span<const std::string_view> str) {
  RefRowParser::add(refSwordsoul, str);
}
void DataTableManager::AddDictionaryRefTB(std::span<const std::string_view> str) {
  RefRowParser::add(refTB, str);
}
void DataTableManager::AddDictionaryRef19Adv(std::span<const std::string_view> str) {
  RefRowParser::add(ref19Adv, str);
}
void DataTableManager::AddDictionaryRefAbility(std::span<const std::string_view> str) {
  RefRowParser::add(refAbility, str);
}
void DataTableManager::AddDictionaryRefArtipact(std::span<const std::string_view> str) {
  RefRowParser::add(refArtipact, str);
}
void DataTableManager::AddDictionaryRefSkinCollect(std::span<const std::string_view> str) {
  RefRowParser::add(refSkinCollect, str);
}
void DataTableManager::AddDictionaryRefMonCollect(std::span<const std::string_view> str) {
  RefRowParser::add(refMonCollect, str);
}
void DataTableManager::AddDictionaryRefEqCollect(std::span<const std::string_view> str) {
  RefRowParser::add(refEqCollect, str);
}
void DataTableManager::AddDictionaryRefEq2Collect(std::span<const std::string_view> str) {
  RefRowParser::add(refEq2Collect, str);
}
void DataTableManager::AddDictionaryRefEq3Collect(std::span<const std::string_view> str) {
  RefRowParser::add(refEq3Collect, str);
}
void DataTableManager::AddDictionaryRefMatCollect(std::span<const std::string_view> str) {
  RefRowParser::add(refMatCollect, str);
}
void DataTableManager::AddDictionaryRefHeroCollect(std::span<const std::string_view> str) {
  RefRowParser::add(refHeroCollect, str);
}
void DataTableManager::AddDictionaryRefMonsoulCollect(std::span<const std::string_view> str) {
  RefRowParser::add(refMonsoulCollect, str);
}
void DataTableManager::AddDictionaryRefMaterial(std::span<const std::string_view> str) {
  RefRowParser::add(refMaterial, str);
}
void DataTableManager::AddDictionaryRefSkill(std::span<const std::string_view> str) {
  RefRowParser::add(refSkill, str);
}
void DataTableManager::AddDictionaryRefSkillPassive(std::span<const std::string_view> str) {
  RefRowParser::add(refSkillPassive, str);
}
void DataTableManager::AddDictionaryRefFastquest(std::span<const std::string_view> str) {
  RefRowParser::add(refFastquest, str);
}
void DataTableManager::AddDictionaryRefMagicshop(std::span<const std::string_view> str) {
  RefRowParser::add(refMagicshop, str);
}
void DataTableManager::AddDictionaryRefWpPro(std::span<const std::string_view> str) {
  RefRowParser::add(refWpPro, str);
}
void DataTableManager::AddDictionaryRefSkinPro(std::span<const std::string_view> str) {
  RefRowParser::add(refSkinPro, str);
}
void DataTableManager::AddDictionaryRefMonsterPro(std::span<const std::string_view> str) {
  RefRowParser::add(refMonsterPro, str);
}

}  // namespace rvd
