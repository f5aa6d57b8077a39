#pragma once
// Page_Quests: the quest screen on the menu's quest page and the fast-quest panel on the lobby's
// main layer. The quest page's tabs: 0 the presents (its own tabs: 0 the gifts, 1 the level
// rewards), 1 the daily quests, 2 the dungeon quests, 3 the repeat quests; a row for every quest
// the rules define on each. Every row's widgets are named after the row ("Quest_Daily_3") and the
// widget ("Quest_Daily_3_Btn_Claim").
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

/// The quest controller (Quest_Script).
inline constexpr std::string_view kQuestScript = "Quest_Script";
/// The rows, by gift, trainer level, daily, dungeon (game mode) and repeat quest number.
inline constexpr Numbered kQuestGift{"Quest_Gift_"};
inline constexpr Numbered kQuestLevel{"Quest_Level_"};
inline constexpr Numbered kQuestDaily{"Quest_Daily_"};
inline constexpr Numbered kQuestDungeon{"Quest_Dungeon_"};
inline constexpr Numbered kQuestRepeat{"Quest_Repeat_"};
/// The quests each family's rows show.
inline constexpr int kQuestGifts = 6;
inline constexpr int kQuestLevelStep = 5;
inline constexpr int kQuestLastLevel = 100;
inline constexpr int kQuestDailies = 10;
inline constexpr int kQuestDungeons = 11;
inline constexpr int kQuestRepeats = 8;

/// A row's widgets.
inline constexpr std::string_view kPartName = "Label_Name";
inline constexpr std::string_view kPartValue = "Label_Value";
/// The reward's amount (gems, boxes) on dungeon, daily and repeat rows.
inline constexpr std::string_view kPartGetGem = "Label_GetGem";
inline constexpr std::string_view kPartBar = "Bar_Value";
/// The claim button, and the claim through a rewarded video.
inline constexpr std::string_view kPartClaim = "Btn_Claim";
inline constexpr std::string_view kPartClaimVideo = "Btn_Claim_Video";
/// The holder of the dungeon and daily rows' two claim buttons.
inline constexpr std::string_view kPartReward = "Btn_Reward";
/// The sign of a quest at its end (the dungeon's last level, a daily claimed today).
inline constexpr std::string_view kPartAllClear = "Btn_AllClear";
inline constexpr std::string_view kPartIconReward = "Sprite_Icon_Reward";
/// The gift rows: the taken sign, the lock, the taken mark over the reward, the reward's cell.
inline constexpr std::string_view kPartRewarded = "Btn_Rewarded";
inline constexpr std::string_view kPartLocked = "Btn_Locked";
inline constexpr std::string_view kPartGotReward = "UI_GETTED_REWARD";
inline constexpr std::string_view kPartCell = "UI_Rewards";
/// The level rows: the level, the reward's count, its icons by form and frames, the taken signs.
inline constexpr std::string_view kPartLv = "Label_Lv";
inline constexpr std::string_view kPartRewardNumb = "Label_Reward_numb";
inline constexpr Numbered kPartRewardIcon{"Sprite_Reward_"};
inline constexpr Numbered kPartFrame{"Sprite_Flame_Reward_"};
inline constexpr std::string_view kPartRewardEnd = "Reward_End";
inline constexpr std::string_view kPartRewardGot = "Reward_Getted";

/// The name of widget `part` of row `row`.
inline std::string quest_part(const std::string& row, std::string_view part) { return row + "_" + std::string(part); }

/// The fast-quest panel (FastQuest).
inline constexpr std::string_view kFastQuest = "FastQuest";
/// The open panel and the collapsed tab.
inline constexpr std::string_view kFqOpen = "FQ_UI_INVENS_OPEN";
inline constexpr std::string_view kFqClosed = "FQ_UI_INVENS_CLOSE";
/// The quest's name with its progress, the reward's amount and icon, the red dot.
inline constexpr std::string_view kFqLabelName = "FQ_Label_Quest_Name";
inline constexpr std::string_view kFqLabelReward = "FQ_Label_Quest_Reward";
inline constexpr std::string_view kFqIcon = "FQ_Sprite_Icon_Quest";
inline constexpr std::string_view kFqRedIcon = "FQ_OB_RED_ICON";
/// The claim button and its inactive look.
inline constexpr std::string_view kFqBtnReward = "FQ_BTN_REWARD_ON";
inline constexpr std::string_view kFqRewardOff = "FQ_BTN_REWARD_OFF";
/// The open panel's collapse button and the tab's open button.
inline constexpr std::string_view kFqBtnCollapse = "FQ_Btn_Collapse";
inline constexpr std::string_view kFqBtnOpen = "FQ_Btn_Open";

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// Builds the quest rows on the quest page's groups (the hub's pages are built first) and the
/// fast-quest panel on the lobby's main layer.
void build_quests_page(eng::SceneBuilder& b, Lobby_Main& lobby_main);

}  // namespace rvd::scene
