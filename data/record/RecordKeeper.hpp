#pragma once
// The copies of the save record kept beside the one in use, so that no damage turns a player's game
// into a blank one:
//  - the backup entries "gameData_backup_1" to "gameData_backup_5": stored texts that could not be
//    read, kept before anything saves over them (the same text never twice; once all five are
//    taken, the last one keeps the newest);
//  - the last good record "last-good": the stored text of the last start whose record decoded, in a
//    file beside the store, replaced atomically, so it survives a store that is damaged whole.
// A kept record is its stored text (encrypted, Base64), so it reads like the record itself. The
// store must be initialised (PlayerPrefsPro2::Init) before anything here decodes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/record/GameData.hpp"

namespace rvd {

class RecordKeeper {
 public:
  /// Number of backup entries.
  static constexpr int kBackupSlots = 5;
  /// Name of the last good record among the kept ones (and of its file beside the store).
  static constexpr std::string_view kLastGood = "last-good";
  /// Name of the record in use, which text_of and decode also take.
  static constexpr std::string_view kRecord = "gameData";

  /// One kept record.
  struct Kept {
    std::string name;     ///< "gameData_backup_<n>" or "last-good"
    std::string where;    ///< the entry name, or the file of the last good record
    std::string problem;  ///< why it does not decode; empty when it does
    std::string player;   ///< "id <User_ID>, level <playerLevel>" when it decodes
  };

  /// "gameData_backup_<slot>" (slot 1 to kBackupSlots).
  static std::string backup_name(int slot);
  /// Whether `name` is a kept record's name (a backup entry or the last good record).
  static bool is_kept_name(std::string_view name);
  /// The backups and the last good record the store holds, in that order.
  static std::vector<Kept> list();
  /// The stored text under `name` (a kept record's name or "gameData"); empty when there is none.
  /// Throws std::runtime_error when the last good record's file cannot be read.
  static std::optional<std::string> text_of(std::string_view name);
  /// The record a stored text holds; throws std::runtime_error when it does not decode.
  static GameData decode(std::string_view text);
  /// Keeps `raw` in a backup entry and returns that entry's name (also when a backup held it
  /// already); empty for an empty text, which holds nothing of the player's.
  static std::string keep_backup(const std::string& raw);
  /// Writes `raw` as the last good record; returns why it could not (the game goes on), or empty.
  static std::string keep_last_good(const std::string& raw);
  /// Removes the last good record (the reset of all data).
  static void forget_last_good();
  /// Where the last good record is kept.
  static std::string last_good_location();
  /// Puts the kept record `name` in place as the record when it decodes; the record in place goes
  /// to a backup first when it is another text. Returns why nothing was restored, or empty.
  static std::string restore(std::string_view name);
};

}  // namespace rvd
