#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

/// The face of the game services that the rest of the game calls: the sign-in state and sign-in,
/// scores by leaderboard slot, achievements by slot, the platform screens and the rank texts of
/// the lobby. It asks the wrapper `GPC_SaveLoad` through its instance; without one nobody is
/// signed in (unless `Dummy_Server`) and nothing is reported.
///
/// Leaderboard slots: 0 team power, 1 to 8 the stage cleared in modes 1 to 8, 9 in mode 10,
/// 10 arena points, 11 adventurer grade, 12 player level, 13 VIP points and secret books, 14 the
/// stage cleared in mode 12. Achievement slots: 0 to 4 at player levels 5, 10, 15, 25 and 50.
class SocialManager : public eng::Component {
 public:
  /// The facade of the running game; set when it is created, so it is reachable before any
  /// component of its scene starts (the sign-in at a scene's start needs it).
  static eng::Ref<SocialManager> instance;

  /// Setting: when set the game behaves as signed in (reports and unlocks still need the real sign-in).
  bool Dummy_Server = false;
  /// Setting: the leaderboard ids of the fifteen slots.
  std::vector<std::string> A_Rank;
  /// Setting: leaderboard ids of another platform; nothing reads them.
  std::vector<std::string> I_Rank;
  /// Setting: the achievement ids of the five slots.
  std::vector<std::string> A_Achieve;
  /// Setting: achievement ids of another platform; nothing reads them.
  std::vector<std::string> I_Achieve;
  /// The player's rank on slot 0 is known (from the first positive rank on).
  bool Bool_Get_Score_Rank = false;
  /// That rank.
  int Get_Score_Rank_numb = 0;

  void on_created() override;

  /// True when `Dummy_Server` is set or the wrapper reports the player signed in.
  bool Logined() const;
  /// Starts the sign-in (the wrapper's Init); the outcome is read later through Logined.
  void Login_Go();
  /// Signed in: true. Else shows the need-login message, starts the sign-in and answers false.
  bool IsLogin_Server_Check();
  /// The signed-in player's name when Logined, else "".
  std::string CheckGPC_Name() const;
  /// When Logined, reports `RankScore` to the leaderboard of slot `RankNum`; a slot outside
  /// `A_Rank` reports nothing and writes a debug-log line.
  void RankEnd(int RankNum, std::int64_t RankScore);
  /// When Logined, unlocks the achievement of slot `AchieveNum`; a slot outside `A_Achieve`
  /// unlocks nothing and writes a debug-log line.
  void AchieveEnd(int AchieveNum);
  /// When Logined, the platform's leaderboards; else starts the sign-in.
  void Show_Leaderboard();
  /// When Logined, the platform's achievements; else starts the sign-in.
  void Show_Achievement();
  /// When Logined, asks for the player's rank on slot 0.
  void Get_Score_Player_by_Server();
  /// A positive rank `score` becomes the known rank; 0 or less changes nothing.
  void Get_OnLocalUserScoreLoaded(int score);
  /// "[99ff00]" + the rank with thousands separators + language text 43 + "[-]".
  std::string Get_String_Rank_Score() const;
  /// The wrapper's "[yyyy-MM-dd HH:mm:ss]" of the saved game, or "".
  std::string Get_String_Saved_Time() const;
  /// Row `numb_` of the top list: rank ("" when 0), masked id, score with thousands separators.
  std::array<std::string, 3> Get_String_Top_Score(int numb_) const;
  /// The player's own row: rank (also "0"), masked id and name, score with thousands separators.
  std::array<std::string, 3> Get_String_Player_Score() const;
  /// Whether the top list has arrived.
  bool Get_Bool_Top_Score() const;

  /// The leaderboard slot a stage cleared in game mode `mode` is reported to: the mode for 1 to 8,
  /// 9 for mode 10, 14 for mode 12; -1 for the modes that post nothing (9, 11 and any other).
  static int stage_board_of_mode(int mode);
  /// The battle result's report: RankEnd with the board of `mode` and the stage number, when the
  /// mode posts at all.
  void report_stage_clear(int mode, int stage);

  /// Language text of the rank's suffix.
  static constexpr int kTextRankSuffix = 43;
};

}  // namespace rvd
