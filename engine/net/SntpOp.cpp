/*
 * Keeps the first outcome, set before complete(); once done(), another finish() changes nothing.
 */
#include "engine/net/SntpOp.hpp"

#include <utility>

namespace eng::net {

SntpOp::SntpOp(std::string host, int port) : host_(std::move(host)), port_(port) {}

void SntpOp::finish(SntpResult r) {
  if (done()) return;
  result_ = std::move(r);
  complete();
}

}  // namespace eng::net
