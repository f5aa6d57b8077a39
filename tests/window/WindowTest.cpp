// The desktop window, offscreen: what a frame's picture holds (the world's sprites, labels with
// their colours clipped to their box, bars filled to their value, the background, the dark bands
// of a window of another shape), taps of the mouse that reach what is drawn under them as the
// engine's own tap does, the back key, a window with no room, a font file that can't be read, and
// mirrored and hidden sprites.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/render/RenderView.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Events.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "engine/ui/UiRoot.hpp"
#include "engine/view/Camera.hpp"
#include "engine/view/SpriteRenderer.hpp"
#include "engine/window/Letterbox.hpp"
#include "engine/window/Window.hpp"

namespace {

using eng::Obj;
using eng::Vec2;
using eng::window::Letterbox;
using eng::window::Window;

constexpr const char* kSans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
using eng::testing::kFrame;
/// The fixture's screen: the phone's, 1920 pixels high for 1280 UI units, 20 world units high.
constexpr float kPxPerUiUnit = 1920.0f / 1280.0f;
constexpr float kPxPerWorldUnit = 1920.0f / 20.0f;
const eng::Color kBackground{0.1f, 0.2f, 0.6f, 1};

struct Rgb {
  int r, g, b;
};

Rgb rgb(eng::Color c) {
  return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
          static_cast<int>(std::lround(c.b * 255))};
}

Rgb at(const eng::Image& img, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * img.w + x) * 4;
  return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
}

bool near(Rgb a, Rgb b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

::testing::AssertionResult pixel_is(const eng::Image& img, Vec2 p, eng::Color want) {
  const Rgb got = at(img, static_cast<int>(p.x), static_cast<int>(p.y));
  if (near(got, rgb(want))) return ::testing::AssertionSuccess();
  const Rgb w = rgb(want);
  return ::testing::AssertionFailure() << "pixel (" << p.x << ", " << p.y << ") is " << got.r << "," << got.g
                                       << "," << got.b << ", not " << w.r << "," << w.g << "," << w.b;
}

/// A test scene in an offscreen window: a world camera 20 units high over kBackground and a UI
/// root 1280 units high with its camera.
struct Screen {
  explicit Screen(int w = 432, int h = 768, std::string plain_file = kSans) {
    eng::window::WindowOptions o;
    o.width = w;
    o.height = h;
    o.offscreen = true;
    o.plain = {"", plain_file, 0};
    o.warn = [this](const std::string& what) { warnings.push_back(what); };
    std::string error;
    window = Window::open(std::move(o), error);
    if (!window) ADD_FAILURE() << error;
    eng::Camera& cam = e.create_object("Cam")->add<eng::Camera>();
    cam.is_main = true;
    cam.ortho_size = 10;
    cam.clear = kBackground;
    ui = e.create_object("UI");
    ui->add<eng::ui::UiRoot>().virtual_height = 1280;
    e.create_object("Cam_UI", ui)->add<eng::Camera>().is_ui = true;
  }

  /// One frame, then the window's picture of it.
  eng::Image frame() {
    e.step(kFrame);
    window->draw(e.view());
    return window->picture();
  }

  Letterbox box() const { return window->letterbox(e.device().screen_w, e.device().screen_h); }
  /// The window pixel of a UI point and of a world point, worked out here from the fixture's sizes.
  Vec2 of_ui(Vec2 u) const { return box().to_window({540 + u.x * kPxPerUiUnit, 960 + u.y * kPxPerUiUnit}); }
  Vec2 of_world(Vec2 w) const {
    return box().to_window({540 + w.x * kPxPerWorldUnit, 960 + w.y * kPxPerWorldUnit});
  }

  eng::SpriteRenderer& sprite(const char* name, Vec2 at, float size, eng::Color colour) {
    const Obj o = e.create_object(name);
    o->transform().set_position({at.x, at.y, 0});
    o->transform().set_local_scale({size, size, 1});
    auto& s = o->add<eng::SpriteRenderer>();
    s.sprite = {name};
    s.color = colour;
    return s;
  }

  template <class W>
  W& widget(const char* name, Vec2 at, Vec2 size, eng::Color colour, int depth = 0) {
    const Obj o = e.create_object(name, ui);
    o->transform().set_position({at.x, at.y, 0});
    W& w = o->add<W>();
    w.size = size;
    w.color = colour;
    w.depth = depth;
    return w;
  }

  /// A button with a sprite of `colour` that counts its clicks and the frame of the last.
  Obj button(const char* name, Vec2 at, Vec2 size, eng::Color colour, int depth, int& clicks,
             std::uint64_t& frame) {
    auto& face = widget<eng::ui::Sprite>(name, at, size, colour, depth);
    face.sprite_name = name;
    const Obj o = face.object().handle();
    o->add<eng::ui::TouchArea>().size = size;
    o->add<eng::ui::Button>().on_click.push_back([this, &clicks, &frame] {
      ++clicks;
      frame = e.time().frame();
    });
    return o;
  }

  void push_mouse(Uint32 type, Vec2 p) {
    SDL_Event ev{};
    ev.type = type;
    if (type == SDL_MOUSEMOTION) {
      ev.motion.windowID = window->id();
      ev.motion.x = static_cast<Sint32>(p.x);
      ev.motion.y = static_cast<Sint32>(p.y);
    } else {
      ev.button.windowID = window->id();
      ev.button.button = SDL_BUTTON_LEFT;
      ev.button.x = static_cast<Sint32>(p.x);
      ev.button.y = static_cast<Sint32>(p.y);
    }
    SDL_PushEvent(&ev);
  }
  void tap(Vec2 p) {
    push_mouse(SDL_MOUSEBUTTONDOWN, p);
    push_mouse(SDL_MOUSEBUTTONUP, p);
  }
  void push_key(Uint32 type, SDL_Keycode key) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.windowID = window->id();
    ev.key.keysym.sym = key;
    SDL_PushEvent(&ev);
  }
  void push_window(Uint8 what) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.windowID = window->id();
    ev.window.event = what;
    SDL_PushEvent(&ev);
  }

  eng::Engine e{eng::testing::config()};
  std::vector<std::string> warnings;
  std::unique_ptr<Window> window;
  Obj ui;
};

