#pragma once
// Page_World: what the lobby's world holds besides the bird and the mine building: the mine with
// its miner and the mine panel's row and pot rows, the five treasure chests (tag CHEST, beside the
// bird and the mine building), the event banner, the training dummy, the item box the chests'
// pickups fly into, and the badges and level locks with their controller. Build it after the
// check-in, so that the check-in starts first and the first badge pass reads its state.
#include <string_view>

#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Lobby_Main;
}  // namespace rvd

namespace rvd::names::lobby {

/// The mine's controller with the miner figure.
inline constexpr std::string_view kTimeLobby = "Time_Lobby";
inline constexpr std::string_view kMiner = "Miner";
/// The mine row on the mine panel's first page: its looks, buttons and labels.
inline constexpr std::string_view kFrameMine = "Btn_Frame_Mine";
inline constexpr std::string_view kBtnMineStart = "Btn_Mine_Start";
inline constexpr std::string_view kMineWait = "Mine_Wait";
inline constexpr std::string_view kMineGet = "Mine_Get";
inline constexpr std::string_view kBtnMineGet = "Btn_Mine_Get";
inline constexpr std::string_view kBtnMineGetVideo = "Btn_Mine_Get_Video";
inline constexpr std::string_view kMineWorking = "Mine_Working";
inline constexpr std::string_view kLabelMineMaxGold = "Label_Mine_Max_Gold";
inline constexpr std::string_view kLabelMineGetGold = "Label_Mine_GetGold";
inline constexpr std::string_view kLabelMineGetGoldInBtn = "Label_Mine_GetGold_in_btn";
/// The pot rows by pot 6..10, and their labels (one set per row, under the row).
inline constexpr Numbered kCristalRow{"Btn_Cristal_Elemental_"};
inline constexpr std::string_view kLabelPotName = "Label_Name";
inline constexpr std::string_view kLabelPotInfor = "Label_Infor";
inline constexpr std::string_view kLabelPotNumber = "Label_Number";
inline constexpr std::string_view kLabelPotTime = "Label_Time";
inline constexpr std::string_view kLabelPotGold = "Label_Gold";
inline constexpr std::string_view kLabelPotPotion = "Label_Get_Potion";
/// The chests by number 6..10, and their full and open looks (under the chest).
inline constexpr Numbered kChest{"Chest_"};
inline constexpr std::string_view kChestClose = "OB_CHEST_CLOSE";
inline constexpr std::string_view kChestOpen = "OB_CHEST_OPEND";
/// The event banner and its text.
inline constexpr std::string_view kLobbyEvent = "Lobby_Event";
inline constexpr std::string_view kObEvent = "OB_EVENT";
inline constexpr std::string_view kLabelEvent = "Label_Event";
/// The training dummy and its ice cover.
inline constexpr std::string_view kLobbyEnemy = "Lobby_Enemy";
inline constexpr std::string_view kObIce = "OB_ICE";
/// The item box (tag Itembox) holding the pickups' collector "GoldFormPos".
inline constexpr std::string_view kLobbyItembox = "Itembox";
/// The badges and locks' controller.
inline constexpr std::string_view kLobbyUiScript = "Lobby_UI_Script";
/// On each main button (by page): the lock cover, its level label (buttons 0..5) and the badge.
inline constexpr Numbered kLockBtn{"OB_LOCK_BTN_"};
inline constexpr Numbered kLabelLockLvBtn{"Label_Locklv_Btn_"};
inline constexpr Numbered kRedIconBtn{"RedIcon_Btn_"};
/// The lock covers of the hero and monster tabs, the training manual and the magic shop.
inline constexpr Numbered kLockTrainerTap{"OB_LOCK_TAP_2_Trainer_"};
inline constexpr std::string_view kLockTrainingManual = "OB_LOCK_TAP_1_0_TrainingManual";
inline constexpr Numbered kLockMonsterTap{"OB_LOCK_TAP_2_Monster_"};
inline constexpr std::string_view kLockMagicshop = "OB_LOCK_TAP_5_3_Magicshop";
inline constexpr std::string_view kLabelLockLvMagicshop = "Label_Locklv_Magicshop";
/// The objects shown once the potion shop, the shop and the mine open.
inline constexpr std::string_view kObPotion = "OB_POTION";
inline constexpr std::string_view kObPlusShop = "OB_PLUS_SHOP";
inline constexpr Numbered kBtnRightLeftMine{"BTN_RIGHT_LEFT_MINE_"};
/// The single marks: the kind selector's arrows, the hero stat icon, the empty stocks, the mine's
/// left arrow and the auto-select pointer.
inline constexpr std::string_view kRedIconEquipmentLeft = "RedIcon_Equipment_Btn_Left";
inline constexpr std::string_view kRedIconEquipmentRight = "RedIcon_Equipment_Btn_Right";
inline constexpr std::string_view kRedIconHeroStat = "RedIcon_Hero_Stat_Icon";
inline constexpr std::string_view kRedIconNoRedPotion = "RedIcon_Not_Enough_Red_Potion";
inline constexpr std::string_view kRedIconNoTrainerPotion = "RedIcon_Not_Enough_Trainer_Potion";
inline constexpr std::string_view kRedIconNoEgg = "RedIcon_Not_Enough_Red_Egg";
inline constexpr std::string_view kRedIconLeftMine = "RedIcon_Left_Mine_Btn";
inline constexpr std::string_view kArrowAutoSelect = "OB_ARROW_AUTOSELECT";

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// Builds the mine, the chests, the banner, the dummy, the item box and the badges and locks on
/// the hub's buttons (the hub, the check-in and the shop counter built first).
void build_lobby_world_page(eng::SceneBuilder& b, Lobby_Main& lobby_main);

}  // namespace rvd::scene
