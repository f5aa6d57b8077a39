#include <span>
#include <string_view>

#include "data/tables/DataTableManager.hpp"
#include "data/tables/RefRowParser.hpp"

// The 53 row parsers of DataTables.inc: one line's fields into one row of one map, by the shared
// parsing rules. The three proficiency tables share a row class but fill their own maps.

namespace rvd {

#define RVD_TABLE(row, map, asset, parser) \
  void DataTableManager::parser(std::span<const std::string_view> str) { RefRowParser::add(map, str); }
#include "data/tables/DataTables.inc"
#undef RVD_TABLE

}  // namespace rvd
