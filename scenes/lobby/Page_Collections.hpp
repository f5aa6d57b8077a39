#pragma once
// Page_Collections: the lobby's collection panel (menu page 13) and proficiency panel (page 15)
// with their controller (Lobby_Collection). The collection panel's kind tabs (UI_STATE_13_CLT):
// 0 the summary (SkinCL_Infor), 1 monsters, 2 to 4 equipment sets 1 to 3, 5 materials, 6 skins,
// 7 heroes, 8 monster souls. Each kind's sub-tabs sort its rows: monsters and monster souls by
// element (tab e - 1), equipment sets, materials and heroes by the entry's star (tab s - 1); the
// skin sets share one page. The proficiency panel's tabs (UI_STATE_15): 0 the three damage totals,
// 1 monsters by element, 2 weapons and 3 skins by star.
//
// A row is one object named after its kind and entry ("MonCL_12"), holding the row component and
// its header band; its widgets and buttons are children named as the row's fields ("BTN_BUY").
#include <string_view>

#include "scenes/kit/Names.hpp"
#include "scenes/lobby/Page_Inventory.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Lobby_Main;
}  // namespace rvd

namespace rvd::names::lobby {

/// The controller (Lobby_Collection).
inline constexpr std::string_view kLobbyCollection = "Lobby_Collection";
/// The rows, by entry: monsters, equipment sets 1 to 3, materials, skin sets, heroes, monster souls.
inline constexpr Numbered kMonCL{"MonCL_"};
inline constexpr Numbered kEqCL1{"EqCL1_"};
inline constexpr Numbered kEqCL2{"EqCL2_"};
inline constexpr Numbered kEqCL3{"EqCL3_"};
inline constexpr Numbered kMatCL{"MatCL_"};
inline constexpr Numbered kSkinCL{"SkinCL_"};
inline constexpr Numbered kHeroCL{"HeroCL_"};
inline constexpr Numbered kMonsoulCL{"MonsoulCL_"};
/// The proficiency rows, by item: monsters, weapons, skins.
inline constexpr Numbered kProMon{"ProMon_"};
inline constexpr Numbered kProWp{"ProWp_"};
inline constexpr Numbered kProSkin{"ProSkin_"};

/// A row's buttons and labels, children of its object (its BTN_BUY, BTN_UPGRADE and BTN_LOCKED
/// are named as the inventory's: kBtnBuy, kBtnUpgrade and kBtnLocked of Page_Inventory.hpp).
inline constexpr std::string_view kBtnMax = "BTN_MAX";
inline constexpr std::string_view kBtnOn = "BTN_ON";
inline constexpr std::string_view kLabelName = "Label_Name";
inline constexpr std::string_view kLabelSpIndexValue = "Label_SP_INDEX_VALUE";
inline constexpr std::string_view kLabelKillNumb = "Label_Kill_Numb";
inline constexpr std::string_view kLabelPriceMat = "Label_Price_Mat";
inline constexpr std::string_view kLabelLv = "Label_Lv";
inline constexpr std::string_view kLabelNo = "Label_No";
inline constexpr std::string_view kBarMoncl = "BAR_MONCL";
inline constexpr std::string_view kSpriteMon = "Sprite_Mon";
/// The single-item rows' two frames; the effect of a step sits under the first.
inline constexpr Numbered kSpriteMonFrame{"Sprite_Mon_Frame_"};
/// A piece of a multi-piece row (its cell), by piece 0 to 4, with its count label.
inline constexpr Numbered kPiece{"Piece_"};
inline constexpr std::string_view kLabelNum = "Label_Num";
inline constexpr std::string_view kFrameBg = "Sprite__Frame_Bg";
/// A skin set's cells, by slot 0 to 5.
inline constexpr Numbered kSkinIcon{"Skin_Icon_"};

/// The summary page (SkinCL_Infor) and its widgets.
inline constexpr std::string_view kSkinCLInfor = "SkinCL_Infor";
inline constexpr std::string_view kLabelCollectionNumb = "Label_Collection_Numb";
inline constexpr std::string_view kLabelCollectionPersent = "Label_Collection_Persent";
inline constexpr std::string_view kBarCollection = "Bar_Collection";
/// The summary's tab buttons, by collection kind 0 to 8.
inline constexpr Numbered kSummaryTap{"Btn_SkinCL_Tap_"};
/// The summary's bonus lines, by ability index 1 to 29.
inline constexpr Numbered kLabelDatas{"Label_Datas_"};
/// The proficiency panel's damage totals, by kind 0 to 2.
inline constexpr Numbered kLabelProDamupTotal{"Label_Pro_Damup_Total_"};

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// Builds the controller under `lobby_main`'s object and the rows and summary on the pages of the
/// collection and proficiency panels (the hub's page groups are built first).
void build_collections_page(eng::SceneBuilder& b, Lobby_Main& lobby_main);

}  // namespace rvd::scene
