#pragma once
// Page_Rank: the lobby's top-ten panel (Rank_Manager): its own button asks for the list, which
// fills the active rows at the next lobby save or saved-time refresh.
#include <string_view>

#include "engine/core/Obj.hpp"
#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd::names::lobby {

/// The top-ten panel (Rank_Manager).
inline constexpr std::string_view kRankManager = "Rank_Manager";
/// Asks the game services for the top-ten list.
inline constexpr std::string_view kBtnTopRank = "Btn_Top_Rank";
/// The rows, shown once the list has come.
inline constexpr std::string_view kRankActive = "Rank_Active";
/// The panel's look before the list has come.
inline constexpr std::string_view kRankDeactive = "Rank_Deactive";
/// A row's place, by row 0 to 10.
inline constexpr Numbered kRankNumb{"Rank_Numb_"};
/// A row's player id, by row.
inline constexpr Numbered kRankId{"Rank_ID_"};
/// A row's score, by row.
inline constexpr Numbered kRankValue{"Rank_Value_"};

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// Builds the top-ten panel under `root`.
void build_rank_page(eng::SceneBuilder& b, eng::Obj root);

}  // namespace rvd::scene
