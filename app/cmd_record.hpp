#pragma once
// The save record on the command line: `rividudo record` prints a profile's stored record, and the
// play command uses the start-up helpers below to bring up the record owner and report the player.
#include <cstdio>
#include <string>

#include "data/record/GameData.hpp"
#include "engine/core/Engine.hpp"

namespace rvd::app {

/// Creates the carried object of the first scene's record managers (state, globals, event flags and
/// the record owner, which creates a new game in `first_scene` or loads the stored record there).
void start_record_owner(eng::Engine& engine, const std::string& first_scene);

/// "player: id <User_ID>, level <playerLevel>, gold <gold>" for the start-up lines.
std::string player_line(const GameData& record);

/// Prints player_line to stdout once the record owner has finished its start-up; `shown` keeps it
/// to one line per run.
void print_player_once(bool& shown);

/// One line per copy of the record the profile keeps ("kept: <name> [<file>]: decodes (<player>)" or
/// "...: does not decode: <why>"), or "kept: none". The store must be initialised.
void print_kept_records(std::FILE* out);

}  // namespace rvd::app
