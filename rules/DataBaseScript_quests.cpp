// The quests of the lobby's quest screen: the dungeon, repeat, daily, gift and level families,
// with the targets, progress, rewards and names each quest shows, and the red-dot checks of the
// quest tabs. Everything is read from the save record at each call.
#include <array>
#include <cstdint>
#include <string>

#include "data/record/DataManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {
namespace {

GameData& record() { return DataManager::Instance()->gameData; }

/// The record's slots of quest targets and progress.
enum QuestSlot : std::size_t { kTarget = 0, kProgress = 1 };

// ---- dungeon quests ----------------------------------------------------------------------------

constexpr int kModeAdventure = 1;
constexpr int kModeAdventurer = 9;
constexpr int kModeTower = 10;
constexpr int kModeArena = 11;
/// The adventure's quest asks for five stages more at each level: 5, 10, 15 ...
constexpr int kAdventureStep = 5;
/// The arena's quest asks for 20 points, then 25 more at each level.
constexpr int kArenaFirst = 20;
constexpr int kArenaStep = 25;
/// The arena's quest ends at this level whatever the stage counts say.
constexpr int kArenaMaxLevel = 100;
/// Texts of the dungeon quests' names: "stage" and the arena's points.
constexpr int kTextStage = 573;
constexpr int kTextArenaPoints = 1034;

/// Gems one claim of dungeon quest n pays, for modes 1..11.
constexpr std::array<int, 11> kDungeonGems = {100, 200, 200, 200, 100, 200, 200, 200, 200, 100, 200};

// ---- repeat quests -----------------------------------------------------------------------------

/// Every repeat claim pays this many gems.
constexpr int kRepeatGems = 3;
struct RepeatQuest {
  int GameData::*counter;  ///< the statistic it counts (quest 1 counts the play time instead)
  int target;
  int name;
  int suffix;
};
/// Repeat quests 1..8; quest 1's counter is the play time, a double.
constexpr std::array<RepeatQuest, 8> kRepeatQuests = {{
    {nullptr, 900, 60, 113},
    {&GameData::Infor_ClearNumber, 20, 493, 113},
    {&GameData::Infor_KillMonster, 200, 492, 113},
    {&GameData::Infor_Upgrade_Eq, 25, 544, 80},
    {&GameData::Infor_Tame, 25, 518, 113},
    {&GameData::Infor_ViewVideo, 20, 23, 113},
    {&GameData::Infor_Draw, 25, 949, 80},
    {&GameData::Infor_Craft, 25, 19, 80},
}};

const RepeatQuest* repeat_quest(int n) {
  return n >= 1 && n <= static_cast<int>(kRepeatQuests.size()) ? &kRepeatQuests[static_cast<std::size_t>(n - 1)]
                                                                : nullptr;
}

// ---- daily quests ------------------------------------------------------------------------------

/// Every daily quest pays boxes of this material.
constexpr int kDailyMaterial = 151;
struct DailyQuest {
  int target;
  int count;  ///< boxes one claim pays
  int name;
  int suffix_text;           ///< 0: no suffix
  const char* suffix_tail;   ///< what follows the suffix text inside the parentheses
};
/// Daily quests 1..10. 1..7 count today's counters of the same number; 8..10 are reached at once.
constexpr std::array<DailyQuest, 10> kDailyQuests = {{
    {100, 5, 492, 464, ""},
    {10, 5, 347, 80, ""},
    {1, 5, 949, 80, ""},
    {1, 5, 341, 465, ""},
    {5, 5, 19, 80, ""},
    {1, 5, 518, 464, ""},
    {10, 5, 806, 0, ""},
    {1, 11, 11, 470, ""},
    {1, 11, 11, 479, "-1"},
    {1, 11, 11, 479, "-2"},
}};
constexpr int kLastCountedDaily = 7;
/// A daily quest outside the table: 1 of material 1, named by text 15.
constexpr int kOtherDailyMaterial = 1;
constexpr int kOtherDailyCount = 1;
constexpr int kOtherDailyName = 15;

const DailyQuest* daily_quest(int n) {
  return n >= 1 && n <= static_cast<int>(kDailyQuests.size()) ? &kDailyQuests[static_cast<std::size_t>(n - 1)]
                                                               : nullptr;
}

// ---- gift and level quests ---------------------------------------------------------------------

constexpr int kKindMonster = 0;
constexpr int kKindSoulPieces = 97;
constexpr int kKindCurrency = 98;
constexpr int kCurrencyGem = 2;
constexpr int kGiftGems = 200;
constexpr int kLastGemGift = 5;
constexpr int kSoulGift = 6;
constexpr int kSoulGiftMonster = 119;
constexpr int kSoulGiftCount = 100;

/// Every fifth level gives a monster; level 10 gives the first partner (0 here).
constexpr int kLevelStep = 5;
constexpr std::array<int, 20> kLevelMonsters = {53, 0,   54, 82, 15, 16, 41, 66,  91,  116,
                                                20, 45, 70, 95, 120, 21, 46, 71, 96, 121};
constexpr int kPartnerLevel = 10;
/// Level 5 has its reward but never lights the level dot.
constexpr int kQuietLevel = 5;
enum LevelForm : int { kFormItem = 0, kFormMonster = 1 };
/// What every other level gives: one gold.
constexpr int kOtherLevelKind = 1;
constexpr int kOtherLevelIndex = 151;
constexpr int kOtherLevelCount = 1;

int int_of(double v) { return trunc_to_int(v); }

}  // namespace

