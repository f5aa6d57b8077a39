/*
 * Collects texts per id in an ordered map, rejecting conflicts on entry, and turns them into CSV
 * rows by ascending id.
 */
#include "tools/content/TextBook.hpp"

#include <stdexcept>
#include <vector>

namespace rvd::content {

int TextBook::set(int id, const Localised& texts) {
  // try_emplace leaves an existing entry untouched, so a repeated id is compared with the texts
  // stored first.
  auto [it, fresh] = texts_.try_emplace(id, texts);
  if (!fresh && it->second != texts)
    throw std::logic_error(asset_ + " id " + std::to_string(id) + " has two texts: \"" + it->second[EN] +
                           "\" and \"" + texts[EN] + "\"");
  return id;
}

const Localised& TextBook::of(int id) const {
  auto it = texts_.find(id);
  if (it == texts_.end()) throw std::out_of_range(asset_ + " has no text " + std::to_string(id));
  // Later set calls leave this reference valid, since std::map does not move its nodes.
  return it->second;
}

CsvTable TextBook::table() const {
  std::vector<Column> columns;
  for (const char* language : kLanguageColumns) columns.push_back(text_col(language));
  CsvTable table(asset_, std::move(columns));
  for (const auto& [id, texts] : texts_) {
    CsvRow& row = table.row(id);
    // No column is named here, so the order within Localised must match kLanguageColumns.
    for (const std::string& text : texts) row.t(text);
  }
  return table;
}

}  // namespace rvd::content
