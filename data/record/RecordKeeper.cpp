/*
 * Keeps spare copies of the stored record and puts one back on request. Two storage paths meet
 * here: backups are plain entries of the preference store, while the last good text goes through
 * the store's beside functions. Texts are moved as they are and decoded just to test or describe
 * them. A restore reads and decodes the chosen copy first, then backs up the record in use, then
 * overwrites it.
 */
#include "data/record/RecordKeeper.hpp"

#include <exception>
#include <stdexcept>

#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/Prefs.hpp"

namespace rvd {

namespace {
constexpr std::string_view kBackupPrefix = "gameData_backup_";
}  // namespace

std::string RecordKeeper::backup_name(int slot) { return std::string(kBackupPrefix) + std::to_string(slot); }

bool RecordKeeper::is_kept_name(std::string_view name) {
  if (name == kLastGood) return true;
  for (int i = 1; i <= kBackupSlots; ++i)
    if (name == backup_name(i)) return true;
  return false;
}

// The record in use goes through PlayerPrefsPro2, which derives its own entry name from the key,
// while backups sit under their plain names. A name that is none of these gives nullopt.
std::optional<std::string> RecordKeeper::text_of(std::string_view name) {
  if (name == kLastGood) return eng::prefs().read_beside(kLastGood);
  if (name == kRecord) {
    if (!PlayerPrefsPro2::HasKey(kRecord)) return std::nullopt;
    return PlayerPrefsPro2::get_string(kRecord);
  }
  if (!is_kept_name(name) || !eng::prefs().has(name)) return std::nullopt;
  return eng::prefs().get_string(name);
}

GameData RecordKeeper::decode(std::string_view text) {
  return PlayerPrefsPro2::GetClass_String<GameData>(kRecord, text);
}

std::vector<RecordKeeper::Kept> RecordKeeper::list() {
  std::vector<Kept> out;
  // A copy that fails to decode is still listed, with the exception text as its problem, so one
  // damaged copy does not hide the others.
  const auto add = [&out](std::string name, std::string where, const std::optional<std::string>& text) {
    if (!text) return;
    Kept k{std::move(name), std::move(where), {}, {}};
    try {
      const GameData g = decode(*text);
      k.player = "id " + g.User_ID.value_or("(none)") + ", level " + std::to_string(g.playerLevel);
    } catch (const std::exception& e) {
      k.problem = e.what();
    }
    out.push_back(std::move(k));
  };
  for (int i = 1; i <= kBackupSlots; ++i) add(backup_name(i), backup_name(i), text_of(backup_name(i)));
  std::optional<std::string> last_good;
  // Reading the last good text can itself throw, before there is anything to decode; the entry is
  // then listed with that error.
  try {
    last_good = text_of(kLastGood);
  } catch (const std::exception& e) {
    out.push_back({std::string(kLastGood), last_good_location(), e.what(), {}});
    return out;
  }
  add(std::string(kLastGood), last_good_location(), last_good);
  return out;
}

// Takes the first free slot: with slots 1 and 2 holding other texts and 3 empty, the text goes to
// 3. An entry that reads as empty counts as free and ends the search.
std::string RecordKeeper::keep_backup(const std::string& raw) {
  if (raw.empty()) return {};
  eng::Prefs& prefs = eng::prefs();
  int slot = kBackupSlots;  // when every slot is taken, the last one keeps the newest
  for (int i = 1; i <= kBackupSlots; ++i) {
    const std::string held = prefs.get_string(backup_name(i));
    if (held == raw) return backup_name(i);
    if (held.empty()) {
      slot = i;
      break;
    }
  }
  prefs.set_string(backup_name(slot), raw);
  return backup_name(slot);
}

// Turns a failed write into a returned message, so the caller carries on.
std::string RecordKeeper::keep_last_good(const std::string& raw) {
  try {
    eng::prefs().write_beside(kLastGood, raw);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

void RecordKeeper::forget_last_good() { eng::prefs().remove_beside(kLastGood); }

std::string RecordKeeper::last_good_location() { return eng::prefs().beside_location(kLastGood); }

std::string RecordKeeper::restore(std::string_view name) {
  // The record in use is refused here too, since "gameData" is not a kept name.
  if (!is_kept_name(name)) return std::string(name) + " is not a kept record";
  std::optional<std::string> text;
  try {
    text = text_of(name);
    if (!text) return "there is no " + std::string(name);
    (void)decode(*text);
  } catch (const std::exception& e) {
    return std::string(name) + " does not decode: " + e.what();
  }
  // The chosen text is already in memory, so this backup may overwrite the very slot it came from,
  // as when slot 5 is restored with all five taken.
  if (const std::optional<std::string> in_place = text_of(kRecord); in_place && *in_place != *text)
    keep_backup(*in_place);
  PlayerPrefsPro2::set_string(kRecord, *text);
  return {};
}

}  // namespace rvd
