// The adventure's stage table taken from a published sheet: fetched from a server on 127.0.0.1 while
// the other tables load, parsed when the reply arrives, and replaced by the shipped table when the
// sheet gives nothing.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "data/tables/DataTableManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/net/CurlHttp.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;
/// Upper bound on the frames a loopback reply may take; the loop ends as soon as it is in.
constexpr int kMaxFrames = 20'000;

const char* const kSheet =
    "KEY,STRING_NAME\n"
    "1,Sheet one,1,1,1,2,3,4,5,6,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,10,20,0,0,0,0,0,0,0,0,0,0,0\n"
    "2,Sheet two,2,2,1,2,3,4,5,6,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,10,20,0,0,0,0,0,0,0,0,0,0,0";

/// A sheet service on loopback that answers every export with a set status and body.
class SheetServer {
 public:
  SheetServer(int status, std::string body) {
    server_.Get(R"(/spreadsheets/u/0/d/([^/]+)/export)", [this, status, body](const httplib::Request& req,
                                                                              httplib::Response& res) {
      last_query_ = "doc=" + std::string(req.matches[1]) + " format=" + req.get_param_value("format") +
                    " id=" + req.get_param_value("id") + " gid=" + req.get_param_value("gid");
      res.status = status;
      res.set_content(body, "text/csv");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SheetServer() {
    server_.stop();
    thread_.join();
  }
  std::string host() const { return "http://127.0.0.1:" + std::to_string(port_); }
  /// What the last request asked for (read after the reply has arrived).
  std::string last_query() const { return last_query_; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::string last_query_;
};

struct Downloaded {
  eng::Engine engine;
  DataTableManager* tables = nullptr;

  explicit Downloaded(const std::string& host) : engine(config()) {
    engine.scenes().define("Tables", [&](eng::SceneBuilder& b) {
      tables = &b.add<DataTableManager>(b.object("tables"));
      tables->Bool_Server = true;
      tables->sheet_service_host = host;
      tables->URL_GSHEET_STAGE_WAVE = "DOC42";
      tables->stage_sheet_gid = "77";
    });
    engine.scenes().load_now("Tables");
  }
  static eng::Config config() {
    eng::Config c = eng::testing::config();
    c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "tests/data/fixtures/one_row";
    c.http = std::make_unique<eng::net::CurlHttp>();
    return c;
  }
  /// Steps frames until the download has ended one way or the other.
  bool run_until_stages() {
    for (int i = 0; i < kMaxFrames; ++i) {
      if (!tables->refStage1.empty()) return true;
      engine.step(kFrame);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
  }
};

TEST(DataTableManagerDownload, FillsTheAdventureStagesOnlyOnceTheSheetArrives) {
  SheetServer server(200, kSheet);
  Downloaded d(server.host());
  // Everything else is loaded at once; the adventure waits for its sheet.
  EXPECT_TRUE(d.tables->refStage1.empty());
  EXPECT_EQ(d.tables->refRividudo.size(), 1u);
  EXPECT_EQ(d.engine.log().count("csv...LOAD done"), 1u);
  EXPECT_EQ(d.tables->stage_download_address(),
            server.host() + "/spreadsheets/u/0/d/DOC42/export?format=csv&id=DOC42&gid=77");
  ASSERT_TRUE(d.run_until_stages());
  EXPECT_EQ(server.last_query(), "doc=DOC42 format=csv id=DOC42 gid=77");
  EXPECT_EQ(d.tables->refStage1.size(), 2u);
  EXPECT_EQ(d.tables->refStage1.at(2).STRING_NAME, "Sheet two");
  // The shipped table (its one row has key 6) is not read.
  EXPECT_FALSE(d.tables->refStage1.contains(6));
  EXPECT_FALSE(d.engine.log().contains("ERROR DOWN STAGE"));
}

TEST(DataTableManagerDownload, ASheetThatGivesNothingFallsBackToTheShippedStages) {
  const struct {
    const char* what;
    int status;
    const char* body;
  } cases[] = {
      {"empty reply", 200, ""},
      {"not found", 404, kSheet},
      {"header only", 200, "KEY,STRING_NAME"},
      {"no row parses", 200, "<html>\n<body>sign in</body>\n</html>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SheetServer server(c.status, c.body);
    Downloaded d(server.host());
    EXPECT_TRUE(d.tables->refStage1.empty());
    ASSERT_TRUE(d.run_until_stages());
    EXPECT_EQ(d.engine.log().count("ERROR DOWN STAGE"), 1u);
    EXPECT_EQ(d.tables->refStage1.size(), 1u);
    EXPECT_EQ(d.tables->refStage1.at(6).STRING_NAME, "csv_Stage_1");
  }
}

TEST(DataTableManagerDownload, AnUnreachableServiceFallsBackToo) {
  // A port nothing listens on: the request ends as a network error.
  std::string host;
  {
    SheetServer gone(200, kSheet);
    host = gone.host();
  }
  Downloaded d(host);
  ASSERT_TRUE(d.run_until_stages());
  EXPECT_EQ(d.engine.log().count("ERROR DOWN STAGE"), 1u);
  EXPECT_TRUE(d.tables->refStage1.contains(6));
}

}  // namespace
}  // namespace rvd
