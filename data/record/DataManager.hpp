#pragma once
#include <string>
#include <string_view>

#include "data/record/GameData.hpp"
#include "data/record/Singleton.hpp"

namespace rvd {

/// The owner of the one save record of the running game: creates it on a first launch, loads it on
/// later ones, saves it when asked, copies it to and from the cloud saved game, lets a few time
/// counters grow every frame and runs the daily reset. Reached through Singleton<DataManager>.
/// Nothing is saved on a timer or at quit; the countdown component saves at a pause.
///
/// A record from the store, a kept copy or the cloud is checked against the tables before it is
/// used (DataTableManager::record_faults): a cloud copy that fails is refused and the game in use
/// stays; a stored or kept one is repaired, one warning per repair. The last good record is
/// written only from a record that passed, at a start and again at each pause and at the close.
///
/// No damage turns the player's game into a blank one (RecordKeeper holds the copies): nothing is
/// saved before the owner has loaded the record or created a new game (an earlier save is refused
/// with a warning); every start whose record decoded keeps its text as the last good record; a
/// stored record that does not decode goes to a backup entry and the last good record is loaded in
/// its place, or, when that does not decode either, a new game starts the way a first launch does.
class DataManager : public Singleton<DataManager> {
 public:
  using GameData = rvd::GameData;

  /// Logical key of the record in the encrypted store.
  static constexpr std::string_view kRecordKey = "gameData";
  /// Seconds between two check-in claims (more than this many since the last).
  static constexpr float kCheckInDelay = 90.0f;
  /// Seconds between two mine collections (more than this many since the last).
  static constexpr float kMineDelay = 120.0f;
  /// Seconds of play since launch after which the remote events expire: 48 hours.
  static constexpr float kEventLifetime = 172800.0f;
  /// Hero level from which interstitials are shown, and the video count at which they stop.
  static constexpr int kFullAdsLevel = 8;
  static constexpr int kFullAdsMaxVideos = 200;
  /// Draws above this hero level upload the record quietly.
  static constexpr int kCloudDrawLevel = 10;

  /// Name of the scene in which a new record may be created (a scene setting); empty for an owner
  /// made by the accessor, which can only load.
  std::string ThisScene;
  /// Seconds played since the application was started, in game time; not saved.
  float Play_Time_Stream = 0;
  /// The record; a load replaces it, so never keep a reference to it across a load.
  GameData gameData;
  /// Scene setting: draw the two debug buttons "Delete" and "Save".
  bool TestMode = false;

  /// Sets the store's cipher key from the build's pass phrase (never shown or logged).
  static void init_store();

  /// init_store, when the owner is created.
  void on_created() override;
  /// Loads the stored record or, in `ThisScene` on a first launch, creates a new game; then marks
  /// the owner ready on the state component. A stored record that does not decode goes to a backup
  /// entry, and the last good record (or, in `ThisScene`, a new game) takes its place. Without a
  /// stored record the last good one is loaded when there is one (a store that was moved aside).
  void on_start() override;
  /// Grows the check-in, mine and cloud delays, the play time and `Play_Time_Stream` by the frame's
  /// game time (faster at higher game speed, not at all while paused).
  void on_frame() override;
  /// At a pause, refresh_last_good: a store damaged late in a long run falls back to the pause.
  void on_app_pause(bool paused) override;
  /// At the close, refresh_last_good.
  void on_app_quit() override;
  /// In test mode, the buttons "Delete" (DeleteAllData_Debug) and "Save" (SaveAllData_Debug).
  void on_gui(eng::DebugGui& gui) override;

  /// The user id: "USERID" when set, otherwise a new one from the device, stored there first.
  std::string CheckID();
  /// The last 12 characters of the device's identifier in upper case (all of it when shorter).
  std::string GetHevanto12UUID();
  /// Sets "Language" from the device's system language and logs that language.
  void CheckLanguage();
  /// The language id of a system language name: "Korean" 1 ... "Russian" 9; any other 0.
  static int language_of(std::string_view system_language);
  /// Stores the record as it is (nothing else). Refused before the record is ready.
  void Save_AutoPass();
  /// The save everyone uses: copies the running countdowns into the record first, then stores it.
  /// Refused, with a warning, before the record is ready.
  void SaveData();
  /// Replaces the record by the stored one; without one logs "NotFound : gameData Key" and keeps it.
  /// A stored record that does not decode is copied to a backup entry and its error is thrown; the
  /// record in memory stays.
  void LoadData();
  /// True once the record in memory is the player's: loaded, recovered or created as a new game.
  /// Until then nothing writes it, so a constructor-built record never replaces a stored one.
  bool ready() const { return ready_; }
  /// Uploads the encrypted record to the cloud saved game: stores "SAVE_INDEX" = `index_` (1 from
  /// the options button, 0 for quiet uploads); does nothing more when not signed in; opens the
  /// saved game instead when it is not open.
  void SaveData_Cloud(int index_);
  /// SaveData_Cloud(0) when the hero is above level 10, after a draw.
  void SaveData_Cloud_Draw();
  /// Replaces the record by a downloaded cloud text, restarts the cloud delay, counts the load and
  /// saves. True when that happened; false for an empty text, one that does not decode or one that
  /// names things outside the tables, and then the record in memory and the stored one stay as
  /// they were.
  bool LoadData_Cloud(std::string intostringd_);
  /// The daily reset at a check-in claim: the first one only marks that it happened, later ones clear
  /// the daily quests, daily shop packs, tickets used and bought today and the one-day shop; both
  /// zero today's cloud loads. Does not save.
  void Reset_All_Daily_Quest();
  /// Check-in gate: true on the very first call, later when more than 90 s passed since the last claim.
  bool Check_Can_Get_7day();
  /// Mine gate: true on the very first call, later when more than 120 s passed since the last collection.
  bool Check_Can_Get_Mine();
  /// Whether interstitials may show: hero level 8 or more and fewer than 200 videos watched.
  bool Check_Fullads_View();
  /// After 48 hours of play since launch: "EVENT1" = 0 and both event flags cleared.
  void Check_Delete_Event();
  /// Erases every preference (the record and all settings), drops the record and loads "0_Logo".
  void DeleteAllData_Debug();
  /// SaveData, then loads "0_Logo".
  void SaveAllData_Debug();

 private:
  void write_new_game_values();
  /// A first launch: the new-game values, settings, id and language, the first stored record.
  void create_new_game();
  /// The stored record `raw` did not decode (`why`): keep it, then load the last good record or
  /// start a new game.
  void recover(const std::string& raw, const std::string& why);
  /// Loads the last good record when it decodes; otherwise says why in `why` (empty: none kept).
  bool load_last_good(std::string& why);
  GameData read_stored_record();
  /// Writes the record in use as the last good record, when it is ready and passes its check.
  void refresh_last_good();
  /// True when a save may write the record; otherwise logs that `what` was refused.
  bool may_save(std::string_view what);

  std::string UserID;
  bool ready_ = false;
};

}  // namespace rvd