// ---- dungeon quests ----------------------------------------------------------------------------

DataBaseScript::QuestRecord DataBaseScript::Quest_Data_Normal(int Quest_numb_, int q_lv_) const {
  const GameData& g = record();
  const std::int64_t lv = q_lv_;
  const int n = Quest_numb_;
  if (n == 0) return {10, 100, 3, 0, 0};
  if (n < kModeAdventure || n > kModeArena) return {0, 0, 0, 0, 0};
  const int gems = kDungeonGems[static_cast<std::size_t>(n - 1)];
  if (n == kModeArena) return {saturate_to_int(kArenaStep * lv + kArenaFirst), g.Arena_Point, gems, 0, 0};
  const int cleared = record_entry(g.Max_Dungeon_Clear, n);
  if (n == kModeAdventure) return {saturate_to_int(kAdventureStep * lv + kAdventureStep), cleared, gems, 0, 0};
  return {saturate_to_int(lv + 1), cleared, gems, 0, 0};
}

int DataBaseScript::Quest_Get_Gem_Normal(int Quest_numb) const {
  return Quest_Data_Normal(Quest_numb, record_entry(record().QuestLv_Normal, Quest_numb))[2];
}

int DataBaseScript::Quest_Normal_Max_Level(int quest_index_) const {
  switch (quest_index_) {
    case 1:
      return MAX_MODE_1_STAGE / kAdventureStep;
    case 2:
      return MAX_MODE_2_DARKCASTLE;
    case 3:
      return MAX_MODE_3_BEAST;
    case 4:
      return MAX_MODE_4_CHEST;
    case 5:
      return MAX_MODE_5_NAZARIC;
    case 6:
      return MAX_MODE_6_BONG;
    case 7:
      return MAX_MODE_7_GOLEM;
    case 8:
      return MAX_MODE_8_DRAGON;
    case 9:
      return MAX_MODE_9_ADV;
    case 10:
      return MAX_MODE_10_UNLIMITTOWER;
    case 11:
      return kArenaMaxLevel;
    default:
      return 1;
  }
}

bool DataBaseScript::Quest_Bool_Normal(int Quest_numb) const {
  const QuestRecord q = Quest_Data_Normal(Quest_numb, record_entry(record().QuestLv_Normal, Quest_numb));
  return q[kProgress] >= q[kTarget];
}

std::string DataBaseScript::Quest_Text_Normal(int Quest_numb) const {
  const int n = Quest_numb;
  if (n < kModeAdventure || n > kModeArena) return "";
  const int target = Quest_Data_Normal(n, record_entry(record().QuestLv_Normal, n))[kTarget];
  const std::string mode = Get_String_Dungeon_Name(n, 0, false);
  const std::string t = int_text(target);
  if (n == kModeAdventurer) return mode + " (" + t + "." + Get_String_Advanturer_Grade(target) + ")";
  if (n == kModeTower) return mode + " (" + rule_text(kTextStage) + " " + t + "F)";
  if (n == kModeArena) return mode + " (" + rule_text(kTextArenaPoints) + " : " + t + ")";
  return mode + " (" + rule_text(kTextStage) + " " + t + ")";
}

// ---- repeat quests -----------------------------------------------------------------------------

DataBaseScript::QuestRecord DataBaseScript::Quest_Data(int Quest_numb_) const {
  const RepeatQuest* q = repeat_quest(Quest_numb_);
  if (!q) return {0, 0, 0, 0, 0};
  const GameData& g = record();
  const int progress = q->counter ? g.*(q->counter) : int_of(g.Infor_PlayTime);
  return {q->target, progress, kRepeatGems, 0, q->name};
}

int DataBaseScript::Quest_Get_Gem(int Quest_numb) const { return Quest_Data(Quest_numb)[2]; }

bool DataBaseScript::Quest_Bool(int Quest_numb) const {
  const QuestRecord q = Quest_Data(Quest_numb);
  return q[kProgress] >= q[kTarget];
}

std::string DataBaseScript::Quest_Text(int Quest_numb) const {
  const RepeatQuest* q = repeat_quest(Quest_numb);
  return q ? rule_text(q->name) + " (" + rule_text(q->suffix) + ")" : "";
}

