#pragma once
// The views of `rividudo lobby --show NAME`: each prints one screen's state as the lobby shows it,
// after the entry, on the copy of the profile's record the command runs on. Each view is one
// function in its own source app/lobby_show/show_<name>.cpp and one row of the table in
// cmd_lobby.cpp.
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Engine;
}  // namespace eng

namespace rvd::app::lobby_show {

/// The words given after the view's name (its own arguments).
using Words = std::vector<std::string>;
/// Prints the view to standard output; the exit code (2 when the words do not fit the view).
using Print = int (*)(eng::Engine& e, const Words& words);

struct Show {
  std::string_view name;
  /// How many words the view takes after its name.
  int words;
  /// Its words as the usage line spells them ("K" for an item kind); empty for none.
  std::string_view usage;
  Print print;
};

/// `--show inventory K`: every item of kind K with its panel's numbers (show_inventory.cpp).
int print_inventory(eng::Engine& e, const Words& words);
/// The potion shop's counts, the shop counter's cooldowns and the magic shop's purchases today.
int show_shop(eng::Engine& e, const Words& words);
/// The draw counter: its prices, the mileage, each video slot's cooldown, the secret-book draw level.
int show_draws(eng::Engine& e, const Words& words);
/// The world map: the chapters open with their stars, and each dungeon mode's tickets, lock and dot.
int print_map(eng::Engine& e, const Words& words);
/// Every quest row (name, progress and target, reward, whether it can be claimed) and the current
/// fast quest.
int show_quests(eng::Engine& e, const Words& words);

}  // namespace rvd::app::lobby_show

namespace rvd::app::lobby_show {

// The collection summary (show_collections.cpp): each kind's active entries out of its entries
// with the percentage, kind 0 (every kind together) first, then the bonus lines of every kind
// together, as the summary page draws them. The stats view ends with it.
void print_collection_summary(eng::Engine& e);
int show_collections(eng::Engine& e, const Words& words);
/// `--show team`: the four team slots with level, grade and power, and the team power (show_team.cpp).
int print_team(eng::Engine& e, const Words& words);
/// `--show stats`: team power, the element table, the ability totals, the special stats and the
/// collection summary, as the equipment information panel reads (show_stats.cpp).
int show_stats(eng::Engine& e, const Words& words);
/// `--show book`: each book kind's owned items against its items, and the entries waiting for
/// registration with their gems (show_book.cpp).
int show_book(eng::Engine& e, const Words& words);
/// `--show badges`: the badges lit, the main-bar buttons locked and the mine's gathered gold (show_badges.cpp).
int show_badges(eng::Engine& e, const Words& words);

}  // namespace rvd::app::lobby_show
