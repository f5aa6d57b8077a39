#pragma once
// Page_Hero: the hero screen's rows and the inventory panels of the kinds worn several at once or
// worn from a chain. On the hero's first page the ability rows (its first tab) and the trainer-skill
// rows (its second tab), with the panel that redraws them; on the hero's last page the passive-skill
// rows and the skill-orb rows, which the lobby's passive-skill redraws reach. On the equipment
// page, each on the page of its kind with the kind selector's button: the charm panel with its grid
// and views, and the sword-soul, secret-book and adventurer panels with their slots placed in a
// grid. The panels' icons carry the flashes of the lobby's effect player.
//
// A row's widgets end in its number ("Label_Ab_Lv_3"), a panel's in its kind ("BTN_EQUIP_ALL_13");
// the grid slots are named as the inventory page names them.
#include <array>
#include <string>
#include <string_view>

#include "scenes/kit/Names.hpp"
#include "scenes/lobby/Page_Inventory.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Lobby_Main;
class UIEF_W_Script;
}  // namespace rvd

namespace rvd::names::lobby {

/// The holder of the hero screen's row panel.
inline constexpr std::string_view kHeroRows = "Hero_Rows";
/// The ability rows and their widgets (each name ends in "_" and the ability).
inline constexpr Numbered kAbilityRow{"Ability_Row_"};
inline constexpr std::string_view kLabelAbLv = "Label_Ab_Lv";
inline constexpr std::string_view kLabelAbValue = "Label_Ab_Value";
inline constexpr std::string_view kLabelAbName = "Label_Ab_Name";
inline constexpr std::string_view kLabelAbInfor = "Label_Ab_Infor";
inline constexpr std::string_view kLabelAbPrice = "Label_Ab_UpgradePrice";
inline constexpr std::string_view kSpriteAbMaterial = "Sprite_Ab_Material";
/// The upgrade button (its sprite the body dimmed while the price is short) and the maximum look.
inline constexpr std::string_view kBtnAbUpgrade = "Btn_Ab_Upgrade";
inline constexpr std::string_view kBtnAbMax = "Btn_Ab_Max";
/// The trainer-skill rows and their widgets (each name ends in "_" and the skill).
inline constexpr Numbered kSkillRow{"Skill_Row_"};
inline constexpr std::string_view kLabelSkLv = "Label_Sk_Lv";
inline constexpr std::string_view kLabelSkName = "Label_Sk_Name";
inline constexpr std::string_view kLabelSkUpgradePrice = "Label_Sk_Upgrade_Price";
inline constexpr std::string_view kLabelSkBuyPrice = "Label_Sk_Buy_Price";
inline constexpr std::string_view kBtnSkUpgrade = "Btn_Sk_Upgrade";
inline constexpr std::string_view kBtnSkMax = "Btn_Sk_Max";
inline constexpr std::string_view kBtnSkBuy = "Btn_Sk_Buy";
inline constexpr std::string_view kBtnSkLocked = "Btn_Sk_Locked";
inline constexpr std::string_view kBtnSkEquip = "Btn_Sk_Equip";
inline constexpr std::string_view kBtnSkEquiped = "Btn_Sk_Equiped";
/// The passive-skill rows and their widgets (each name ends in "_" and the passive skill).
inline constexpr Numbered kPassiveRow{"Passive_Row_"};
inline constexpr std::string_view kLabelSpName = "Label_Sp_Name";
inline constexpr std::string_view kLabelSpValue = "Label_Sp_Value";
inline constexpr std::string_view kLabelSpPrice = "Label_Sp_BuyPrice";
inline constexpr std::string_view kBtnSpBuy = "Btn_Sp_Buy";
inline constexpr std::string_view kBtnSpMax = "Btn_Sp_Max";
/// The orb rows (each name ends in "_" and the orb), their upgrade button and gold; a material's
/// label ends in the orb and the material's place 0 to 2 ("Label_Orb_Mat_2_0").
inline constexpr Numbered kOrbRow{"Orb_Row_"};
inline constexpr std::string_view kBtnOrbUpgrade = "Btn_Orb_Upgrade";
inline constexpr std::string_view kLabelOrbGold = "Label_Orb_Gold";
inline constexpr std::string_view kLabelOrbMat = "Label_Orb_Mat";

/// The charm panel's detail (each name ends in "_13"), with the equip button and the other names
/// the inventory page gives.
inline constexpr std::string_view kLabelSelectedName = "Label_selected_eq_Name";
inline constexpr std::string_view kLabelSelectedRare = "Label_selected_eq_Rare";
inline constexpr std::string_view kLabelSelectedPlus = "Label_selected_eq_Plus";
inline constexpr std::string_view kLabelSelectedHave = "Label_selected_eq_Have";
inline constexpr std::string_view kSpriteSelectedIcon = "Sprite_selected_eq_Icon";
inline constexpr std::string_view kLabelSp1Name = "Label_selected_eq_SP1_NAME";
inline constexpr std::string_view kLabelSp1 = "Label_selected_eq_SP1";
inline constexpr std::string_view kSpriteSp1Ele = "Sprite_Selected_sp1_ele";
inline constexpr std::string_view kLabelSp2Name = "Label_selected_eq_SP2_NAME";
inline constexpr std::string_view kLabelSp2 = "Label_selected_eq_SP2";
inline constexpr std::string_view kSpriteSp2Ele = "Sprite_Selected_sp2_ele";
inline constexpr std::string_view kLabelNowOnCharm = "Label_Now_On_Charm";
inline constexpr std::string_view kBtnUnequip = "BTN_UNEQUIP";
inline constexpr std::string_view kBtnEquipAll = "BTN_EQUIP_ALL";
inline constexpr std::string_view kBtnUnequipAll = "BTN_UNEQUIP_ALL";
/// The sword-soul and secret-book details (each name ends in its kind): name, rarity, plus; the buy
/// button (its sprite the body dimmed while the price is short) with its price.
inline constexpr std::string_view kLabelDetailName = "Label_selected_3_helmet_Name";
inline constexpr std::string_view kLabelDetailRare = "Label_selected_3_helmet_Rare";
inline constexpr std::string_view kLabelDetailPlus = "Label_selected_3_helmet_Plus";
inline constexpr std::string_view kSpriteDetailIcon = "Sprite_selected_3_helmet_Icon";
inline constexpr std::string_view kLabelPriceBuy = "Label_Price_Buy";
inline constexpr std::string_view kLabelHave = "Label_Have";
inline constexpr std::string_view kLabelDamup = "Label_Damup";
/// The secret book's values and its merge (its sprite the body), level-up and break buttons.
inline constexpr std::string_view kLabelAtk = "Label_ATK";
inline constexpr std::string_view kLabelDef = "Label_DEF";
inline constexpr std::string_view kLabelHp = "Label_HP";
inline constexpr std::string_view kBtnMerge = "BTN_MERGE";
inline constexpr std::string_view kLabelPriceMerge = "Label_Price_Merge";
/// The adventurer grade's health and potion bonuses.
inline constexpr std::string_view kLabelHpup = "Label_Hpup";
inline constexpr std::string_view kLabelPotionup = "Label_Potionup";

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// The ability rows the hero screen lists: the rows the ability table prices.
inline constexpr std::array<std::array<int, 2>, 3> kAbilityRowRanges = {{{1, 5}, {11, 40}, {51, 75}}};
/// The trainer skills 1 to this.
inline constexpr int kTrainerSkills = 9;
/// The orbs of each skill's orb rows, 1 to this; the hero screen shows those of skill 1.
inline constexpr int kOrbs = 5;

/// Builds the hero screen's rows and the four panels on `lobby_main`'s pages, with the panels'
/// flashes on `effects`.
void build_hero_page(eng::SceneBuilder& b, Lobby_Main& lobby_main, UIEF_W_Script& effects);

}  // namespace rvd::scene
