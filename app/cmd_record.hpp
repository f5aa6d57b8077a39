#pragma once
// The save record on the command line: `rividudo record` prints a profile's stored record, and the
// play command reports the player with the start-up lines below.
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/record/GameData.hpp"

namespace rvd::app {

/// "player: id <User_ID>, level <playerLevel>, gold <gold>" for the start-up lines.
std::string player_line(const GameData& record);

/// Prints player_line to stdout, escaped (the id is the record's own text, which a hand-edited or
/// cloud record may fill with anything), once the record owner has finished its start-up; `shown`
/// keeps it to one line per run.
void print_player_once(bool& shown);

/// Whether the store file `prefs` is known to hold no table of entries yet: a first start killed
/// before the store made its table leaves such a file. False when it has the table or when it
/// cannot be told (the store's own open then says what is wrong).
bool store_has_no_table(const std::filesystem::path& prefs);

/// One line per copy of the record the profile keeps ("kept: <name> [<file>]: decodes (<player>)" or
/// "...: does not decode: <why>"), or "kept: none". The store must be initialised.
void print_kept_records(std::FILE* out);

}  // namespace rvd::app
