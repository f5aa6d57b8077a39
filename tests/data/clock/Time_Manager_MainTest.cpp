#include "data/clock/Time_Manager_Main.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/net/UdpSntp.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/HeldResolver.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd {
namespace {

using namespace std::chrono;

using eng::testing::kFrame;
// The device clock: 2024-03-10 12:00:00 UTC, shown nine hours ahead.
const system_clock::time_point kDeviceNow = sys_days(year(2024) / 3 / 10) + hours(12);
constexpr int kOffset = 9 * 60;
// Transmit seconds of 2025-06-01 00:00:00 UTC.
constexpr uint32_t kSeconds2025 = 3957724800u;
constexpr int kTimeoutSeconds = 3;

std::vector<uint8_t> reply(uint32_t seconds, uint32_t fraction, std::size_t size = 48) {
  std::vector<uint8_t> p(size, 0);
  if (size > 0) p[0] = 0x1C;  // leap 0, version 3, mode 4 (server)
  const uint32_t words[2] = {seconds, fraction};
  for (int w = 0; w < 2; ++w)
    for (int i = 0; i < 4; ++i) {
      const std::size_t at = 40 + 4 * static_cast<std::size_t>(w) + static_cast<std::size_t>(i);
      if (at < size) p[at] = static_cast<uint8_t>(words[w] >> (24 - 8 * i));
    }
  return p;
}

// A time server on 127.0.0.1, served by hand between frames on the test's own thread; it counts the
// requests it gets and answers each with the set reply (or stays silent).
class Responder {
 public:
  Responder() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    socklen_t len = sizeof(a);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~Responder() { ::close(fd_); }
  Responder(const Responder&) = delete;
  Responder& operator=(const Responder&) = delete;

  int port() const { return port_; }
  int requests() const { return requests_; }
  /// The reply to send from now on; empty: stay silent.
  void answer_with(std::vector<uint8_t> r) { reply_ = std::move(r); }

  /// Reads every waiting request and answers it.
  void serve() {
    for (;;) {
      uint8_t buf[512];
      sockaddr_in from{};
      socklen_t len = sizeof(from);
      const ssize_t n = ::recvfrom(fd_, buf, sizeof(buf), 0, reinterpret_cast<sockaddr*>(&from), &len);
      if (n < 0) return;
      ++requests_;
      if (!reply_.empty())
        ::sendto(fd_, reply_.data(), reply_.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    }
  }

 private:
  int fd_ = -1;
  int port_ = 0;
  int requests_ = 0;
  std::vector<uint8_t> reply_;
};

class NetworkClock : public ::testing::Test {
 protected:
  // The engine's SNTP client is the real one; its time-outs run on the fake monotonic clock.
  // `resolver` looks up server names; the system's when empty.
  void make_engine(std::unique_ptr<eng::Clock> clock, eng::net::UdpSntp::Resolver resolver = {}) {
    eng::Config c = eng::testing::config();
    eng::Clock* raw = clock.get();
    c.clock = std::move(clock);
    c.sntp = std::make_unique<eng::net::UdpSntp>([raw] { return raw->monotonic_seconds(); }, std::move(resolver));
    engine_.emplace(std::move(c));
  }
  void make_engine(eng::net::UdpSntp::Resolver resolver = {}) {
    auto clock = std::make_unique<eng::FakeClock>(kDeviceNow, kOffset);
    fake_ = clock.get();
    make_engine(std::move(clock), std::move(resolver));
  }

  // The clock on a fresh object with the record owner, asking the responder at `host`.
  void load(bool offline = false, std::string host = "127.0.0.1") {
    const int port = server().port();
    e().scenes().define("Fixture", [port, offline, host](eng::SceneBuilder& b) {
      eng::Obj o = b.object("Managers");
      b.add<DataManager>(o).ThisScene = "Fixture";  // a new game, so saves go through
      Time_Manager_Main& t = b.add<Time_Manager_Main>(o);
      t.server_host = host;
      t.server_port = port;
      t.OFFLINE_REWARD = offline;
    });
    e().scenes().load_now("Fixture");
  }

  // One frame, with the server answering what arrived before it.
  void frame() {
    server().serve();
    e().step(kFrame);
  }
  // Frames until the clock's exchange has ended (the start's first one included).
  void settle() {
    for (int i = 0; i < 8 && (!clock().started() || clock().asking()); ++i) frame();
    frame();
  }

