#pragma once
// Page_Craft: the lobby's craft pages (the potion and craft panel, menu page 3): an equipment craft
// row per craftable kind and rarity 1 to 7 and a material craft row per craftable material, with
// the craft manager; the bag's material list (a cell per material); the skin merge on the hero
// panel's merge pages (its star tabs, the three mode pages with their fill and merge buttons, the
// mode buttons); and the book panel (menu page 9) with its summary and its grids (weapons, skins,
// charms and pets in cells of their own kinds).
#include <string>
#include <string_view>

#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Lobby_Main;
}  // namespace rvd

namespace rvd::names::lobby {

inline constexpr std::string_view kUICraftManager = "UI_Craft_Manager";
/// An equipment craft row "EqCraft_<kind>_<rarity>".
inline std::string eq_craft_row(int kind, int rarity) {
  return "EqCraft_" + std::to_string(kind) + "_" + std::to_string(rarity);
}
/// A material craft row, by the material it makes.
inline constexpr Numbered kMatCraft{"MatCraft_"};
/// A craft row's widgets, children of its object.
inline constexpr std::string_view kBtnCraft = "Btn_Craft";
inline constexpr std::string_view kBtnCraft11x = "Btn_Craft_11x";
inline constexpr std::string_view kLabelCraftPrice = "Label_Craft_Price";
inline constexpr Numbered kLabelCraftNeedMat{"Label_Craft_Need_Mat_"};
inline constexpr std::string_view kLabelCraftEndMat = "Label_Craft_End_Mat";
/// The bag's material cells, by material.
inline constexpr Numbered kBagMaterial{"Bag_Material_"};

inline constexpr std::string_view kLobbySkinMerge = "Lobby_Skin_Merge";
/// The merge's star tabs, by tab 0 to 5 (star tab + 1).
inline constexpr Numbered kBtnMergeStar{"Btn_Merge_Star_"};
/// The fill and merge buttons of the modes 4x, 44x and 20x.
inline constexpr std::string_view kBtnFill4x = "Btn_Fill_4x";
inline constexpr std::string_view kBtnFill44x = "Btn_Fill_44x";
inline constexpr std::string_view kBtnFill20x = "Btn_Fill_20x";
inline constexpr std::string_view kBtnMix4x = "Btn_Mix_4x";
inline constexpr std::string_view kBtnMix44x = "Btn_Mix_44x";
inline constexpr std::string_view kBtnMix20x = "Btn_Mix_20x";
/// The 4x slots' lock covers, by slot 0 to 3; the count labels of the 44x and 20x pages.
inline constexpr Numbered kSkinMix4xLock{"Ob_Skin_Mix_4x_Lock_"};
inline constexpr std::string_view kLabelNumbMix44x = "Label_numb_Mix_44x";
inline constexpr std::string_view kLabelNumbMix20x = "Label_numb_Mix_20x";
inline constexpr std::string_view kLabelPersentNext = "Label_Persent_Next";
/// The mode buttons, by merge page 0 to 2.
inline constexpr Numbered kBtnMergeMode{"BTN_TAPS_"};

inline constexpr std::string_view kUIBookManager = "UI_Book_Manager";
/// The summary's labels and get-all buttons, by kind 0 to 18.
inline constexpr Numbered kLabelBookInfor{"Label_Book_Infor_"};
inline constexpr Numbered kBtnGemAll{"Btn_Gem_All_"};
/// A book cell "Book_<kind>_<item>" with its get-gem and info buttons.
inline std::string book_cell(int kind, int item) { return "Book_" + std::to_string(kind) + "_" + std::to_string(item); }
inline constexpr std::string_view kBtnBookGetGem = "OB_BOOK_GETGEM";
inline constexpr std::string_view kBtnBookInfor = "OB_BTN_INFOR_BOOK";

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// Builds the craft manager and rows, the skin merge and the book panel on the hub's pages (the
/// hub's page groups are built first).
void build_craft_page(eng::SceneBuilder& b, Lobby_Main& lobby_main);

}  // namespace rvd::scene
