/*
 * Works out the first unfinished quest from the record's flags, reads its table row and progress,
 * and draws the panel from the result. Check_Fast_Quest_Clear fills the fq_ fields and the reached
 * flag, and toget_reward pays from those same fields, so a check must have run before a claim. The
 * claim then saves and checks again, which moves the panel to the next quest. The open or
 * collapsed state is separate and comes from the settings, except that a finished chain forces it
 * to hidden.
 */
#include "lobby/quests/FastQuest.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/store/SettingsKeys.hpp"
#include "data/tables/DataTableManager.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/quests/QuestRowKit.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

eng::Ref<FastQuest> FastQuest::instance;

namespace {

/// Progress kinds.
enum Kind : int {
  kKills = 1,
  kBossKills = 2,
  kItemsDrawn = 3,
  kVideos = 4,
  kStage = 5,
  kLevel = 6,
  kStat = 7,
};
/// Counter 7 stands in for a stat kind whose stat is not one of the four.
constexpr int kStatFallbackCounter = 7;
constexpr int kBaseStats = 4;
/// Counters a kind may name.
constexpr int kCounters = 100;

/// Reward kinds.
enum Reward : int { kMaterial = 0, kGold = 1, kGem = 2, kRuby = 3, kBossCoin = 4, kBlackGem = 5, kMaterial9 = 9, kMaterial10 = 10 };

/// Texts of the quest names.
constexpr int kTextKill = 492;
constexpr int kTextBoss = 227;
constexpr int kTextDraw = 949;
constexpr int kTextTimes = 80;
constexpr int kTextVideo = 806;
constexpr int kTextClear = 493;
constexpr int kTextTrainerLevel = 382;
constexpr int kTextStat = 347;
/// The mode names of the stage kind, by mode 1..3.
constexpr int kStageModeTexts[] = {995, 863, 862};
constexpr const char* kStatNames[] = {" [STR]", " [DEX]", " [INT]", " [VIT]"};

constexpr const char* kReached = "[99FF66]";
constexpr const char* kShort = "[FF0000]";

std::string bracket(int name, int inner) { return rule_text(name) + " [" + rule_text(inner) + "]"; }

}  // namespace

void FastQuest::on_created() {
  instance = this;
  // An empty flag list gives 0, which is raised to 1 because quest numbers start at 1.
  quest_rows::record().Fast_Quest_Now_index = std::max(1, Now_Quest_Index());
}

void FastQuest::on_start() {
  State_Open_FQ = settings::LOBBY_FASTQUEST_POPUP.get();
  Check_Fast_Quest_Clear();
}

int FastQuest::Now_Quest_Index() const {
  const std::vector<bool>& done = quest_rows::record().Fast_Quest;
  // Entry 0 is skipped, as no quest has that number. With quests 1 and 2 done and 3 open the
  // result is 3; with 100 flags and 1 to 99 done it is 100.
  for (std::size_t n = 1; n < done.size(); ++n)
    if (!done[n]) return static_cast<int>(n);
  return static_cast<int>(done.size());
}

int FastQuest::Get_Data_Quest_Now_Value(int q_type_1, int q_type_2) const {
  const GameData& g = quest_rows::record();
  switch (q_type_1) {
    case kStage:
      // The mode number indexes the record directly; a mode outside it reads as 0.
      return quest_rows::entry(g.Max_Dungeon_Clear, q_type_2);
    case kLevel:
      return g.playerLevel;
    case kStat:
      // The stat argument counts from 0, so 0 to 3 read a stat and 4 falls back to counter 7.
      if (q_type_2 >= 0 && q_type_2 < kBaseStats) return quest_rows::entry(g.Staus_Abiliy, q_type_2);
      return quest_rows::entry(g.Fast_Quest_Now_Value, kStatFallbackCounter);
    default:
      // The counters: 1 to 4 those the tracking fills, any other the counter of that number.
      if (q_type_1 < 0 || q_type_1 >= kCounters) return 0;
      return quest_rows::entry(g.Fast_Quest_Now_Value, q_type_1);
  }
}

std::string FastQuest::Get_String_Quest_Name(int q_type_1, int q_type_2) const {
  switch (q_type_1) {
    case kKills:
      return rule_text(kTextKill);
    case kBossKills:
      return bracket(kTextKill, kTextBoss);
    case kItemsDrawn:
      return bracket(kTextDraw, kTextTimes);
    case kVideos:
      return rule_text(kTextVideo);
    case kStage:
      // Modes count from 1 and the text table from 0, so mode 1 takes entry 0; the range test
      // keeps the index inside the three entries.
      if (q_type_2 < 1 || q_type_2 > 3) return "";
      return bracket(kTextClear, kStageModeTexts[q_type_2 - 1]);
    case kLevel:
      return rule_text(kTextTrainerLevel) + " Lv.";
    case kStat:
      if (q_type_2 < 0 || q_type_2 >= kBaseStats) return "";
      return rule_text(kTextStat) + kStatNames[q_type_2];
    default:
      return "";
  }
}

std::string FastQuest::Get_Sprite_Reward(int reward_type_) const {
  switch (reward_type_) {
    case kGold:
      return "Icon_Gold";
    case kGem:
      return "Icon_Gem";
    case kRuby:
      return "Icon_Ruby";  // it pays rubies, so it shows the rubies' icon
    case kBossCoin:
      return "Icon_Bcoin";
    case kBlackGem:
      return "Icon_Blackgem";
    default:
      return "";
  }
}

