#pragma once
// FakeHttp: a scripted HTTP client for tests. Replies come from a table by exact URL, else from a
// handler, else the request fails as a network error. A request completes `frames` frames after the
// one that made it (1 by default: the next frame), or only when complete_pending() is called if
// `frames` is 0. Every request is recorded.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Http.hpp"

namespace eng::net {

/// One request as the fake saw it.
struct HttpRequest {
  std::string method;     ///< "GET" or "POST"
  std::string url;
  HttpHeaders headers;    ///< POST only
  std::string body;       ///< POST only
  std::uint64_t frame = 0;  ///< engine frame in which it was made
};

class FakeHttp : public Http {
 public:
  using Handler = std::function<HttpResult(const HttpRequest&)>;

  /// Frames from a request to its reply; 0 = only on complete_pending().
  int frames = 1;

  /// Every request to `url` gets `r` (looked up when the request completes).
  void respond(std::string url, HttpResult r);
  /// Shorthand: status 200 with `body` as text and bytes.
  void respond_text(std::string url, std::string body);
  /// Answers URLs that have no table entry.
  void set_handler(Handler h) { handler_ = std::move(h); }

  std::shared_ptr<HttpOp> get(std::string url) override;
  std::shared_ptr<HttpOp> post(std::string url, std::string body, HttpHeaders headers) override;
  void poll() override;
  /// Completes every pending request now, in request order.
  void complete_pending();

  /// Every request made, oldest first.
  const std::vector<HttpRequest>& requests() const { return requests_; }
  /// Requests not yet answered.
  std::size_t pending() const { return pending_.size(); }

 private:
  struct Pending {
    std::shared_ptr<HttpOp> op;
    std::size_t request;   // index into requests_
    std::uint64_t due;     // frame (or poll count) at which it completes
  };
  std::shared_ptr<HttpOp> start(HttpRequest r);
  std::uint64_t now() const;
  HttpResult answer(const HttpRequest& r) const;
  void finish(std::vector<Pending> batch);

  std::map<std::string, HttpResult> table_;
  Handler handler_;
  std::vector<HttpRequest> requests_;
  std::vector<Pending> pending_;
  std::uint64_t polls_ = 0;  // stands in for the frame number when no engine runs
};

}  // namespace eng::net
