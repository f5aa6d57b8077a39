#pragma once
// Quest_Script: the controller of the quest screen. It carries out every claim of the five quest
// families: it grants the reward into the lobby wallet, records the claim in the save record,
// commits, redraws every row, and plays the tap effect, the sound and the reward's popup. The
// dungeon, daily and repeat quests can also be claimed through a rewarded video, which pays double
// when the offer reports back (reward types 101 daily, 102 dungeon and 103 repeat, keyed by the
// quest number); the request itself grants nothing.
//
// A claim whose check fails (the input gate shut, the quest not reached, already taken) does
// nothing at all, without a message or a sound. The video's pay-outs skip the input gate but pay
// only while the quest can still be claimed, so a late or repeated report pays nothing.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "lobby/quests/Btn_Quest.hpp"
#include "lobby/quests/Btn_Quest_Daily.hpp"
#include "lobby/quests/Btn_Quest_Gift.hpp"
#include "lobby/quests/Btn_Quest_Level.hpp"
#include "lobby/quests/Btn_Quest_Normal.hpp"

namespace rvd {

class Quest_Script : public eng::Component {
 public:
  /// The lobby's quest controller; set when it is created.
  static eng::Ref<Quest_Script> instance;

  /// The rewarded offers of the video claims.
  static constexpr int kRewardDaily = 101;
  static constexpr int kRewardDungeon = 102;
  static constexpr int kRewardRepeat = 103;
  /// The gift whose claim also opens the game's video channel.
  static constexpr int kChannelGift = 2;

  /// The rows of each family (scene data); an entry may be empty.
  std::vector<eng::Ref<Btn_Quest_Gift>> Inven_Gift;
  std::vector<eng::Ref<Btn_Quest_Level>> Inven_Level;
  std::vector<eng::Ref<Btn_Quest_Daily>> Invens_Daily;
  std::vector<eng::Ref<Btn_Quest_Normal>> Invens_Clear_Quest;
  std::vector<eng::Ref<Btn_Quest>> Invens_Repeat_Quest;

  /// Sets `instance` and registers the pay-outs of reward types 101 to 103.
  void on_created() override;

  /// Redraws every row: gift, level, daily, dungeon, repeat.
  void SetUI_ONOFF();

  /// The reward of trainer level `q_n`, once: flagged first, then granted by its form.
  void QuestEnd_Level(int q_n);
  /// Gift `q_n` while not taken; gift 2 then opens the video channel.
  void QuestEnd_Gift(int q_n);
  /// Dungeon quest `q_n` once reached: its gems, and one level more.
  void QuestEnd_Normal(int q_n);
  /// Asks for the video of dungeon quest `q_n` (reward type 102).
  void QuestEnd_Normal_Video(int q_n);
  /// The video's pay-out: twice the gems, one level more.
  void Quest_End_Normal_VideoView(int q_numb);
  /// Daily quest `q_n` once reached and not yet claimed today: its boxes.
  void QuestEnd_Daily(int q_n);
  /// Asks for the video of daily quest `q_n` (reward type 101).
  void QuestEnd_Daily_Video(int q_n);
  /// The video's pay-out: twice the boxes.
  void QuestEnd_Daily_Video_End(int q_n);
  /// Repeat quest `q_n` once reached: its gems, and its target off the statistic it counts.
  void QuestEnd(int q_n);
  /// Asks for the video of repeat quest `q_n` (reward type 103).
  void QuestEnd_Video(int q_n);
  /// The video's pay-out: twice the gems, and the target off the statistic.
  void Quest_End_VideoView(int q_numb);

 private:
  /// Whether dungeon quest `n` can be claimed now: reached and below its last level.
  bool dungeon_claimable(int n) const;
  /// Whether daily quest `n` can be claimed now: reached and not yet claimed today.
  bool daily_claimable(int n) const;
};

}  // namespace rvd
