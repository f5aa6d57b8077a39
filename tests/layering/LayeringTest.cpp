// The rooms keep their order: the engine includes no game code, no header includes a higher room,
// and a source goes up only along an edge of tests/layering/allowed_upward.txt, whose every line
// is still taken.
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

TEST(Layering, TheRepoKeepsItsRoomsInOrder) {
  const fs::path root(RVD_SOURCE_DIR);
  for (const Finding& f : check_tree(root, root / "tests/layering/allowed_upward.txt")) ADD_FAILURE() << f.message;
}

/// A small tree written to a temporary folder, checked against its own list.
struct TreeCase {
  const char* what;
  std::vector<std::pair<const char*, const char*>> files;  ///< path, text
  const char* list;
  std::vector<Rule> expected;  ///< every finding's rule, in the order reported
};

std::vector<Rule> check_case(const TreeCase& c) {
  const fs::path root = fs::path(testing::TempDir()) / ("layering_" + std::to_string(::getpid()));
  fs::remove_all(root);
  for (const auto& [path, text] : c.files) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path, std::ios::binary) << text;
  }
  std::ofstream(root / "allowed.txt", std::ios::binary) << c.list;
  std::vector<Rule> rules;
  for (const Finding& f : check_tree(root, root / "allowed.txt")) {
    rules.push_back(f.rule);
    EXPECT_NE(f.message.find(f.file), std::string::npos) << f.message;
  }
  fs::remove_all(root);
  return rules;
}

TEST(Layering, FindsEachKindOfBrokenOrder) {
  // The shared low files every case may include.
  const std::vector<std::pair<const char*, const char*>> base{
      {"engine/core/Log.hpp", "#pragma once\n"},
      {"data/store/Prefs.hpp", "#pragma once\n#include \"engine/core/Log.hpp\"\n"},
      {"data/clock/Clock.hpp", "#pragma once\n#include \"data/store/Prefs.hpp\"\n"},
      {"shell/State.hpp", "#pragma once\n#include <string>\n"},
      {"tests/helper/Fixture.hpp", "#pragma once\n#include \"shell/State.hpp\"\n"},
  };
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
    TreeCase full = c;
    full.files.insert(full.files.begin(), base.begin(), base.end());
    EXPECT_EQ(check_case(full), c.expected);
  }
}

}  // namespace
}  // namespace layering
