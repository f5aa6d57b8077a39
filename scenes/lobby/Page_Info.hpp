#pragma once
// Page_Info: the lobby's information panels. The equipment information panel (power, the element
// table, the ability totals and special stats, the worn skin, team and equipment, its stat pages
// with their arrows) on the info page's first tab, with the profile, currency and honour blocks and
// the condition rows on its second; the hero panel with its four stat-up buttons (where the stat
// flashes land) on the hero page's first tab, with the hero's item lists of dedicated slots (pets,
// charms, sword souls, secret books, adventurer grades and skins) below it.
//
// The two panels' components are made before the lobby's controller, whose opening draws them.
#include <string>
#include <string_view>

#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Lobby_Main;
class UI_INFOR_EQUIPMENT;
class UI_INFOR_HERO;
class UIEF_W_Script;
}  // namespace rvd

namespace rvd::names::lobby {

/// The holder of both panels' components, shown from the scene's start.
inline constexpr std::string_view kInfoPanels = "Info_Panels";
inline constexpr std::string_view kUiInforEquipment = "UI_INFOR_EQUIPMENT";
inline constexpr std::string_view kUiInforHero = "UI_INFOR_HERO";

// ---- the equipment information panel --------------------------------------------------------------
inline constexpr std::string_view kInforAdvanturer = "Infor_Label_Advanturer";
inline constexpr std::string_view kLabelPower = "LABEL_POWER";
inline constexpr std::string_view kLabelInforPower = "Label_Infor_Power";
/// The element table by element (entries 0 to 5), and its copy on the stat pages.
inline constexpr Numbered kLabelElementalAtk{"Label_Elemental_ATK_"};
inline constexpr Numbered kLabelElementalHp{"Label_Elemental_HP_"};
inline constexpr Numbered kLabelElementalDef{"Label_Elemental_DEF_"};
inline constexpr Numbered kLabelElementalAs{"Label_Elemental_AS_"};
inline constexpr Numbered kLabelInforElementalAtk{"Label_Infor_Elemental_ATK_"};
inline constexpr Numbered kLabelInforElementalHp{"Label_Infor_Elemental_HP_"};
inline constexpr Numbered kLabelInforElementalDef{"Label_Infor_Elemental_DEF_"};
inline constexpr Numbered kLabelInforElementalAs{"Label_Infor_Elemental_AS_"};
/// Ability names and totals by ability (entries 0 to 26).
inline constexpr Numbered kLabelAbupName{"Label_Infor_Abup_Names_"};
inline constexpr Numbered kLabelAbupValue{"Label_Infor_Abup_Value_"};
/// The special stats.
inline constexpr std::string_view kLabelWeight = "LABEL_WEIGHT";
inline constexpr std::string_view kLabelReduction = "LABEL_REDUCTION";
inline constexpr std::string_view kLabelAccuracy = "LABEL_ACCURACY";
inline constexpr std::string_view kLabelEvade = "LABEL_EVADE";
inline constexpr std::string_view kLabelPotionUp = "LABEL_POTION_UP";
inline constexpr std::string_view kLabelGetItem = "LABEL_GET_ITEM";
inline constexpr std::string_view kLabelGetGold = "LABEL_GET_GOLD";
inline constexpr std::string_view kLabelRegist = "LABEL_REGIST";
inline constexpr std::string_view kLabelMagicHit = "LABEL_MAGIC_HIT";
inline constexpr std::string_view kLabelSkillColdtime = "LABEL_SKILL_COLDTIME";
inline constexpr std::string_view kLabelGetExp = "Label_GetExp";
inline constexpr std::string_view kLabelCriPer = "Label_Cri_Per";
inline constexpr std::string_view kLabelCriDam = "Label_Cri_Dam";
inline constexpr std::string_view kLabelDoublePer = "Label_Double_Per";
/// The worn skin, twice, and the team by slot 0 to 3.
inline constexpr std::string_view kSpriteSkinIcon = "Sprite_Skin_Icon";
inline constexpr std::string_view kSpriteInforSkin = "Sprite_Infor_Skin";
inline constexpr Numbered kSpriteInforMon{"Sprite_Infor_Mon_"};
/// The equipped-item cells by kind (entries 0 to 19) and the pet's level.
inline constexpr Numbered kLobbyUiEquipment{"Lobby_UI_Equipment_"};
inline constexpr std::string_view kLabelPetLevelInfor = "Label_Pet_Level";
/// The stat pages and their arrows.
inline constexpr Numbered kUiStatInfor{"UI_STAT_INFOR_"};
inline constexpr std::string_view kBtnInforStatRight = "Btn_Infor_Stat_Right";
inline constexpr std::string_view kBtnInforStatLeft = "Btn_Infor_Stat_Left";

// ---- the blocks and condition rows ------------------------------------------------------------------
inline constexpr std::string_view kLobbyInforData = "Lobby_Infor_Data";
inline constexpr std::string_view kInforSpriteHero = "Infor_Sprite_Hero";
inline constexpr std::string_view kInforSpriteHeroGlow = "Infor_Sprite_Hero_Glow";
inline constexpr std::string_view kInforSpriteWeapon = "Infor_Sprite_Weapon";
inline constexpr std::string_view kInforSpriteWpGlow = "Infor_Sprite_Wp_Glow";
inline constexpr std::string_view kInforSpritePet = "Infor_Sprite_Pet";
inline constexpr std::string_view kInforSpritePetGlow = "Infor_Sprite_Pet_Glow";
inline constexpr std::string_view kLobbyInforDataProperty = "Lobby_Infor_Data_Property";
inline constexpr std::string_view kInforLabelGold = "Infor_Label_Gold";
inline constexpr std::string_view kInforLabelGem = "Infor_Label_Gem";
inline constexpr std::string_view kInforLabelRuby = "Infor_Label_Ruby";
inline constexpr std::string_view kInforLabelBCoin = "Infor_Label_BCoin";
inline constexpr std::string_view kLobbyInforHonor = "Lobby_Infor_Honor";
inline constexpr std::string_view kInforLabelHeroLv = "Infor_Label_Hero_Lv";
inline constexpr std::string_view kInforLabelTame = "Infor_Label_tame";
inline constexpr std::string_view kInforLabelPlaytime = "Infor_Label_playtime";
inline constexpr std::string_view kInforLabelStageclear = "Infor_Label_stageclear";
inline constexpr std::string_view kInforLabelBook = "Infor_Label_Book";
/// A row per condition 1 to 15 of each row kind, and the block of every condition's name and
/// description (entries 0 to 15).
inline constexpr Numbered kLobbySpInfor{"Lobby_Sp_Infor_"};
inline constexpr Numbered kLobbySpInforLine{"Lobby_Sp_Infor_Line_"};
inline constexpr std::string_view kLobbyTurretSpInfor = "Lobby_Turret_Sp_Infor";
inline constexpr Numbered kTurretSpName{"Turret_Label_Sp_Name_"};
inline constexpr Numbered kTurretSpValue{"Turret_Label_Sp_Value_"};

// ---- the hero panel ---------------------------------------------------------------------------------
inline constexpr std::string_view kHeroSpriteElemental = "Hero_Sprite_Trainer_Elemental";
inline constexpr std::string_view kHeroSpriteHero = "Hero_Sprite_Hero";
inline constexpr std::string_view kHeroSpriteHeroBg = "Hero_Sprite_Hero_Bg";
inline constexpr std::string_view kHeroLabelLv = "Hero_Label_Lv";
inline constexpr std::string_view kHeroLabelExp = "Hero_Label_Exp";
inline constexpr std::string_view kHeroBarExp = "Hero_Bar_Exp";
inline constexpr std::string_view kHeroLabelNowSp = "Hero_Label_Now_Sp";
inline constexpr std::string_view kHeroLabelAdvanturer = "Hero_Label_Advanturer";
/// By stat 0 to 3 (STR, DEX, INT, VIT): the value, the stat-up button, the two effects.
inline constexpr Numbered kHeroLabelStatus{"Hero_Label_Status_Ability_"};
inline constexpr Numbered kBtnStatusUp{"BTN_Status_Up_"};
inline constexpr Numbered kHeroAbilityName0{"Hero_Label_Ability_Name_0_"};
inline constexpr Numbered kHeroAbilityName1{"Hero_Label_Ability_Name_1_"};
inline constexpr Numbered kHeroAbilityStats0{"Hero_Label_Ability_Stats_0_"};
inline constexpr Numbered kHeroAbilityStats1{"Hero_Label_Ability_Stats_1_"};

// ---- the hero's item lists -----------------------------------------------------------------------------
inline constexpr std::string_view kHeroItemSlots = "Hero_Item_Slots";
/// The dedicated slot of item `index` of kind `kind` (13, 15, 17, 18, 19, or 2 for the skins).
inline std::string dedicated_slot(int kind, int index) {
  return "BTN_Slot_" + std::to_string(kind) + "_" + std::to_string(index);
}

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// The two panels' components, made before the lobby's controller.
struct InfoPanels {
  UI_INFOR_EQUIPMENT& equipment;
  UI_INFOR_HERO& hero;
};
InfoPanels build_info_panels(eng::SceneBuilder& b);

/// The panels' widgets on `lobby_main`'s info and hero pages, the blocks and rows, the stat-up
/// buttons with their flashes on `effects`, and the hero's item lists (built after the inventory
/// panels, which their slots pick in).
void build_info_page(eng::SceneBuilder& b, Lobby_Main& lobby_main, const InfoPanels& panels, UIEF_W_Script& effects);

}  // namespace rvd::scene
