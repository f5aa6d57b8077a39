// `rividudo coupon`, run as a program against a coupon endpoint on 127.0.0.1 that checks each
// request's hash with the shared secret: it prints the outcome word and what the coupon granted,
// writes the grant to the profile, keeps the secret out of everything it prints, and stops at once
// on a profile where a game plays.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/Program.hpp"

namespace rvd {
namespace {

using testing::RunResult;

constexpr const char* kSecret = "zxcvbnmas";

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string sha256_hex(const std::string& text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), md.data(), &size, EVP_sha256(), nullptr);
  std::string out;
  char digits[3];
  for (unsigned int i = 0; i < size; ++i) {
    std::snprintf(digits, sizeof digits, "%02x", md[i]);
    out += digits;
  }
  return out;
}

/// An endpoint that grants 120 gems for any code whose request hashes right, and refuses the rest.
class Endpoint {
 public:
  Endpoint() {
    server_.Post("/redeem", [](const httplib::Request& req, httplib::Response& res) {
      const nlohmann::json j = nlohmann::json::parse(req.body, nullptr, false);
      const bool ok = j.is_object() && j.value("hash", "") == sha256_hex(j.value("userId", "") + j.value("coupon", "") +
                                                                        j.value("appId", "") + kSecret);
      res.set_content(ok ? R"({"result":"success","reward":"120"})" : R"({"result":"invalid_hash"})", "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Endpoint() {
    server_.stop();
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/redeem"; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

TEST(CouponCommand, RedeemsAtTheEndpointAndStopsWhereAGamePlays) {
  const testing::TempDir dir;
  const std::string profile = dir.path().string();
  const RunResult first = testing::run(RVD_RIVIDUDO, {"autoplay", "--seed", "1", "--profile", profile});
  ASSERT_EQ(first.exit_code, 0) << first.out << first.err;

  const Endpoint endpoint;
  // The endpoint and the secret come from the environment the program starts in.
  ::setenv("RVD_COUPON_URL", endpoint.url().c_str(), 1);
  ::setenv("RVD_COUPON_SECRET", kSecret, 1);
  const RunResult redeemed = testing::run(RVD_RIVIDUDO, {"coupon", "SPRING24", "--profile", profile});
  EXPECT_EQ(redeemed.exit_code, 0) << redeemed.out << redeemed.err;
  EXPECT_TRUE(has(redeemed.out, "coupon: success\n")) << redeemed.out;
  EXPECT_TRUE(has(redeemed.out, "granted: gems +120\n")) << redeemed.out;
  EXPECT_FALSE(has(redeemed.out + redeemed.err, kSecret));
  const RunResult record = testing::run(RVD_RIVIDUDO, {"record", "--profile", profile});
  const nlohmann::json stored = nlohmann::json::parse(record.out, nullptr, false);
  ASSERT_TRUE(stored.is_object());
  EXPECT_EQ(stored.value("gem", -1), 120);

  // A wrong secret is refused by the endpoint: the outcome word and nothing granted, exit 1.
  ::setenv("RVD_COUPON_SECRET", "wrongsecr", 1);
  const RunResult refused = testing::run(RVD_RIVIDUDO, {"coupon", "SPRING24", "--profile", profile});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_TRUE(has(refused.out, "coupon: invalid_hash\ngranted: nothing\n")) << refused.out;

  {
    testing::Child game(RVD_RIVIDUDO, {"play", "--profile", profile, "--frames", "100000000"});
    ASSERT_TRUE(game.read_until([](const std::string& l) { return l.starts_with("player: "); }));
    const RunResult second = testing::run(RVD_RIVIDUDO, {"coupon", "SPRING24", "--profile", profile});
    EXPECT_EQ(second.exit_code, 1);
    EXPECT_TRUE(has(second.err, "is in use by another rividudo run")) << second.err;
    EXPECT_TRUE(second.out.empty()) << second.out;
    game.send(SIGTERM);
    game.wait();
  }
  ::unsetenv("RVD_COUPON_URL");
  ::unsetenv("RVD_COUPON_SECRET");

  const RunResult usage = testing::run(RVD_RIVIDUDO, {"coupon", "--profile", profile});
  EXPECT_EQ(usage.exit_code, 2);
}

}  // namespace
}  // namespace rvd