void FastQuest::Get_Reward(int Reward_Type_1, int Reward_Type_2, int Reward_Price_) {
  Lobby_Main* wallet = Lobby_Main::instance.get();
  if (!wallet) return;
  switch (Reward_Type_1) {
    case kMaterial:
    case kMaterial9:
    case kMaterial10:
      wallet->Plus_Material(Reward_Type_2, Reward_Price_);
      break;
    case kGold:
      wallet->Plus_Gold(Reward_Price_);
      break;
    case kGem:
      wallet->Plus_Gem(Reward_Price_);
      if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GET_GEM_FULL(Reward_Price_);
      break;
    case kRuby:
      wallet->Plus_Ruby(Reward_Price_);
      break;
    case kBossCoin:
      wallet->Plus_Bosscoin(Reward_Price_);
      break;
    default:
      break;  // kind 5 among them: it shows an icon but pays nothing
  }
}

void FastQuest::Reset_All_Value() {
  std::vector<std::int32_t>& counters = quest_rows::record().Fast_Quest_Now_Value;
  std::fill(counters.begin(), counters.end(), 0);
}

void FastQuest::Check_Fast_Quest_Clear() {
  now_quest = Now_Quest_Index();
  Bool_Clear_This_Quest = false;
  // With MAX_INDEX_QUEST at 99, quest 99 still runs and 100 ends the chain.
  Bool_All_Clear = MAX_INDEX_QUEST < now_quest;
  if (Bool_All_Clear) {
    show(OB_RED_ICON, false);
  } else {
    const DataTableManager* tables = DataTableManager::Instance.get();
    const RefFastquest* row = tables ? tables->refFastquest.find(now_quest) : nullptr;
    // Takes the place of a missing row, so the fields get a blank row's values and do not keep
    // those of the previous quest.
    const RefFastquest none;
    const RefFastquest& q = row ? *row : none;
    fq_quest_type_1 = q.Q_QUEST_TYPE_1;
    fq_quest_type_2 = q.Q_QUEST_TYPE_2;
    fq_need_value = q.Q_QUEST_VALUE;
    fq_reward_type_1 = q.Q_REWARD_TYPE_1;
    fq_reward_type_2 = q.Q_REWARD_TYPE_2;
    fq_reward_price = q.Q_REWARD_VALUE;
    fq_now_value = Get_Data_Quest_Now_Value(fq_quest_type_1, fq_quest_type_2);
    fq_quest_text = Get_String_Quest_Name(fq_quest_type_1, fq_quest_type_2);
    set_text(Label_Quest_Reward, "+" + int_text(fq_reward_price));
    set_sprite(Sprite_Icon_Quest, Get_Sprite_Reward(fq_reward_type_1));
    // A step the table lacks is never reached.
    Bool_Clear_This_Quest = row && fq_now_value >= fq_need_value;
    // The colour tag wraps just the progress number: 3 of 10 appends " ([FF0000]3[-] / 10)" to the
    // name, and 10 of 10 switches the tag to [99FF66].
    const char* tag = Bool_Clear_This_Quest ? kReached : kShort;
    set_text(Label_Quest_Name, fq_quest_text + " (" + tag + int_text(fq_now_value) + "[-] / " +
                                   int_text(fq_need_value) + ")");
    show(OB_RED_ICON, Bool_Clear_This_Quest);
  }
  // A finished chain arrives here with the reached flag still false, so the claim button is off.
  show(BTN_REWARD_ON, Bool_Clear_This_Quest);
  show(BTN_REWARD_OFF, !Bool_Clear_This_Quest);
  SetUI_FQ();
}

void FastQuest::SetUI_FQ() {
  // Overrides the state in memory; the stored setting is not touched here.
  if (Bool_All_Clear) State_Open_FQ = kHidden;
  switch (State_Open_FQ) {
    case kHidden:
      show(UI_INVENS_OPEN, false);
      show(UI_INVENS_CLOSE, false);
      break;
    case kCollapsed:
      show(UI_INVENS_OPEN, false);
      show(UI_INVENS_CLOSE, true);
      break;
    case kOpen:
      show(UI_INVENS_OPEN, true);
      show(UI_INVENS_CLOSE, false);
      break;
    default:
      break;
  }
}

void FastQuest::toget_reward() {
  if (!input_gate_open() || !Bool_Clear_This_Quest) return;
  std::vector<bool>& done = quest_rows::record().Fast_Quest;
  // Tested before anything is paid, because a quest number outside the flags could not be marked
  // done and would stay claimable.
  if (now_quest < 1 || static_cast<std::size_t>(now_quest) >= done.size()) return;
  done[static_cast<std::size_t>(now_quest)] = true;
  // The done flag, the cleared counters and the reward are all applied before the commit, so one
  // save covers them. Level, stage and base stat progress is held outside these counters and is
  // not reset.
  Reset_All_Value();
  Get_Reward(fq_reward_type_1, fq_reward_type_2, fq_reward_price);
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA();
  Check_Fast_Quest_Clear();
}

void FastQuest::toopenclose(int numb_) {
  State_Open_FQ = numb_;
  // Stored at once, so that on_start can bring the same choice back.
  settings::LOBBY_FASTQUEST_POPUP.set(numb_);
  SetUI_FQ();
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}

}  // namespace rvd
