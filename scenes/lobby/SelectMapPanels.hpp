#pragma once
// SelectMapPanels: the whole of the world map under Select_Map: its three top pages (the map with
// the chapter and mode buttons, the page of the chosen mode, the ticket shop), one chapter page per
// chapter with its stage buttons, a panel per dungeon mode 2 to 12, the ticket rows, the mode locks
// and red dots, the world strips, the currency bar and the feedback hub.
#include <string>
#include <string_view>

#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Select_Map;
}  // namespace rvd

namespace rvd::names::map {

/// The top pages: 0 the map, 1 the chosen mode, 2 the ticket shop.
inline constexpr Numbered kPage{"Map_Page_"};
/// The map's chapter buttons, their lock images, by chapter from 1.
inline constexpr Numbered kBtnChapter{"Btn_Chapter_"};
inline constexpr Numbered kLockChapter{"Lock_Chapter_"};
/// The mode buttons of modes 2 to 12, with their lock covers, level labels and red dots.
inline constexpr Numbered kBtnMode{"Btn_Mode_"};
inline constexpr Numbered kLockMode{"Lock_Mode_"};
inline constexpr Numbered kLabelModeLv{"Label_Mode_Lv_"};
inline constexpr Numbered kRedMode{"Red_Mode_"};
/// The two special buttons: into the dungeon group, into the adventurer trial.
inline constexpr std::string_view kBtnSpDungeon = "Btn_Sp_Dungeon";
inline constexpr std::string_view kLockSpDungeon = "Lock_Sp_Dungeon";
inline constexpr std::string_view kLabelSpDungeonLv = "Label_Sp_Dungeon_Lv";
inline constexpr std::string_view kRedSpDungeon = "Red_Sp_Dungeon";
inline constexpr std::string_view kBtnSpTrial = "Btn_Sp_Trial";
inline constexpr std::string_view kLockSpTrial = "Lock_Sp_Trial";
inline constexpr std::string_view kLabelSpTrialLv = "Label_Sp_Trial_Lv";
inline constexpr std::string_view kRedSpTrial = "Red_Sp_Trial";
/// The pages of the dungeon list, and the button that opens its second page.
inline constexpr Numbered kDungeonList{"Dungeon_List_"};
/// The world strips: pages, titles and arrows.
inline constexpr Numbered kWorldPage{"World_Page_"};
inline constexpr Numbered kWorld2Page{"World2_Page_"};
inline constexpr std::string_view kLabelWorld = "Label_World";
inline constexpr std::string_view kLabelWorld2 = "Label_World_2";
inline constexpr std::string_view kLabelWorld3 = "Label_World_3";
inline constexpr std::string_view kBtnWorldLeft = "Btn_World_Left";
inline constexpr std::string_view kBtnWorldRight = "Btn_World_Right";
inline constexpr std::string_view kBtnSpLeft = "Btn_Sp_Left";
inline constexpr std::string_view kBtnSpRight = "Btn_Sp_Right";
/// Mode 3's gold sweep.
inline constexpr std::string_view kBtnMode3Pass = "Btn_Mode3_Pass";
/// To the ticket shop (from the map and from a mode page); its two ways out.
inline constexpr Numbered kBtnTicketShop{"Btn_Ticket_Shop_"};
inline constexpr std::string_view kBtnCloseTicketShop = "Btn_Close_Ticket_Shop";
inline constexpr std::string_view kBtnCloseAll = "Btn_Close_All";
/// The mode page's pages (0 unused, 1 the chapters, 2 to 12 the panels), its close button.
inline constexpr Numbered kModePage{"Mode_Page_"};
inline constexpr std::string_view kBtnCloseMode = "Btn_Close_Mode";

// ---- a chapter page (by chapter) and its stage buttons (by stage) ------------------------------
inline constexpr Numbered kChapter{"Chapter_"};
inline constexpr Numbered kLabelChapterName{"Label_Chapter_Name_"};
inline constexpr Numbered kBarStar{"Bar_Star_"};
/// A stage button, with its lock, star group, stars (star_name), next-stage marker, arrow and labels.
inline constexpr Numbered kBtnStage{"Btn_Stage_"};
inline constexpr Numbered kLockStage{"Lock_Stage_"};
inline constexpr Numbered kStarsStage{"Stars_Stage_"};
inline constexpr Numbered kNowStage{"Now_Stage_"};
inline constexpr Numbered kArrowStage{"Arrow_Stage_"};
inline constexpr Numbered kLabelStage{"Label_Stage_"};
inline constexpr Numbered kLabelStageLv{"Label_Stage_Lv_"};
/// The drop cells under a stage button.
inline constexpr Numbered kDropMon{"Drop_Mon_"};
inline constexpr Numbered kDropEq1{"Drop_Eq1_"};
inline constexpr Numbered kDropEq2{"Drop_Eq2_"};
/// Star object `star` (0 to 3) of stage `stage`.
inline std::string star_name(int stage, int star) { return "Star_" + std::to_string(stage) + "_" + std::to_string(star); }
/// A chapter's reward tier 0 to 2: its claim button, claimed marker, frame, ring, icon and count.
inline std::string reward_claim(int chapter, int tier) {
  return "Btn_Reward_" + std::to_string(chapter) + "_" + std::to_string(tier);
}
inline std::string reward_claimed(int chapter, int tier) {
  return "Reward_Claimed_" + std::to_string(chapter) + "_" + std::to_string(tier);
}
inline std::string reward_part(std::string_view part, int chapter, int tier) {
  return std::string(part) + std::to_string(chapter) + "_" + std::to_string(tier);
}

// ---- a dungeon panel (by mode) ----------------------------------------------------------------
inline constexpr Numbered kPanel{"Panel_Mode_"};
inline constexpr Numbered kPanelName{"Label_Panel_Name_"};
inline constexpr Numbered kPanelStageName{"Label_Panel_Stage_Name_"};
inline constexpr Numbered kPanelStage{"Label_Panel_Stage_"};
inline constexpr Numbered kPanelKey{"Label_Panel_Key_"};
inline constexpr Numbered kPanelGo{"Btn_Panel_Go_"};
inline constexpr Numbered kPanelPass{"Btn_Panel_Pass_"};
inline constexpr Numbered kPanelLock{"Panel_Lock_"};
inline constexpr Numbered kPanelCleared{"Panel_Cleared_"};
inline constexpr Numbered kPanelLeft{"Btn_Panel_Left_"};
inline constexpr Numbered kPanelRight{"Btn_Panel_Right_"};
inline constexpr Numbered kPanelLeft10{"Btn_Panel_Left10_"};
inline constexpr Numbered kPanelRight10{"Btn_Panel_Right10_"};

// ---- a ticket row (by mode) -------------------------------------------------------------------
inline constexpr Numbered kTicketRow{"Ticket_Row_"};
inline constexpr Numbered kTicketName{"Label_Ticket_Name_"};
inline constexpr Numbered kTicketNow{"Label_Ticket_Now_"};
inline constexpr Numbered kTicketBought{"Label_Ticket_Bought_"};
inline constexpr Numbered kTicketPrice{"Label_Ticket_Price_"};
inline constexpr Numbered kBtnBuyTicket{"Btn_Buy_Ticket_"};
inline constexpr Numbered kTicketMax{"Ticket_Max_"};

// ---- the currency bar -------------------------------------------------------------------------
inline constexpr std::string_view kTopInforData = "Map_Top_Infor_Data";
inline constexpr std::string_view kTopGold = "Map_Top_Gold";
inline constexpr std::string_view kTopGem = "Map_Top_Gem";
inline constexpr std::string_view kTopRuby = "Map_Top_Ruby";
inline constexpr std::string_view kTopM147 = "Map_Top_M147";
inline constexpr Numbered kTopPotion{"Map_Top_Potion_"};

/// The feedback hub and the button sounds.
inline constexpr std::string_view kEffectManager = "Map_EffectManager";
inline constexpr std::string_view kEffectManagerClick = "Map_EffectManager_Click";
inline constexpr std::string_view kUnlockMapSelect = "Unlock_Map_Select";

}  // namespace rvd::names::map

namespace rvd::scene {

/// The dungeon modes with a panel, and those with a ticket row (the modes whose tickets run out).
inline constexpr int kPanelModes[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
inline constexpr int kTicketModes[] = {2, 3, 4, 5, 6, 7, 8, 11, 12};

/// Builds the map's pages under the root of `map` and wires them into it.
void build_select_map_panels(eng::SceneBuilder& b, Select_Map& map);

}  // namespace rvd::scene
