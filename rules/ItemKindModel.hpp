#pragma once
// The item-kind model: every item the player can own is a pair (item kind, index), and this class
// maps the pair onto the save record. Each kind 0..20 is described once, as data, by the family of
// record fields it keeps (owned flag, spare copies, upgrade level, book flag, lock flag, equipped
// slot or per-item equipped flags); kinds 97 (monster soul pieces), 98 (currencies) and 99
// (materials) keep only an amount. Every operation reads that description instead of switching on
// the kind, so a kind gains or loses a field in one line of the table.
//
// The model never trusts an index: one that falls outside its save array gives the neutral value
// (0 or false), changes nothing and writes a line to the debug log. A kind an operation does not
// handle is simply ignored; a number that is no item kind at all is logged as well.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/record/GameData.hpp"

namespace eng {
class DebugLog;
}

namespace rvd {

/// The item-kind numbers (`EquipmentType`) the rules name.
struct EquipmentType {
  static constexpr int Monster = 0;           ///< monsters; the upgrade level is the monster level
  static constexpr int Weapon = 1;            ///< trainer weapons
  static constexpr int Skin = 2;              ///< trainer skins
  static constexpr int Helmet = 3;            ///< first of the armour and jewellery kinds 3..12
  static constexpr int Guarder = 12;          ///< last of the armour and jewellery kinds
  static constexpr int Charm = 13;            ///< charms, worn by per-item flags
  static constexpr int MagicBook = 14;        ///< magic books
  static constexpr int Pet = 15;              ///< pets
  static constexpr int Honor = 16;            ///< honors
  static constexpr int SwordSoul = 17;        ///< sword souls, worn by per-item flags
  static constexpr int SecretBook = 18;       ///< secret books
  static constexpr int AdventurerGrade = 19;  ///< adventurer grades
  static constexpr int Artifact = 20;         ///< artifacts: count, level and lock only
  static constexpr int SoulPieces = 97;       ///< monster soul pieces; the index is the monster
  static constexpr int Currency = 98;         ///< a currency; the index is the `WalletItemType`
  static constexpr int Material = 99;         ///< a material; the index is the material number
  /// Kinds 0..19 have owned flags and an item count in `MAX_EQ_INDEX`.
  static constexpr int kCountedKinds = 20;
};

/// The save-record fields of one item kind, as pointers to members of `GameData`; a null pointer
/// means the kind has no such field.
struct ItemKindFields {
  using Flags = std::vector<bool> GameData::*;
  using Ints = std::vector<std::int32_t> GameData::*;
  using Slot = std::int32_t GameData::*;

  Flags owned = nullptr;  ///< owned flag by index
  Ints count = nullptr;   ///< spare copies beyond the first, by index
  Ints level = nullptr;   ///< upgrade level by index (the monster level for monsters)
  Flags book = nullptr;   ///< book reward claimed, by index
  Flags lock = nullptr;   ///< locked against breaking, by index
  Slot slot = nullptr;    ///< the one equipped index of the kind (0 = nothing)
  Flags worn = nullptr;   ///< per-item equipped flags, for kinds worn several at once
  /// Count and level are added to but never read (artifacts).
  bool progress_write_only = false;
};

/// Reads and changes the player's items in one save record. Holds a reference to the record (and
/// to the log); create one where needed, it keeps no state of its own.
class ItemKindModel {
 public:
  /// Number of monster team slots; slots 0 to 3 fight.
  static constexpr int kTeamSlots = 6;
  /// Team slots that fight (and count for "equipped").
  static constexpr int kFightingSlots = 4;

  /// `log` receives a line for every index outside the record; it may be null.
  explicit ItemKindModel(GameData& record, eng::DebugLog* log = nullptr) : g_(record), log_(log) {}

  /// The fields of kind 0..20; nullptr for every other number.
  static const ItemKindFields* fields(int kind);
  /// True for the kinds the model knows: 0..20, 97, 98 and 99.
  static bool is_item_kind(int kind);

  // ---- per-kind queries ----
  /// The owned flag (kinds 0..19).
  bool owned(int kind, int index) const;
  /// Spare copies: kinds 0..18 from their counts, 97 the soul pieces truncated, 98 the balance of
  /// currency `index`, 99 the amount of material `index` (both truncated); 0 otherwise.
  int count(int kind, int index) const;
  /// The upgrade level (kinds 0..18; the monster level for 0).
  int level(int kind, int index) const;
  /// The lock flag (kinds 0..20).
  bool locked(int kind, int index) const;
  /// The book flag (kinds 0..18).
  bool booked(int kind, int index) const;
  /// The index in the kind's single slot; 0 for kinds without one.
  int equipped(int kind) const;
  /// Whether the item is equipped: a charm by its flag, a monster in team slots 0..3, a single-slot
  /// kind when its slot holds the index; false for an index below 1 and for every other kind.
  bool is_equipped(int kind, int index) const;
  /// The per-item equipped flag of kinds worn several at once (charms, sword souls); false otherwise.
  bool worn(int kind, int index) const;
  /// The number of owned items among indexes 1..`max_index` of the kind.
  int owned_count(int kind, int max_index) const;
  /// The highest owned index among 1..`max_index` of the kind; 0 when none is owned.
  int highest_owned(int kind, int max_index) const;
  /// The length of the kind's owned-flag array in the record; 0 for kinds without owned flags.
  int owned_length(int kind) const;
  /// The last index a walk of the kind over 1..`max_index` can visit without leaving the record:
  /// `max_index`, no further than the owned-flag array holds.
  int last_held(int kind, int max_index) const;