  eng::Engine& e() { return *engine_; }
  Time_Manager_Main& clock() { return *Time_Manager_Main::instance; }
  DateTime device_now() {
    return DateTime::from_utc(e().clock().now_utc(), e().clock().utc_offset_minutes());
  }

  Responder& server() { return *server_; }

  std::unique_ptr<Responder> server_ = std::make_unique<Responder>();
  std::optional<eng::Engine> engine_;
  eng::FakeClock* fake_ = nullptr;
};

TEST_F(NetworkClock, KnownReplyDecodesToLocalTime) {
  make_engine();
  server().answer_with(reply(86400, 0x80000000u));  // 1900-01-02 00:00:00.500 UTC
  load();
  settle();
  ASSERT_TRUE(clock().on_network_time());
  const DateTime t = clock().GetNetworkTime();
  EXPECT_EQ(t.to_text(), "1900-01-02 09:00:00");
  EXPECT_EQ(t.millisecond(), 500);
  // A year before 2000 is "no usable time" to every caller.
  EXPECT_EQ(clock().Check_Now_Time(), 0);
  EXPECT_EQ(clock().Check_Now_Month(), 0);
  EXPECT_EQ(clock().Check_Change_Time(t.ticks()), 0.0);
  EXPECT_EQ(server().requests(), 1);
}

TEST_F(NetworkClock, ReplyFollowsTheDeviceTimeZone) {
  // The machine's own clock, in a pinned zone without daylight saving.
  const char* old = std::getenv("TZ");
  const std::string saved = old ? old : "";
  ::setenv("TZ", "<+0930>-9:30", 1);
  ::tzset();
  make_engine(std::make_unique<eng::SystemClock>());
  EXPECT_EQ(e().clock().utc_offset_minutes(), 9 * 60 + 30);
  server().answer_with(reply(kSeconds2025, 0));
  load();
  settle();
  const DateTime t = clock().GetNetworkTime();
  // The base advances with the machine's monotonic clock, so allow the few moments since the answer.
  EXPECT_EQ(t.to_text().substr(0, 16), "2025-06-01 09:30");
  EXPECT_LT(t.second(), 10);
  if (old)
    ::setenv("TZ", saved.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}

TEST_F(NetworkClock, AllZeroReplyIsYear1900AndStampsNothing) {
  make_engine();
  server().answer_with(reply(0, 0));
  load();
  settle();
  const DateTime t = clock().GetNetworkTime();
  EXPECT_EQ(t.to_text(), "1900-01-01 09:00:00");
  EXPECT_EQ(clock().Check_Now_Time(), 0);
  EXPECT_EQ(clock().Check_Change_Time(device_now().ticks()), 0.0);
  EXPECT_EQ(settings::MONTH.get(), 0);
  DataManager::Instance()->gameData.Saved_Time_Offline = 1234;
  clock().Save_Time_Data();
  EXPECT_EQ(DataManager::Instance()->gameData.Saved_Time_Offline, 1234);
  EXPECT_EQ(PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey).Saved_Time_Offline, 0);
  EXPECT_FALSE(e().log().contains("Error? - offline time get"));
}

TEST_F(NetworkClock, PresentReplyStampsTheOfflineTimeAndMeasuresSinceIt) {
  make_engine();
  server().answer_with(reply(kSeconds2025, 0));
  load();
  settle();
  const auto expected = DateTime::from_civil(2025, 6, 1, 9, 0, 0);
  ASSERT_TRUE(expected);
  EXPECT_EQ(clock().Check_Now_Time(), expected->ticks());
  EXPECT_EQ(settings::MONTH.get(), 6);
  // An hour ago, and later reads advance with the monotonic clock, not the device's wall clock.
  const int64_t hour_ago = expected->ticks() - 3600 * DateTime::kTicksPerSecond;
  EXPECT_DOUBLE_EQ(clock().Check_Change_Time(hour_ago), 3600.0);
  fake_->advance(90);
  fake_->set(kDeviceNow - hours(48));  // the player moves the phone's clock: no effect
  EXPECT_DOUBLE_EQ(clock().Check_Change_Time(hour_ago), 3690.0);
  // A stored stamp that is no tick count at all measures nothing.
  EXPECT_EQ(clock().Check_Change_Time(-1), 0.0);
  EXPECT_EQ(clock().Check_Change_Time(INT64_MAX), 0.0);

  clock().Save_Time_Data_NoSave();
  EXPECT_EQ(DataManager::Instance()->gameData.Saved_Time_Offline,
            expected->ticks() + 90 * DateTime::kTicksPerSecond);
  EXPECT_EQ(PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey).Saved_Time_Offline, 0);  // not saved
  clock().Save_Time_Data();
  EXPECT_EQ(PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey).Saved_Time_Offline,
            expected->ticks() + 90 * DateTime::kTicksPerSecond);
}

