/*
 * Opens the game's window with its fonts, takes screenshots and runs the frame loop. The loop
 * takes window input, checks the reasons to end, steps the engine and, on a display, lets the
 * pacer decide how long to sleep and whether to draw. The pacer keeps a start time and a start
 * frame that move together, so each due time is counted from that pair and rounding does not add
 * up from frame to frame.
 */
#include "app/window/GameWindow.hpp"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <thread>

#include "engine/core/Engine.hpp"
#include "engine/io/App.hpp"
#include "engine/render/RenderView.hpp"
#include "engine/window/PngFile.hpp"
#include "scenes/kit/EditorValues.hpp"

namespace rvd::app {
namespace {

/// The faces of Noto Sans CJK's collection.
enum CjkFace { kJapanese = 0, kKorean = 1, kChineseSimplified = 2, kChineseTraditional = 3 };

/// A run more than this far behind its frames' times starts counting again.
constexpr double kMostBehind = 0.25;

/// The face for the UI font of language `language` (the ids of the Language setting).
eng::window::FontFace face_for_language(int language, std::string_view font) {
  // The face number picks one font out of the collection file, so the four CJK languages share one
  // path.
  const auto cjk = [&](int face) { return eng::window::FontFace{std::string(font), kNotoSansCjk, face}; };
  switch (language) {
    case 1:
      return cjk(kKorean);
    case 2:
      return cjk(kJapanese);
    case 3:
      return cjk(kChineseSimplified);
    case 4:
      return cjk(kChineseTraditional);
    default:
      return {std::string(font), kNotoSans, 0};  // English, the Latin languages and Russian
  }
}

}  // namespace

std::vector<eng::window::FontFace> game_fonts() {
  std::vector<eng::window::FontFace> faces;
  for (std::size_t i = 0; i < editor::Font_UI.size(); ++i) {
    const std::string_view font = editor::Font_UI[i];
    bool known = false;
    // A font name that several languages share is listed once, with the face of the first language
    // that uses it.
    for (const eng::window::FontFace& f : faces) known = known || f.name == font;
    if (!known) faces.push_back(face_for_language(static_cast<int>(i), font));
  }
  return faces;
}

eng::window::FontFace plain_font() { return {"", kNotoSans, 0}; }

std::unique_ptr<eng::window::Window> open_game_window(int screen_w, int screen_h, bool on_display,
                                                      std::string& error) {
  eng::window::WindowOptions o;
  o.title = "Rividudo";
  // Rounded to the nearest pixel: a 1080 wide screen gives 432.
  o.width = static_cast<int>(std::lround(screen_w * kWindowScale));
  o.height = static_cast<int>(std::lround(screen_h * kWindowScale));
  o.offscreen = !on_display;
  o.fonts = game_fonts();
  o.plain = plain_font();
  o.warn = [](const std::string& what) { std::fprintf(stderr, "rividudo: warning: %s\n", what.c_str()); };
  return eng::window::Window::open(std::move(o), error);
}

std::string take_screenshot(eng::window::Window& window, const eng::Engine& e,
                            const std::filesystem::path& file) {
  // The view must be drawn first, since the picture is read back from the window.
  window.draw(e.view());
  const eng::Image picture = window.picture();
  if (picture.rgba.empty()) return "the window's picture can't be read";
  return eng::window::write_png(file, picture);
}

// Speed scales the game frames only: 2 makes 120 frames due each second, while pictures stay at 60
// at most.
FramePace::FramePace(double speed) : frames_per_second_(kFramesPerSecond * speed), start_(Clock::now()) {}

bool FramePace::wait(std::uint64_t frame) {
  // Computed anew at each call, so the sleep below uses the start values as they are after a
  // reset. At speed 1, frame 30 is due 0.5 s after the start.
  const auto due = [&] {
    return start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                        static_cast<double>(frame - start_frame_) / frames_per_second_));
  };
  const Clock::time_point now = Clock::now();
  // After a reset this frame is due now, so the sleep ends at once and later frames are spaced
  // from here.
  if (now - due() > std::chrono::duration<double>(kMostBehind)) {
    start_ = now;
    start_frame_ = frame;
  }
  std::this_thread::sleep_until(due());
  const Clock::time_point shown = Clock::now();
  // At speed 4 frames are 1/240 s apart, so roughly one in four gets a picture.
  if (shown - last_picture_ < std::chrono::duration<double>(1.0 / kFramesPerSecond)) return false;
  last_picture_ = shown;
  return true;
}

RunEnd run_frames(eng::Engine& e, float dt, eng::window::Window* window, bool on_display,
                  const std::function<bool(std::uint64_t)>& at_limit, const std::function<bool()>& stopped,
                  const std::function<void()>& after_frame) {
  FramePace pace;
  RunEnd end = RunEnd::Limit;
  // The counter is the number of steps already done, so the limit is first asked with 0 and can
  // end the run before any step.
  for (std::uint64_t frame = 0;; ++frame) {
    // Input is taken before the checks and the step, so touches reach the step of the same pass.
    if (window) window->pump(e);
    if (stopped && stopped()) {
      end = RunEnd::Stopped;
      break;
    }
    if (e.app().quit_requested()) {
      end = RunEnd::Quit;
      break;
    }
    if (window && window->closed()) {
      end = RunEnd::Closed;
      break;
    }
    if (at_limit(frame)) break;
    e.step(dt);
    if (after_frame) after_frame();
    // Only a run on the display waits; without one, frames follow each other as fast as they can
    // be stepped. The pacer gets frame + 1 because this step is already done.
    if (on_display && window && pace.wait(frame + 1)) window->draw(e.view());
  }
  // A run that reached its limit or quit by itself is not paused here.
  if (end == RunEnd::Stopped || end == RunEnd::Closed)
    e.pause_app();  // as a phone ends a game in the background
  return end;
}

}  // namespace rvd::app
