/*
 * Opens an SDL window with a software renderer, paints views into it and turns its mouse and key
 * events into the engine's pointer, UI presses and Escape key. A window comes from open, which
 * either sets up everything or returns null with the reason; after that pump takes in events and
 * draw paints and presents a view. Both go through the same letterbox: drawing places the screen
 * with it, and the touch handlers use it to get back from a window point to a screen pixel.
 */
#include "engine/window/Window.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/render/RenderView.hpp"
#include "engine/ui/Events.hpp"
#include "engine/window/Painter.hpp"
#include "engine/window/TouchTarget.hpp"

namespace eng::window {
namespace {

/// The drivers that show nothing: a window on them is no window on a display.
bool shows_nothing(const char* driver) {
  return !driver || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy";
}

/// What is missing when no display can be opened, as a person would look for it.
std::string missing_display() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as not set.
  if ((!x || !*x) && (!wayland || !*wayland)) return "no display: DISPLAY and WAYLAND_DISPLAY are not set";
  std::string named;
  if (x && *x) named += std::string("DISPLAY ") + x;
  if (wayland && *wayland) named += std::string(named.empty() ? "" : ", ") + "WAYLAND_DISPLAY " + wayland;
  return "no display: " + named + " cannot be opened";
}

bool is_back_key(SDL_Keycode k) { return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK; }

}  // namespace

/// SDL's video and the font renderer, up for as long as the window lives.
struct Window::Session {
  // Each flag is raised only once its library has started, so a start that fails midway shuts down
  // just what came up.
  bool video = false, ttf = false;
  ~Session() {
    if (ttf) TTF_Quit();
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // With nothing of SDL left up, what a start, even a failed one, brought up (its session bus) goes too.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
};

void Window::DestroyWindow::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
void Window::DestroyRenderer::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }

Window::Window(std::unique_ptr<Session> session) : session_(std::move(session)) {}

Window::~Window() {
  // The painter's textures and the fonts go before the renderer and SDL.
  painter_.reset();
  fonts_.reset();
  renderer_.reset();
  // The session is a member, so it is destroyed after this body and SDL's video outlasts the
  // window.
  window_.reset();
}

// On failure this fills `error` and returns null; whatever had started by then is taken down by
// the session's destructor, or by the Window's once it owns the session.
std::unique_ptr<Window> Window::open(WindowOptions o, std::string& error) {
  auto session = std::make_unique<Session>();
  // A run on a display keeps its own signal handling: SIGINT and SIGTERM are its caller's.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (o.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // The software renderer draws straight into the window's own pixels, never through a GPU (or a
  // GPU emulated on the processor) behind them, so every run draws the same picture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const bool up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // Hints hold for the whole process, so this one is reset whether or not the start worked;
  // otherwise a later window meant for a display would go offscreen too.
  if (o.offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!up) {
    error = o.offscreen ? std::string("the offscreen video driver can't start: ") + SDL_GetError()
                        : missing_display() + " (" + SDL_GetError() + ")";
    return nullptr;
  }
  session->video = true;
  // SDL can start successfully on a driver without a display, for instance when the environment
  // names one. For a visible window that counts as a failure.
  if (!o.offscreen && shows_nothing(SDL_GetCurrentVideoDriver())) {
    error = missing_display();
    return nullptr;
  }
  if (TTF_Init() != 0) {
    error = std::string("the font renderer can't start: ") + TTF_GetError();
    return nullptr;
  }
  session->ttf = true;

  int w = std::max(1, o.width), h = std::max(1, o.height);
  SDL_Rect desk;
  // Shrinks the window to the desktop's usable area and keeps its shape: 1080 by 1920 on a 1920 by
  // 960 desktop gives k = 0.5 and a window of 540 by 960. If the bounds can't be read, the
  // requested size stands.
  if (!o.offscreen && o.fit_desktop && SDL_GetDisplayUsableBounds(0, &desk) == 0 && desk.w > 0 &&
      desk.h > 0 && (w > desk.w || h > desk.h)) {
    const double k = std::min(static_cast<double>(desk.w) / w, static_cast<double>(desk.h) / h);
    w = std::max(1, static_cast<int>(std::floor(w * k)));
    h = std::max(1, static_cast<int>(std::floor(h * k)));
  }
  // From here the Window owns the session, so an early return destroys the renderer and window
  // before SDL shuts down.
  std::unique_ptr<Window> win(new Window(std::move(session)));
  win->window_.reset(
      SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                       SDL_WINDOW_RESIZABLE | (o.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN)));
  if (!win->window_) {
    error = std::string("the window can't be made: ") + SDL_GetError();
    return nullptr;
  }
  win->renderer_.reset(SDL_CreateRenderer(win->window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!win->renderer_) {
    error = std::string("the software renderer can't start: ") + SDL_GetError();
    return nullptr;
  }
  // The painter keeps a pointer to the renderer and a reference to the fonts, so both must exist
  // before it and stay in place while it lives.
  win->fonts_ = std::make_unique<FontBook>(std::move(o.fonts), std::move(o.plain), std::move(o.warn));
  win->painter_ = std::make_unique<Painter>(win->renderer_.get(), *win->fonts_);
  return win;
}

// Counted in the renderer's output pixels, the unit of the letterbox and of picture(); mouse
// events come in window coordinates, which picture_point converts.
int Window::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return h;
}

std::uint32_t Window::id() const { return SDL_GetWindowID(window_.get()); }