TEST_F(NetworkClock, NoUsableReplyFallsBackToTheDeviceClockWithTwoLogLines) {
  struct Case {
    const char* what;
    std::vector<uint8_t> answer;
  };
  const Case cases[] = {
      {"no reply", {}},
      {"a reply shorter than 48 bytes", reply(kSeconds2025, 0, 47)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    make_engine();
    server().answer_with(c.answer);
    load();
    frame();
    frame();
    EXPECT_TRUE(clock().asking());
    EXPECT_EQ(clock().GetNetworkTime(), device_now());
    EXPECT_FALSE(e().log().contains("offline time"));
    // The receive time-out passes.
    fake_->advance(kTimeoutSeconds);
    frame();
    EXPECT_FALSE(clock().asking());
    EXPECT_FALSE(clock().on_network_time());
    EXPECT_EQ(clock().GetNetworkTime(), device_now());
    EXPECT_EQ(clock().Check_Now_Time(), device_now().ticks());
    EXPECT_EQ(settings::MONTH.get(), 3);
    EXPECT_EQ(e().log().count("Error? - offline time get"), 1u);
    EXPECT_TRUE(e().log().contains("offline time : " + device_now().to_text()));
    // Later reads answer from the device without asking again.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(server().requests(), 1);
    EXPECT_EQ(e().log().count("Error? - offline time get"), 1u);
    engine_.reset();
    server_ = std::make_unique<Responder>();
  }
}

TEST_F(NetworkClock, ManyReadsInAFrameCostOneExchangeAndNeverWait) {
  make_engine();
  server().answer_with(reply(kSeconds2025, 0));
  load();
  e().step(kFrame);  // the clock starts and sends its request; the server has not read it yet
  ASSERT_TRUE(clock().asking());
  // Reads while the answer is out come from the device at once: a read that waited for the server
  // would never return here, since the server only answers between frames.
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(clock().GetNetworkTime(), device_now());
    ASSERT_EQ(clock().Check_Change_Time(device_now().ticks()), 0.0);
  }
  frame();
  const auto expected = DateTime::from_civil(2025, 6, 1, 9, 0, 0);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(clock().Check_Now_Time(), expected->ticks());
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(server().requests(), 1);
}

TEST_F(NetworkClock, ResumeAsksOnceMoreAndTakesTheNewAnswer) {
  make_engine();
  server().answer_with(reply(kSeconds2025, 0));
  load();
  settle();
  e().pause_app();
  server().answer_with(reply(kSeconds2025 + 7200, 0));
  e().resume_app();
  // Until the new answer comes, the old base goes on answering.
  EXPECT_TRUE(clock().on_network_time());
  settle();
  EXPECT_EQ(server().requests(), 2);
  EXPECT_EQ(clock().GetNetworkTime().to_text(), "2025-06-01 11:00:00");
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(server().requests(), 2);
}

TEST_F(NetworkClock, OfflineRewardNeverAsksTheServer) {
  make_engine();
  server().answer_with(reply(kSeconds2025, 0));
  load(/*offline=*/true);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(clock().GetNetworkTime(), device_now());
  EXPECT_EQ(clock().Check_Now_Time(), device_now().ticks());
  EXPECT_EQ(settings::MONTH.get(), 3);
  e().pause_app();
  e().resume_app();
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(server().requests(), 0);
}

TEST_F(NetworkClock, OfflineTimeIsTheDeviceClockAndIsLogged) {
  make_engine();
  load();
  const DateTime t = clock().GetNetworkTime_Offline();
  EXPECT_EQ(t.to_text(), "2024-03-10 21:00:00");
  EXPECT_TRUE(e().log().contains("offline time : 2024-03-10 21:00:00"));
}

