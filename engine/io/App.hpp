#pragma once
// App: application control as the game sees it: quitting, opening web pages, frame rate and
// power settings, quality level and the number-formatting culture. Headless, so requests are recorded.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class DebugLog;

class App {
 public:
  /// Refusals of open_url are written to `log`, which must outlive the app (the engine owns both).
  explicit App(DebugLog& log) : log_(log) {}

  /// Asks the application to quit; the runner ends after the current frame.
  void quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  /// Opens a web page: the one way out of the game to a browser. Only an http:// or https:// link
  /// (the scheme in any case) with something after it and no blank or control character anywhere
  /// opens, and is recorded; anything else (file:, javascript:, an app's own scheme, a link that
  /// would break a printed line) is refused with a warning line and false.
  bool open_url(std::string url);
  /// The links opened so far, oldest first.
  const std::vector<std::string>& opened_urls() const { return urls_; }
  /// Whether open_url would open `url`.
  static bool openable(std::string_view url);
  /// Target frames per second; -1 = platform default.
  void set_target_frame_rate(int fps) { frame_rate_ = fps; }
  int target_frame_rate() const { return frame_rate_; }
  /// Vertical sync count (0 = off).
  void set_vsync(int count) { vsync_ = count; }
  int vsync() const { return vsync_; }
  /// Keeps the screen from sleeping.
  void set_sleep_never(bool never) { sleep_never_ = never; }
  bool sleep_never() const { return sleep_never_; }
  /// Quality level index.
  void set_quality(int level) { quality_ = level; }
  int quality() const { return quality_; }
  /// Culture name used for number formatting ("" = invariant, e.g. "RU").
  const std::string& culture() const { return culture_; }
  void set_culture(std::string c) { culture_ = std::move(c); }

 private:
  DebugLog& log_;
  bool quit_requested_ = false;
  std::vector<std::string> urls_;
  int frame_rate_ = -1;
  int vsync_ = 1;
  bool sleep_never_ = false;
  int quality_ = 0;
  std::string culture_;
};

}  // namespace eng
