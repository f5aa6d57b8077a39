#pragma once
// Page_Monsters: the lobby's monsters: the showcase standing in the lobby (the trainer figure, the
// four anchors and a card per team slot, each card opening that slot on the monster panel), the
// monster panel on the monster page's team tab (its team cards, element tabs, grid, detail with
// stats and skill, the team, level-up, advance and codex buttons, and the passive page on the
// team page's second sub-page), the summon rows of the soul pieces on the summon tab, and the
// monster codex page on the book's monster detail. Beside them the figures' spawn factory (every
// monster's figure, since a tamed one can join the team, and the pickups the lobby's chests use),
// the world effect player of eggs and spawns, and the summon from soul pieces.
//
// The panel offers no break and no lock buttons: breaking a monster lives on its codex page.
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

// ---- the showcase -----------------------------------------------------------------------------
/// The showcase's manager (Lobby_Trainer_Monster_Manager), with the anchors under it.
inline constexpr std::string_view kShowcase = "Lobby_Trainer_Monster_Manager";
/// The lobby's trainer figure (Player_Trainer).
inline constexpr std::string_view kShowcaseTrainer = "Lobby_Trainer";
/// The anchor of each team slot 0..3.
inline constexpr Numbered kPosRividudo{"Pos_Rividudo_"};
/// The card of each team slot 0..3 (UI_Mon_Lobby); a tap opens that slot on the monster panel.
inline constexpr Numbered kLobbyMonCard{"Lobby_Mon_Card_"};
/// The figures' spawn factory and the world effect player.
inline constexpr std::string_view kLobbyItemManager = "ItemManager_InBattle";
inline constexpr std::string_view kLobbyEffectManagerBattle = "EffectManager_Battle";
/// The summon from soul pieces.
inline constexpr std::string_view kMonsterSummon = "Monster_Summon_Lobby";

// ---- the monster panel --------------------------------------------------------------------------
/// The holder of the panel's and the codex page's components, shown from the scene's start.
inline constexpr std::string_view kMonsterPanels = "Monster_Panels";
/// The panel's component object (INVEN_UI_0_TMon) and the root of its widgets on the team tab.
inline constexpr std::string_view kMonPanel = "INVEN_UI_0_TMon";
inline constexpr std::string_view kMonInven = "Inven_Mon";
/// The panel's team cards (UI_Mon_Lobby); a tap picks that team slot. Each card's "Label_Lv" is its
/// level and its "OB_ACTIVE" shows while the slot holds a monster.
inline constexpr Numbered kMonTeamCard{"Mon_Team_Card_"};
/// The marker of the picked team slot.
inline constexpr Numbered kMonSlotMarker{"Mon_Slot_Marker_"};
/// The element filter's tabs, 0 every element, 1..5 one element.
inline constexpr Numbered kBtnMonEle{"Btn_Mon_Ele_"};
/// The detail view and the view shown while no monster is selected.
inline constexpr std::string_view kMonDetail = "Mon_OB_ACTIVE";
inline constexpr std::string_view kMonEmpty = "Mon_OB_DEACTIVE";
/// The detail's texts and portrait.
inline constexpr std::string_view kLabelMonName = "Label_Mon_Name";
inline constexpr std::string_view kLabelMonRare = "Label_Mon_Rare";
inline constexpr std::string_view kLabelMonHave = "Label_Mon_Have";
inline constexpr std::string_view kLabelMonLv = "Label_Mon_Lv";
inline constexpr std::string_view kLabelMonMaxLv = "Label_Mon_Max_Lv";
inline constexpr std::string_view kLabelMonExp = "Label_Mon_Exp";
inline constexpr std::string_view kBarMonExp = "Bar_Mon_Exp";
inline constexpr std::string_view kLabelMonPower = "Label_Mon_Power";
inline constexpr std::string_view kLabelMonAtk = "Label_Mon_ATK";
inline constexpr std::string_view kLabelMonHp = "Label_Mon_HP";
inline constexpr std::string_view kLabelMonDef = "Label_Mon_DEF";
inline constexpr std::string_view kLabelMonSkillName = "Label_Mon_Skill_Name";
inline constexpr std::string_view kLabelMonSkillCd = "Label_Mon_Skill_CD";
inline constexpr std::string_view kSpriteMonEq = "Sprite_Mon_Eq";
/// The team buttons: into the picked slot, out of it, and the marker of a monster in the team.
inline constexpr std::string_view kBtnMonEquip = "BTN_Mon_Equip";
inline constexpr std::string_view kBtnMonUnequip = "BTN_Mon_Unequip";
inline constexpr std::string_view kBtnMonEquiped = "BTN_Mon_Equiped";
/// Fills the team's four slots with the strongest owned monsters.
inline constexpr std::string_view kBtnMonAutoSelect = "BTN_Mon_Auto_Select";
/// The level-up button (its sprite the body dimmed while stones are short), its price, the cap marker.
inline constexpr std::string_view kBtnMonLvup = "BTN_Mon_Lvup";
inline constexpr std::string_view kLabelMonPriceLvup = "Label_Mon_Price_Lvup";
inline constexpr std::string_view kBtnMonLvupMax = "BTN_Mon_Lvup_Max";
/// The advance button (dimmed while copies are short), copies " / " price, the cap marker.
inline constexpr std::string_view kBtnMonAdvance = "BTN_Mon_Advance";
inline constexpr std::string_view kLabelMonPriceAdvance = "Label_Mon_Price_Advance";
inline constexpr std::string_view kBtnMonAdvanceMax = "BTN_Mon_Advance_Max";
/// Opens the monster's codex page.
inline constexpr std::string_view kBtnMonBook = "BTN_Mon_Book";
/// The view buttons: back to the owned monsters (shown while every one is listed), and to every one.
inline constexpr std::string_view kBtnMonViewOwn = "BTN_Mon_View_Own";
inline constexpr std::string_view kBtnMonViewAll = "BTN_Mon_View_All";
/// The grid and its slots, by monster index.
inline constexpr std::string_view kMonGrid = "Mon_Grid";
inline constexpr Numbered kBtnMonInven{"BTN_Mon_Inven_"};
/// The team page's sub-pages (0 the stats and skill, 1 the passives), by their buttons.
inline constexpr Numbered kBtnMonPage{"Btn_Mon_Page_"};
/// The passive page: per passive its level, value, upgrade button and cap marker; the points left,
/// the points a reset gives back and the reset button; the red dots.
inline constexpr Numbered kLabelMonPassiveLv{"Label_Mon_Passive_Lv_"};
inline constexpr Numbered kLabelMonPassiveData{"Label_Mon_Passive_Data_"};
inline constexpr Numbered kBtnMonPassiveUp{"Btn_Mon_Passive_Up_"};
inline constexpr Numbered kBtnMonPassiveMax{"Btn_Mon_Passive_Max_"};
inline constexpr std::string_view kLabelMonPassiveSp = "Label_Mon_Passive_Sp";
inline constexpr std::string_view kLabelMonPassiveResetSp = "Label_Mon_Passive_Reset_Sp";
inline constexpr std::string_view kBtnMonPassiveReset = "Btn_Mon_Passive_Reset";
inline constexpr std::string_view kRedonMonPSkill = "Redon_Mon_PSkill";
inline constexpr std::string_view kRedonMonAdvance = "Redon_Mon_Advance";

