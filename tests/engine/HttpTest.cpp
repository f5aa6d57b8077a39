// The real HTTP client against a server on 127.0.0.1 that the test itself runs.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <zlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <string>
#include <thread>

#include "engine/eng.hpp"
#include "engine/net/CurlHttp.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

using eng::net::CurlHttp;
using eng::net::HttpHeaders;
using eng::net::HttpOp;

// Upper bound for one request on loopback; the loop stops as soon as the request ends.
constexpr int kMaxPolls = 10'000;
constexpr auto kPollPause = std::chrono::milliseconds(1);

// Polls like the frame loop does until the request ends; returns how many polls it took.
int poll_until_done(CurlHttp& http, const HttpOp& op) {
  int polls = 0;
  while (!op.done() && polls < kMaxPolls) {
    http.poll();
    ++polls;
    if (!op.done()) std::this_thread::sleep_for(kPollPause);
  }
  return polls;
}

const std::string kBinary("\x89PNG\0\xff\x01\0", 8);

// The reply cap of the size tests, and the length of the endless-looking body the server streams.
constexpr std::size_t kCap = std::size_t{1} << 20;
constexpr std::size_t kStreamedBody = std::size_t{64} << 20;
constexpr std::size_t kStreamChunk = std::size_t{64} << 10;

// `n` zero bytes in gzip form: a few kilobytes that unpack to n.
std::string gzip_of_zeros(std::size_t n) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  const std::string zeros(kStreamChunk, '\0');
  std::string out;
  char buf[16384];
  std::size_t left = n;
  int flush = Z_NO_FLUSH;
  do {
    const std::size_t take = std::min(left, zeros.size());
    left -= take;
    flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    z.avail_in = static_cast<uInt>(take);
    do {
      z.next_out = reinterpret_cast<Bytef*>(buf);
      z.avail_out = sizeof(buf);
      deflate(&z, flush);
      out.append(buf, sizeof(buf) - z.avail_out);
    } while (z.avail_out == 0);
  } while (flush != Z_FINISH);
  deflateEnd(&z);
  return out;
}

std::size_t size_param(const httplib::Request& req) { return std::stoul(req.get_param_value("n")); }

class LoopbackServer : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Get("/text", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello rividudo", "text/plain");
    });
    server_.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(kBinary, "application/octet-stream");
    });
    server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Coupon") + "|" + req.body,
                      "text/plain");
    });
    // A body of exactly n bytes, and n zero bytes sent gzip-compressed.
    server_.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(size_param(req), 'x'), "application/octet-stream");
    });
    server_.Get("/gzip", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(gzip_of_zeros(size_param(req)), "application/octet-stream");
      res.set_header("Content-Encoding", "gzip");
    });
    // A long body made as it is sent, counting what went out; it stops when the client hangs up.
    server_.Get("/stream", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(kStreamedBody, "application/octet-stream",
                               [this](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                 const std::string chunk(std::min(length, kStreamChunk), 'x');
                                 if (!sink.write(chunk.data(), chunk.size())) return false;
                                 streamed_ += chunk.size();
                                 return true;
                               });
    });
    // A hung-up client must end the server's writes, not the test.
    std::signal(SIGPIPE, SIG_IGN);
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < kMaxPolls && !server_.is_running(); ++i) std::this_thread::sleep_for(kPollPause);
    ASSERT_TRUE(server_.is_running());
  }
  void TearDown() override { stop_server(); }
  // Ends the server and waits for its threads; what they counted is final afterwards.
  void stop_server() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<std::size_t> streamed_{0};
};

