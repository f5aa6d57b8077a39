#pragma once
// A web server on 127.0.0.1 for the intro tests: fixed replies by path (a sequence per path, the
// last one repeating), paths whose reply never comes while the test runs, and the paths asked for.
// Also the engine on the real HTTP client that talks to it, and frame steps that give the loopback
// transfers a moment of real time.
#include <httplib.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Config.hpp"
#include "engine/testing/Frame.hpp"

namespace eng {
class Engine;
}  // namespace eng

namespace rvd::testing {

/// One reply of the server.
struct Reply {
  int status = 200;
  std::string body;
  std::string type = "text/plain";
};

class LoopbackFiles {
 public:
  LoopbackFiles();
  /// Lets held requests go and stops the server.
  ~LoopbackFiles();
  LoopbackFiles(const LoopbackFiles&) = delete;
  LoopbackFiles& operator=(const LoopbackFiles&) = delete;

  /// Requests to `path` get `replies` in turn, the last one from then on. Unknown paths get a 404
  /// with an empty body.
  void serve(const std::string& path, std::vector<Reply> replies);
  void serve(const std::string& path, Reply reply) { serve(path, std::vector<Reply>{std::move(reply)}); }
  /// Requests to `path` get no reply while the test runs.
  void hold(const std::string& path);
  /// "http://127.0.0.1:<port>".
  std::string base() const;
  /// The paths asked for, in order.
  std::vector<std::string> asked() const;
  /// How often `path` was asked for.
  int count(const std::string& path) const;

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  std::map<std::string, std::vector<Reply>> replies_;
  std::map<std::string, int> served_;
  std::vector<std::string> held_;
  std::vector<std::string> asked_;
};

/// An address on loopback where nothing listens: every request to it is refused.
std::string refused_base();
/// The test configuration with the real HTTP client.
eng::Config loopback_config();
/// Frame time of the tests on loopback.
using eng::testing::kFrame;
/// One frame of kFrame; first a moment of real time while a request is in flight, so the loopback
/// server can answer.
void step_frame(eng::Engine& e);
/// Steps frames until `done` holds (checked before each); false when it does not within `limit`.
bool step_until(eng::Engine& e, const std::function<bool()>& done, int limit = 2000);
/// Steps frames until the scene `name` is loaded, calling `before(f)` ahead of frame f; the number
/// of frames, or 0 when it is not loaded within `limit`.
int frames_until_scene(eng::Engine& e, const std::string& name, int limit,
                       const std::function<void(int)>& before = {});
/// PNG bytes of a `w` × `h` picture.
std::string png_bytes(int w, int h);

}  // namespace rvd::testing
