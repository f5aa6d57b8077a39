// The scripted HTTP and SNTP clients, awaited from routines the way game code awaits the real ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/eng.hpp"
#include "engine/net/FakeHttp.hpp"
#include "engine/net/FakeSntp.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

using eng::net::FakeHttp;
using eng::net::FakeSntp;
using eng::net::HttpResult;
using eng::testing::kFrame;

// Filled by the Downloader's routines. It is global, so every Fixture starts by clearing it.
std::vector<std::string> g_seen;

/// Downloads an address in a routine and notes what came back and in which frame.
class Downloader : public eng::Component {
 public:
  void fetch(std::string url) { start_routine(Fetch(std::move(url)), "Fetch"); }
  void send(std::string url, std::string body) { start_routine(Send(std::move(url), std::move(body)), "Send"); }
  void ask_time() { start_routine(AskTime(), "AskTime"); }

 private:
  // The address is taken by value: the routine's frame then owns the text, which is used again
  // after the wait, when the caller's string may be gone.
  eng::Routine Fetch(std::string url) {
    auto op = engine().http().get(url);
    // `op` stays in a local across the wait, since the result is read from it after the routine
    // resumes.
    co_await op;
    note(url, op->result());
  }
  eng::Routine Send(std::string url, std::string body) {
    auto op = engine().http().post(url, body, {{"Content-Type", "application/json"}});
    co_await op;
    note(url, op->result());
  }
  eng::Routine AskTime() {
    auto op = engine().sntp().query("pool.example", 123, 3000);
    co_await op;
    const auto& r = op->result();
    // `time` is read only when the reply is ok; otherwise the error text is noted, as in "timed
    // out@1".
    g_seen.push_back((r.ok() ? std::to_string(r.time->seconds) : r.error) + "@" + frame());
  }
  void note(const std::string& url, const HttpResult& r) {
    g_seen.push_back(url + " " + (r.network_error ? "error" : std::to_string(r.status)) + " " + r.body + "@" + frame());
  }
  std::string frame() const { return std::to_string(engine().time().frame()); }
};

// Builds an engine around the two fakes and keeps plain pointers to them for scripting. The
// engine's config takes ownership, so `http`, `sntp` and `d` are of use only while `e` lives.
struct Fixture {
  Fixture() {
    g_seen.clear();
    auto cfg = eng::testing::config();
    auto h = std::make_unique<FakeHttp>();
    auto s = std::make_unique<FakeSntp>();
    // The pointers must be taken before the moves below, which leave `h` and `s` null.
    http = h.get();
    sntp = s.get();
    cfg.http = std::move(h);
    cfg.sntp = std::move(s);
    e = std::make_unique<eng::Engine>(std::move(cfg));
    d = &e->create_object("net")->add<Downloader>();
  }
  FakeHttp* http;
  FakeSntp* sntp;
  std::unique_ptr<eng::Engine> e;
  Downloader* d;
};

using Seen = std::vector<std::string>;

TEST(FakeHttp, RepliesComeTheNextFrameInRequestOrder) {
  Fixture f;
  f.http->respond_text("http://sheet/a", "A");
  f.http->set_handler([](const eng::net::HttpRequest& r) {
    HttpResult res;
    res.status = 404;
    res.body = "no " + r.url;
    return res;
  });
  // Moves the engine to frame 1, so the requests are recorded with frame 1 and their replies
  // arrive in frame 2.
  f.e->step(kFrame);
  f.d->fetch("http://sheet/a");
  f.d->fetch("http://other/b");
  f.d->fetch("http://sheet/a");
  EXPECT_EQ(g_seen, Seen{}) << "a request never answers in the call that makes it";
  f.e->step(kFrame);
  EXPECT_EQ(g_seen, (Seen{"http://sheet/a 200 A@2", "http://other/b 404 no http://other/b@2", "http://sheet/a 200 A@2"}));
  ASSERT_EQ(f.http->requests().size(), 3u);
  EXPECT_EQ(f.http->requests()[1].method, "GET");
  EXPECT_EQ(f.http->requests()[1].frame, 1u);
}

TEST(FakeHttp, UnscriptedAddressesFailAndPostsAreRecorded) {
  Fixture f;
  f.d->send("http://coupon/use", R"({"code":"X"})");
  // The request is made in frame 0 and fails in frame 1; the second frame shows that nothing
  // further is noted.
  f.e->run_frames(2, kFrame);
  EXPECT_EQ(g_seen, (Seen{"http://coupon/use error @1"}));
  const auto& r = f.http->requests().at(0);
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.body, R"({"code":"X"})");
  EXPECT_EQ(r.headers, (eng::net::HttpHeaders{{"Content-Type", "application/json"}}));
}

TEST(FakeHttp, DelayedAndOnDemandReplies) {
  Fixture f;
  f.http->respond_text("u", "x");
  // Asked in frame 0 with a delay of 3, so frames 1 and 2 pass in silence and the reply comes in
  // frame 3.
  f.http->frames = 3;
  f.d->fetch("u");  // frame 0
  f.e->run_frames(2, kFrame);
  EXPECT_EQ(g_seen, Seen{});
  f.e->step(kFrame);
  EXPECT_EQ(g_seen, (Seen{"u 200 x@3"}));
  g_seen.clear();
  f.http->frames = 0;
  f.d->fetch("u");
  f.e->run_frames(20, kFrame);
  EXPECT_EQ(g_seen, Seen{}) << "frames 0 waits for complete_pending";
  // Called between frames, so the routine resumes in the next step: 3 + 20 frames have run, and
  // the reply is noted in frame 24.
  f.http->complete_pending();
  f.e->step(kFrame);
  EXPECT_EQ(g_seen, (Seen{"u 200 x@24"}));
}

TEST(FakeSntp, ScriptedReplyOrFailure) {
  Fixture f;
  f.d->ask_time();
  f.e->run_frames(2, kFrame);
  // The first query had no scripted reply and failed in frame 1. This reply serves the second one,
  // asked in frame 2 and answered in frame 3.
  f.sntp->reply({3913056000u, 0});
  f.d->ask_time();
  f.e->run_frames(2, kFrame);
  EXPECT_EQ(g_seen, (Seen{"timed out@1", "3913056000@3"}));
  ASSERT_EQ(f.sntp->queries().size(), 2u);
  EXPECT_EQ(f.sntp->queries()[0].host, "pool.example");
  EXPECT_EQ(f.sntp->queries()[0].timeout_ms, 3000);
}

TEST(FakeHttp, DefaultEngineFailsEveryRequest) {
  eng::Engine e(eng::testing::config());
  // Uses the test config as it comes, with no client put in, and no routine: the step alone has to
  // bring the operation to its end.
  auto op = e.http().get("http://anything");
  e.step(kFrame);
  ASSERT_TRUE(op->done());
  EXPECT_TRUE(op->result().network_error);
}

}  // namespace