TEST_F(LoopbackServer, RequestsEndWithTheServersReply) {
  struct Case {
    const char* name;
    bool post;
    const char* path;
    std::string body;
    HttpHeaders headers;
    int status;
    std::string reply;
    bool http_error;
  };
  const Case cases[] = {
      {"GET text", false, "/text", "", {}, 200, "hello rividudo", false},
      {"GET bytes", false, "/bytes", "", {}, 200, kBinary, false},
      {"POST with headers",
       true,
       "/echo",
       R"({"code":"ABC"})",
       {{"Content-Type", "application/json"}, {"X-Coupon", "yes"}},
       200,
       R"(application/json|yes|{"code":"ABC"})",
       false},
      {"unknown address", false, "/missing", "", {}, 404, "", true},
  };
  CurlHttp http;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto op = c.post ? http.post(url(c.path), c.body, c.headers) : http.get(url(c.path));
    EXPECT_FALSE(op->done()) << "a request never ends inside the call that starts it";
    poll_until_done(http, *op);
    ASSERT_TRUE(op->done());
    const auto& r = op->result();
    EXPECT_FALSE(r.network_error) << r.error;
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.http_error(), c.http_error);
    EXPECT_EQ(r.error.empty(), !c.http_error);
    if (!c.http_error) {
      EXPECT_EQ(r.body, c.reply);
      EXPECT_EQ(std::string(r.bytes.begin(), r.bytes.end()), c.reply);
    }
  }
  EXPECT_EQ(http.pending(), 0u);
}

TEST_F(LoopbackServer, ReplyPastTheCapEndsFailedWhetherSentPlainOrCompressed) {
  struct Case {
    const char* name;
    std::string path;
    bool fits;
    std::string body;  // the body the caller gets when it fits
  };
  const Case cases[] = {
      {"exactly the cap", "/sized?n=" + std::to_string(kCap), true, std::string(kCap, 'x')},
      {"one byte past the cap", "/sized?n=" + std::to_string(kCap + 1), false, ""},
      {"compressed, unpacking to half the cap", "/gzip?n=" + std::to_string(kCap / 2), true,
       std::string(kCap / 2, '\0')},
      // A few kilobytes on the wire that would unpack to 32 MiB.
      {"compressed, unpacking past the cap", "/gzip?n=" + std::to_string(32 * kCap), false, ""},
  };
  CurlHttp http(CurlHttp::Settings{.max_reply_bytes = kCap});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto op = http.get(url(c.path));
    poll_until_done(http, *op);
    ASSERT_TRUE(op->done());
    const auto& r = op->result();
    EXPECT_EQ(r.failed(), !c.fits) << r.error;
    EXPECT_EQ(r.network_error, !c.fits);
    EXPECT_EQ(r.error, c.fits ? "" : "reply larger than 1048576 bytes");
    EXPECT_EQ(r.body.size(), c.body.size());
    EXPECT_TRUE(r.body == c.body);
    EXPECT_EQ(r.bytes.size(), c.body.size());
  }
  EXPECT_EQ(http.pending(), 0u);
}

TEST_F(LoopbackServer, LongReplyIsCutOffAsItArrives) {
  CurlHttp http(CurlHttp::Settings{.max_reply_bytes = kCap});
  auto op = http.get(url("/stream"));
  poll_until_done(http, *op);
  ASSERT_TRUE(op->done());
  EXPECT_EQ(op->result().error, "reply larger than 1048576 bytes");
  EXPECT_TRUE(op->result().body.empty());
  stop_server();
  // The client hung up at the cap: the server got rid of little more than the cap and what the
  // loopback's socket buffers hold, far from the whole body.
  EXPECT_GE(streamed_, kCap);
  EXPECT_LT(streamed_, kStreamedBody / 4);
}

TEST(CurlHttp, RepliesAreCappedAtAFewMegabytesByDefault) {
  EXPECT_EQ(CurlHttp().settings().max_reply_bytes, std::size_t{8} << 20);
}

/// Awaits one GET in a routine and notes the frame in which it resumed.
class Fetcher : public eng::Component {
 public:
  void fetch(std::string url) { start_routine(Fetch(std::move(url)), "Fetch"); }
  void on_frame() override { ++frames; }
  std::string body;
  int frames = 0;
  std::uint64_t finished_frame = 0;
  bool network_error = false;

 private:
  eng::Routine Fetch(std::string url) {
    auto op = engine().http().get(url);
    co_await op;
    body = op->result().body;
    network_error = op->result().network_error;
    finished_frame = engine().time().frame();
  }
};

// Steps frames with a short pause between them, as a real-time runner does, until the fetch ends.
void run_until_fetched(eng::Engine& e, const Fetcher& f) {
  for (int i = 0; i < kMaxPolls && f.finished_frame == 0; ++i) {
    e.step(eng::testing::kFrame);
    if (f.finished_frame == 0) std::this_thread::sleep_for(kPollPause);
  }
}

