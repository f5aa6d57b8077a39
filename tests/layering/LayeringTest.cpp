// The rooms keep their order: the engine includes no game code, no header includes a higher room,
// and a source goes up only along an edge of tests/layering/allowed_upward.txt, whose every line
// is still taken; a message sent by name goes up only as a line of tests/layering/upward_messages.txt
// says, and every line there is still sent.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "LayeringCheck.hpp"

namespace layering {
namespace {

namespace fs = std::filesystem;

using Files = std::vector<std::pair<const char*, const char*>>;
using Checker = std::vector<Finding> (*)(const fs::path&, const fs::path&);

// ADD_FAILURE is non-fatal, so one run reports every finding instead of stopping at the first. A
// list line that no include takes any more is a finding too, so removing the last upward include
// along an edge means removing its line in the same change.
TEST(Layering, TheRepoKeepsItsRoomsInOrder) {
  const fs::path root(RVD_SOURCE_DIR);
  for (const Finding& f : check_tree(root, root / "tests/layering/allowed_upward.txt")) ADD_FAILURE() << f.message;
}

// Fails in both directions: for an upward send without a list line, and for a list line whose send
// is gone. Moving a receiver to another room can therefore require an edit of the list even when
// the sender is untouched.
TEST(Layering, TheRepoSendsNoUnlistedMessageUp) {
  const fs::path root(RVD_SOURCE_DIR);
  for (const Finding& f : check_messages(root, root / "tests/layering/upward_messages.txt")) ADD_FAILURE() << f.message;
}

/// A small tree written to a temporary folder, checked against its own list.
struct TreeCase {
  // Goes into SCOPED_TRACE, so a failure names the case it came from.
  const char* what;
  Files files;  ///< path, text
  // The full text of the list file, with one edge per line. An empty string still produces a file,
  // just one without lines.
  const char* list;
  // Order matters, because the whole vector is compared. Findings for unused list lines come last,
  // after those for the files' includes.
  std::vector<Rule> expected;  ///< every finding's rule, in the order reported
};

/// Writes `files` and `list` to a temporary folder, runs `check` over it and gives every finding's
/// rule in the order reported; each finding's message names its file.
std::vector<Rule> check_files(const Files& files, const char* list, Checker check) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  // Within one process every call uses the same folder, so calls must follow one another.
  const fs::path root = fs::path(testing::TempDir()) / ("layering_" + std::to_string(::getpid()));
  // Clears what an interrupted run or an earlier call that threw may have left. A stray source
  // file would be checked along with the case and add findings.
  fs::remove_all(root);
  for (const auto& [path, text] : files) {
    // An ofstream creates the file but not its folders, and a failed open would go unnoticed here.
    fs::create_directories((root / path).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // checker reads it. Binary mode writes the line ends exactly as given.
    std::ofstream(root / path, std::ios::binary) << text;
  }
  std::ofstream(root / "allowed.txt", std::ios::binary) << list;
  std::vector<Rule> rules;
  for (const Finding& f : check(root, root / "allowed.txt")) {
    rules.push_back(f.rule);
    // An EXPECT rather than an ASSERT, so a bad message neither ends the loop early nor skips the
    // removal of the folder below.
    EXPECT_NE(f.message.find(f.file), std::string::npos) << f.message;
  }
  fs::remove_all(root);
  return rules;
}

std::vector<Rule> check_case(const TreeCase& c) { return check_files(c.files, c.list, &check_tree); }

TEST(Layering, FindsEachKindOfBrokenOrder) {
  // The shared low files every case may include.
  const Files base{
      {"engine/core/Log.hpp", "#pragma once\n"},
      {"data/store/Prefs.hpp", "#pragma once\n#include \"engine/core/Log.hpp\"\n"},
      {"data/clock/Clock.hpp", "#pragma once\n#include \"data/store/Prefs.hpp\"\n"},
      {"shell/State.hpp", "#pragma once\n#include <string>\n"},
      {"tests/helper/Fixture.hpp", "#pragma once\n#include \"shell/State.hpp\"\n"},
  };
  // The header case shows that a list line gives a header no permission and that the header's
  // include does not count as using it: "rules shell State" yields UpwardInHeader and then
  // ListedEdgeUnused. Side-by-side rooms count as upward, so data/tables including data/clock is
  // reported while data/texts including it is not. Among the bad list lines, "shell rules" names
  // two known rooms and so breaks the direction rule, not the format rule.
  const TreeCase cases[] = {
      {"downward includes, a library header and a listed upward source include", {
           {"rules/Rules.hpp", "#pragma once\n#include \"data/clock/Clock.hpp\"\n#include <nlohmann/json.hpp>\n"},
           {"rules/Rules.cpp", "#include \"rules/Rules.hpp\"\n  #  include \"shell/State.hpp\"\n"},
       },
       "# from to class why\nrules shell State the rules read the shell's flag through State::instance\n", {}},
      {"an engine file includes game code", {
           {"engine/core/Engine.cpp", "#include \"engine/core/Log.hpp\"\n#include \"data/store/Prefs.hpp\"\n"},
       },
       "", {Rule::EngineIncludesGame}},
      {"an engine file includes a test helper by a path beside it", {
           {"engine/core/Engine.cpp", "#include \"../../tests/helper/Fixture.hpp\"\n"},
       },
       "", {Rule::EngineIncludesGame}},
      {"a header goes up even though the list holds the edge", {
           {"rules/Rules.hpp", "#pragma once\n#include \"shell/State.hpp\"\n"},
       },
       "rules shell State a header may never go up\n", {Rule::UpwardInHeader, Rule::ListedEdgeUnused}},
      {"an included list goes up", {
           {"data/store/Keys.inc", "#include \"data/clock/Clock.hpp\"\n"},
       },
       "", {Rule::UpwardInHeader}},
      {"a source goes up along an edge the list does not hold", {
           {"data/store/Prefs.cpp", "#include \"data/store/Prefs.hpp\"\n#include \"shell/State.hpp\"\n"},
       },
       "rules shell State only the rules may\n", {Rule::UnlistedUpward, Rule::ListedEdgeUnused}},
      {"side-by-side rooms of the data layer", {
           {"data/tables/Tables.cpp", "#include \"data/clock/Clock.hpp\"\n"},
           {"data/texts/Texts.cpp", "#include \"data/clock/Clock.hpp\"\n"},
       },
       "", {Rule::UnlistedUpward}},
      {"game code includes a test helper; a source sits in no room", {
           {"lobby/Lobby.cpp", "#include \"tests/helper/Fixture.hpp\"\n"},
           {"net/Socket.cpp", "// nothing\n"},
       },
       "", {Rule::OutsideRooms, Rule::OutsideRooms}},
      {"list lines that are not edges", {},
       "rules shell\nrules nowhere State why\nshell rules Event_Main down is no edge\n",
       {Rule::BadListLine, Rule::BadListLine, Rule::ListedEdgeNotUpward}},
  };
  for (const TreeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases are const, so the shared files are added to a copy.
    TreeCase full = c;
    // The shared files go in front and are written first, so a case file with the same path would
    // replace the shared one.
    full.files.insert(full.files.begin(), base.begin(), base.end());
    EXPECT_EQ(check_case(full), c.expected);
  }
}

TEST(Layering, FindsMessagesSentUpThatTheListDoesNotHold) {
  // Receivers in three rooms: "Ping" in the lobby, "Pong" in the battle and the lobby, "Near" in the
  // shell beside its sender, "Down" in the data store; "Chime" through a named constant.
  const Files base{
      {"engine/core/MessageMap.hpp", "#pragma once\n"},
      {"data/store/Down.cpp", "auto m = eng::MessageMap::of<Down>().on(\"Down\", &Down::Down).done();\n"},
      {"shell/Near.cpp", "auto m = eng::MessageMap::of<Near>()\n    .on(\"Near\", &Near::Near)\n    .on(\"Pong\", &Near::Pong).done();\n"},
      {"battle/Figure.cpp", "auto m = eng::MessageMap::of<Figure>().on(\"Pong\", &Figure::Pong).on(\"Ring\", &Figure::Ring).done();\n"},
      {"lobby/Chest.hpp", "#pragma once\nnamespace msg {\ninline constexpr std::string_view Chime = \"Chime\";\n}\n"},
      {"lobby/Chest.cpp", "auto m = eng::MessageMap::of<Chest>().on(\"Ping\", &Chest::Ping).on(msg::Chime, &Chest::Chime)\n"
                          "    .on(\"Ring\", &Chest::Ring).done();\n"},
  };
  // Kept apart from TreeCase because its list lines name a message where the tree's name a class.
  struct MessageCase {
    const char* what;
    Files files;
    const char* list;
    std::vector<Rule> expected;  ///< every finding's rule, in the order reported
  };
  // The forms that must be ignored mostly carry "Ring", whose receivers sit only in battle and
  // lobby. Reading one by mistake from feedback would thus add a finding. "Pong" from shell is
  // fine because shell itself has a receiver, although battle has one too. "Ring" from shell with
  // only the battle line listed still yields one finding, for lobby. In the last case the
  // malformed and downward lines are reported first, and the unused first line follows them.
  const MessageCase cases[] = {
      {"a listed send, sends down and beside, names no one takes or made at run time, comments, members", {
           {"feedback/Tap.cpp",
            "void tap(eng::Obj o, std::string name) {\n"
            "  eng::send(o, \"Ping\", 1);  // eng::send(o, \"Ring\")\n"
            "  /* eng::send(o, \"Ring\"); */\n"
            "  eng::send(o, \"Down\");\n  eng::send(o, \"Nobody\", eng::Receiver::Required);\n"
            "  eng::send(o, name);\n  eng::send(o, \"Ring\" + name);\n  http.send(o, \"Ring\");\n"
            "  other::send(o, \"Ring\");\n  resend(o, \"Ring\");\n  log(\"eng::send(o, \\\"Ring\\\")\");\n}\n"},
           {"shell/Tap.cpp", "void tap(eng::Obj o) { eng::send(o, \"Near\"); eng::send(o, \"Pong\"); }\n"},
       },
       "feedback lobby Ping the tap tells the chest\n", {}},
      {"an unlisted literal send up, and one the list holds for another room", {
           {"shell/Tap.cpp", "void tap(eng::Obj o) {\n  eng::send(o, \"Ping\", 2, eng::Receiver::Optional);\n}\n"},
       },
       "rules lobby Ping only the rules may\n", {Rule::UnlistedUpwardMessage, Rule::ListedMessageUnused}},
      {"a send to a tree over two lines, an unqualified send and a named constant", {
           {"shell/Tap.cpp", "void tap(eng::Obj o) {\n  eng::send_to_tree(pick(o, 1),\n                    \"Ping\");\n"
                             "  send(o, \"Ping\");\n  eng::send(o, msg::Chime, true);\n}\n"},
       },
       "", {Rule::UnlistedUpwardMessage, Rule::UnlistedUpwardMessage, Rule::UnlistedUpwardMessage}},
      {"receivers in two higher rooms need a line each", {
           {"shell/Tap.cpp", "void tap(eng::Obj o) { eng::send(o, \"Ring\"); }\n"},
       },
       "shell battle Ring the figure rings\n", {Rule::UnlistedUpwardMessage}},
      {"the list's own lines: one no send needs, one of no room, one going down", {},
       "shell lobby Ping no one sends it\nshell nowhere Ping why\nlobby shell Near down is no edge\nshell lobby\n",
       {Rule::BadListLine, Rule::ListedEdgeNotUpward, Rule::BadListLine, Rule::ListedMessageUnused}},
  };
  for (const MessageCase& c : cases) {
    // The trace also covers the message check inside check_files, which runs while this scope is
    // open.
    SCOPED_TRACE(c.what);
    Files files = base;
    files.insert(files.end(), c.files.begin(), c.files.end());
    // Comparing whole vectors makes an extra, missing or reordered finding fail the case.
    EXPECT_EQ(check_files(files, c.list, &check_messages), c.expected);
  }
}

}  // namespace
}  // namespace layering
