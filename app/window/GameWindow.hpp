#pragma once
// GameWindow: the desktop window of a play run or an autoplay (--window), or the offscreen one a
// screenshot is drawn in (--screenshot FILE --frames N): the game's fonts on the Noto faces, the
// phone's screen at 40 % shrunk to fit the desktop, and the frames paced in real time.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/window/Window.hpp"

namespace eng {
class Engine;
}  // namespace eng

namespace rvd::app {

/// The font files the game's faces come from (Debian's fonts-noto-core and fonts-noto-cjk).
inline constexpr const char* kNotoSans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
inline constexpr const char* kNotoSansCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
/// The window's share of the phone's screen size.
inline constexpr double kWindowScale = 0.4;
/// Frames drawn per second of real time.
inline constexpr double kFramesPerSecond = 60;

/// The face of each UI font the game's font setting names, by the language it is for: Noto Sans for
/// Latin and Cyrillic, the Korean, Japanese and both Chinese faces of Noto Sans CJK.
std::vector<eng::window::FontFace> game_fonts();
/// Every other text: Noto Sans.
eng::window::FontFace plain_font();

/// What a run does with a window.
struct WindowChoice {
  bool on_display = false;                    ///< --window: shown on the desktop, in real time
  std::optional<std::filesystem::path> shot;  ///< --screenshot FILE
  std::optional<std::uint64_t> shot_frame;    ///< the frame after which it is taken (--frames N)
  double speed = 1;                           ///< --speed X: game frames per real frame (the autoplay)

  bool wanted() const { return on_display || shot.has_value(); }
};

/// The window for a phone screen of `screen_w` × `screen_h`: on the desktop with `on_display`,
/// else offscreen. Nothing, with `error` saying why, when it can't be opened (no display).
std::unique_ptr<eng::window::Window> open_game_window(int screen_w, int screen_h, bool on_display,
                                                      std::string& error);

/// Draws the engine's view into `window` and writes it to `file`; an empty text, else why not.
std::string take_screenshot(eng::window::Window& window, const eng::Engine& e,
                            const std::filesystem::path& file);

/// Real time for frames: frame k of a run is due k / (60 × speed) s after the first; a run that
/// falls behind by more than a quarter second starts counting again rather than rushing.
class FramePace {
 public:
  explicit FramePace(double speed = 1);
  /// Waits until frame `frame` is due; true when a picture is due too (at most 60 a second).
  bool wait(std::uint64_t frame);

 private:
  using Clock = std::chrono::steady_clock;
  double frames_per_second_;
  Clock::time_point start_;
  std::uint64_t start_frame_ = 0;
  Clock::time_point last_picture_{};
};

/// How a run of frames ended.
enum class RunEnd { Limit, Quit, Stopped, Closed };

/// Steps `e` one frame of `dt` at a time until `at_limit(frames done)`, until the game quits, until
/// `stopped()` (a signal) or until the window is closed, running `after_frame` after each step.
/// With a window it takes the window's touches before each step; on the display it also draws
/// after each, in real time. A run stopped or closed ends as a phone ends a closed game: the frame has
/// ended, and the game is paused (which saves). The caller then quits the engine.
RunEnd run_frames(eng::Engine& e, float dt, eng::window::Window* window, bool on_display,
                  const std::function<bool(std::uint64_t)>& at_limit, const std::function<bool()>& stopped,
                  const std::function<void()>& after_frame);

}  // namespace rvd::app
