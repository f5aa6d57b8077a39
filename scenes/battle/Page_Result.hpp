#pragma once
// Page_Result: the widgets of the battle's result. The cleared screen holds the three stars, the
// eight item cells (gold with its bonus, rubies, boss coins, experience stones, the tamed monster,
// the two equipment drops, the soul pieces) and ten material cells, all hidden until the result lays
// them out, and the experience cards of the trainer and the four fighting slots; the statistics rows
// of the four fighting slots, each with its monster's card (Result_UI_Monster_Infor), stand in the
// potion panel, which both result screens show.
#include <string_view>

#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class GameScript_Adv_MMS;
}  // namespace rvd

namespace rvd::names::battle {

/// The cleared screen's stars, each "Star_<i>".
inline constexpr std::string_view kStars = "Stars";
/// The item and material cells.
inline constexpr std::string_view kGetItems = "GetItems";
/// The gold cell.
inline constexpr std::string_view kItemGold = "Item_Gold";
/// The rubies cell.
inline constexpr std::string_view kItemRuby = "Item_Ruby";
/// The boss coins cell.
inline constexpr std::string_view kItemBCoin = "Item_BCoin";
/// The experience stones cell.
inline constexpr std::string_view kItemExpStone = "Item_ExpStone";
/// The tamed monster's cell.
inline constexpr std::string_view kItemMonster = "Item_Monster";
/// The first equipment drop's cell.
inline constexpr std::string_view kItemEq1 = "Item_Eq1";
/// The second equipment drop's cell.
inline constexpr std::string_view kItemEq2 = "Item_Eq2";
/// The soul pieces' cell.
inline constexpr std::string_view kItemSoul = "Item_Soul";
/// The material cells, by cell 0 to 9.
inline constexpr Numbered kMaterial{"Material_"};
/// The experience cards.
inline constexpr std::string_view kResultCards = "Result_Cards";
/// The trainer's experience card.
inline constexpr std::string_view kResultUiTrainer = "Result_UI_Trainer";
/// A fighting slot's experience card, by slot 0 to 3.
inline constexpr Numbered kResultUiMonster{"Result_UI_Monster_"};
/// The statistics, in the potion panel.
inline constexpr std::string_view kResultInfor = "Result_Infor";
/// A fighting slot's statistics row, by slot 0 to 3, with its card Result_UI_Monster_Infor.
inline constexpr Numbered kRow{"Row_"};

}  // namespace rvd::names::battle

namespace rvd::scene {

/// Builds the result widgets into the manager's cleared screen and potion panel and hands them to it.
void build_result_page(eng::SceneBuilder& b, GameScript_Adv_MMS& m);

}  // namespace rvd::scene
