#pragma once
// One HTTP request in flight: its outcome, filled on the engine's thread when the transfer ends.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Operation.hpp"

namespace eng::net {

/// How a request ended. A server's reply of any status is not a network error.
struct HttpResult {
  bool network_error = false;  ///< no reply: refused, unresolved, timed out, aborted
  int status = 0;              ///< HTTP status of the reply (200, 404, ...); 0 without a reply
  std::string error;           ///< empty on success; the failure text for a network or HTTP error
  std::string body;            ///< the reply body as text (bytes as they came)
  std::vector<uint8_t> bytes;  ///< the same body as bytes (images)

  /// True when the server answered with a status of 400 or more.
  bool http_error() const { return !network_error && status >= 400; }
  /// True for a network error or an HTTP error.
  bool failed() const { return network_error || http_error(); }
};

/// Shared state of one request, awaitable in a Routine; the client holds one reference, the caller the other.
class HttpOp : public Operation {
 public:
  HttpOp(std::string method, std::string url);

  /// "GET" or "POST".
  const std::string& method() const { return method_; }
  /// The address asked for.
  const std::string& url() const { return url_; }
  /// The outcome; empty until done().
  const HttpResult& result() const { return result_; }

  /// Called by the client on the engine's thread; later calls are ignored.
  void finish(HttpResult r);

 private:
  std::string method_, url_;
  HttpResult result_;
};

}  // namespace eng::net
