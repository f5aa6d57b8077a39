#pragma once
// The network clock: the time of day for everything that pays the player for waiting across launches
// (the idle mine, the seven-day check-in, the offline stamp). It asks an SNTP server so that moving the
// phone's clock does not move those rewards, and answers with the device's clock whenever the server
// cannot be reached.
//
// The idle mine reads the time every frame, so a read never waits for the network: one exchange with
// the server is started when the clock starts and again when the application resumes; its answer
// becomes a time base that later reads advance with the monotonic clock. Until an answer has come,
// and after an exchange failed, the device's clock answers, and a read starts a new exchange at most
// once per `retry_seconds`, so a game started offline gets the server's time once the network is back.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/clock/DateTime.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/net/Sntp.hpp"

namespace rvd {

class Time_Manager_Main : public eng::Component {
 public:
  /// The clock of the running game; set when the component is created.
  static eng::Ref<Time_Manager_Main> instance;

  /// Usual SNTP server: a public NTP pool.
  static constexpr const char* kDefaultServerHost = "pool.ntp.org";
  /// Years before this one mean "no usable time" to every caller.
  static constexpr int kFirstUsableYear = 2000;

  /// Scene setting: when set, the clock never asks the server and always answers the device's time.
  bool OFFLINE_REWARD = false;
  /// Setting: host name of the SNTP server; usually a public NTP pool.
  std::string server_host = kDefaultServerHost;
  /// Setting: UDP port of the SNTP server; 123.
  int server_port = eng::net::kSntpPort;
  /// Setting: seconds from the start of one exchange to the next while none has answered; 60.
  double retry_seconds = 60;

  /// The current local time from the server, or from the device while there is no answer.
  DateTime GetNetworkTime();
  /// Ticks (100 ns since 0001-01-01) of GetNetworkTime(); 0 when its year is before 2000.
  int64_t Check_Now_Time();
  /// Seconds from the tick count `lastTime` (as stored in `Saved_Time_Offline`) to GetNetworkTime();
  /// 0 when its year is before 2000 or `lastTime` is no valid tick count.
  double Check_Change_Time(int64_t lastTime);
  /// Month 1..12 of GetNetworkTime(); 0 when its year is before 2000.
  int32_t Check_Now_Month();
  /// Preference "MONTH" = Check_Now_Month(); runs once, when the first exchange after the start ends.
  void Start_Check_Month();
  /// Stamps `Saved_Time_Offline` with Check_Now_Time() and saves; nothing when that is 0.
  void Save_Time_Data();
  /// The same stamp without saving.
  void Save_Time_Data_NoSave();
  /// The device's local time; logs "offline time : " followed by it.
  DateTime GetNetworkTime_Offline();

  /// True while an exchange with the server is under way.
  bool asking() const { return exchange_ && !exchange_->done(); }
  /// True when reads come from the server's time base; false while the device clock answers.
  bool on_network_time() const { return base_.has_value(); }

  /// A server's transmit timestamp as local time: 1900-01-01 00:00:00 UTC plus the timestamp's
  /// milliseconds, shown on a wall clock `utc_offset_minutes` ahead of UTC.
  static DateTime local_time_of_reply(const eng::net::NtpTimestamp& stamp, int utc_offset_minutes);

  void on_created() override;
  void on_start() override;
  void on_app_pause(bool paused) override;

 private:
  // A server answer: UTC ticks at the moment it arrived, and the monotonic clock then.
  struct Base {
    int64_t utc_ticks = 0;
    double monotonic = 0;
  };

  /// Asks the server and takes its answer in the frame it comes; the first one also runs Start_Check_Month().
  eng::Routine wait_answer();
  /// True when no exchange is under way and none has been started since the last start or resume,
  /// or the last one failed at least `retry_seconds` ago.
  bool may_ask() const;
  /// Starts one exchange when may_ask().
  void ask_server();
  /// A read's retry: starts an exchange whose answer is taken in the frame it comes.
  void retry();
  /// Takes the outcome of a finished exchange into the time base.
  void take_answer();
  DateTime device_local_time() const;

  std::shared_ptr<eng::net::SntpOp> exchange_;
  std::optional<double> asked_at_;  // monotonic seconds at the last exchange's start; empty: ask anew
  std::optional<Base> base_;
  bool month_pending_ = false;
};

}  // namespace rvd
