#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace rvd {

/// A text of the save record that may be absent (stored as JSON null).
using Text = std::optional<std::string>;

/// The whole persistent state of one player: 281 public fields, listed once in GameDataFields.inc.
/// The constructor gives every array its length and every scalar its default; arrays read from a
/// stored record keep at least that length, so indexes below it are always safe.
struct GameData {
  // Defined once in GameData.cpp: with 281 members these are large, and every subsystem uses them.
  GameData();
  ~GameData();
  GameData(const GameData&);
  GameData(GameData&&) noexcept;
  GameData& operator=(const GameData&);
  GameData& operator=(GameData&&) noexcept;

#define RVD_S(T, N, D) T N = D;
#define RVD_A(T, N, L) std::vector<T> N = std::vector<T>(L);
#include "data/record/GameDataFields.inc"
#undef RVD_S
#undef RVD_A
};

/// Field-by-field equality over the field list (floats compare by value, so NaN differs from NaN).
bool operator==(const GameData& a, const GameData& b);

/// The name of the first field (in declaration order) whose values differ, for test messages;
/// empty when the records are equal. Array fields name the first differing index: "Egg_Have[3]".
std::string first_difference(const GameData& a, const GameData& b);

/// One field of the record as the writer, reader and equality see it.
struct GameDataField {
  /// A pointer to the member, by the member's type.
  using Member =
      std::variant<std::int32_t GameData::*, std::int64_t GameData::*, bool GameData::*, float GameData::*,
                   double GameData::*, Text GameData::*, std::vector<std::int32_t> GameData::*,
                   std::vector<bool> GameData::*, std::vector<float> GameData::*,
                   std::vector<double> GameData::*, std::vector<Text> GameData::*>;
  std::string_view name;  ///< member name in the JSON text, exactly as declared
  Member member;          ///< where the value lives
  std::size_t length;     ///< constructor length of an array field; 0 for a scalar
};

/// Every field in declaration order (281 entries).
const std::vector<GameDataField>& game_data_fields();

namespace game_data_detail {
template <class T>
inline constexpr bool array = false;
template <class T>
inline constexpr bool array<std::vector<T>> = true;
}  // namespace game_data_detail

/// Whether a field's type (const and references ignored) is one of the record's array fields,
/// for code that visits `GameDataField::member`.
template <class T>
inline constexpr bool kIsRecordArray = game_data_detail::array<std::remove_cvref_t<T>>;

}  // namespace rvd
