/*
 * Loads each .csv file of the tables folder into memory on the first lookup and answers later
 * lookups from that one copy. A cell request goes from row and column name through col() to
 * text(), and num() and real() parse what text() returns. Lookup errors are reported as test
 * failures rather than exceptions, so a check usually runs on with an empty or zero value.
 */
#include "ShippedTables.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace content_test {
namespace {

// Always returns at least one piece: "a,b," gives "a", "b" and "", and an empty string gives one
// empty piece. Quotes have no special meaning.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string::size_type start = 0;
  while (true) {
    auto pos = s.find(sep, start);
    if (pos == std::string::npos) {
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, pos - start));
    start = pos + 1;
  }
}

TableText read_table(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as stored, so a CR before an LF stays in the row's last cell.
  std::ifstream in(path, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  TableText t;
  t.asset = path.stem().string();
  t.raw = buf.str();
  std::vector<std::string> lines = split(t.raw, '\n');
  t.header = split(lines.at(0), ',');
  for (std::size_t i = 1; i < lines.size(); ++i) t.rows.push_back(split(lines[i], ','));
  return t;
}

// The number at the start of `cell`; 0 when there is none.
template <class T>
T parse(const std::string& cell) {
  T v = 0;
  // On failure from_chars leaves v untouched, so the 0 above is the result. "12abc" gives 12,
  // while " 12" and "+12" give 0.
  std::from_chars(cell.data(), cell.data() + cell.size(), v);
  return v;
}

}  // namespace

int TableText::col(const std::string& name) const {
  for (std::size_t c = 0; c < header.size(); ++c)
    if (header[c] == name) return static_cast<int>(c);
  ADD_FAILURE() << asset << " has no column " << name;
  return -1;
}

int TableText::num(std::size_t r, const std::string& name) const { return parse<int>(text(r, name)); }

float TableText::real(std::size_t r, const std::string& name) const { return parse<float>(text(r, name)); }

const std::string& TableText::text(std::size_t r, const std::string& name) const {
  // The function returns a reference, so the empty result needs static storage to outlive the
  // call.
  static const std::string kEmpty;
  const int c = col(name);
  // Only an unknown column fails the test; a row past the end or too short quietly reads as empty.
  if (c < 0 || r >= rows.size() || static_cast<std::size_t>(c) >= rows[r].size()) return kEmpty;
  return rows[r][static_cast<std::size_t>(c)];
}

std::vector<int> TableText::keys() const {
  std::vector<int> out;
  for (std::size_t r = 0; r < rows.size(); ++r) out.push_back(key(r));
  return out;
}

int TableText::find(int k) const {
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (key(r) == k) return static_cast<int>(r);
  return -1;
}

std::string tables_dir() { return std::string(RVD_SOURCE_DIR) + "/assets/tables"; }

const std::map<std::string, TableText>& shipped() {
  static const std::map<std::string, TableText> tables = [] {
    std::map<std::string, TableText> out;
    for (const auto& entry : std::filesystem::directory_iterator(tables_dir()))
      if (entry.path().extension() == ".csv") {
        TableText t = read_table(entry.path());
        // The pair builds its key first, so the name is copied before the table is moved from.
        out.emplace(t.asset, std::move(t));
      }
    return out;
  }();
  return tables;
}

const TableText& table(const std::string& asset) {
  // Has no header and no rows, so keys() on it is empty, but key() would throw.
  static const TableText kMissing;
  auto it = shipped().find(asset);
  if (it == shipped().end()) {
    ADD_FAILURE() << "no table " << asset;
    return kMissing;
  }
  return it->second;
}

std::set<int> key_set(const std::string& asset) {
  const std::vector<int> k = table(asset).keys();
  return {k.begin(), k.end()};
}

const std::vector<std::string>& loader_order() {
  // Each RVD_TABLE entry of the included list expands to its asset name as a string, which keeps
  // the order of that list.
  static const std::vector<std::string> order = {
#define RVD_TABLE(row, map, asset, parser) #asset,
#include "data/tables/DataTables.inc"
#undef RVD_TABLE
  };
  return order;
}

}  // namespace content_test
