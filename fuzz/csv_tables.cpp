// Feeds arbitrary text to every row parser through the table splitter: whatever the bytes, a table
// load must end in rows or skipped lines, never in undefined behaviour.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/tables/DataTableManager.hpp"
#include "data/tables/MADUtils.hpp"

namespace {

using Parser = void (rvd::DataTableManager::*)(std::span<const std::string_view>);

// The count must match the list. With more entries than 53 the array does not compile; with fewer
// it still does, but the missing ones become null member pointers, and calling one is undefined
// behaviour. Adding a parser therefore means raising the number too. The order also counts:
// parsers run from top to bottom on one manager, so a later one meets whatever the earlier ones
// stored.
constexpr std::array<Parser, 53> kParsers{
    &rvd::DataTableManager::AddDictionaryRefLanguage,
    &rvd::DataTableManager::AddDictionaryRefInforText,
    &rvd::DataTableManager::AddDictionaryRefRividudo,
    &rvd::DataTableManager::AddDictionaryRefSkin,
    &rvd::DataTableManager::AddDictionaryRefCondition,
    &rvd::DataTableManager::AddDictionaryRefStage1,
    &rvd::DataTableManager::AddDictionaryRefStage2,
    &rvd::DataTableManager::AddDictionaryRefStage3,
    &rvd::DataTableManager::AddDictionaryRefStage4,
    &rvd::DataTableManager::AddDictionaryRefStage5,
    &rvd::DataTableManager::AddDictionaryRefStage6,
    &rvd::DataTableManager::AddDictionaryRefStage7,
    &rvd::DataTableManager::AddDictionaryRefStage8,
    &rvd::DataTableManager::AddDictionaryRefStage9,
    &rvd::DataTableManager::AddDictionaryRefStage10,
    &rvd::DataTableManager::AddDictionaryRefStage11,
    &rvd::DataTableManager::AddDictionaryRefStage12,
    &rvd::DataTableManager::AddDictionaryRef1Weapon,
    &rvd::DataTableManager::AddDictionaryRef3Helmet,
    &rvd::DataTableManager::AddDictionaryRef4Glove,
    &rvd::DataTableManager::AddDictionaryRef5Armor,
    &rvd::DataTableManager::AddDictionaryRef6Belt,
    &rvd::DataTableManager::AddDictionaryRef7Wing,
    &rvd::DataTableManager::AddDictionaryRef8Shoes,
    &rvd::DataTableManager::AddDictionaryRef9Neckless,
    &rvd::DataTableManager::AddDictionaryRef10Earring,
    &rvd::DataTableManager::AddDictionaryRef11Ring,
    &rvd::DataTableManager::AddDictionaryRef12Guarder,
    &rvd::DataTableManager::AddDictionaryRef13Charm,
    &rvd::DataTableManager::AddDictionaryRef14Book,
    &rvd::DataTableManager::AddDictionaryRef15Pet,
    &rvd::DataTableManager::AddDictionaryRef16Honor,
    &rvd::DataTableManager::AddDictionaryRefSwordsoul,
    &rvd::DataTableManager::AddDictionaryRefTB,
    &rvd::DataTableManager::AddDictionaryRef19Adv,
    &rvd::DataTableManager::AddDictionaryRefAbility,
    &rvd::DataTableManager::AddDictionaryRefArtipact,
    &rvd::DataTableManager::AddDictionaryRefSkinCollect,
    &rvd::DataTableManager::AddDictionaryRefMonCollect,
    &rvd::DataTableManager::AddDictionaryRefEqCollect,
    &rvd::DataTableManager::AddDictionaryRefEq2Collect,
    &rvd::DataTableManager::AddDictionaryRefEq3Collect,
    &rvd::DataTableManager::AddDictionaryRefMatCollect,
    &rvd::DataTableManager::AddDictionaryRefHeroCollect,
    &rvd::DataTableManager::AddDictionaryRefMonsoulCollect,
    &rvd::DataTableManager::AddDictionaryRefMaterial,
    &rvd::DataTableManager::AddDictionaryRefSkill,
    &rvd::DataTableManager::AddDictionaryRefSkillPassive,
    &rvd::DataTableManager::AddDictionaryRefFastquest,
    &rvd::DataTableManager::AddDictionaryRefMagicshop,
    &rvd::DataTableManager::AddDictionaryRefWpPro,
    &rvd::DataTableManager::AddDictionaryRefSkinPro,
    &rvd::DataTableManager::AddDictionaryRefMonsterPro,
};

}  // namespace

// Runs the whole input once per parser, 53 passes in all, because the bytes do not say which table
// they stand for. No result is compared: a failure shows as a crash, a sanitizer stop or an
// exception that leaves the loader, since nothing here catches one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A view over the fuzzer's own buffer, with no copy and no terminating zero; zero bytes inside
  // the input stay part of the text. An empty input, even with a null pointer, gives an empty
  // view.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Built anew for each input, so the rows this object holds cannot carry over to the next one,
  // while all parsers of the same input share it.
  rvd::DataTableManager tables;
  for (const Parser parser : kParsers) {
    // A bad line is skipped like in the game; the splitting must go on to the end of the text.
    rvd::MADUtils::CSVLoad_Text(
        text, [&](std::span<const std::string_view> str) { (tables.*parser)(str); },
        [](int, const std::string&) {});
  }
  // Skipped lines do not change the result; libFuzzer expects 0 from an input that ran to its end.
  return 0;
}
