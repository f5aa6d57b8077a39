#include "engine/net/UdpSntp.hpp"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

namespace eng::net {
namespace {

constexpr int kMaxPort = 65535;
// Replies may carry extension fields; anything beyond the first 48 bytes is ignored.
constexpr std::size_t kReceiveBuffer = 512;

double steady_seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string errno_text(int err) { return std::generic_category().message(err); }

}  // namespace

struct UdpSntp::Query {
  std::shared_ptr<SntpOp> op;
  int fd = -1;
  sockaddr_in server{};
  double deadline = 0;       // monotonic seconds
  std::string failure;       // set when the query failed before anything was sent

  ~Query() {
    if (fd >= 0) ::close(fd);
  }

  bool from_server(const sockaddr_in& from, socklen_t len) const {
    return len >= static_cast<socklen_t>(sizeof(sockaddr_in)) && from.sin_family == AF_INET &&
           from.sin_port == server.sin_port && from.sin_addr.s_addr == server.sin_addr.s_addr;
  }

  void open(const std::string& host, int port) {
    if (port <= 0 || port > kMaxPort) {
      failure = "invalid port";
      return;
    }
    char port_text[8];
    auto [end, ec] = std::to_chars(port_text, port_text + sizeof(port_text) - 1, port);
    *end = '\0';
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), port_text, &hints, &found);
    if (rc != 0 || !found) {
      failure = "could not resolve " + host + ": " + ::gai_strerror(rc);
      if (found) ::freeaddrinfo(found);
      return;
    }
    std::memcpy(&server, found->ai_addr, std::min<std::size_t>(sizeof(server), found->ai_addrlen));
    ::freeaddrinfo(found);

    fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
      failure = "socket: " + errno_text(errno);
      return;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&server), sizeof(server)) != 0) {
      failure = "connect: " + errno_text(errno);
      return;
    }
    const auto request = sntp_request();
    if (::send(fd, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size())) {
      failure = "send: " + errno_text(errno);
    }
  }

  // The accepted reply or a receive error, once one has come; nothing while the socket is empty.
  std::optional<SntpResult> read_replies() {
    uint8_t buf[kReceiveBuffer];
    for (;;) {
      sockaddr_in from{};
      socklen_t len = sizeof(from);
      const ssize_t n = ::recvfrom(fd, buf, sizeof(buf), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &len);
      if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return std::nullopt;
        SntpResult r;
        r.error = "receive: " + errno_text(errno);
        return r;
      }
      if (!from_server(from, len)) continue;  // not the server asked: no reply
      auto stamp = parse_sntp_reply(std::span<const uint8_t>(buf, static_cast<std::size_t>(n)));
      if (!stamp) continue;  // too short: no reply
      SntpResult r;
      r.time = *stamp;
      std::copy_n(buf, kSntpPacketSize, r.reply.begin());
      return r;
    }
  }
};

UdpSntp::UdpSntp(std::function<double()> monotonic_seconds)
    : monotonic_(monotonic_seconds ? std::move(monotonic_seconds) : std::function<double()>(&steady_seconds)) {}

UdpSntp::~UdpSntp() = default;

std::shared_ptr<SntpOp> UdpSntp::query(std::string host, int port, int timeout_ms) {
  auto q = std::make_unique<Query>();
  q->op = std::make_shared<SntpOp>(host, port);
  q->deadline = monotonic_() + std::max(timeout_ms, 0) / 1000.0;
  q->open(host, port);
  auto op = q->op;
  queries_.push_back(std::move(q));
  return op;
}

void UdpSntp::poll() {
  // Ended queries leave the list before their operations complete, so a waiter may query again at once.
  std::vector<std::pair<std::shared_ptr<SntpOp>, SntpResult>> ended;
  const double now = monotonic_();
  for (auto it = queries_.begin(); it != queries_.end();) {
    Query& q = **it;
    std::optional<SntpResult> r;
    if (!q.failure.empty()) {
      r.emplace().error = q.failure;
    } else if ((r = q.read_replies())) {
    } else if (now >= q.deadline) {
      r.emplace().error = "timed out";
    }
    if (r) {
      ended.emplace_back(q.op, std::move(*r));
      it = queries_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [op, r] : ended) op->finish(std::move(r));
}

}  // namespace eng::net
