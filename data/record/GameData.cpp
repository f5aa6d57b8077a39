/*
 * Expands the shared field list into a table of names and member pointers and compares records by
 * walking it, so a field added to the list is compared without new code here.
 */
#include "data/record/GameData.hpp"

namespace rvd {

GameData::GameData() = default;
GameData::~GameData() = default;
GameData::GameData(const GameData&) = default;
GameData::GameData(GameData&&) noexcept = default;
GameData& GameData::operator=(const GameData&) = default;
GameData& GameData::operator=(GameData&&) noexcept = default;

const std::vector<GameDataField>& game_data_fields() {
  // Built once, on the first call. The JSON reader's name map keeps pointers to these entries, so
  // the vector must stay unchanged afterwards.
  static const std::vector<GameDataField> fields = {
#define RVD_S(T, N, D) GameDataField{#N, &GameData::N, 0},
#define RVD_A(T, N, L) GameDataField{#N, &GameData::N, L},
#include "data/record/GameDataFields.inc"
#undef RVD_S
#undef RVD_A
  };
  return fields;
}

bool operator==(const GameData& a, const GameData& b) { return first_difference(a, b).empty(); }

std::string first_difference(const GameData& a, const GameData& b) {
  for (const GameDataField& f : game_data_fields()) {
    std::string diff = std::visit(
        [&](auto member) -> std::string {
          const auto& x = a.*member;
          const auto& y = b.*member;
          if constexpr (kIsRecordArray<decltype(x)>) {
            // Sizes must match before the loop, which indexes y up to x's size; lengths 3 and 4
            // return the field name plus ".size".
            if (x.size() != y.size()) return std::string(f.name) + ".size";
            for (std::size_t i = 0; i < x.size(); ++i) {
              // A NaN element counts as different, even when a record is compared with itself.
              if (!(x[i] == y[i])) return std::string(f.name) + "[" + std::to_string(i) + "]";
            }
            return {};
          } else {
            return x == y ? std::string() : std::string(f.name);
          }
        },
        f.member);
    if (!diff.empty()) return diff;
  }
  return {};
}

}  // namespace rvd