// ---- the summon rows ----------------------------------------------------------------------------
/// Each monster's row on the summon tab, its summon button, its pieces " / " need and its bar.
inline constexpr Numbered kMonSummonRow{"Mon_Summon_Row_"};
inline constexpr Numbered kBtnMonSummon{"BTN_Mon_Summon_"};
inline constexpr Numbered kLabelMonFragmentNumb{"Label_Mon_Fragment_Numb_"};
inline constexpr Numbered kBarMonSummon{"Bar_Mon_Summon_"};

// ---- the codex page -----------------------------------------------------------------------------
/// The codex page's component (Lobby_Rividudo_Book_Infor) and its widgets' root on the detail page.
inline constexpr std::string_view kBook = "Lobby_Rividudo_Book_Infor";
inline constexpr std::string_view kBookRoot = "Book_Mon";
/// The browse arrows, the grade arrows and the close button.
inline constexpr std::string_view kBookRight = "Book_BTN_Right";
inline constexpr std::string_view kBookLeft = "Book_BTN_Left";
inline constexpr std::string_view kBookGradeRight = "Book_Btn_Grade_Right";
inline constexpr std::string_view kBookGradeLeft = "Book_Btn_Grade_Left";
inline constexpr std::string_view kBookClose = "Book_Btn_Close";
/// The page's texts.
inline constexpr std::string_view kBookLabelNo = "Book_Label_No";
inline constexpr std::string_view kBookLabelName = "Book_Label_Name";
inline constexpr std::string_view kBookLabelRare = "Book_Label_Rare";
inline constexpr std::string_view kBookLabelMaxLevel = "Book_Label_Max_Level";
inline constexpr std::string_view kBookLabelDamage = "Book_Label_Damage";
inline constexpr std::string_view kBookLabelHp = "Book_Label_Hp";
inline constexpr std::string_view kBookLabelDefense = "Book_Label_Defense";
inline constexpr std::string_view kBookLabelOwnedEffect = "Book_Label_Owned_Effect";
inline constexpr std::string_view kBookLabelHave = "Book_Label_Have";
inline constexpr std::string_view kBookLabelHaveBreak = "Book_Label_Have_Break";
inline constexpr std::string_view kBookLabelBreakMat = "Book_Label_Break_Mat_Number";
/// The not-owned mark and the monster's image.
inline constexpr std::string_view kBookLock = "Book_OB_Lock";
inline constexpr std::string_view kBookSprite = "Book_Sprite_Rividudo";
/// The break buttons' holder (owned), its two buttons (their sprites the bodies), and the lock shown
/// instead (not owned); the material's icon.
inline constexpr std::string_view kBookBreak = "Book_BTN_Break";
inline constexpr std::string_view kBookBreakOne = "Book_Btn_Break_One";
inline constexpr std::string_view kBookBreakAll = "Book_Btn_Break_All";
inline constexpr std::string_view kBookBreakLock = "Book_BTN_Break_Lock";
inline constexpr std::string_view kBookMaterialIcon = "Book_Sprite_Material_Break";

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// Builds the lobby's monsters on `lobby_main`'s pages, with their flashes on `effects`.
void build_monsters_page(eng::SceneBuilder& b, Lobby_Main& lobby_main, UIEF_W_Script& effects);

}  // namespace rvd::scene
