#include "engine/net/UdpSntp.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
  int port = 0;
  int timeout_ms = 0;
  std::unique_ptr<HostLookup> lookup;  // while the server's name is looked up
  int fd = -1;
  sockaddr_in server{};
  double deadline = 0;  // monotonic seconds; set when the request is sent
  std::string failure;  // set when the query failed before anything was sent

  ~Query() {
    if (fd >= 0) ::close(fd);
  }

  bool from_server(const sockaddr_in& from, socklen_t len) const {
    return len >= static_cast<socklen_t>(sizeof(sockaddr_in)) && from.sin_family == AF_INET &&
           from.sin_port == server.sin_port && from.sin_addr.s_addr == server.sin_addr.s_addr;
  }

  // Opens the socket to the address found and sends the request; the receive time-out starts now.
  void send_to(const HostAddress& found, double now) {
    deadline = now + std::max(timeout_ms, 0) / 1000.0;
    if (!found.ok()) {
      failure = found.error;
      return;
    }
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<uint16_t>(port));
    server.sin_addr.s_addr = found.ipv4;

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

UdpSntp::UdpSntp(std::function<double()> monotonic_seconds, Resolver resolver)
    : monotonic_(monotonic_seconds ? std::move(monotonic_seconds) : std::function<double()>(&steady_seconds)),
      resolver_(resolver ? std::move(resolver) : Resolver(&HostLookup::resolve_with_system)) {}

UdpSntp::~UdpSntp() = default;

std::shared_ptr<SntpOp> UdpSntp::query(std::string host, int port, int timeout_ms) {
  auto q = std::make_unique<Query>();
  q->op = std::make_shared<SntpOp>(host, port);
  q->port = port;
  q->timeout_ms = timeout_ms;
  if (port <= 0 || port > kMaxPort) {
    q->failure = "invalid port";
  } else if (in_addr numeric{}; ::inet_pton(AF_INET, host.c_str(), &numeric) == 1) {
    // A dotted address needs no lookup: the request goes out at once.
    q->send_to(HostAddress{numeric.s_addr, {}}, monotonic_());
  } else {
    q->lookup = std::make_unique<HostLookup>(resolver_, std::move(host));
  }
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
    if (q.lookup) {
      if (!q.lookup->ready()) {
        ++it;
        continue;
      }
      q.send_to(q.lookup->take(), now);
      q.lookup.reset();
    }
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
