#pragma once
// FakeSntp: a scripted SNTP client for tests. Every query gets the scripted outcome (a reply with a
// transmit timestamp, or a failure such as "timed out"; a time-out by default) `frames` frames
// after the one that asked. Every query is recorded.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Sntp.hpp"

namespace eng::net {

struct SntpQuery {
  std::string host;
  int port = 0;
  int timeout_ms = 0;
  std::uint64_t frame = 0;  ///< engine frame in which it was made
};

class FakeSntp : public Sntp {
 public:
  /// Frames from a query to its answer (at least 1).
  int frames = 1;

  /// From now on queries are answered with this transmit timestamp.
  void reply(NtpTimestamp t);
  /// From now on queries fail with this error text.
  void fail(std::string error = "timed out");

  std::shared_ptr<SntpOp> query(std::string host, int port = kSntpPort, int timeout_ms = kSntpTimeoutMs) override;
  void poll() override;

  const std::vector<SntpQuery>& queries() const { return queries_; }
  std::size_t pending() const { return pending_.size(); }

 private:
  struct Pending {
    std::shared_ptr<SntpOp> op;
    std::uint64_t due;
  };
  std::uint64_t now() const;

  SntpResult outcome_ = [] {
    SntpResult r;
    r.error = "timed out";
    return r;
  }();
  std::vector<SntpQuery> queries_;
  std::vector<Pending> pending_;
  std::uint64_t polls_ = 0;
};

}  // namespace eng::net
