// The sheet reader against a web server on 127.0.0.1 serving fixture sheets, frame-stepped at
// 1/64 s: the cells by the column rule, the one kept sheet, failed downloads and the order and
// timing of answers from the kept sheet.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugLog.hpp"
#include "shell/launch/GoSheets.hpp"
#include "shell/LoopbackFiles.hpp"

namespace rvd {
namespace {


/// One callback as it came.
struct Answer {
  int column;
  int row;
  std::string value;
  std::uint64_t frame;
};

struct Sheets : ::testing::Test {
  testing::LoopbackFiles server;
  eng::Engine engine{testing::loopback_config()};
  eng::Ref<GoSheets> sheets;
  std::vector<Answer> answers;

  Sheets() {
    engine.scenes().define("Sheet", [this](eng::SceneBuilder& b) { sheets = &b.add<GoSheets>(b.object("Sheets")); });
    engine.scenes().load_now("Sheet");
    testing::step_frame(engine);
  }

  std::string url(const std::string& path) const { return server.base() + path; }

  void ask(const std::string& path, int column, int row) {
    sheets->GetCell(url(path), column, row, [this](const std::string&, int c, int r, const std::string& value) {
      answers.push_back({c, r, value, engine.time().frame()});
    });
  }
  bool step_until(const std::function<bool()>& done) { return testing::step_until(engine, done); }
  /// Steps until `n` answers have come.
  bool answered(std::size_t n) {
    return step_until([&] { return answers.size() >= n; });
  }
  std::size_t no_internet() { return engine.log().count("NO INTERNET"); }
};

TEST_F(Sheets, CellsFollowTheColumnRule) {
  // Line 1 has cells of two characters; line 2 a first cell of one, which takes the tab and the next
  // cell with it; the text ends in "\n", so line 3 is empty.
  server.serve("/cells", {200, "ab\tcd\tef\nx\ty\tz\n"});
  ask("/cells", 1, 1);
  ASSERT_TRUE(answered(1));
  EXPECT_EQ(server.count("/cells"), 1);

  struct Case {
    int column, row;
    std::optional<std::string> cell;  ///< Nothing: no callback.
  };
  const std::vector<Case> cases = {
      {1, 1, "ab"},         {2, 1, "cd"}, {3, 1, "ef"}, {4, 1, std::nullopt},
      {1, 2, "x\ty"},       {2, 2, "z"},  {3, 2, std::nullopt},
      {1, 3, std::nullopt},  // the empty last line
      {1, 4, std::nullopt},  {1, 0, std::nullopt},
      {0, 1, ""},           {-2, 2, ""},  // no column: an empty cell
  };
  answers.clear();
  for (const Case& c : cases) ask("/cells", c.column, c.row);
  ask("/cells", 1, 1);  // the last answer: every request before it has ended
  std::size_t expected = 1;
  for (const Case& c : cases) expected += c.cell ? 1 : 0;
  ASSERT_TRUE(answered(expected));
  ASSERT_EQ(answers.size(), expected);
  std::size_t next = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("column " + std::to_string(c.column) + ", row " + std::to_string(c.row));
    if (!c.cell) continue;
    EXPECT_EQ(answers[next].column, c.column);
    EXPECT_EQ(answers[next].row, c.row);
    EXPECT_EQ(answers[next].value, *c.cell);
    ++next;
  }
  EXPECT_EQ(server.count("/cells"), 1);  // all from the kept sheet
}

TEST_F(Sheets, ACrlfSheetKeepsTheCarriageReturnInTheLastCell) {
  server.serve("/crlf", {200, "ab\tcd\tef\r\nrow\ttwo\r\n"});
  ask("/crlf", 3, 1);
  ASSERT_TRUE(answered(1));
  ask("/crlf", 2, 2);
  ask("/crlf", 1, 2);
  ASSERT_TRUE(answered(3));
  EXPECT_EQ(answers[0].value, "ef\r");
  EXPECT_EQ(answers[1].value, "two\r");
  EXPECT_EQ(answers[2].value, "row");
}

TEST_F(Sheets, AFailedFirstDownloadIsTriedAgainAndATextIsKeptWhateverItsStatus) {
  server.serve("/flaky", {{200, ""}, {404, "ab\tcd"}});
  ask("/flaky", 1, 1);
  ASSERT_TRUE(step_until([&] { return no_internet() == 1; }));
  EXPECT_TRUE(sheets->ERROR_BOOL);
  EXPECT_TRUE(answers.empty());

  ask("/flaky", 2, 1);
  ASSERT_TRUE(answered(1));
  EXPECT_EQ(server.count("/flaky"), 2);
  EXPECT_FALSE(sheets->ERROR_BOOL);
  EXPECT_EQ(answers[0].value, "cd");
}

TEST_F(Sheets, WhileTheLastDownloadFailedEvenTheKeptSheetGivesNoInternet) {
  server.serve("/kept", {200, "ab\tcd"});
  ask("/kept", 1, 1);
  ASSERT_TRUE(answered(1));

  ask("/down", 1, 1);  // 404 with no text
  ASSERT_TRUE(step_until([&] { return no_internet() == 1; }));
  ask("/kept", 1, 1);
  ASSERT_TRUE(step_until([&] { return no_internet() == 2; }));
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(server.count("/kept"), 1);  // the kept sheet was not downloaded again

  sheets->GetCell(testing::refused_base() + "/kept", 1, 1, nullptr);  // no network at all
  ASSERT_TRUE(step_until([&] { return no_internet() == 3; }));
  EXPECT_TRUE(sheets->ERROR_BOOL);
}

TEST_F(Sheets, AnAddressThatIsNotOnTheWebFailsAtOnceWithoutARequest) {
  sheets->GetCell("/spreadsheets/u/0/d/id/export?format=tsv", 1, 1, nullptr);
  EXPECT_TRUE(sheets->ERROR_BOOL);
  EXPECT_EQ(no_internet(), 1u);
  sheets->GetCell("ftp://127.0.0.1/sheet", 1, 1, nullptr);
  EXPECT_EQ(no_internet(), 2u);
  EXPECT_TRUE(server.asked().empty());
}

TEST_F(Sheets, FiveHundredAnswersFromTheKeptSheetComeInOrderOneFrameLater) {
  std::string text;
  for (int r = 1; r <= 100; ++r) {
    for (int c = 1; c <= 5; ++c) text += (c > 1 ? "\t" : "") + std::string("r") + std::to_string(r) + "c" + std::to_string(c);
    text += "\n";
  }
  server.serve("/big", {200, text});
  std::uint64_t asked_in = 0;
  std::vector<Answer> later;
  // The first answer asks for 500 more, as the intro does.
  sheets->GetCell(url("/big"), 1, 1, [&](const std::string&, int, int, const std::string&) {
    asked_in = engine.time().frame();
    for (int r = 1; r <= 100; ++r)
      for (int c = 1; c <= 5; ++c)
        sheets->GetCell(url("/big"), c, r, [&](const std::string&, int col, int row, const std::string& value) {
          later.push_back({col, row, value, engine.time().frame()});
        });
  });
  ASSERT_TRUE(step_until([&] { return later.size() == 500; }));
  ASSERT_NE(asked_in, 0u);
  for (std::size_t i = 0; i < later.size(); ++i) {
    const int row = static_cast<int>(i / 5) + 1;
    const int column = static_cast<int>(i % 5) + 1;
    ASSERT_EQ(later[i].row, row);
    ASSERT_EQ(later[i].column, column);
    ASSERT_EQ(later[i].value, "r" + std::to_string(row) + "c" + std::to_string(column));
    ASSERT_EQ(later[i].frame, asked_in + 1);
  }
  EXPECT_EQ(server.count("/big"), 1);
}

}  // namespace
}  // namespace rvd