  // ---- per-kind changes ----
  /// Grants one copy: an owned item gains a spare copy (false); a new one is marked owned and its
  /// kind's new-item dot raised, its count untouched (true).
  bool grant(int kind, int index);
  /// Sets the owned flag (kinds 0..19), then raises the kind's new-item dot.
  void set_owned(int kind, int index);
  /// Adds `n` (may be negative) to the spare copies: kinds 0..18 and 20, 97 the soul pieces, 98
  /// currency `index`, 99 material `index`.
  void add_count(int kind, int index, int n);
  /// Adds `n` to the upgrade level (kinds 1..18 and 20); a monster (0) rises exactly one level.
  void add_level(int kind, int index, int n);
  /// Sets or clears the lock flag (kinds 0..20).
  void set_locked(int kind, int index, bool locked);
  /// Sets the book flag (kinds 0..18).
  void set_booked(int kind, int index);
  /// Single-slot kinds: the slot takes `index` (0 empties it); charms and sword souls: sets the
  /// item's equipped flag.
  void equip(int kind, int index);
  /// Charms and sword souls: clears the item's flag; other kinds but monsters: empties the slot.
  void unequip(int kind, int index);

  // ---- new-item dots ----
  /// Kind 0 sets the monster dot, 2 the trainer dot, any other kind its entry of the equipment dots.
  void set_red_dot(int kind, bool on);
  /// The kind's entry of the equipment dots.
  bool red_dot(int kind) const;
  /// True when any equipment dot of kinds 1..29 is set.
  bool any_equipment_red_dot() const;

  // ---- monsters ----
  /// Grants a monster at `level`: an owned one gains a spare copy (false); a new one is marked
  /// owned, its dot raised, its level set and its experience cleared (true).
  bool grant_monster(int index, int level);
  /// One level up: level + 1, experience 0, a stat point at every tenth level.
  void level_up_monster(int index);
  /// Grade + 1, without cost or bound.
  void advance_monster(int index);
  /// The monster's level; 0 for an index below 1.
  int monster_level(int index) const;
  /// The monster's grade; 0 for an index below 1.
  int monster_grade(int index) const;
  /// The monster's experience toward its next level; 0 for an index below 1.
  int monster_exp(int index) const;
  /// The monster's unspent passive-skill points; 0 for an index below 1.
  int monster_stat_points(int index) const;

  // ---- monster team ----
  /// The monster in team slot `slot` (0 = empty).
  int team_slot(int slot) const;
  /// Team slot `slot` takes `index` (0 empties it).
  void set_team_slot(int slot, int index);
  /// True when any of the six slots holds `index`.
  bool in_team(int index) const;
  /// The highest slot holding `index`; 0 when none does.
  int highest_team_slot(int index) const;
  /// The number of non-empty slots.
  int team_size() const;

  // ---- holdings by currency kind (`WalletItemType`) ----
  /// The amount held: 0 material `etc_index`, 1 gold, 2 gems, 3 rubies, 4 boss coins, 5
  /// experience stones; 0 for any other kind.
  double holding(int item_type, int etc_index) const;
  /// Adds `n` (may be negative) to that holding; gems are added as an int; other kinds nothing.
  void add_holding(int item_type, int etc_index, int n);

 private:
  template <class T>
  bool inside(std::vector<T> GameData::*field, int index) const;
  template <class T>
  T read(std::vector<T> GameData::*field, int index) const;
  void add_int(std::vector<std::int32_t> GameData::*field, int index, int n);
  void set_flag(std::vector<bool> GameData::*field, int index, bool on);
  /// The kind's owned flags, with `last` lowered to the array's last index (logged) when beyond it;
  /// nullptr for kinds without owned flags or a `last` below 1.
  const std::vector<bool>* owned_flags(int kind, int& last) const;
  /// The fields of `kind` (nullptr for kinds 97..99 and non-kinds); logs a number that is no kind.
  const ItemKindFields* family(int kind) const;

  GameData& g_;
  eng::DebugLog* log_;
};

/// The save record of the player (the record owner's).
GameData& player_record();
/// The item-kind model over the player's save record, logging to the engine's debug log.
ItemKindModel player_items();

}  // namespace rvd