void DataBaseScript::Quest_Minus(int Quest_numb_) {
  const RepeatQuest* q = repeat_quest(Quest_numb_);
  if (!q) return;
  GameData& g = record();
  if (!q->counter) {
    g.Infor_PlayTime -= q->target;
    return;
  }
  int& counter = g.*(q->counter);
  counter = saturate_to_int(static_cast<std::int64_t>(counter) - q->target);
}

int DataBaseScript::Get_Max_Lv_Quest_Repeat() const { return kMaxRepeatQuestLevel; }

// ---- daily quests ------------------------------------------------------------------------------

DataBaseScript::QuestRecord DataBaseScript::Quest_Data_Daily(int Quest_numb_) const {
  const DailyQuest* q = daily_quest(Quest_numb_);
  if (!q) return {0, 0, kOtherDailyMaterial, kOtherDailyCount, kOtherDailyName};
  const int progress = Quest_numb_ <= kLastCountedDaily ? record_entry(record().Quest_Daily_Value, Quest_numb_) : 1;
  return {q->target, progress, kDailyMaterial, q->count, q->name};
}

bool DataBaseScript::Quest_Bool_Daily(int Quest_numb) const {
  const QuestRecord q = Quest_Data_Daily(Quest_numb);
  return q[kProgress] >= q[kTarget];
}

int DataBaseScript::Quest_Get_Mat_Index_Daily(int Quest_numb) const { return Quest_Data_Daily(Quest_numb)[2]; }

int DataBaseScript::Quest_Get_Mat_Numb_Daily(int Quest_numb) const { return Quest_Data_Daily(Quest_numb)[3]; }

std::string DataBaseScript::Quest_Text_Daily(int Quest_numb) const {
  const DailyQuest* q = daily_quest(Quest_numb);
  if (!q) return rule_text(kOtherDailyName);
  std::string name = rule_text(q->name);
  if (q->suffix_text != 0) name += " (" + rule_text(q->suffix_text) + q->suffix_tail + ")";
  return name;
}

// ---- gift and level quests ---------------------------------------------------------------------

DataBaseScript::QuestRecord DataBaseScript::Quest_Data_Gift(int Quest_numb_) const {
  if (Quest_numb_ >= 1 && Quest_numb_ <= kLastGemGift) return {1, 1, kKindCurrency, kCurrencyGem, kGiftGems};
  if (Quest_numb_ == kSoulGift) return {1, 1, kKindSoulPieces, kSoulGiftMonster, kSoulGiftCount};
  return {1, 1, kKindMonster, 1, 1};
}

DataBaseScript::LevelQuestRecord DataBaseScript::Get_Quest_Level_Item(int level) const {
  const int step = level / kLevelStep;
  if (level % kLevelStep != 0 || step < 1 || step > static_cast<int>(kLevelMonsters.size()))
    return {kFormItem, kOtherLevelKind, kOtherLevelIndex, kOtherLevelCount};
  const int monster =
      level == kPartnerLevel ? record().Selected_Partner_Monster : kLevelMonsters[static_cast<std::size_t>(step - 1)];
  return {kFormMonster, kKindMonster, monster, 1};
}

// ---- red dots ----------------------------------------------------------------------------------

bool DataBaseScript::Check_Bool_Red_On_Quest_0_0_Gift_On() const {
  const GameData& g = record();
  for (int n = 1; n <= MAX_GIFT; ++n) {
    const QuestRecord q = Quest_Data_Gift(n);
    if (!record_entry(g.Quest_Gift, n) && q[kProgress] >= q[kTarget]) return true;
  }
  return false;
}

bool DataBaseScript::Check_Bool_Red_On_Quest_0_1_Level_On() const {
  const GameData& g = record();
  for (int i = 1; i <= MAX_HERO_LV && i <= g.playerLevel; ++i)
    if (i % kLevelStep == 0 && i != kQuietLevel && !record_entry(g.Quest_LV_Quest_End_Level, i)) return true;
  return false;
}

bool DataBaseScript::Check_Bool_Red_On_Quest_1_Daily_On() const {
  const GameData& g = record();
  for (int n = 1; n <= Max_Daily_Inven; ++n)
    if (Quest_Bool_Daily(n) && !record_entry(g.Quest_Daily_End, n)) return true;
  return false;
}

bool DataBaseScript::Check_Bool_Red_On_Quest_2_Dungeon_On() const {
  const GameData& g = record();
  for (int n = 1; n <= Max_Quest_Inven_Normal; ++n)
    if (record_entry(g.QuestLv_Normal, n) < Quest_Normal_Max_Level(n) && Quest_Bool_Normal(n)) return true;
  return false;
}

bool DataBaseScript::Check_Bool_Red_On_Quest_3_Repeat_On() const {
  const GameData& g = record();
  for (int n = 1; n <= Max_Repeat_Quest_Inven; ++n)
    if (record_entry(g.QuestLv, n) < kMaxRepeatQuestLevel && Quest_Bool(n)) return true;
  return false;
}

}  // namespace rvd
