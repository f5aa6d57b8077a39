#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/clock/DateTime.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "shell/services/GameServices.hpp"

namespace rvd {

/// The game's wrapper over the game services: sign-in, the one cloud saved game (open, write,
/// read), score reports and achievement unlocks, the platform's leaderboard and achievement
/// screens, and the rank data the lobby shows. Every answer of the services arrives later as a
/// callback on the engine's thread; cloud results go on to the settings screen (a CloudResultSink),
/// and the opening and writing answers leave a line on the debug overlay. Without services
/// (`services` empty) nobody is signed in and nothing is asked.
class GPC_SaveLoad : public eng::Component {
 public:
  /// Rows of the top list; a request asks for kTopRequest of them.
  static constexpr int kTopRows = 20;
  static constexpr int kTopRequest = 10;

  /// The wrapper of the running game; set when it is created.
  static eng::Ref<GPC_SaveLoad> instance;

  /// The services it talks to (set by the scene builder; shared with GAD_Admob, which starts them).
  std::shared_ptr<GameServices> services;

  /// The cloud saved game once it has been opened.
  std::optional<SavedGame> selectedSavedGame;
  /// Setting: the name of the cloud saved game.
  std::string String_Name = "My_Saved_Game";
  /// A modification time is known.
  bool Bool_Loaded_Time = false;
  /// The saved game's modification time as the service gave it at the last open, write or read (UTC).
  DateTime Loaded_Time;
  std::array<bool, kTopRows> Bool_On_Top_Rank{};         ///< row i of the top list is filled
  std::array<int, kTopRows> Top_Rank_Numb{};             ///< rank of row i
  std::array<std::string, kTopRows> Top_Rank_ID{};       ///< masked player id of row i
  std::array<double, kTopRows> Top_Rank_Score{};         ///< score of row i
  int Player_Rank_Numb = 0;                              ///< the player's rank on leaderboard slot 0
  double Player_Rank_Score = 0;                          ///< the player's score there
  std::string Player_Rank_ID;                            ///< the player's masked id and name
  bool IsTopRankLoaded = false;                          ///< the top list has arrived

  /// Sets `instance`; no modification time is known yet.
  void on_created() override;

  /// Whether the player is signed in to the services.
  bool IsLogined() const;
  /// When signed out, starts the sign-in; no answer is awaited.
  void Init();
  void SignOut();
  /// The signed-in player's name; "" when signed out.
  std::string Get_User_Name() const;
  /// When signed in and no saved game is held, opens it.
  void Check_Data_Opened();
  /// Asks to open the saved game `String_Name` (conflicts settled by the services); the answer goes
  /// to OpenSavedGameCallback.
  void OpenSavedGame_Auto();
  /// A saved game is held and the services report it open.
  bool Check_Bool_Opend() const;
  /// Opens the saved game unless one is held and open.
  void Check_Opened_And_OpenSave();
  /// Writes `data_` as the saved game's whole content; without an open one, opens it instead and
  /// writes nothing (no result is passed on).
  void Save_Cloud(std::vector<std::uint8_t> data_);
  /// Reads the saved game's content; without an open one, opens it instead (no result).
  void Load_Cloud();
  /// "[yyyy-MM-dd HH:mm:ss]" of `Loaded_Time` when known, else "".
  std::string Get_String_Saved_Time() const;
  /// Marks the modification time as known.
  void toLoaded_Time();
  /// Signed in: the platform's screen of all leaderboards; else starts the sign-in.
  void ShowLeaderboardUI();
  /// Signed in: the platform's screen of leaderboard `name_`; else nothing.
  void ShowSelectedLeaderboardUI(const std::string& name_);
  /// Signed in: the platform's achievements screen; else starts the sign-in.
  void ShowAchievementUI();
  /// Signed in: reports `score` to leaderboard `name_`; else nothing. No answer is awaited.
  void ReportScore(const std::string& name_, std::int64_t score);
  /// Signed in: unlocks achievement `name_`; else nothing. No answer is awaited.
  void UnlockAchievement(const std::string& name_);
  /// Signed in: asks for the player's score on leaderboard slot 0; answered to OnLocalUserScoreLoaded.
  void Get_Score_Player();
  /// Asks for the top ten of leaderboard slot 0; answered to OnLeaderboardScoresLoaded.
  void Get_Top_Rank();
  /// "Player#" and the last four characters of `userid_` (all of it when shorter).
  static std::string Get_String_Fake_Name(const std::string& userid_);

  // Answers of the services.
  void OpenSavedGameCallback(const SavedGameOpened& result);
  void OnSavedGameWritten(const SavedGameWritten& result);
  void OnSavedGameRead(const SavedGameRead& result);
  void OnLocalUserScoreLoaded(const std::optional<LeaderboardScore>& score);
  void OnLeaderboardScoresLoaded(const std::optional<std::vector<LeaderboardScore>>& scores);

  // Results for the settings screen.
  /// When "SAVE_INDEX" is 1: the settings screen's saveend.
  void SAVE_SUCCESS();
  /// When "SAVE_INDEX" is 1: the settings screen's saveend_error.
  void SAVE_FAIL(const std::string& error);
  /// The settings screen's loadend with `text`.
  void LOAD_SUCCESS(const std::string& text);
  /// The settings screen's loadend_error.
  void LOAD_FAIL(const std::string& error);

 private:
  /// The services when they are there and signed in.
  GameServices* signed_in_services() const;
  /// The leaderboard id of slot 0 of the game-services facade ("" when unset).
  static std::string board_of_slot_0();
  /// Keeps the modification time of `game`.
  void keep_time(const SavedGame& game);
};

}  // namespace rvd
