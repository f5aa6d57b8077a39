#include "data/tables/MADUtils.hpp"

#include <exception>
#include <vector>

#include "data/tables/RefRowParser.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Assets.hpp"

namespace rvd {
namespace {

constexpr char kLineBreak = '\n';
constexpr char kFieldBreak = ',';

// Splits `line` at every comma into `fields` (reused between lines to save allocations).
void split_fields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(kFieldBreak, start);
    if (comma == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return;
    }
    fields.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
}

// Walks the lines after the header: `each(line_number, line)`, the header being line 1. One line feed
// that ends the text closes its last line and opens none (an editor adds it on saving).
template <class F>
void for_each_row_line(std::string_view text, F&& each) {
  std::size_t pos = text.find(kLineBreak);
  int line_number = 1;
  while (pos != std::string_view::npos) {
    const std::size_t start = pos + 1;
    if (start == text.size()) return;
    pos = text.find(kLineBreak, start);
    const std::size_t end = pos == std::string_view::npos ? text.size() : pos;
    each(++line_number, text.substr(start, end - start));
  }
}

}  // namespace

bool MADUtils::CSVLoad(std::string_view csvFile, const AddDictionary& addDictionary,
                       const SkipLine& skipLine) {
  const auto text = eng::current().assets().text(csvFile);
  if (!text) return false;
  CSVLoad_Text(*text, addDictionary, skipLine);
  return true;
}

void MADUtils::CSVLoad_Text(std::string_view csvFile, const AddDictionary& addDictionary,
                            const SkipLine& skipLine) {
  std::vector<std::string_view> fields;
  for_each_row_line(csvFile, [&](int line_number, std::string_view line) {
    try {
      if (line.empty()) throw RefRowError("empty line");
      split_fields(line, fields);
      addDictionary(fields);
    } catch (const std::exception& e) {
      if (!skipLine) throw;
      skipLine(line_number, e.what());
    }
  });
}

}  // namespace rvd
