#include "tools/content/TextBook.hpp"

#include <stdexcept>

namespace rvd::content {

int TextBook::set(int id, std::string_view english) {
  auto [it, fresh] = texts_.try_emplace(id, english);
  if (!fresh && it->second != english)
    throw std::logic_error(asset_ + " id " + std::to_string(id) + " has two texts: \"" + it->second +
                           "\" and \"" + std::string(english) + "\"");
  return id;
}

const std::string& TextBook::at(int id) const {
  auto it = texts_.find(id);
  if (it == texts_.end()) throw std::out_of_range(asset_ + " has no text " + std::to_string(id));
  return it->second;
}

CsvTable TextBook::table() const {
  CsvTable table(asset_, {text_col("EN"), text_col("KO"), text_col("JP"), text_col("CN"), text_col("CHA2"),
                          text_col("FRANCE"), text_col("SPAIN"), text_col("GER"), text_col("POR"),
                          text_col("RUA")});
  for (const auto& [id, english] : texts_) {
    CsvRow& row = table.row(id).t(english);
    for (int language = 1; language < 10; ++language) row.t("");
  }
  return table;
}

}  // namespace rvd::content
