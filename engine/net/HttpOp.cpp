/*
 * Stores the first outcome before calling complete(), so the result is already filled by then.
 */
#include "engine/net/HttpOp.hpp"

#include <utility>

namespace eng::net {

HttpOp::HttpOp(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

void HttpOp::finish(HttpResult r) {
  if (done()) return;
  result_ = std::move(r);
  complete();
}

}  // namespace eng::net
