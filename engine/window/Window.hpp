#pragma once
// Window: the phone's screen and touch on a desktop, over SDL2. Once per frame, after the step, it
// draws the engine's RenderView (see Painter) scaled into the window keeping the screen's aspect;
// between frames it hands the engine what a phone would: the left mouse button is the touch (down,
// move and up in screen pixels from the bottom left, and the press and click of the touch area
// under it, see TouchTarget) and Escape and Backspace are the back key. A touch that starts outside
// the drawn screen reaches nothing; a window with no room draws nothing and takes no touch.
// Closing the window is kept for the caller (closed()), which ends its run.
//
// Offscreen, it needs no display: SDL's offscreen video driver, and as always the software
// renderer, so a picture drawn there is the one a display would show.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/image/Image.hpp"
#include "engine/window/FontBook.hpp"
#include "engine/window/Letterbox.hpp"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace eng {
class Engine;
class RenderView;
}  // namespace eng

namespace eng::window {

class Painter;

struct WindowOptions {
  std::string title;
  int width = 432;  ///< the window's size in pixels
  int height = 768;
  bool offscreen = false;       ///< SDL's offscreen video driver: no display needed, nothing shown
  bool fit_desktop = true;      ///< on a display, shrunk (keeping its aspect) to fit the desktop
  std::vector<FontFace> fonts;  ///< the faces of the fonts labels name
  FontFace plain;               ///< every other font, the names in boxes and the debug GUI
  /// Hears what goes wrong while drawing (a font file that cannot be read), once each.
  std::function<void(const std::string&)> warn;
};

class Window {
 public:
  /// Opens the window; nullptr with `error` saying why when it can't (no display, say).
  static std::unique_ptr<Window> open(WindowOptions options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Takes every event that has arrived: touches and the back key go to `e` (only with `touch`;
  /// a run that plays by itself takes none), and a close is kept.
  void pump(Engine& e, bool touch = true);
  /// True once the window has been closed.
  bool closed() const { return closed_; }
  /// Draws `view` and shows it.
  void draw(const RenderView& view);
  /// What the window shows now, the whole of it.
  Image picture() const;
  /// Where a screen of `screen_w` × `screen_h` is drawn in the window now (empty while it has no room).
  Letterbox letterbox(int screen_w, int screen_h) const;
  /// The window's size in pixels of its picture.
  int width() const;
  int height() const;
  /// SDL's id of the window (the events a test pushes name it).
  std::uint32_t id() const;

 private:
  struct Session;
  struct DestroyWindow {
    void operator()(SDL_Window* w) const;
  };
  struct DestroyRenderer {
    void operator()(SDL_Renderer* r) const;
  };

  explicit Window(std::unique_ptr<Session> session);
  void handle(Engine& e, const SDL_Event& ev, bool touch);
  void touch_down(Engine& e, float wx, float wy);
  void touch_move(Engine& e, float wx, float wy);
  void touch_up(Engine& e, float wx, float wy);
  void back_key(Engine& e, bool down);
  /// A window pixel from an event's coordinates (which count in the window's own units).
  Vec2 picture_point(float x, float y) const;

  std::unique_ptr<Session> session_;  // declared first: SDL outlives everything below
  std::unique_ptr<SDL_Window, DestroyWindow> window_;
  std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer_;
  std::unique_ptr<FontBook> fonts_;
  std::unique_ptr<Painter> painter_;
  bool closed_ = false;
  bool minimized_ = false;
  bool touching_ = false;  // the left button went down on the screen and is still held
  Vec2 last_touch_{};      // the touch's last position on the screen
  Obj pressed_;            // the object the touch went down on
  int back_keys_held_ = 0;
};

}  // namespace eng::window
