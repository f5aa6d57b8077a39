/*
 * Answers GET requests on a loopback port from a background thread, and gives tests helpers to
 * drive the engine against it. The handler records each request, then blocks on a held path,
 * replies 404, or picks the next scripted reply. Tests and handler share the tables under one
 * mutex. The remaining helpers build a client configuration, a refusing address and PNG bytes, and
 * step frames with short real-time pauses.
 */
#include "shell/LoopbackFiles.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <utility>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/Engine.hpp"
#include "engine/net/CurlHttp.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd::testing {

namespace {
constexpr int kStartPolls = 10'000;
constexpr auto kPause = std::chrono::milliseconds(1);
}  // namespace

LoopbackFiles::LoopbackFiles() {
  server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
    std::unique_lock<std::mutex> lock(mutex_);
    asked_.push_back(req.path);
    if (std::find(held_.begin(), held_.end(), req.path) != held_.end()) {
      // Waiting gives up the mutex, so other requests and the test's own calls still get through;
      // only the destructor ends the wait.
      released_.wait(lock, [this] { return stopping_; });
      res.status = 503;
      return;
    }
    const auto found = replies_.find(req.path);
    if (found == replies_.end() || found->second.empty()) {
      res.status = 404;
      return;
    }
    const int n = served_[req.path]++;
    // With two replies, requests 0, 1, 2 pick indexes 0, 1, 1. The empty list was turned away
    // above, so size() - 1 cannot wrap.
    const Reply& r = found->second[std::min<std::size_t>(static_cast<std::size_t>(n), found->second.size() - 1)];
    res.status = r.status;
    res.set_content(r.body, r.type);
  });
  // Process-wide: writing to a connection the client has already closed would otherwise end the
  // test program.
  std::signal(SIGPIPE, SIG_IGN);
  // Binding before the thread starts means base() has the real port once construction finishes.
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("no loopback port");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  for (int i = 0; i < kStartPolls && !server_.is_running(); ++i) std::this_thread::sleep_for(kPause);
}

LoopbackFiles::~LoopbackFiles() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex so that a handler about to wait cannot miss the notification.
    stopping_ = true;
  }
  // Must precede the join: the listening thread waits for its workers, and a held one would block
  // it forever.
  released_.notify_all();
  server_.stop();
  if (thread_.joinable()) thread_.join();
}

void LoopbackFiles::serve(const std::string& path, std::vector<Reply> replies) {
  const std::lock_guard<std::mutex> lock(mutex_);
  replies_[path] = std::move(replies);
}

void LoopbackFiles::hold(const std::string& path) {
  const std::lock_guard<std::mutex> lock(mutex_);
  held_.push_back(path);
}

std::string LoopbackFiles::base() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> LoopbackFiles::asked() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return asked_;
}

int LoopbackFiles::count(const std::string& path) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(std::count(asked_.begin(), asked_.end(), path));
}

std::string refused_base() {
  // A port bound and closed again: nothing listens there for the rest of the test.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port lets the system choose a free one, which getsockname then reads back.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
}

eng::Config loopback_config() {
  eng::Config c = eng::testing::config();
  c.http = std::make_unique<eng::net::CurlHttp>();
  return c;
}

void step_frame(eng::Engine& e) {
  if (const auto* curl = dynamic_cast<const eng::net::CurlHttp*>(&e.http()); curl && curl->pending() > 0)
    std::this_thread::sleep_for(kPause);
  e.step(kFrame);
}

bool step_until(eng::Engine& e, const std::function<bool()>& done, int limit) {
  for (int f = 0; f < limit && !done(); ++f) step_frame(e);
  // Asked once more, so a condition met by the last allowed frame still counts.
  return done();
}

int frames_until_scene(eng::Engine& e, const std::string& name, int limit, const std::function<void(int)>& before) {
  for (int f = 1; f <= limit; ++f) {
    if (before) before(f);
    step_frame(e);
    if (e.scenes().active_name() == name) return f;
  }
  return 0;
}

std::string png_bytes(int w, int h) {
  // Four bytes per pixel, all 200, alpha included: 2 × 3 takes 24 bytes, in rows of 8.
  const std::vector<unsigned char> px(static_cast<std::size_t>(w * h * 4), 200);
  std::string out;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
      &out, w, h, 4, px.data(), w * 4);
  return out;
}

}  // namespace rvd::testing