/// The bounds of the pixels of `colour` in `img`, nothing when there is none.
struct Bounds {
  int x0, y0, x1, y1;
  Vec2 centre() const { return {(x0 + x1) / 2.0f, (y0 + y1) / 2.0f}; }
};
std::optional<Bounds> bounds_of(const eng::Image& img, eng::Color colour) {
  std::optional<Bounds> b;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (near(at(img, x, y), rgb(colour), 1)) {
        if (!b) b = Bounds{x, y, x, y};
        b->x0 = std::min(b->x0, x);
        b->y0 = std::min(b->y0, y);
        b->x1 = std::max(b->x1, x);
        b->y1 = std::max(b->y1, y);
      }
  return b;
}

/// Pixels in the window rect [x0, x1) × [y0, y1) that are near `colour`.
int count_near(const eng::Image& img, int x0, int y0, int x1, int y1, Rgb colour, int tolerance) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(img.h, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(img.w, x1); ++x)
      if (near(at(img, x, y), colour, tolerance)) ++n;
  return n;
}

TEST(Letterbox, ThePhoneScreenFitsTheWindowKeepingItsAspectAndMapsPixelsBothWays) {
  struct Case {
    const char* what;
    int out_w, out_h;
    Letterbox want;
  };
  const Case cases[] = {
      {"the default window", 432, 768, {0, 0, 432, 768, 0.4f, 1080, 1920}},
      {"a wider one: bands left and right", 600, 768, {84, 0, 432, 768, 0.4f, 1080, 1920}},
      {"a taller one: bands above and below", 432, 1000, {0, 116, 432, 768, 0.4f, 1080, 1920}},
      {"no room", 0, 0, {0, 0, 0, 0, 0, 1080, 1920}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Letterbox b = Letterbox::fit(1080, 1920, c.out_w, c.out_h);
    EXPECT_EQ(b.x, c.want.x);
    EXPECT_EQ(b.y, c.want.y);
    EXPECT_EQ(b.w, c.want.w);
    EXPECT_EQ(b.h, c.want.h);
    EXPECT_FLOAT_EQ(b.scale, c.want.scale);
    if (b.empty()) {
      EXPECT_FALSE(b.to_screen(0, 0));
      continue;
    }
    // The top left of the drawn screen is the screen's top left pixel; the window's y runs down.
    const std::optional<Vec2> top_left = b.to_screen(static_cast<float>(b.x), static_cast<float>(b.y));
    ASSERT_TRUE(top_left);
    EXPECT_FLOAT_EQ(top_left->x, 0);
    EXPECT_FLOAT_EQ(top_left->y, 1920);
    const Vec2 back = b.to_window({270, 480});
    const std::optional<Vec2> there = b.to_screen(back.x, back.y);
    ASSERT_TRUE(there);
    EXPECT_NEAR(there->x, 270, 0.01);
    EXPECT_NEAR(there->y, 480, 0.01);
    EXPECT_FALSE(b.to_screen(static_cast<float>(b.x) - 1, static_cast<float>(b.y)));
    EXPECT_FALSE(b.to_screen(static_cast<float>(b.x + b.w), static_cast<float>(b.y)));
  }
}

TEST(Window, AFramesPictureHoldsTheSpriteTheLabelTheBarAndTheBackground) {
  Screen s(600, 768);  // wider than the phone: dark bands beside the screen
  ASSERT_TRUE(s.window);
  const eng::Color red{0.9f, 0.1f, 0.1f, 1}, green{0.1f, 0.8f, 0.2f, 1}, white{1, 1, 1, 1};
  s.sprite("Hero", {-3, 4}, 3, red);
  auto& label = s.widget<eng::ui::Label>("Title", {100, 450}, {400, 100}, white);
  label.text = "[FFFF00]A title far too long for its box[-]";
  label.font_size = 40;
  auto& bar = s.widget<eng::ui::ProgressBar>("Bar", {0, -300}, {500, 60}, green);
  bar.set_value(0.25f);
  const eng::Image img = s.frame();
  ASSERT_EQ(img.w, 600);
  ASSERT_EQ(img.h, 768);

  // The sprite's box: its colour around its position (its name stands small in the middle).
  const Vec2 hero = s.of_world({-3, 4});
  for (const Vec2 d : {Vec2{0, 40}, Vec2{0, -40}, Vec2{40, 0}, Vec2{-40, 0}})
    EXPECT_TRUE(pixel_is(img, hero + d, red));
  EXPECT_TRUE(pixel_is(img, s.of_world({-3, 6}), kBackground));  // above its box (1.5 units each way)

  // The label: yellow letters from its colour tag inside its box, none past its sides.
  const Vec2 lt = s.of_ui({-100, 500}), rb = s.of_ui({300, 400});
  const Rgb yellow{255, 255, 0};
  EXPECT_GT(count_near(img, static_cast<int>(lt.x), static_cast<int>(lt.y), static_cast<int>(rb.x),
                       static_cast<int>(rb.y), yellow, 60),
            50);
  EXPECT_EQ(count_near(img, static_cast<int>(lt.x) - 60, static_cast<int>(lt.y), static_cast<int>(lt.x) - 1,
                       static_cast<int>(rb.y), yellow, 60),
            0);
  EXPECT_EQ(count_near(img, static_cast<int>(rb.x) + 1, static_cast<int>(lt.y), static_cast<int>(rb.x) + 60,
                       static_cast<int>(rb.y), yellow, 60),
            0);
  EXPECT_EQ(count_near(img, static_cast<int>(lt.x), static_cast<int>(lt.y), static_cast<int>(rb.x),
                       static_cast<int>(rb.y), rgb(white), 10),
            0)
      << "the tag's colour, not the label's";

  // The bar: filled in its colour over the first quarter, its darker track after.
  EXPECT_TRUE(pixel_is(img, s.of_ui({-250 + 500 * 0.1f, -300}), green));
  EXPECT_TRUE(pixel_is(img, s.of_ui({-250 + 500 * 0.2f, -300}), green));
  const eng::Color track{green.r * 0.35f, green.g * 0.35f, green.b * 0.35f, 1};
  EXPECT_TRUE(pixel_is(img, s.of_ui({-250 + 500 * 0.3f, -300}), track));
  EXPECT_TRUE(pixel_is(img, s.of_ui({-250 + 500 * 0.9f, -300}), track));

  // The background elsewhere, and the dark bands beside the drawn screen.
  EXPECT_TRUE(pixel_is(img, s.of_ui({300, -600}), kBackground));
  EXPECT_EQ(s.box().x, 84);
  EXPECT_TRUE(pixel_is(img, {20, 400}, {0, 0, 0, 1}));
  EXPECT_TRUE(pixel_is(img, {590, 10}, {0, 0, 0, 1}));
  EXPECT_TRUE(pixel_is(img, {90, 10}, kBackground));
  EXPECT_TRUE(s.warnings.empty());
}

TEST(Window, DrawingFollowsTheViewsOrderMirroringAndHiding) {
  const eng::Color red{0.9f, 0.1f, 0.1f, 1}, blue{0.1f, 0.1f, 0.9f, 1}, grey{0.6f, 0.6f, 0.6f, 1};
  // Later in the order draws over: a higher sorting order over a lower one, widgets over the world.
  {
    Screen s;
    ASSERT_TRUE(s.window);
    s.sprite("Top", {0, 0}, 4, blue).sorting_order = 2;
    s.sprite("Below", {0, 0}, 4, red).sorting_order = 1;
    s.sprite("Under_ui", {0, -6}, 4, red);
    s.widget<eng::ui::Sprite>("Panel", {0, -384}, {300, 300}, grey).sprite_name = "Panel";
    const eng::Image img = s.frame();
    EXPECT_TRUE(pixel_is(img, s.of_world({1.5f, 1.5f}), blue));
    EXPECT_TRUE(pixel_is(img, s.of_world({1.5f, -6 + 1.5f}), grey));
  }
  // A mirrored sprite (flip_x, or a negative x scale) is the plain one read back to front; a zero
  // scale hides it.
  struct Case {
    const char* what;
    bool flip;
    float scale_x;
  };
  const Case cases[] = {{"flip_x", true, 4},
                        {"a negative x scale", false, -4},
                        {"both: not mirrored", true, -4},
                        {"neither", false, 4},
                        {"a zero scale hides it", false, 0}};
  eng::Image plain;
  Bounds box{};
  {
    Screen s;
    ASSERT_TRUE(s.window);
    s.sprite("Mirror_me", {0, 0}, 4, grey);
    plain = s.frame();
    box = {static_cast<int>(s.of_world({-2, 2}).x) + 2, static_cast<int>(s.of_world({-2, 2}).y) + 2,
           static_cast<int>(s.of_world({2, -2}).x) - 2, static_cast<int>(s.of_world({2, -2}).y) - 2};
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen s;
    ASSERT_TRUE(s.window);
    eng::SpriteRenderer& r = s.sprite("Mirror_me", {0, 0}, 4, grey);
    r.flip_x = c.flip;
    r.object().transform().set_local_scale({c.scale_x, c.scale_x == 0 ? 0.0f : 4.0f, 1});
    const eng::Image img = s.frame();
    const bool mirrored = (c.scale_x < 0) != c.flip;
    // Pixels of the box that differ from the plain picture as it is and read back to front (a
    // letter's edge may land a pixel aside).
    const auto differs = [&](Rgb got, int x, int y) {
      for (int dx = -1; dx <= 1; ++dx)
        if (near(got, at(plain, std::clamp(x + dx, box.x0, box.x1), y), 40)) return false;
      return true;
    };
    int as_is = 0, flipped = 0, background = 0;
    for (int y = box.y0; y <= box.y1; ++y)
      for (int x = box.x0; x <= box.x1; ++x) {
        const Rgb got = at(img, x, y);
        as_is += differs(got, x, y);
        flipped += differs(got, box.x0 + box.x1 - x, y);
        background += !near(got, rgb(kBackground));
      }
    if (c.scale_x == 0) {
      EXPECT_EQ(background, 0);
    } else if (mirrored) {
      EXPECT_LT(flipped * 3, as_is) << "the name reads back to front";
    } else {
      EXPECT_LT(as_is * 3, flipped + 1) << "the name reads as it is";
    }
  }
}

TEST(Window, AMouseTapReachesTheButtonDrawnUnderItAsTheEnginesOwnTapDoes) {
  const eng::Color magenta{0.9f, 0.1f, 0.9f, 1}, cyan{0.1f, 0.9f, 0.9f, 1};
  struct Case {
    const char* what;
    // Where the tap goes, from the drawn bounds of the lower button (magenta) and the upper (cyan).
    Vec2 (*where)(const Bounds& lower, const Bounds& upper, const Letterbox& box);
    int lower_clicks, upper_clicks;
    bool touches_the_screen;
  };
  const Case cases[] = {
      {"on the lower button",
       [](const Bounds& l, const Bounds&, const Letterbox&) {
         return Vec2{l.x0 + 10.0f, l.centre().y};
       },
       1, 0, true},
      {"on the overlap: the upper one",
       [](const Bounds&, const Bounds& u, const Letterbox&) {
         return Vec2{u.x0 + 10.0f, u.centre().y};
       },
       0, 1, true},
      {"beside the buttons",
       [](const Bounds&, const Bounds& u, const Letterbox&) {
         return Vec2{u.x1 + 6.0f, u.centre().y};
       },
       0, 0, true},
      {"below them",
       [](const Bounds& l, const Bounds&, const Letterbox&) {
         return Vec2{l.centre().x, l.y1 + 6.0f};
       },
       0, 0, true},
      {"outside the scaled screen",
       [](const Bounds& l, const Bounds&, const Letterbox& b) {
         return Vec2{b.x - 10.0f, l.centre().y};
       },
       0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::uint64_t by_mouse = 0;  // frames from the tap to its click
    {
      Screen s(500, 768);  // bands beside the screen, to tap outside it
      ASSERT_TRUE(s.window);
      int lower = 0, upper = 0;
      std::uint64_t lower_frame = 0, upper_frame = 0;
      s.button("Lower", {-200, -400}, {200, 120}, magenta, 1, lower, lower_frame);
      s.button("Upper", {-100, -400}, {200, 120}, cyan, 2, upper, upper_frame);
      const eng::Image img = s.frame();
      const std::optional<Bounds> l = bounds_of(img, magenta), u = bounds_of(img, cyan);
      ASSERT_TRUE(l && u);
      const Vec2 p = c.where(*l, *u, s.box());
      s.tap(p);
      s.window->pump(s.e);
      const std::uint64_t tapped_after = s.e.time().frame();
      s.e.step(kFrame);
      EXPECT_EQ(s.e.input().pointer_down(), c.touches_the_screen);
      EXPECT_EQ(s.e.input().pointer_up(), c.touches_the_screen);
      if (c.touches_the_screen) {
        const std::optional<Vec2> screen = s.box().to_screen(p.x, p.y);
        ASSERT_TRUE(screen);
        EXPECT_NEAR(s.e.input().pointer_screen().x, screen->x, 0.01);
        EXPECT_NEAR(s.e.input().pointer_screen().y, screen->y, 0.01);
      }
      EXPECT_EQ(lower, c.lower_clicks);
      EXPECT_EQ(upper, c.upper_clicks);
      EXPECT_EQ(s.e.ui().dropped(), 0);
      by_mouse = std::max(lower_frame, upper_frame) - tapped_after;
    }
    if (c.lower_clicks + c.upper_clicks == 0) continue;

    // The engine's own tap on the same button, queued after the same frame, runs in the same one.
    Screen t;
    ASSERT_TRUE(t.window);
    int own_lower = 0, own_upper = 0;
    std::uint64_t own_lower_frame = 0, own_upper_frame = 0;
    const Obj own_l = t.button("Lower", {-200, -400}, {200, 120}, magenta, 1, own_lower, own_lower_frame);
    const Obj own_u = t.button("Upper", {-100, -400}, {200, 120}, cyan, 2, own_upper, own_upper_frame);
    t.frame();
    const std::uint64_t own_after = t.e.time().frame();
    t.e.ui().click(c.lower_clicks ? own_l : own_u);
    t.e.step(kFrame);
    EXPECT_EQ(own_lower, c.lower_clicks);
    EXPECT_EQ(own_upper, c.upper_clicks);
    EXPECT_EQ(by_mouse, std::max(own_lower_frame, own_upper_frame) - own_after);
  }
}

TEST(Window, EscapeAndBackspaceAreTheBackKey) {
  struct Case {
    const char* what;
    SDL_Keycode key;
    bool back;
  };
  const Case cases[] = {
      {"Escape", SDLK_ESCAPE, true}, {"Backspace", SDLK_BACKSPACE, true}, {"another key", SDLK_a, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen s;
    ASSERT_TRUE(s.window);
    s.push_key(SDL_KEYDOWN, c.key);
    s.window->pump(s.e);
    s.e.step(kFrame);
    EXPECT_EQ(s.e.input().key_down(eng::Key::Escape), c.back);
    EXPECT_EQ(s.e.input().key_held(eng::Key::Escape), c.back);
    s.push_key(SDL_KEYUP, c.key);
    s.window->pump(s.e);
    s.e.step(kFrame);
    EXPECT_EQ(s.e.input().key_up(eng::Key::Escape), c.back);
    EXPECT_FALSE(s.e.input().key_held(eng::Key::Escape));
  }
  // A run that plays by itself takes no key and no tap, but still hears the window close.
  Screen s;
  ASSERT_TRUE(s.window);
  s.push_key(SDL_KEYDOWN, SDLK_ESCAPE);
  s.tap({200, 400});
  s.push_window(SDL_WINDOWEVENT_CLOSE);
  s.window->pump(s.e, /*touch=*/false);
  s.e.step(kFrame);
  EXPECT_FALSE(s.e.input().key_down(eng::Key::Escape));
  EXPECT_FALSE(s.e.input().pointer_down());
  EXPECT_TRUE(s.window->closed());
}

TEST(Window, AWindowWithNoRoomDrawsNothingAndTakesNoTap) {
  const eng::Color magenta{0.9f, 0.1f, 0.9f, 1};
  Screen s;
  ASSERT_TRUE(s.window);
  int clicks = 0;
  std::uint64_t frame = 0;
  s.button("Button", {0, 0}, {300, 200}, magenta, 0, clicks, frame);
  const std::optional<Bounds> drawn = bounds_of(s.frame(), magenta);
  ASSERT_TRUE(drawn);

  s.push_window(SDL_WINDOWEVENT_MINIMIZED);
  s.window->pump(s.e);
  EXPECT_TRUE(s.window->letterbox(1080, 1920).empty());
  const eng::Image hidden = s.frame();
  EXPECT_EQ(count_near(hidden, 0, 0, hidden.w, hidden.h, {0, 0, 0}, 0), hidden.w * hidden.h);
  s.tap(drawn->centre());
  s.window->pump(s.e);
  s.e.step(kFrame);
  EXPECT_FALSE(s.e.input().pointer_down());
  EXPECT_EQ(clicks, 0);

  s.push_window(SDL_WINDOWEVENT_RESTORED);
  s.window->pump(s.e);
  EXPECT_TRUE(bounds_of(s.frame(), magenta));
  s.tap(drawn->centre());
  s.window->pump(s.e);
  s.e.step(kFrame);
  EXPECT_EQ(clicks, 1);
}

TEST(Window, AFontFileThatCannotBeReadIsReportedOnceAndBoxesAreDrawnWithoutText) {
  const eng::Color grey{0.6f, 0.6f, 0.6f, 1}, white{1, 1, 1, 1};
  Screen s(432, 768, "/nonexistent/NoSuchFont.ttf");
  ASSERT_TRUE(s.window);
  s.sprite("Named_box", {0, 5}, 4, grey);
  auto& a = s.widget<eng::ui::Label>("A", {0, -200}, {600, 100}, white);
  a.text = "Some text";
  auto& b = s.widget<eng::ui::Label>("B", {0, -400}, {600, 100}, white);
  b.text = "Other text";
  s.frame();
  const eng::Image img = s.frame();
  ASSERT_EQ(s.warnings.size(), 1u);
  EXPECT_NE(s.warnings[0].find("/nonexistent/NoSuchFont.ttf"), std::string::npos) << s.warnings[0];
  // The box is whole, its name missing; the labels leave the background as it was.
  const Vec2 tl = s.of_world({-2, 7}), br = s.of_world({2, 3});
  const int inside = (static_cast<int>(br.x) - static_cast<int>(tl.x) - 4) *
                     (static_cast<int>(br.y) - static_cast<int>(tl.y) - 4);
  EXPECT_EQ(count_near(img, static_cast<int>(tl.x) + 2, static_cast<int>(tl.y) + 2,
                       static_cast<int>(br.x) - 2, static_cast<int>(br.y) - 2, rgb(grey), 2),
            inside);
  EXPECT_EQ(count_near(img, 0, 0, img.w, img.h, rgb(white), 60), 0);
}

}  // namespace