TEST_F(LoopbackServer, RoutineAwaitsTheRealClientWhileFramesRun) {
  eng::Config cfg = eng::testing::config();
  cfg.http = std::make_unique<CurlHttp>();
  eng::Engine e(std::move(cfg));
  auto& f = e.create_object("fetcher")->add<Fetcher>();
  f.fetch(url("/text"));
  run_until_fetched(e, f);
  ASSERT_NE(f.finished_frame, 0u);
  EXPECT_EQ(f.body, "hello rividudo");
  EXPECT_FALSE(f.network_error);
  EXPECT_EQ(f.finished_frame, e.time().frame()) << "the routine resumed in the frame the transfer ended";
}

TEST_F(LoopbackServer, SeveralRequestsRunSideBySide) {
  CurlHttp http;
  auto a = http.get(url("/text"));
  auto b = http.get(url("/bytes"));
  auto c = http.get(url("/text"));
  for (int i = 0; i < kMaxPolls && !(a->done() && b->done() && c->done()); ++i) {
    http.poll();
    std::this_thread::sleep_for(kPollPause);
  }
  EXPECT_EQ(a->result().body, "hello rividudo");
  EXPECT_EQ(b->result().body, kBinary);
  EXPECT_EQ(c->result().body, "hello rividudo");
}

// A TCP socket bound to a free port of 127.0.0.1, closed when it goes. A listening one is a server
// that never answers: the kernel makes the connection, and no reply ever comes.
class LoopbackSocket {
 public:
  explicit LoopbackSocket(bool listening) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) return;
    if (listening && ::listen(fd_, 4) != 0) return;
    socklen_t len = sizeof(a);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~LoopbackSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;
  /// The bound port; 0 when binding or listening failed.
  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int fd_;
  int port_ = 0;
};

// A port nobody listens on: bind one, then close it again.
int closed_port() { return LoopbackSocket(false).port(); }

TEST(CurlHttp, RefusedPortEndsAsNetworkError) {
  CurlHttp http;
  auto op = http.get("http://127.0.0.1:" + std::to_string(closed_port()) + "/text");
  poll_until_done(http, *op);
  ASSERT_TRUE(op->done());
  EXPECT_TRUE(op->result().network_error);
  EXPECT_EQ(op->result().status, 0);
  EXPECT_FALSE(op->result().error.empty());
  EXPECT_TRUE(op->result().failed());
}

TEST(CurlHttp, OnlyWebAddressesAreFetched) {
  CurlHttp http;
  auto op = http.get("file:///etc/hostname");
  poll_until_done(http, *op);
  ASSERT_TRUE(op->done());
  EXPECT_TRUE(op->result().network_error);
  EXPECT_TRUE(op->result().body.empty());
}

TEST(CurlHttp, ServerThatNeverAnswersEndsByTheTimeOutWhileFramesGoOn) {
  const LoopbackSocket silent(true);
  ASSERT_NE(silent.port(), 0);

  CurlHttp http(CurlHttp::Settings{.connect_timeout_ms = 500, .total_timeout_ms = 1000});
  auto op = http.get(silent.url("/never"));
  const int polls = poll_until_done(http, *op);
  ASSERT_TRUE(op->done());
  EXPECT_TRUE(op->result().network_error);
  EXPECT_FALSE(op->result().error.empty());
  // Each poll returned at once while the request waited: many frames ran before the time-out ended it.
  EXPECT_GT(polls, 10);
}

TEST(CurlHttp, NeverAnsweringServerEndsTheAwaitingRoutineWhileTheGameRuns) {
  const LoopbackSocket silent(true);
  ASSERT_NE(silent.port(), 0);

  eng::Config cfg = eng::testing::config();
  cfg.http = std::make_unique<CurlHttp>(CurlHttp::Settings{.connect_timeout_ms = 500, .total_timeout_ms = 1000});
  eng::Engine e(std::move(cfg));
  auto& f = e.create_object("fetcher")->add<Fetcher>();
  f.fetch(silent.url("/never"));
  run_until_fetched(e, f);
  ASSERT_NE(f.finished_frame, 0u) << "the time-out ended the request";
  EXPECT_TRUE(f.network_error);
  EXPECT_GT(f.frames, 10) << "the game's frames went on while the request waited";
}

}  // namespace
