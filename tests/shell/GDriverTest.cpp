// The intro of "1_AD" in a fixture scene that holds the reader, the intro and its panel, against a
// web server on 127.0.0.1 serving sheets written by the column rule, frame-stepped at 1/64 s: when
// it leads on and what it writes, the pick, the image and the store link.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/input/Input.hpp"
#include "engine/io/App.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Events.hpp"
#include "engine/ui/Texture.hpp"
#include "engine/ui/TouchArea.hpp"
#include "shell/launch/GDriver.hpp"
#include "shell/launch/GoSheets.hpp"
#include "shell/LoopbackFiles.hpp"

namespace rvd {
namespace {

// Runs the intro against a local server and checks when it hands over to "Next" and what it leaves
// in the settings. A test edits a Sheet, serves its text and calls load(); the intro then reads
// the sheet, takes its events from the rows of its own app and picks an entry of another app to
// show. The log ties the steps together: tests wait for lines such as "SHOW ADS" or measure from
// the frame of a line. FIRST_PLAY, the served sheet and any scripted draws must be in place before
// load().
constexpr const char* kThisApp = "com.rividudo.game";
// The path below contains this id; change both together, or the intro asks for a path that is not
// served.
constexpr const char* kSheetId = "sheet-1";
constexpr const char* kSheetPath = "/spreadsheets/u/0/d/sheet-1/export";

/// A remote sheet as the sheet service exports it: every cell of two characters or more, so each
/// column reads as written.
struct Sheet {
  struct Entry {
    std::string app, portrait, landscape, store;
  };
  // An untouched row belongs to another app and so sets no events. Its "a0" cells read as 0,
  // because the first character of a cell is skipped. Tests assign rows by position, so the field
  // order matters.
  struct EventRow {
    std::string app = "other.app", e1 = "a0", e2 = "a0", e3 = "a0", notice = "none";
  };
  std::array<Entry, GDriver::kEntries> entries;
  std::array<EventRow, GDriver::kEventRows> events;

  explicit Sheet(const std::string& image_base) {
    for (int i = 0; i < GDriver::kEntries; ++i) {
      const std::string n = std::to_string(i);
      // The index goes into each value, so an image path or store link seen later tells which
      // entry was picked.
      entries[static_cast<std::size_t>(i)] = {"other.app" + n, image_base + "/img/p" + n + ".png",
                                              image_base + "/img/l" + n + ".png", "https://store.example/app" + n};
    }
  }
  std::string text() const {
    // The order is title, header, entries, event header, events; one line more or less shifts
    // every row below it.
    std::string t = "title\tRividudo promotion\nheader\tapp\tportrait\tlandscape\tstore\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      t += "p" + std::to_string(i) + "\t" + e.app + "\t" + e.portrait + "\t" + e.landscape + "\t" + e.store + "\n";
    }
    t += "events\tapp\tevent1\tevent2\tevent3\tnotice\n";
    for (std::size_t i = 0; i < events.size(); ++i) {
      const EventRow& e = events[i];
      t += "e" + std::to_string(i) + "\t" + e.app + "\t" + e.e1 + "\t" + e.e2 + "\t" + e.e3 + "\t" + e.notice + "\n";
    }
    return t;
  }
};

struct Intro : ::testing::Test {
  // Declared before the engine and therefore destroyed after it, so the server is still there
  // while the engine shuts down.
  testing::LoopbackFiles server;
  eng::Engine engine{testing::loopback_config()};
  eng::Ref<GDriver> intro;
  eng::Ref<GoSheets> sheets;
  eng::Ref<eng::ui::Texture> texture;
  eng::Obj panel;
  eng::Obj image;

  Intro() { engine.scenes().define("Next", [](eng::SceneBuilder&) {}); }

