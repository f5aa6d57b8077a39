#pragma once
// Reads every include of the game's and the engine's source files and checks it against the order
// of the rooms: engine < data/store < data/record < data/tables, data/clock < data/texts < rules <
// feedback < shell < battle < lobby < collection < shop < scenes < app. A room uses only the rooms
// below it; the few calls that go up (through a higher component's static instance) are listed,
// one line each with its reason, in the allowed-edges file, and only sources may make them.
// tests/, bench/, fuzz/ and tools/ stand outside the order and are not read.
//
// Messages sent by name are read the same way: a send of a literal name (or of a named string
// constant) whose only receivers, the components that list that name in their message map, live in
// higher rooms goes up, and is allowed only when the upward-messages file lists it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace layering {

/// What an include or a line of the list breaks.
enum class Rule {
  EngineIncludesGame,    ///< An engine file includes a file outside engine/.
  UpwardInHeader,        ///< A header includes a higher (or a side-by-side) room.
  UnlistedUpward,        ///< A source includes a higher room along an edge the list does not hold.
  OutsideRooms,          ///< A source file outside every room, or game code including tests/tools.
  BadListLine,           ///< A list line that is not "from to class reason" with rooms it knows.
  ListedEdgeNotUpward,   ///< A list line whose target room is not above its source room.
  ListedEdgeUnused,      ///< A list line no include takes any more.
  UnlistedUpwardMessage, ///< A by-name send whose only receivers are in higher rooms, not listed.
  ListedMessageUnused,   ///< A line of the upward-messages list no send needs any more.
};

/// One finding: where it is, what it includes (or the list line) and the rule it breaks.
struct Finding {
  std::string file;     ///< Repo-relative path (the list file for list findings).
  int line = 0;         ///< 1-based line number.
  std::string include;  ///< The included path as written, or the list line's text.
  Rule rule{};
  std::string message;  ///< One line naming the file, the line, the include and the rule.
};

/// The room of a repo-relative path ("engine", "data/tables", "rules", ..., "app"), or nullopt for
/// a path in no room.
std::optional<std::string> room_of(const std::filesystem::path& rel);

/// The rank of a room in the order (engine 0 .. app); side-by-side rooms share a rank.
int rank_of(const std::string& room);

/// Checks every source file below `root` against the allowed-edges file `list` (a path into the
/// tree or outside it). An empty result means the tree keeps its layers.
std::vector<Finding> check_tree(const std::filesystem::path& root, const std::filesystem::path& list);

/// Checks every by-name send below `root` against the upward-messages file `list` (lines "from-room
/// to-room message reason"). An empty result means no message goes up unlisted.
std::vector<Finding> check_messages(const std::filesystem::path& root, const std::filesystem::path& list);

}  // namespace layering