TEST_F(NetworkClock, FailedExchangeIsTriedAgainAtMostOncePerMinuteOfReads) {
  make_engine();
  load();  // the server is silent: the network is down
  frame();
  fake_->advance(kTimeoutSeconds);
  frame();
  ASSERT_FALSE(clock().asking());
  ASSERT_EQ(server().requests(), 1);
  // Reads every frame for the rest of the minute since the first exchange started: no new exchange.
  for (int s = kTimeoutSeconds; s < 59; ++s) {
    fake_->advance(1);
    clock().Check_Now_Time();
    frame();
  }
  EXPECT_EQ(server().requests(), 1);
  // A minute has passed, yet frames alone never ask: only a read does.
  fake_->advance(1);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(server().requests(), 1);
  EXPECT_EQ(clock().GetNetworkTime(), device_now());
  EXPECT_TRUE(clock().asking());
  frame();
  EXPECT_EQ(server().requests(), 2);
  clock().GetNetworkTime();
  frame();
  EXPECT_EQ(server().requests(), 2) << "one exchange at a time";
  fake_->advance(kTimeoutSeconds);
  frame();
  EXPECT_FALSE(clock().asking());
  EXPECT_EQ(e().log().count("Error? - offline time get"), 2u);

  // The network comes back: the next read a minute after the last try asks, and the answer is taken
  // in the frame it comes, even though nobody reads for half a minute afterwards.
  server().answer_with(reply(kSeconds2025, 0));
  fake_->advance(60 - kTimeoutSeconds - 1);
  clock().Check_Now_Time();
  frame();
  EXPECT_EQ(server().requests(), 2) << "59 seconds after the last try";
  fake_->advance(1);
  clock().Check_Now_Time();
  frame();
  frame();
  EXPECT_EQ(server().requests(), 3);
  ASSERT_TRUE(clock().on_network_time());
  fake_->advance(30);
  EXPECT_EQ(clock().GetNetworkTime().to_text(), "2025-06-01 09:00:30");
  // Once the server has answered, reads never ask again.
  fake_->advance(600);
  for (int i = 0; i < 5; ++i) {
    clock().Check_Now_Time();
    frame();
  }
  EXPECT_EQ(server().requests(), 3);
}

TEST_F(NetworkClock, SlowNameLookupNeverHoldsUpAFrameAndTheTimeArrivesAfterIt) {
  auto held = std::make_shared<eng::testing::HeldResolver>();
  make_engine(eng::testing::HeldResolver::of(held));
  server().answer_with(reply(kSeconds2025, 0));
  load(false, "time.example");
  // A resolver as slow as the network allows: the frames go on at their rate meanwhile.
  const std::uint64_t first = e().time().frame();
  for (int i = 0; i < 500; ++i) {
    frame();
    ASSERT_EQ(clock().GetNetworkTime(), device_now());
  }
  EXPECT_EQ(e().time().frame(), first + 500);
  EXPECT_TRUE(clock().asking());
  EXPECT_EQ(server().requests(), 0);
  EXPECT_EQ(held->asked_on_own_thread(), 0);
  held->open();
  for (int i = 0; i < 5000 && !clock().on_network_time(); ++i) {
    frame();
    if (!clock().on_network_time()) ::usleep(1000);
  }
  ASSERT_TRUE(clock().on_network_time());
  EXPECT_EQ(clock().GetNetworkTime().to_text(), "2025-06-01 09:00:00");
  EXPECT_EQ(settings::MONTH.get(), 6);
  EXPECT_EQ(server().requests(), 1);
}

TEST_F(NetworkClock, EngineGoneDuringALookupLeavesTheLookupSafe) {
  auto held = std::make_shared<eng::testing::HeldResolver>();
  make_engine(eng::testing::HeldResolver::of(held));
  load(false, "time.example");
  frame();
  ASSERT_TRUE(clock().asking());
  engine_.reset();
  // Once the lookup thread has let go of the resolver it has written all it ever writes: the
  // sanitizers see any write to freed memory.
  EXPECT_TRUE(eng::testing::HeldResolver::open_and_wait_for_lookups(std::move(held)));
}

}  // namespace
}  // namespace rvd