  /// Loads the intro's scene; `host` is the sheet service's address, `set` changes the intro's settings.
  void load(const std::string& host, const std::function<void(GDriver&)>& set = {}) {
    engine.scenes().define("Intro", [this, host, set](eng::SceneBuilder& b) {
      const eng::Obj root = b.object("Intro");
      sheets = &b.add<GoSheets>(root);
      GDriver& d = b.add<GDriver>(root);
      d.APPID = kThisApp;
      d.URL_GSHEET = kSheetId;
      d.sheet_host = host;
      d.NextScene = "Next";
      d.Portrait = true;
      d.sheets = sheets;
      panel = d.AD_OB = b.object("AD_OB", root);
      image = b.object("Img_Texture", panel);
      texture = d.Img_Texture = &b.add<eng::ui::Texture>(image);
      b.add<eng::ui::TouchArea>(image);
      // The handler holds a Ref and tests it, so a click after the intro is gone does nothing.
      const eng::Ref<GDriver> self = &d;
      b.add<eng::ui::Button>(image).on_click.push_back([self] {
        if (self) self->OpenURL_();
      });
      // Runs after the defaults above, so a test's settings win over them.
      if (set) set(d);
      intro = &d;
    });
    engine.scenes().load_now("Intro");
  }
  void serve(const Sheet& s) { server.serve(kSheetPath, {200, s.text()}); }
  bool left() { return engine.scenes().active_name() == "Next"; }
  bool step_until(const std::function<bool()>& done) { return testing::step_until(engine, done); }
  /// The frame of the first log line containing `text`, or 0.
  std::uint64_t frame_of(const std::string& text) {
    for (const eng::LogLine& l : engine.log().lines())
      if (l.text.find(text) != std::string::npos) return l.frame;
    // Callers must rule out 0 before they count from the result. An earlier match would win over a
    // later one, so the log has to be cleared between cases.
    return 0;
  }
};

TEST(GDriverEvents, AnEventCellReadsAsTheWholeNumberAfterItsFirstCharacter) {
  struct Case {
    const char* cell;
    std::optional<int> value;
  };
  // The first character goes as a whole, even "é" with its two bytes in UTF-8. The rest must be
  // one int: surrounding blanks, a trailing carriage return and a single sign are accepted; a
  // fraction, letters, two signs or a gap after the sign are not. 2147483647 is the largest int,
  // so one more gives no value instead of wrapping.
  const Case cases[] = {
      {"x3", 3},       {"a0", 0},        {"a-12", -12},       {"a+7", 7},           {"a 42 ", 42},
      {"a5\r", 5},     {"é8", 8},        {"", std::nullopt},  {"x", std::nullopt},  {"NULL", std::nullopt},
      {"a1.5", std::nullopt},            {"a12b", std::nullopt},                   {"a+-1", std::nullopt},
      {"a2147483647", 2147483647},       {"a2147483648", std::nullopt},            {"a- 3", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(GDriver::event_number(c.cell), c.value);
  }
}

TEST_F(Intro, LeadsOnAfterItsWaitsAndWritesTheEvents) {
  enum class Server { Sheet, Down };
  // At 64 frames a second 2 s are 128 frames and 7 s are 448, and the load shows one frame later:
  // 129 and 449. With after_pick the count starts at the pick's log line, 3.5 * 64 = 224.
  // check_runs is 2 where a sheet is read and 1 where none is.
  struct Case {
    const char* name;
    int first_play;
    Server server;
    std::function<void(Sheet&)> sheet;
    int back_key = 0;  ///< Frames at which the back key goes down (0: none).
    int second_back_key = 0;
    int leave;        ///< Frame of the load (after the pick when `after_pick`).
    bool after_pick = false;
    int e1, e2, e3;
    const char* notice;
    const char* check_line;  ///< The line of CheckEvent and how often it was written.
    std::size_t check_runs;
  };
  const std::string host = server.base();
  const std::vector<Case> cases = {
      {"very first launch: no sheet, events zeroed, leaves at 2 s", 0, Server::Sheet, {}, 0, 0, 129, false, 0, 0, 0,
       "", "EVENT ERROR 1,2,3 : 0,0,0", 1},
      {"a full sheet: its row sets the events, read twice, leaves at 7 s", 1, Server::Sheet,
       [](Sheet& s) { s.events[40] = {kThisApp, "x3", "y0", "z0", "Double drops until Sunday"}; }, 0, 0, 449, false,
       3, 0, 0, "Double drops until Sunday", "EVENT 1,2,3 : 3/0/0", 2},
      {"two rows of this app: the later one wins", 1, Server::Sheet,
       [](Sheet& s) {
         // Rows 10 and 70 both match this app; the later one must replace all three numbers and
         // the notice.
         s.events[10] = {kThisApp, "x1", "x5", "x6", "early"};
         s.events[70] = {kThisApp, "x2", "x7", "x8", "late"};
       },
       0, 0, 449, false, 2, 7, 8, "late", "EVENT 1,2,3 : 2/7/8", 2},
      {"only this app on the sheet: leaves 3.5 s after the pick", 1, Server::Sheet,
       [](Sheet& s) {
         for (Sheet::Entry& e : s.entries) e.app = kThisApp;
       },
       0, 0, 224, true, 0, 0, 0, "", "EVENT ERROR 1,2,3 : 0,0,0", 2},
      {"server down: events zeroed, leaves at 7 s", 1, Server::Down, {}, 0, 0, 449, false, 0, 0, 0, "",
       "EVENT ERROR 1,2,3 : 0,0,0", 1},
      {"back key: the events at once, the load 1 s later, a second press ignored", 1, Server::Down, {}, 20, 30, 84,
       false, 0, 0, 0, "", "EVENT ERROR 1,2,3 : 0,0,0", 1},
      {"event cells that are no numbers read as 0 and it leaves on time", 1, Server::Sheet,
       [](Sheet& s) { s.events[99] = {kThisApp, "x", "NULL", "a5", "Gold weekend"}; }, 0, 0, 449, false, 0, 0, 5,
       "Gold weekend", "EVENT 1,2,3 : 0/0/5", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.log().clear();
    settings::FIRST_PLAY.set(c.first_play);
    // The nines and the old notice act as leftovers of an earlier launch, so a case expecting
    // zeros proves that the intro overwrote them.
    settings::EVENT1.set(9);
    settings::EVENT2.set(9);
    settings::EVENT3.set(9);
    settings::NOTICE1.set("old notice");
    Sheet sheet(host);
    if (c.sheet) c.sheet(sheet);
    serve(sheet);
    const int asked_before = server.count(kSheetPath);
    // The sheet is served in every case; for Down the intro gets an address that refuses the
    // connection.
    load(c.server == Server::Down ? testing::refused_base() : host);
    const int frame0 = static_cast<int>(engine.time().frame());
    // A press at frame 20 brings the load at 20 + 64 = 84. If the second press at 30 restarted
    // that second, the load would come at 94.
    const int frames = testing::frames_until_scene(engine, "Next", 1000, [&](int f) {
      if (f == c.back_key || f == c.second_back_key) {  // a press: down and up within the frame
        engine.input().queue_key_down(eng::Key::Escape);
        engine.input().queue_key_up(eng::Key::Escape);
      }
    });
    if (c.after_pick) {
      const std::uint64_t pick = frame_of("ERROR NOT HAVE ADS");
      ASSERT_NE(pick, 0u);
      // frames counts from the load while log lines carry the engine's running frame number;
      // adding frame0 puts both on one scale.
      EXPECT_EQ(frames + frame0, static_cast<int>(pick) + c.leave);
    } else {
      EXPECT_EQ(frames, c.leave);
    }
    EXPECT_EQ(settings::FIRST_PLAY.get(), 1);
    // One request feeds both event checks. The server's count runs on across the cases, hence the
    // difference.
    EXPECT_EQ(server.count(kSheetPath) - asked_before, c.first_play == 0 || c.server == Server::Down ? 0 : 1);
    EXPECT_EQ(settings::EVENT1.get(), c.e1);
    EXPECT_EQ(settings::EVENT2.get(), c.e2);
    EXPECT_EQ(settings::EVENT3.get(), c.e3);
    EXPECT_EQ(settings::NOTICE1.get(), c.notice);
    EXPECT_EQ(engine.log().count(c.check_line), c.check_runs);
  }
}

TEST_F(Intro, ThePickDrawsAtMostTwentyOneTimes) {
  settings::FIRST_PLAY.set(1);
  Sheet sheet(server.base());
  // With every entry belonging to this app each draw is rejected, which drives the pick to its
  // limit.
  for (Sheet::Entry& e : sheet.entries) e.app = kThisApp;
  serve(sheet);
  std::vector<int> draws(21, 3);
  draws.push_back(4);  // not taken: the 22nd draw is never made
  engine.random().script_ints(draws);
  load(server.base());
  ASSERT_TRUE(step_until([&] { return engine.log().contains("ERROR NOT HAVE ADS"); }));
  EXPECT_FALSE(engine.log().contains("SHOW ADS"));
  EXPECT_FALSE(panel->active_self());
  // Taking the next scripted number shows how many were used: 4 means exactly 21, while fewer
  // draws would leave a 3 here.
  EXPECT_EQ(engine.random().range(0, 5), 4);
}

TEST_F(Intro, TheImageFollowsPortraitAndATapOpensTheStoreLink) {
  struct Case {
    const char* name;
    bool portrait;
    std::string address;     ///< The picked entry's image address (portrait or landscape as chosen).
    std::string image_path;  ///< Asked for on the server ("" for none).
    int w, h;                ///< The texture's size; 0 for none.
  };
  const std::string host = server.base();
  server.serve("/img/p1.png", {200, testing::png_bytes(2, 3), "image/png"});
  server.serve("/img/l1.png", {200, testing::png_bytes(3, 2), "image/png"});
  server.serve("/img/text.png", {200, "this is no picture", "image/png"});
  const std::vector<Case> cases = {
      {"portrait", true, host + "/img/p1.png", "/img/p1.png", 2, 3},
      {"landscape", false, host + "/img/l1.png", "/img/l1.png", 3, 2},
      {"bytes that are no image leave the texture empty", true, host + "/img/text.png", "/img/text.png", 0, 0},
      {"an address off the web is never asked for", true, "ftp://127.0.0.1/img/p1.png", "", 0, 0},
  };
  settings::FIRST_PLAY.set(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.log().clear();
    Sheet sheet(host);
    for (Sheet::Entry& e : sheet.entries) e.app = kThisApp;
    // Entry 1 is the only one of another app, and the scripted draw of 1 hits it at once.
    sheet.entries[1].app = "com.other.game";
    (c.portrait ? sheet.entries[1].portrait : sheet.entries[1].landscape) = c.address;
    serve(sheet);
    engine.random().script_ints({1});
    const std::vector<std::string> before = server.asked();
    load(host, [&](GDriver& d) { d.Portrait = c.portrait; });
    ASSERT_TRUE(step_until([&] { return engine.log().contains("SHOW ADS"); }));
    EXPECT_TRUE(panel->active_self());
    // The image line also comes for bytes that are no picture, so it marks the end of the download
    // and not a usable texture. An address that is never fetched has no such line to wait for.
    if (!c.image_path.empty()) {
      ASSERT_TRUE(step_until([&] { return engine.log().contains("SHOW ADS_IMG"); }));
    }
    const std::vector<std::string> after = server.asked();
    std::vector<std::string> images;
    for (std::size_t i = before.size(); i < after.size(); ++i)
      if (after[i].starts_with("/img/")) images.push_back(after[i]);
    // Exact equality also shows that the image of the other orientation was not asked for.
    EXPECT_EQ(images, c.image_path.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.image_path});
    if (c.w == 0) {
      EXPECT_FALSE(texture->image);
    } else {
      ASSERT_TRUE(texture->image);
      EXPECT_EQ(texture->image->w, c.w);
      EXPECT_EQ(texture->image->h, c.h);
    }
    // Links opened by earlier cases stay in the list, so the check is for one more than before.
    const std::size_t opened = engine.app().opened_urls().size();
    engine.ui().click(image);
    testing::step_frame(engine);
    ASSERT_EQ(engine.app().opened_urls().size(), opened + 1);
    EXPECT_EQ(engine.app().opened_urls().back(), "https://store.example/app1");
    EXPECT_FALSE(left());  // the scene goes on with its waits
  }
}

TEST_F(Intro, AStoreLinkOffTheWebIsRefused) {
  settings::FIRST_PLAY.set(1);
  Sheet sheet(server.base());
  // Only entry 2 has this link, so the scripted draw must pick it for the refusal to happen.
  sheet.entries[2].store = "ftp://store.example/app2";
  serve(sheet);
  engine.random().script_ints({2});
  load(server.base(), [](GDriver& d) { d.Show_Ads = false; });
  ASSERT_TRUE(step_until([&] { return engine.log().contains("SHOW ADS"); }));
  engine.ui().click(image);
  testing::step_frame(engine);
  EXPECT_TRUE(engine.app().opened_urls().empty());
  EXPECT_TRUE(engine.log().contains("open_url refused"));
}

TEST_F(Intro, ThePanelHidesWhileTheReaderHasNoNetwork) {
  settings::FIRST_PLAY.set(1);
  // All entries keep another app's name, so whichever is drawn can be shown and no script is
  // needed.
  Sheet sheet(server.base());
  serve(sheet);
  load(server.base(), [](GDriver& d) { d.Show_Ads = false; });
  ASSERT_TRUE(step_until([&] { return engine.log().contains("SHOW ADS"); }));
  EXPECT_TRUE(panel->active_self());
  EXPECT_FALSE(texture->image);  // no image without Show_Ads
  // A request to an address that refuses the connection makes the reader raise ERROR_BOOL while
  // the panel is open.
  sheets->GetCell(testing::refused_base() + kSheetPath, 1, 1, nullptr);
  ASSERT_TRUE(step_until([&] { return sheets->ERROR_BOOL; }));
  // The extra frame lets the intro see the flag and hide its panel.
  testing::step_frame(engine);
  EXPECT_FALSE(panel->active_self());
}

}  // namespace
}  // namespace rvd
