/*
 * Answers SNTP queries with the one scripted outcome_, which poll() reads when a query falls due,
 * not when it was asked. Time is the engine's frame number, or a count of polls without an engine.
 */
#include "engine/net/FakeSntp.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.hpp"

namespace eng::net {
namespace {

constexpr std::size_t kTransmitAt = 40;

}  // namespace

void FakeSntp::reply(NtpTimestamp t) {
  SntpResult r;
  r.time = t;
  r.reply = sntp_request();
  r.reply[0] = 0x1C;  // version 3, server mode
  // Big-endian: seconds 0x01020304 puts 0x01 at byte 40 and 0x04 at 43; the fraction fills 44 to
  // 47.
  for (int i = 0; i < 4; ++i) {
    r.reply[kTransmitAt + i] = static_cast<uint8_t>(t.seconds >> (24 - 8 * i));
    r.reply[kTransmitAt + 4 + i] = static_cast<uint8_t>(t.fraction >> (24 - 8 * i));
  }
  outcome_ = r;
}

void FakeSntp::fail(std::string error) {
  outcome_ = SntpResult{};
  outcome_.error = std::move(error);
}

std::uint64_t FakeSntp::now() const { return has_current() ? current().time().frame() : polls_; }

std::shared_ptr<SntpOp> FakeSntp::query(std::string host, int port, int timeout_ms) {
  const std::uint64_t t = now();
  queries_.push_back({host, port, timeout_ms, t});
  auto op = std::make_shared<SntpOp>(std::move(host), port);
  // A frames value below 1 counts as 1, so no query is due in its own frame.
  pending_.push_back({op, t + static_cast<std::uint64_t>(std::max(frames, 1))});
  return op;
}

void FakeSntp::poll() {
  if (!has_current()) ++polls_;
  const std::uint64_t t = now();
  std::vector<Pending> due, waiting;
  for (Pending& p : pending_) (p.due <= t ? due : waiting).push_back(std::move(p));
  pending_ = std::move(waiting);
  for (Pending& p : due) p.op->finish(outcome_);
}

}  // namespace eng::net
