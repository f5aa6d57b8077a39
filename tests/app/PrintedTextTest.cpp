// Text the program prints from records and the debug log: one escaping rule keeps every such text on
// its own line, so a record holding a newline cannot forge a line of the transcript.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/Program.hpp"
#include "app/log_lines.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd {
namespace {

namespace fs = std::filesystem;
using testing::RunResult;

// Each case pairs a raw text with the exact form `app::printable` must return, covering both what
// is escaped and what must pass unchanged.
TEST(PrintedText, ControlCharactersAreEscapedAndOtherTextPasses) {
  struct Case {
    const char* name;
    std::string text;
    std::string printed;
  };
  // The zero-byte case gives its length, 4, because a plain literal would end at the zero. Bytes
  // C2 85 and C2 9B encode the controls U+0085 and U+009B, while C2 A0 is U+00A0 and passes, so
  // the lead byte C2 alone decides nothing. A final C2 has no second byte to look at and stays as
  // it is.
  const Case cases[] = {
      {"plain text", "Player 12 (ok)", "Player 12 (ok)"},
      {"a newline that would start a line of its own", "Kim\nerror: forged", "Kim\\nerror: forged"},
      {"carriage return and tab", "a\rb\tc", "a\\rb\\tc"},
      {"a terminal's escape sequence", "\x1b[2J", "\\x1b[2J"},
      {"a zero byte and delete", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
      {"the backslash itself, so an escape is never ambiguous", "C:\\n", "C:\\\\n"},
      {"UTF-8 controls", "x\xc2\x85y\xc2\x9b", "x\\u0085y\\u009b"},
      {"other UTF-8 passes whole", "\xc2\xa0\xed\x95\x9c\xea\xb8\x80 \xc3\xa9",
       "\xc2\xa0\xed\x95\x9c\xea\xb8\x80 \xc3\xa9"},
      {"a lead byte at the end", "end\xc2", "end\xc2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(app::printable(c.text), c.printed);
  }
}

// Logs one entry of each severity before the first print and one more before the second. The
// expected text holds the two warnings and the error once each, in order, and nothing of the info
// entry.
TEST(PrintedText, TheLogsWarningAndErrorLinesArePrintedEscaped) {
  eng::DebugLog log;
  log.info("not printed\nerror: forged");
  log.warning("record field 'UserName' read as 'Kim\nerror: forged'");
  log.error("bad\rline");
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  // The same follower must serve both calls, since the second is expected to print only "later".
  app::LogFollower follower;
  follower.print_new(log, out);
  log.warning("later");
  follower.print_new(log, out);  // only what is new
  // A stream that was written needs a repositioning before it is read, and the reading has to
  // start at the first byte.
  std::rewind(out);
  std::string printed;
  // `ch` is an int so that EOF stays distinct from the byte 0xFF.
  for (int ch = std::fgetc(out); ch != EOF; ch = std::fgetc(out)) printed += static_cast<char>(ch);
  std::fclose(out);
  EXPECT_EQ(printed,
            "warning: record field 'UserName' read as 'Kim\\nerror: forged'\n"
            "error: bad\\rline\n"
            "warning: later\n");
}

// The first run creates the profile, whose stored record is then edited, and the second run prints
// it. Without the first run there would be no record to decode.
TEST(PrintedText, APlayRunPrintsARecordsIdOnOneLine) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  const std::vector<std::string> play = {"play", "--profile", profile.string(), "--frames", "5"};
  ASSERT_EQ(testing::run(RVD_RIVIDUDO, play).exit_code, 0);
  {
    // A hand-edited record whose id holds a newline and a forged log line.
    eng::Config c = eng::testing::config();
    c.prefs = eng::Prefs::sqlite(profile / "prefs.sqlite3");
    // The engine lives in this inner block, so it is destroyed before the second run starts on the
    // same profile.
    eng::Engine e(std::move(c));
    DataManager::init_store();
    GameData g = RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
    g.User_ID = "id-1\nerror: the store is damaged";
    PlayerPrefsPro2::SetClass(DataManager::kRecordKey, g);
    e.prefs().flush();
  }
  const RunResult r = testing::run(RVD_RIVIDUDO, play);
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  // The id must appear with a backslash and an "n" in place of the newline. The next check looks
  // for a real newline before "error:", which would mean the id had started a line of its own.
  EXPECT_NE(r.out.find("player: id id-1\\nerror: the store is damaged, level "), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("\nerror: the store"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace rvd
