// The SNTP reply format, and the real client against a UDP responder on 127.0.0.1 run by the test.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/SntpPacket.hpp"
#include "engine/net/UdpSntp.hpp"
#include "engine/testing/HeldResolver.hpp"

namespace {

using namespace std::chrono;
using eng::net::HostAddress;
using eng::net::NtpTimestamp;
using eng::net::UdpSntp;

std::vector<uint8_t> reply_with(uint32_t seconds, uint32_t fraction, std::size_t size = 48) {
  std::vector<uint8_t> p(size, 0);
  const uint32_t words[2] = {seconds, fraction};
  for (int w = 0; w < 2; ++w)
    for (int i = 0; i < 4; ++i) {
      const std::size_t at = 40 + 4 * w + i;
      if (at < size) p[at] = static_cast<uint8_t>(words[w] >> (24 - 8 * i));
    }
  return p;
}

TEST(SntpPacket, RequestIsAVersion3ClientPacket) {
  const auto r = eng::net::sntp_request();
  ASSERT_EQ(r.size(), 48u);
  EXPECT_EQ(r[0], 0x1B);
  for (std::size_t i = 1; i < r.size(); ++i) EXPECT_EQ(r[i], 0) << i;
}

TEST(SntpPacket, TransmitTimestampBecomesMillisecondsSince1900) {
  struct Case {
    uint32_t seconds, fraction;
    uint64_t ms;
    sys_time<milliseconds> utc;
  };
  const sys_days d1900 = year(1900) / 1 / 1;
  const Case cases[] = {
      {0, 0, 0, d1900},
      {86400, 0x80000000u, 86'400'500, d1900 + days(1) + milliseconds(500)},
      // The largest fraction still rounds down below a whole second.
      {1, 0xFFFFFFFFu, 1999, d1900 + milliseconds(1999)},
      // 2024-01-01 00:00:00 UTC.
      {3913056000u, 0, 3913056000000ull, sys_days(year(2024) / 1 / 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    auto t = eng::net::parse_sntp_reply(reply_with(c.seconds, c.fraction));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->milliseconds(), c.ms);
    EXPECT_EQ(time_point_cast<milliseconds>(t->utc()), c.utc);
  }
}

TEST(SntpPacket, ReplyShorterThan48BytesIsNoReply) {
  for (std::size_t size : {0u, 20u, 47u}) {
    SCOPED_TRACE(size);
    EXPECT_FALSE(eng::net::parse_sntp_reply(reply_with(86400, 0, size)));
  }
  EXPECT_TRUE(eng::net::parse_sntp_reply(reply_with(86400, 0, 68)));
}

// A UDP socket on 127.0.0.1 that answers the client's request by hand, on the test's own thread.
class Responder {
 public:
  Responder() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    socklen_t len = sizeof(a);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~Responder() { ::close(fd_); }
  int port() const { return port_; }
  /// True when a datagram waits to be read; never waits.
  bool has_request() const {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) == 1;
  }

  // Waits (bounded) for the client's request; returns its bytes and remembers where it came from.
  std::vector<uint8_t> receive() {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 5000) != 1) return {};
    std::vector<uint8_t> buf(512);
    peer_len_ = sizeof(peer_);
    const ssize_t n = ::recvfrom(fd_, buf.data(), buf.size(), 0, reinterpret_cast<sockaddr*>(&peer_), &peer_len_);
    buf.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return buf;
  }
  void answer(const std::vector<uint8_t>& bytes) {
    ::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&peer_), peer_len_);
  }

 private:
  int fd_ = -1;
  int port_ = 0;
  sockaddr_in peer_{};
  socklen_t peer_len_ = 0;
};

// The client measures its time-out on this clock, so the test decides when time passes.
struct ManualClock {
  double now = 100.0;
  std::function<double()> fn() {
    return [this] { return now; };
  }
};

// Polls until the query ends, as frames would; a reply on loopback arrives in well under this bound.
void poll_until_done(UdpSntp& sntp, const eng::net::SntpOp& op) {
  for (int i = 0; i < 5000 && !op.done(); ++i) {
    sntp.poll();
    if (!op.done()) ::usleep(1000);
  }
}

// Polls, as frames would, until the request has reached the server (a name is looked up first);
// returns the request's bytes.
std::vector<uint8_t> poll_until_sent(UdpSntp& sntp, Responder& server) {
  for (int i = 0; i < 5000 && !server.has_request(); ++i) {
    sntp.poll();
    if (!server.has_request()) ::usleep(1000);
  }
  return server.receive();
}

// Polls fifty times a millisecond apart, long enough for a reply on loopback to be read.
void poll_for_a_while(UdpSntp& sntp) {
  for (int i = 0; i < 50; ++i) {
    sntp.poll();
    ::usleep(1000);
  }
}

TEST(UdpSntp, GoodReplyGivesTheServersTime) {
  ManualClock clock;
  UdpSntp sntp(clock.fn());
  Responder server;
  auto op = sntp.query("localhost", server.port(), 3000);
  const auto request = poll_until_sent(sntp, server);
  ASSERT_EQ(request.size(), 48u);
  EXPECT_EQ(request[0], 0x1B);
  sntp.poll();
  EXPECT_FALSE(op->done()) << "nothing has been answered yet";
  server.answer(reply_with(86400, 0x80000000u));
  poll_until_done(sntp, *op);
  ASSERT_TRUE(op->done());
  ASSERT_TRUE(op->result().ok()) << op->result().error;
  EXPECT_EQ(op->result().time->milliseconds(), 86'400'500u);
  EXPECT_EQ(op->result().reply[43], 0x80);
  EXPECT_EQ(sntp.pending(), 0u);
}

