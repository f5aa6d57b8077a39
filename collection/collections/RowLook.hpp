#pragma once
// RowLook: what the collection rows and the summary share when they draw: the fixed colours, the
// colour of a held-versus-needed count, the bar's fill range, the rows' number texts and the
// rules services they read.
#include <string>

#include "engine/core/Math.hpp"

namespace rvd {
class DataBaseScript;
class DataBaseScript_QEL;
}  // namespace rvd

namespace rvd::collection_look {

inline constexpr eng::Color kRed{1, 0, 0, 1};
inline constexpr eng::Color kGreen{0, 1, 0, 1};
inline constexpr eng::Color kWhite{1, 1, 1, 1};
inline constexpr eng::Color kBlack{0, 0, 0, 1};
inline constexpr eng::Color kGray{0.5f, 0.5f, 0.5f, 1};
inline constexpr eng::Color kMagenta{1, 0, 1, 1};
/// A button sprite whose step is not covered is drawn at this alpha.
inline constexpr float kDimmedButton = 0.5f;
/// A bonus line whose entry is not enabled yet.
inline constexpr float kDimmedBonus = 0.6f;
/// An empty bar still shows a sliver.
inline constexpr float kLeastBar = 0.01f;
/// The rows' texts by id: the collection rows' name and the proficiency rows' name.
inline constexpr int kTextCollection = 342;
inline constexpr int kTextProficiency = 1285;

/// `c` with alpha `a`.
constexpr eng::Color with_alpha(eng::Color c, float a) { return {c.r, c.g, c.b, a}; }
/// Green once the need is met, else red while nothing is held and white in between.
eng::Color count_color(double held, double need);
/// A bar value held to 0.01 .. 1; a share that is not a number (0 of 0) shows the sliver.
float bar_fill(float share);
/// `held` / `need` as a float; a need of 0 (a free step) is full.
float share(double held, double need);
/// An amount with thousands separators ("0" for 0), as the rules format gold.
std::string formatted(double amount);
/// An amount as a plain whole number, without separators.
std::string plain(double amount);
/// "no." + n.
std::string numbered(int n);
/// Language text `id`.
std::string text(int id);

/// The rules services of the scene, or nullptr.
const DataBaseScript* rules();
const DataBaseScript_QEL* item_rules();

}  // namespace rvd::collection_look
