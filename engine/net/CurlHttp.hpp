#pragma once
// The real HTTP client: libcurl's multi interface, advanced without waiting once per frame.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Http.hpp"

namespace eng::net {

class CurlHttp : public Http {
 public:
  /// Limits of every request; a request that passes one ends as a network error.
  struct Settings {
    long connect_timeout_ms = 10'000;  ///< milliseconds to reach the server; usually 10 s
    long total_timeout_ms = 30'000;    ///< milliseconds for the whole transfer; usually 30 s
    /// Largest reply body in bytes as the caller gets it (after any content decoding); usually 8 MiB.
    /// A longer one is cut off as it arrives, so it never takes more memory than this.
    std::size_t max_reply_bytes = std::size_t{8} << 20;
  };

  CurlHttp();
  explicit CurlHttp(Settings settings);
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  std::shared_ptr<HttpOp> get(std::string url) override;
  std::shared_ptr<HttpOp> post(std::string url, std::string body, HttpHeaders headers) override;
  /// One curl_multi_perform (no wait), then every finished transfer completes its operation.
  void poll() override;

  /// Number of requests still in flight.
  std::size_t pending() const { return transfers_.size(); }
  const Settings& settings() const { return settings_; }

 private:
  struct Transfer;
  std::shared_ptr<HttpOp> start(std::unique_ptr<Transfer> t);
  void finish(Transfer* t, int curl_code);

  Settings settings_;
  void* multi_ = nullptr;  // CURLM*, owned
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<std::unique_ptr<Transfer>> refused_;  // could not be started; fail at the next poll
};

}  // namespace eng::net
