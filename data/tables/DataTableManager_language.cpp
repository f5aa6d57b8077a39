#include <array>
#include <string>

#include "data/tables/DataTableManager.hpp"
#include "data/store/SettingsKeys.hpp"

// The text lookups: UI texts and display names in the player's language. The language id is read
// from the preferences on every call (nothing is cached), so a screen built after a language change
// shows the new language.

namespace rvd {
namespace {

/// The language ids and the column each one reads.
constexpr std::array<std::string RefTextLayout::*, 10> kLanguageColumns{
    &RefTextLayout::EN,   &RefTextLayout::KO,     &RefTextLayout::JP,    &RefTextLayout::CN,
    &RefTextLayout::CHA2, &RefTextLayout::FRANCE, &RefTextLayout::SPAIN, &RefTextLayout::GER,
    &RefTextLayout::POR,  &RefTextLayout::RUA};

/// The switch of each language id; English (0) has none and is always served.
constexpr std::array<bool DataTableManager::*, 10> kLanguageSwitches{nullptr,
                                                                     &DataTableManager::KR,
                                                                     &DataTableManager::JP,
                                                                     &DataTableManager::CN,
                                                                     &DataTableManager::CHA2,
                                                                     &DataTableManager::FRANCE,
                                                                     &DataTableManager::SPAIN,
                                                                     &DataTableManager::GER,
                                                                     &DataTableManager::POR,
                                                                     &DataTableManager::RUA};

/// Text `id` of `table` in the current language.
template <class Row>
std::string lookup(const DataTableManager& tables, const RefTable<Row>& table, int id) {
  const int language = settings::Language.get();
  if (language < 0 || language >= static_cast<int>(kLanguageColumns.size())) return {};
  const Row* row = table.find(id);
  if (!row) return {};
  const auto index = static_cast<std::size_t>(language);
  // A switched-off language is served in English; a switched-on one keeps even an empty cell.
  if (index == 0 || !(tables.*kLanguageSwitches[index])) return row->EN;
  return row->*kLanguageColumns[index];
}

}  // namespace

std::string DataTableManager::GetLanguageData(int l_num) const { return lookup(*this, refLanguage, l_num); }

std::string DataTableManager::Get_Name_Data(int l_num) const { return lookup(*this, refInforText, l_num); }

}  // namespace rvd
