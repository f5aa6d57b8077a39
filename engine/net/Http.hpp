#pragma once
// The HTTP client the game talks to: requests return at once and end in a later poll on the engine's thread.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpOp.hpp"

namespace eng::net {

/// Request headers as (name, value) pairs, sent in this order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

class Http {
 public:
  virtual ~Http() = default;
  /// Starts a GET; the reply comes as text and as bytes.
  virtual std::shared_ptr<HttpOp> get(std::string url) = 0;
  /// Starts a POST of `body` with the given headers.
  virtual std::shared_ptr<HttpOp> post(std::string url, std::string body, HttpHeaders headers) = 0;
  /// Advances the transfers and completes the finished ones; called once per frame, never blocks.
  virtual void poll() = 0;
};

}  // namespace eng::net
