#pragma once
// Page_Inventory: the inventory panels of the lobby's equipment page (one per plain equipment kind
// 1, 3 to 12, 14 and 16, and the pet panel, each on the equipment page of its kind, with the kind
// selector's buttons that open them) and the skin panel on the hero's skin page. Each panel lists
// every item of its kind in a grid of slots that pick their item; its detail view holds every
// button. The panels' items carry the flashes of the lobby's effect player.
//
// Every name of a panel ends in its kind ("BTN_EQUIP_5"); a grid slot's in its kind and item
// ("BTN_Eq_Inven_5_3").
#include <string>
#include <string_view>

#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Lobby_Main;
class UIEF_W_Script;
}  // namespace rvd

namespace rvd::names::lobby {

/// The name `name` of kind `kind`'s panel.
inline std::string of_kind(std::string_view name, int kind) { return std::string(name) + "_" + std::to_string(kind); }

/// The kind selector's button of each kind (toselect_type_0), on the selector page of the kind.
inline constexpr Numbered kBtnEqType{"Btn_Eq_Type_"};
/// The holder of every panel's component; shown from the scene's start.
inline constexpr std::string_view kInventoryPanels = "Inventory_Panels";
/// A panel's component object, and the root of its widgets on its page.
inline constexpr std::string_view kInvenPanel = "INVEN_UI";
inline constexpr std::string_view kInven = "Inven";
/// The detail view and the view shown while nothing is selected.
inline constexpr std::string_view kObActive = "OB_ACTIVE";
inline constexpr std::string_view kObDeactive = "OB_DEACTIVE";
/// The detail's labels and icon.
inline constexpr std::string_view kLabelEqName = "Label_Eq_Name";
inline constexpr std::string_view kLabelEqRare = "Label_Eq_Rare";
inline constexpr std::string_view kSpriteEq = "Sprite_Eq";
inline constexpr std::string_view kLabelEqHave = "Label_Eq_Have";
inline constexpr std::string_view kLabelEqPlus = "Label_Eq_Plus";
inline constexpr std::string_view kLabelEqDataName = "Label_Eq_Data_Name";
inline constexpr std::string_view kLabelEqData = "Label_Eq_Data";
inline constexpr std::string_view kLabelEquipEffectName = "Label_Equip_Effect_Name";
inline constexpr std::string_view kLabelEquipEffectValue = "Label_Equip_Effect_Value";
inline constexpr std::string_view kLabelPassiveEffectName = "Label_Passive_Effect_Name";
inline constexpr std::string_view kLabelPassiveEffectValue = "Label_Passive_Effect_Value";
/// The equip button; the equipped marker (which unequips where the panel offers it); the
/// not-owned marker.
inline constexpr std::string_view kBtnEquip = "BTN_EQUIP";
inline constexpr std::string_view kBtnEquiped = "BTN_EQUIPED";
inline constexpr std::string_view kBtnLocked = "BTN_LOCKED";
/// The upgrade button (its sprite the body dimmed while copies are short) with its price, and the
/// marker at the plus cap.
inline constexpr std::string_view kBtnUpgrade = "BTN_UPGRADE";
inline constexpr std::string_view kLabelPriceUpgrade = "Label_Price_Upgrade";
inline constexpr std::string_view kBtnUpgradeMax = "BTN_UPGRADE_MAX";
/// A buy button, under the panel or row that sells (the sword souls, the collection rows).
inline constexpr std::string_view kBtnBuy = "BTN_BUY";
/// The lock and unlock buttons.
inline constexpr std::string_view kBtnToLock = "BTN_TOLOCK";
inline constexpr std::string_view kBtnToUnlock = "BTN_TOUNLOCK";
/// The break controls, with the break-one and break-all buttons and the yield's icon.
inline constexpr std::string_view kBtnBreak = "BTN_BREAK";
inline constexpr std::string_view kBtnBreakOne = "Btn_Break_One";
inline constexpr std::string_view kBtnBreakAll = "Btn_Break_All";
inline constexpr std::string_view kSpriteBreakIconMat = "Sprite_break_Icon_mat";
/// The view buttons: the first shows while every item is listed (back to the owned ones), the
/// second while only owned ones are (to every item).
inline constexpr std::string_view kBtnViewOwn = "BTN_VIEWALL_Own";
inline constexpr std::string_view kBtnViewAll = "BTN_VIEWALL_All";
/// The grid's holder.
inline constexpr std::string_view kGrid = "Grid";
/// The pet panel's level and attack sections and its tab buttons.
inline constexpr std::string_view kLabelPetLevel = "Label_Level";
inline constexpr std::string_view kLabelPetExp = "Label_Exp";
inline constexpr std::string_view kLabelPetMaxLv = "Label_MaxLv";
inline constexpr std::string_view kBarPetExp = "Bar_Exp";
inline constexpr std::string_view kLabelPetAtk = "Label_Equiped_Pet_Atk";
inline constexpr std::string_view kLabelPetDamup = "Label_Passive_MaxLv_Damup";
inline constexpr std::string_view kLabelPetDamupCaption = "Label_Passive_MaxLv_Damup_Label";
inline constexpr Numbered kBtnPetTap{"Btn_Pet_Tap_"};
inline constexpr Numbered kPetPage{"Pet_Page_"};

/// Grid slot `index` of kind `kind`'s panel.
inline std::string inventory_slot(int kind, int index) {
  return "BTN_Eq_Inven_" + std::to_string(kind) + "_" + std::to_string(index);
}

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// The kind selector's page that holds kind `kind`'s button.
int kind_selector_page(int kind);

/// Builds the inventory panels on `lobby_main`'s pages, with their items' flashes on `effects`.
void build_inventory_page(eng::SceneBuilder& b, Lobby_Main& lobby_main, UIEF_W_Script& effects);

}  // namespace rvd::scene
