#include "data/clock/Time_Manager_Main.hpp"

#include <cmath>
#include <utility>

#include "data/record/DataManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/net/Sntp.hpp"

namespace rvd {

eng::Ref<Time_Manager_Main> Time_Manager_Main::instance;

namespace {

constexpr int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
constexpr const char* kFailedLine = "Error? - offline time get";
constexpr const char* kOfflineLine = "offline time : ";

}  // namespace

DateTime Time_Manager_Main::local_time_of_reply(const eng::net::NtpTimestamp& stamp, int utc_offset_minutes) {
  // At most 2^32 s after 1900 (February 2036): far inside the tick range, so no step overflows.
  const int64_t ms = static_cast<int64_t>(stamp.milliseconds());
  return DateTime::from_ticks_clamped(DateTime::kTicks1900 + ms * DateTime::kTicksPerMillisecond +
                                      int64_t{utc_offset_minutes} * kTicksPerMinute);
}

void Time_Manager_Main::on_created() { instance = this; }

void Time_Manager_Main::on_start() {
  month_pending_ = true;
  start_routine(wait_answer(), "wait_answer");
}

void Time_Manager_Main::on_app_pause(bool paused) {
  if (paused || OFFLINE_REWARD) return;
  // Time has passed in the background: one fresh exchange. The old base answers until it ends.
  asked_at_.reset();
  start_routine(wait_answer(), "wait_answer");
}

eng::Routine Time_Manager_Main::wait_answer() {
  if (!OFFLINE_REWARD) {
    ask_server();
    co_await eng::until([this] { return !exchange_ || exchange_->done(); });
    // Taken in the frame it arrives, so that the base is not stamped late when nobody reads.
    take_answer();
  }
  if (month_pending_) {
    month_pending_ = false;
    Start_Check_Month();
  }
}

bool Time_Manager_Main::may_ask() const {
  if (exchange_) return false;
  if (!asked_at_) return true;
  return !base_ && engine().clock().monotonic_seconds() - *asked_at_ >= retry_seconds;
}

void Time_Manager_Main::ask_server() {
  if (!may_ask()) return;
  asked_at_ = engine().clock().monotonic_seconds();
  exchange_ = engine().sntp().query(server_host, server_port, eng::net::kSntpTimeoutMs);
}

void Time_Manager_Main::retry() {
  if (!may_ask()) return;
  // Before the start the start's own routine takes the answer; a clock that cannot run routines
  // takes it at the next read.
  if (started() && object().active_in_tree()) {
    start_routine(wait_answer(), "wait_answer");
  } else {
    ask_server();
  }
}

void Time_Manager_Main::take_answer() {
  if (!exchange_ || !exchange_->done()) return;
  const auto& r = exchange_->result();
  if (r.ok()) {
    // Kept in UTC and shown in the device's zone at each read, so a change of zone shows at once.
    const int64_t utc = local_time_of_reply(*r.time, 0).ticks();
    base_ = Base{utc, engine().clock().monotonic_seconds()};
  } else {
    base_.reset();
    engine().log().info(kFailedLine);
    engine().log().info(kOfflineLine + device_local_time().to_text());
  }
  exchange_.reset();
}

DateTime Time_Manager_Main::device_local_time() const {
  const auto& clock = engine().clock();
  return DateTime::from_utc(clock.now_utc(), clock.utc_offset_minutes());
}

DateTime Time_Manager_Main::GetNetworkTime() {
  if (OFFLINE_REWARD) return device_local_time();
  take_answer();
  retry();
  if (!base_) return device_local_time();
  const auto& clock = engine().clock();
  const double elapsed = clock.monotonic_seconds() - base_->monotonic;
  const auto advance =
      static_cast<int64_t>(std::llround(elapsed * static_cast<double>(DateTime::kTicksPerSecond)));
  return DateTime::from_ticks_clamped(base_->utc_ticks + advance +
                                      int64_t{clock.utc_offset_minutes()} * kTicksPerMinute);
}

int64_t Time_Manager_Main::Check_Now_Time() {
  const DateTime now = GetNetworkTime();
  return now.year() < kFirstUsableYear ? 0 : now.ticks();
}

double Time_Manager_Main::Check_Change_Time(int64_t lastTime) {
  const DateTime now = GetNetworkTime();
  if (now.year() < kFirstUsableYear) return 0;
  // A stored stamp outside the calendar cannot be a time at all; answer "no time passed".
  if (!DateTime::from_ticks(lastTime)) return 0;
  return static_cast<double>(now.ticks() - lastTime) / static_cast<double>(DateTime::kTicksPerSecond);
}

int32_t Time_Manager_Main::Check_Now_Month() {
  const DateTime now = GetNetworkTime();
  return now.year() < kFirstUsableYear ? 0 : now.month();
}

void Time_Manager_Main::Start_Check_Month() { settings::MONTH.set(Check_Now_Month()); }

void Time_Manager_Main::Save_Time_Data() {
  const int64_t t = Check_Now_Time();
  if (t == 0) return;
  DataManager* owner = DataManager::Instance();
  owner->gameData.Saved_Time_Offline = t;
  owner->SaveData();
}

void Time_Manager_Main::Save_Time_Data_NoSave() {
  const int64_t t = Check_Now_Time();
  if (t == 0) return;
  DataManager::Instance()->gameData.Saved_Time_Offline = t;
}

DateTime Time_Manager_Main::GetNetworkTime_Offline() {
  const DateTime now = device_local_time();
  engine().log().info(kOfflineLine + now.to_text());
  return now;
}

}  // namespace rvd