TEST(UdpSntp, NoReplyEndsAtTheTimeOutInMilliseconds) {
  ManualClock clock;
  UdpSntp sntp(clock.fn());
  Responder server;
  auto op = sntp.query("127.0.0.1", server.port(), 3000);
  ASSERT_EQ(server.receive().size(), 48u);
  clock.now += 2.999;
  sntp.poll();
  EXPECT_FALSE(op->done());
  clock.now += 0.001;
  sntp.poll();
  ASSERT_TRUE(op->done());
  EXPECT_FALSE(op->result().ok());
  EXPECT_EQ(op->result().error, "timed out");
}

TEST(UdpSntp, ShortReplyIsIgnoredAndALaterGoodOneAccepted) {
  ManualClock clock;
  UdpSntp sntp(clock.fn());
  Responder server;
  auto op = sntp.query("127.0.0.1", server.port(), 3000);
  ASSERT_EQ(server.receive().size(), 48u);
  server.answer(reply_with(86400, 0, 20));
  poll_for_a_while(sntp);
  EXPECT_FALSE(op->done()) << "a reply shorter than 48 bytes counts as no reply";
  server.answer(reply_with(172800, 0));
  poll_until_done(sntp, *op);
  ASSERT_TRUE(op->result().ok());
  EXPECT_EQ(op->result().time->seconds, 172800u);
}

TEST(UdpSntp, ShortReplyAloneEndsAsTimeOut) {
  ManualClock clock;
  UdpSntp sntp(clock.fn());
  Responder server;
  auto op = sntp.query("127.0.0.1", server.port(), 500);
  ASSERT_EQ(server.receive().size(), 48u);
  server.answer(reply_with(86400, 0, 47));
  poll_for_a_while(sntp);
  EXPECT_FALSE(op->done());
  clock.now += 0.5;
  sntp.poll();
  ASSERT_TRUE(op->done());
  EXPECT_EQ(op->result().error, "timed out");
}

TEST(UdpSntp, FailuresEndInALaterPollWithAnError) {
  ManualClock clock;
  UdpSntp sntp(clock.fn());
  int free_port = 0;
  {
    Responder gone;  // bound and closed again: nobody listens there
    free_port = gone.port();
  }
  struct Case {
    const char* name;
    std::string host;
    int port;
  };
  const Case cases[] = {
      {"nobody listens", "127.0.0.1", free_port},
      {"port out of range", "127.0.0.1", 70000},
      {"empty host name", "", 123},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto op = sntp.query(c.host, c.port, 3000);
    EXPECT_FALSE(op->done()) << "answers always come from a poll";
    poll_until_done(sntp, *op);
    ASSERT_TRUE(op->done());
    EXPECT_FALSE(op->result().ok());
    EXPECT_FALSE(op->result().error.empty());
  }
}

TEST(UdpSntp, SlowLookupNeverHoldsUpAPollAndItsTimeOutStartsAtTheSending) {
  ManualClock clock;
  auto held = std::make_shared<eng::testing::HeldResolver>();
  UdpSntp sntp(clock.fn(), eng::testing::HeldResolver::of(held));
  Responder server;
  auto op = sntp.query("time.example", server.port(), 3000);
  // A thousand polls and ten seconds go by while the resolver is held.
  for (int i = 0; i < 1000; ++i) sntp.poll();
  clock.now += 10;
  sntp.poll();
  EXPECT_FALSE(op->done());
  EXPECT_FALSE(server.has_request());
  EXPECT_EQ(sntp.pending(), 1u);
  held->open();
  ASSERT_EQ(poll_until_sent(sntp, server).size(), 48u);
  EXPECT_EQ(held->asked_on_own_thread(), 0);
  EXPECT_FALSE(op->done()) << "the receive time-out counts from the sending, not from the query";
  server.answer(reply_with(86400, 0));
  poll_until_done(sntp, *op);
  ASSERT_TRUE(op->done());
  ASSERT_TRUE(op->result().ok()) << op->result().error;
  EXPECT_EQ(op->result().time->seconds, 86400u);
}

TEST(UdpSntp, FailedLookupEndsTheQueryWithItsError) {
  struct Case {
    const char* name;
    UdpSntp::Resolver resolver;
    std::string error;
  };
  const Case cases[] = {
      {"no address", [](const std::string& host) { return HostAddress{0, "could not resolve " + host}; },
       "could not resolve time.example"},
      {"the resolver throws",
       [](const std::string&) -> HostAddress { throw std::runtime_error("resolver broke"); },
       "name lookup failed: resolver broke"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManualClock clock;
    UdpSntp sntp(clock.fn(), c.resolver);
    auto op = sntp.query("time.example", 123, 3000);
    poll_until_done(sntp, *op);
    ASSERT_TRUE(op->done());
    EXPECT_FALSE(op->result().ok());
    EXPECT_EQ(op->result().error, c.error);
    EXPECT_EQ(sntp.pending(), 0u);
  }
}

TEST(UdpSntp, ClientDestroyedDuringALookupLeavesTheLookupSafe) {
  auto held = std::make_shared<eng::testing::HeldResolver>();
  {
    UdpSntp sntp({}, eng::testing::HeldResolver::of(held));
    auto op = sntp.query("time.example", 123, 3000);
    sntp.poll();
    EXPECT_FALSE(op->done());
  }  // the client goes with its query while the lookup is held
  // Once the lookup thread has let go of the resolver it has written all it ever writes: the
  // sanitizers see any write to freed memory.
  EXPECT_TRUE(eng::testing::HeldResolver::open_and_wait_for_lookups(std::move(held)));
}

}  // namespace
