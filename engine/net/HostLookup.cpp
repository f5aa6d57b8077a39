#include "engine/net/HostLookup.hpp"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstring>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>

namespace eng::net {

HostAddress HostLookup::resolve_with_system(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
  HostAddress out;
  if (rc != 0 || !found || found->ai_addrlen < sizeof(sockaddr_in)) {
    out.error = "could not resolve " + host + ": " + (rc != 0 ? ::gai_strerror(rc) : "no IPv4 address");
  } else {
    sockaddr_in a{};
    std::memcpy(&a, found->ai_addr, sizeof(a));
    out.ipv4 = a.sin_addr.s_addr;
  }
  if (found) ::freeaddrinfo(found);
  return out;
}

HostLookup::HostLookup(const Resolver& resolver, std::string host) {
  std::promise<HostAddress> promise;
  result_ = promise.get_future();
  try {
    // Detached: the thread holds the resolver, the name and the promise, and the promise keeps the
    // shared result alive, so nothing it touches goes away with this object.
    std::thread([resolve = resolver, name = std::move(host), p = std::move(promise)]() mutable {
      HostAddress a;
      try {
        a = resolve(name);
      } catch (const std::exception& e) {
        a = HostAddress{0, std::string("name lookup failed: ") + e.what()};
      } catch (...) {
        a = HostAddress{0, "name lookup failed"};
      }
      p.set_value(std::move(a));
    }).detach();
  } catch (const std::system_error& e) {
    // No thread: the promise went with the refused callable, so answer here instead.
    std::promise<HostAddress> failed;
    result_ = failed.get_future();
    failed.set_value(HostAddress{0, std::string("could not start the name lookup: ") + e.what()});
  }
}

bool HostLookup::ready() const {
  return result_.valid() && result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

HostAddress HostLookup::take() {
  if (!result_.valid()) return HostAddress{0, "name lookup already taken"};
  return result_.get();
}

}  // namespace eng::net