Letterbox Window::letterbox(int screen_w, int screen_h) const {
  // A minimized window leaves no room to fit the screen into, whatever size the renderer still
  // reports.
  if (minimized_) return Letterbox::fit(screen_w, screen_h, 0, 0);
  return Letterbox::fit(screen_w, screen_h, width(), height());
}

void Window::draw(const RenderView& view) {
  // The letterbox is worked out anew for each draw, so a resized window is right from the next
  // frame on.
  painter_->draw(view, letterbox(view.screen_w(), view.screen_h()));
  SDL_RenderPresent(renderer_.get());
}

// Reads back the whole output, including the bars around the letterbox. A failure gives an empty
// image, which write_png refuses.
Image Window::picture() const {
  Image img;
  img.w = width();
  img.h = height();
  if (img.w <= 0 || img.h <= 0) return {};
  img.rgba.resize(static_cast<std::size_t>(img.w) * img.h * 4);
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine; the rows are packed without
  // gaps, as write_png expects.
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.w * 4) != 0)
    return {};
  return img;
}

// With a window 500 wide and an output 1000 wide, kx is 2 and x 120 becomes 240. A window size of
// 0 falls back to a factor of 1 instead of dividing by it.
Vec2 Window::picture_point(float x, float y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  const float kx = ww > 0 ? static_cast<float>(width()) / static_cast<float>(ww) : 1;
  const float ky = wh > 0 ? static_cast<float>(height()) / static_cast<float>(wh) : 1;
  return {x * kx, y * ky};
}

// Without `touch` the queue is still emptied and closing and minimizing still work; only mouse and
// keys are dropped.
void Window::pump(Engine& e, bool touch) {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) handle(e, ev, touch);
}

void Window::handle(Engine& e, const SDL_Event& ev, bool touch) {
  const std::uint32_t me = id();
  switch (ev.type) {
    // A quit concerns the whole application and carries no window id, so there is none to compare.
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (ev.window.windowID != me) break;
      if (ev.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) minimized_ = true;
      if (ev.window.event == SDL_WINDOWEVENT_RESTORED || ev.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
          ev.window.event == SDL_WINDOWEVENT_SHOWN)
        minimized_ = false;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (touch && ev.button.windowID == me && ev.button.button == SDL_BUTTON_LEFT)
        touch_down(e, static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (touch && ev.motion.windowID == me)
        touch_move(e, static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (touch && ev.button.windowID == me && ev.button.button == SDL_BUTTON_LEFT)
        touch_up(e, static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key sends repeated downs; skipping them keeps back_key's count at one per key
      // pressed.
      if (touch && ev.key.windowID == me && ev.key.repeat == 0 && is_back_key(ev.key.keysym.sym))
        back_key(e, ev.type == SDL_KEYDOWN);
      break;
    default:
      break;
  }
}

// Starts a touch, which runs until touch_up; another press in between is ignored. The pointer
// event is queued even when no touch area lies under the point.
void Window::touch_down(Engine& e, float wx, float wy) {
  if (touching_) return;
  const Vec2 at = picture_point(wx, wy);
  const std::optional<Vec2> px = letterbox(e.device().screen_w, e.device().screen_h).to_screen(at.x, at.y);
  if (!px) return;  // beside the screen: no finger touches the phone there
  touching_ = true;
  last_touch_ = *px;
  e.input().queue_pointer_down(*px);
  // Remembered so that the release reaches the same object wherever the finger lifts.
  pressed_ = touch_target(e, *px);
  if (pressed_) e.ui().press(pressed_, true);
}

void Window::touch_move(Engine& e, float wx, float wy) {
  // A press that began beside the screen started no touch, so dragging it onto the screen does
  // nothing.
  if (!touching_) return;
  const Vec2 at = picture_point(wx, wy);
  const std::optional<Vec2> px = letterbox(e.device().screen_w, e.device().screen_h).to_screen(at.x, at.y);
  if (!px) return;  // a finger dragged off the edge stays where it left
  last_touch_ = *px;
  e.input().queue_pointer_move(*px);
}

// Ends the touch even when the button lifts beside the screen: the pointer then goes up at the
// last point inside, and the pressed object is released but not clicked. Over the screen, the
// click follows the release, and only if the same object is still on top there.
void Window::touch_up(Engine& e, float wx, float wy) {
  if (!touching_) return;
  touching_ = false;
  const Vec2 at = picture_point(wx, wy);
  const std::optional<Vec2> px = letterbox(e.device().screen_w, e.device().screen_h).to_screen(at.x, at.y);
  const Vec2 up = px ? *px : last_touch_;
  e.input().queue_pointer_up(up);
  // The member is emptied before the UI is called, so no handler runs with the old press still
  // recorded.
  const Obj pressed = std::exchange(pressed_, Obj{});
  if (!pressed) return;
  e.ui().press(pressed, false);
  // A tap: the finger lifts over what it went down on.
  if (px && touch_target(e, *px) == pressed) e.ui().click(pressed);
}

// Several physical keys act as one Escape. With Escape held and Backspace pressed as well the
// count is 2; releasing one leaves 1 and sends nothing, and the key goes up only at 0. An up
// without a counted down is ignored, so the count can't fall below zero.
void Window::back_key(Engine& e, bool down) {
  if (down) {
    if (back_keys_held_++ == 0) e.input().queue_key_down(Key::Escape);
  } else if (back_keys_held_ > 0) {
    if (--back_keys_held_ == 0) e.input().queue_key_up(Key::Escape);
  }
}

}  // namespace eng::window
