/*
 * Draws one frame of a RenderView into the letterboxed part of the window: world sprites as flat
 * boxes with their names, then the UI widgets, then the debug GUI on top. draw() clears the
 * window, picks the cameras and hands the work to an Impl made for that frame, which maps
 * positions to window pixels and draws them with SDL. Texts and pictures are cached as textures
 * stamped with the number of the frame that used them, and those the frame did not use are dropped
 * at its end.
 */
#include "engine/window/Painter.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/image/Image.hpp"
#include "engine/render/RenderView.hpp"
#include "engine/ui/ColorTags.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/Texture.hpp"
#include "engine/view/OrthoProjection.hpp"
#include "engine/window/FontBook.hpp"
#include "engine/window/UiSpace.hpp"

namespace eng::window {
namespace {

/// The size of the names written in boxes, in window pixels per window scale (11 px at 40 %).
constexpr float kNamePxPerScale = 28;
// A scale of 0.2 gives 5.6 and is raised to 8; a scale of 1 gives 28 and is cut to 24.
constexpr int kNameMinPx = 8, kNameMaxPx = 24;
/// The debug GUI's and the input fields' letters: this share of their box's height.
constexpr float kBoxTextShare = 0.6f;
/// A bar's unfilled track and an input field's outline: the widget's colour darkened this much.
constexpr float kTrackShade = 0.35f;
constexpr float kOutlineShade = 0.5f;
/// The joystick's knob against its ring, and the ring's inside.
constexpr float kKnobShare = 0.4f;
constexpr float kRingFillAlpha = 0.25f;
/// Segments of a full circle (the joystick, a radial fill).
constexpr int kCircleSegments = 32;
/// The debug GUI's buttons: a grey face.
constexpr Color kGuiButton{0.3f, 0.3f, 0.3f, 0.8f};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

Uint8 channel(float v) {
  // Written as a negation so that NaN becomes 0 too and never reaches lround.
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return static_cast<Uint8>(std::lround(v * 255.0f));
}

SDL_Color sdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Alpha is kept, so a darkened edge is as see-through as its box.
Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

/// Black letters on a light colour, white on a dark one, with the colour's alpha.
Color letters_on(Color c) {
  // The weights add up to 1. Pure green comes to 0.587 and gets black letters, pure red to 0.299
  // and gets white ones.
  const float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  Color l = luminance > 0.55f ? kBlack : kWhite;
  l.a = c.a;
  return l;
}

bool visible(Color c) { return c.a > 0; }

// The order matters: outline() joins neighbours, and fill() splits the box along the line from
// p[0] to p[2].
struct Quad {
  SDL_FPoint p[4];  // in order around the box
};

Quad quad_of(const SDL_FRect& r) {
  return {{{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}};
}

void fill(SDL_Renderer* r, const Quad& q, Color c) {
  const SDL_Color col = sdl(c);
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {q.p[i], col, {0, 0}};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, nullptr, v, 4, kIndices, 6);
}

void outline(SDL_Renderer* r, const Quad& q, Color c) {
  const SDL_Color col = sdl(c);
  SDL_SetRenderDrawColor(r, col.r, col.g, col.b, col.a);
  // The first corner comes again at the end to close the line.
  const SDL_FPoint loop[5] = {q.p[0], q.p[1], q.p[2], q.p[3], q.p[0]};
  SDL_RenderDrawLinesF(r, loop, 5);
}

/// A filled fan from `centre` through the points of `rim`.
void fill_fan(SDL_Renderer* r, SDL_FPoint centre, const std::vector<SDL_FPoint>& rim, Color c) {
  if (rim.size() < 2) return;
  const SDL_Color col = sdl(c);
  std::vector<SDL_Vertex> v;
  v.reserve(rim.size() + 1);
  v.push_back({centre, col, {0, 0}});
  for (const SDL_FPoint& p : rim) v.push_back({p, col, {0, 0}});
  std::vector<int> idx;
  idx.reserve(3 * (rim.size() - 1));
  // Vertex 0 is the centre, so three rim points give the triangles 0 1 2 and 0 2 3. The last rim
  // point is not joined to the first; a full circle needs its first point repeated at the end, as
  // arc() with a turn of 1 does.
  for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) {
    idx.push_back(0);
    idx.push_back(i);
    idx.push_back(i + 1);
  }
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

/// Points on an arc of the ellipse in `r`, from the top clockwise over `turn` (0..1) of a circle,
/// counter-clockwise when `backwards`.
std::vector<SDL_FPoint> arc(const SDL_FRect& r, float turn, bool backwards) {
  // A quarter turn takes 8 steps and so 9 points; a tiny turn still gets one step, which keeps the
  // division below from being by zero.
  const int steps = std::max(1, static_cast<int>(std::ceil(turn * kCircleSegments)));
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  std::vector<SDL_FPoint> pts;
  pts.reserve(static_cast<std::size_t>(steps) + 1);
  for (int i = 0; i <= steps; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * turn * static_cast<float>(i) / static_cast<float>(steps);
    const float s = backwards ? -std::sin(a) : std::sin(a);
    // Sine goes to x and cosine to y, so angle 0 is the top; the cosine is subtracted because
    // window y grows downwards.
    pts.push_back({cx + s * r.w / 2, cy - std::cos(a) * r.h / 2});
  }
  return pts;
}

/// Where a text block goes in its box: 0 left / top, 0.5 centre, 1 right / bottom.
struct Align {
  float x = 0.5f, y = 0.5f;
};

/// A label's text follows its pivot: a label pinned at its left edge reads from the left, and so on.
Align align_of_pivot(Vec2 pivot) {
  const auto side = [](float p) { return p <= 0.25f ? 0.0f : (p >= 0.75f ? 1.0f : 0.5f); };
  // A pivot counts y from the bottom, Align from the top. The pivot (0, 1) therefore gives (0, 0),
  // text at the top left.
  return {side(pivot.x), 1.0f - side(pivot.y)};
}

SDL_Rect rounded(const SDL_FRect& r) {
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

/// Sets the clip to `r` within `screen`; false when nothing of `r` is on the screen.
bool clip_to(SDL_Renderer* ren, const SDL_FRect& r, const SDL_Rect& screen) {
  const SDL_Rect want = rounded(r);
  SDL_Rect both;
  // On false the clip is left as it was, so a caller that then returns has nothing to restore.
  if (!SDL_IntersectRect(&want, &screen, &both)) return false;
  SDL_RenderSetClipRect(ren, &both);
  return true;
}

/// The lines of colour runs, split at line breaks.
using Piece = std::pair<std::string, Color>;
// A run can span lines and a line can hold several runs: "ab\nc" in red followed by "d" in blue
// gives the line "ab" and the line "c", "d". An empty part adds no piece, but its break still
// opens a line, so blank lines keep their height.
std::vector<std::vector<Piece>> lines_of(const std::vector<ui::TextRun>& runs) {
  std::vector<std::vector<Piece>> lines(1);
  for (const ui::TextRun& run : runs) {
    std::string_view rest = run.text;
    for (;;) {
      const std::size_t brk = rest.find('\n');
      const std::string_view part = rest.substr(0, brk);
      if (!part.empty()) lines.back().push_back({std::string(part), run.color});
      if (brk == std::string_view::npos) break;
      lines.emplace_back();
      rest.remove_prefix(brk + 1);
    }
  }
  return lines;
}

}  // namespace

// Holds references to the painter, view and letterbox, so it must not outlive the draw() call that
// makes it.
struct Painter::Impl {
  Painter& p;
  SDL_Renderer* r;
  const RenderView& view;
  const Letterbox& box;
  SDL_Rect screen;

  float name_px() const {
    return std::clamp(kNamePxPerScale * box.scale, static_cast<float>(kNameMinPx),
                      static_cast<float>(kNameMaxPx));
  }

  /// Writes `lines` in `font` into `rect` at `align`, clipped to `rect`.
  void text(const std::vector<std::vector<Piece>>& lines, _TTF_Font* font, const SDL_FRect& rect,
            Align align) {
    if (!font || !clip_to(r, rect, screen)) return;
    const float skip = static_cast<float>(TTF_FontLineSkip(font));
    // Shares out the free height: two lines of 30 in a box of 100 start 20 down when centred. A
    // block taller than its box gets a negative offset and is cut by the clip.
    float y = rect.y + (rect.h - skip * static_cast<float>(lines.size())) * align.y;
    for (const std::vector<Piece>& line : lines) {
      // The first pass measures the line, as its start depends on the whole width; the second
      // draws it. Null entries are kept so that the indices still match the pieces. The pointers
      // are held while more texts are added, so the cache must not move its entries when it grows.
      std::vector<const Cached*> shown;
      float width = 0;
      for (const Piece& piece : line) {
        const Cached* t = p.text_texture(font, piece.first);
        shown.push_back(t);
        if (t) width += static_cast<float>(t->w);
      }
      float x = rect.x + (rect.w - width) * align.x;
      for (std::size_t i = 0; i < line.size(); ++i) {
        const Cached* t = shown[i];
        if (!t) continue;
        const SDL_FRect dst{x, y, static_cast<float>(t->w), static_cast<float>(t->h)};
        const SDL_Color col = sdl(line[i].second);
        // The letters are rendered white, so this tint gives them the run's colour and one texture
        // serves the same text in several colours.
        SDL_SetTextureColorMod(t->texture.get(), col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(t->texture.get(), col.a);
        SDL_RenderCopyF(r, t->texture.get(), nullptr, &dst);
        x += dst.w;
      }
      y += skip;
    }
    // Widens the clip to the whole drawn screen again for whatever is drawn next.
    SDL_RenderSetClipRect(r, &screen);
  }

  /// A name written small in the middle of a box of `colour`.
  void name(const std::string& n, const SDL_FRect& rect, Color colour) {
    if (n.empty()) return;
    // No taller than the box, so in a low box the letters can be smaller than kNameMinPx.
    const int px = static_cast<int>(std::lround(std::min(name_px(), rect.h)));
    if (px < 1) return;
    text({{{n, letters_on(colour)}}}, p.fonts_.font(kPlainFont, px), rect, {});
  }

  /// A flat box of `colour` with a darker edge.
  void flat_box(const SDL_FRect& rect, Color colour) {
    fill(r, quad_of(rect), colour);
    outline(r, quad_of(rect), shade(colour, kOutlineShade));
  }

  // ---- the world ----

  void world(const RenderView::CameraItem& cam) {
    // Made once per frame and shared by all the sprites.
    const OrthoProjection proj{cam.position, cam.camera->transform().rotation(), cam.ortho_size,
                               static_cast<float>(view.screen_w()), static_cast<float>(view.screen_h())};
    const auto to_window = [&](Vec3 w) {
      const Vec3 s = proj.world_to_screen(w);
      const Vec2 px = box.to_window({s.x, s.y});
      return SDL_FPoint{px.x, px.y};
    };
    for (const RenderView::SpriteItem& s : view.sprites()) {
      const SpriteRenderer& sr = *s.renderer;
      if (!(s.scale.x != 0 && s.scale.y != 0) || !visible(sr.color))
        continue;  // a zero (or NaN) scale hides it
      const float rad = s.z_deg * std::numbers::pi_v<float> / 180.0f;
      const float c = std::cos(rad), sn = std::sin(rad);
      // A sprite is a unit square around its position, scaled and then turned: scale (2, 1) at 90
      // degrees takes the corner (0.5, 0.5) to (-0.5, 1). Only the size of the scale is used here;
      // its sign goes into the mirroring below.
      const auto corner = [&](float u, float v) {
        const float lx = u * std::fabs(s.scale.x), ly = v * std::fabs(s.scale.y);
        return to_window({s.position.x + lx * c - ly * sn, s.position.y + lx * sn + ly * c, s.position.z});
      };
      const Quad q{{corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f), corner(-0.5f, 0.5f)}};
      fill(r, q, sr.color);
      outline(r, q, shade(sr.color, kOutlineShade));
      // The name stands upright in the box's own frame: centred, as wide and high as the box.
      const auto dist = [](SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); };
      // Measured between corners on the window, so the camera's zoom and rotation are already in
      // the width, the height and the angle.
      const float w = dist(q.p[0], q.p[1]), h = dist(q.p[1], q.p[2]);
      const SDL_FPoint mid{(q.p[0].x + q.p[2].x) / 2, (q.p[0].y + q.p[2].y) / 2};
      // Window y grows downwards and SDL turns clockwise for positive angles, so the angle fits
      // without a change of sign.
      const double angle = std::atan2(q.p[1].y - q.p[0].y, q.p[1].x - q.p[0].x) * 180.0 / std::numbers::pi;
      // A negative x scale and flip_x cancel each other out.
      const bool mirrored = (s.scale.x < 0) != sr.flip_x;
      name_turned(sr.sprite.name, {mid.x - w / 2, mid.y - h / 2, w, h}, q, sr.color, angle, mirrored);
    }
  }

  /// A name in a turned box: clipped to the box's bounds on the window.
  void name_turned(const std::string& n, const SDL_FRect& upright, const Quad& q, Color colour, double angle,
                   bool mirrored) {
    if (n.empty()) return;
    // SDL clips only to upright rectangles, so the smallest one around the turned box is used.
    float x0 = q.p[0].x, x1 = x0, y0 = q.p[0].y, y1 = y0;
    for (const SDL_FPoint& pt : q.p) {
      x0 = std::min(x0, pt.x);
      x1 = std::max(x1, pt.x);
      y0 = std::min(y0, pt.y);
      y1 = std::max(y1, pt.y);
    }
    const int px = static_cast<int>(std::lround(std::min(name_px(), upright.h)));
    _TTF_Font* font = px >= 1 ? p.fonts_.font(kPlainFont, px) : nullptr;
    if (!font) return;
    const Cached* t = p.text_texture(font, n);
    const SDL_FRect bounds{x0, y0, x1 - x0, y1 - y0};
    if (!t || !clip_to(r, bounds, screen)) return;
    const float w = std::min(static_cast<float>(t->w), upright.w);
    const float h = static_cast<float>(t->h);
    // Cut to the box's width in the text's own frame, so a long name does not reach past it.
    const int src_w = static_cast<int>(std::lround(w));
    // Takes the middle of the text: 100 pixels of text in a box 60 wide are read from 20 to 80.
    const SDL_Rect src{(t->w - src_w) / 2, 0, src_w, t->h};
    const SDL_FRect dst{upright.x + (upright.w - w) / 2, upright.y + (upright.h - h) / 2, w, h};
    const SDL_Color col = sdl(letters_on(colour));
    SDL_SetTextureColorMod(t->texture.get(), col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(t->texture.get(), col.a);
    // The null centre turns the text about the middle of dst, which is also the middle of the box.
    SDL_RenderCopyExF(r, t->texture.get(), &src, &dst, angle, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_RenderSetClipRect(r, &screen);
  }

  // ---- the widgets ----

  void widgets(const RenderView::CameraItem* ui_cam) {
    const Camera* cam = ui_cam ? ui_cam->camera : nullptr;
    for (const RenderView::WidgetItem& item : view.widgets()) {
      const ui::Widget& w = *item.widget;
      if (!visible(w.color)) continue;
      const std::optional<UiSpace> space = ui_space_of(w.object(), cam, view.screen_w(), view.screen_h());
      // A widget with no UI space to place it in is not drawn.
      if (!space) continue;
      const UiRect ur = ui_rect(item.position, item.scale, w.size, w.pivot);
      if (!(ur.w > 0)) continue;
      // The lower left corner gives the left and bottom edges, the upper right one the other two.
      // UI y points up and window y down, so the rect's top is b.y and its height is a.y - b.y.
      const Vec2 a = box.to_window(space->to_screen({ur.x, ur.y}));
      const Vec2 b = box.to_window(space->to_screen({ur.x + ur.w, ur.y + ur.h}));
      const SDL_FRect rect{a.x, b.y, b.x - a.x, a.y - b.y};
      // Window pixels per UI unit. With a scale of 0.5 and 0.8 units per pixel this is 0.625, so a
      // font size of 24 comes out at 15 pixels.
      const float px_per_unit = box.scale / space->units_per_px;
      // The casts below are unchecked, so the item's kind has to match the widget's real type.
      switch (item.kind) {
        case RenderView::WidgetKind::Label:
          label(static_cast<const ui::Label&>(w), rect, px_per_unit);
          break;
        case RenderView::WidgetKind::Sprite:
          sprite(static_cast<const ui::Sprite&>(w), rect);
          break;
        case RenderView::WidgetKind::Texture:
          texture(static_cast<const ui::Texture&>(w), rect);
          break;
        case RenderView::WidgetKind::ProgressBar:
          bar(static_cast<const ui::ProgressBar&>(w), rect);
          break;
        case RenderView::WidgetKind::InputField:
          input_field(static_cast<const ui::InputField&>(w), rect);
          break;
        case RenderView::WidgetKind::Joystick:
          joystick(static_cast<const ui::Joystick&>(w), rect);
          break;
        case RenderView::WidgetKind::Other:
          break;
      }
    }
  }

  void label(const ui::Label& l, const SDL_FRect& rect, float px_per_unit) {
    if (l.text.empty()) return;
    const float px = static_cast<float>(l.font_size) * px_per_unit;
    // Text under one pixel is left out; the negated test does the same for NaN.
    if (!(px >= 1)) return;
    text(lines_of(ui::parse_color_tags(l.text, l.color)),
         p.fonts_.font(l.font, static_cast<int>(std::lround(px))), rect, align_of_pivot(l.pivot));
  }

  void sprite(const ui::Sprite& s, const SDL_FRect& rect) {
    const std::string& n = s.sprite_name;
    if (n.empty()) return;  // no picture to stand for
    float amount = s.fill_amount;
    // Catches NaN as well as negative amounts, so the sizes below stay within the rect.
    if (!(amount > 0)) amount = 0;
    if (amount > 1) amount = 1;
    SDL_FRect part = rect;
    switch (s.fill) {
      case ui::Sprite::Fill::None:
        break;
      case ui::Sprite::Fill::Horizontal:
        // With a width of 200 and an amount of 0.25 the part is 50 wide, starting at 0, or at 150
        // when inverted.
        part.w = rect.w * amount;
        if (s.fill_invert) part.x = rect.x + rect.w - part.w;
        break;
      case ui::Sprite::Fill::Vertical:
        part.h = rect.h * amount;
        // Window y grows downwards, so a fill from the bottom has to move its top edge down.
        if (!s.fill_invert) part.y = rect.y + rect.h - part.h;  // from the bottom up
        break;
      case ui::Sprite::Fill::Radial:
        // The dial is an ellipse inside the rect, so the corners stay bare even when it is full.
        // It leaves the function here, as the rectangular fill below would cover it.
        if (amount > 0)
          fill_fan(r, {rect.x + rect.w / 2, rect.y + rect.h / 2}, arc(rect, amount, s.fill_invert), s.color);
        outline(r, quad_of(rect), shade(s.color, kOutlineShade));
        name(n, rect, s.color);
        return;
    }
    if (part.w > 0 && part.h > 0) fill(r, quad_of(part), s.color);
    // The outline follows the whole rect, so the unfilled part can still be seen.
    outline(r, quad_of(rect), shade(s.color, kOutlineShade));
    name(n, rect, s.color);
  }

  void texture(const ui::Texture& t, const SDL_FRect& rect) {
    // Without a picture, or when no texture could be made of it, a flat box with the object's name
    // stands in its place.
    if (const Cached* pic = t.image ? p.image_texture(t.image) : nullptr) {
      const SDL_Color col = sdl(t.color);
      SDL_SetTextureColorMod(pic->texture.get(), col.r, col.g, col.b);
      SDL_SetTextureAlphaMod(pic->texture.get(), col.a);
      SDL_RenderCopyF(r, pic->texture.get(), nullptr, &rect);
      return;
    }
    flat_box(rect, t.color);
    name(t.object().name(), rect, t.color);
  }

  void bar(const ui::ProgressBar& b, const SDL_FRect& rect) {
    // The track is painted over the full width first, then the filled part over it from the left.
    fill(r, quad_of(rect), shade(b.color, kTrackShade));
    float v = b.value();
    if (!(v > 0)) v = 0;
    if (v > 1) v = 1;
    if (v > 0) fill(r, quad_of({rect.x, rect.y, rect.w * v, rect.h}), b.color);
    outline(r, quad_of(rect), shade(b.color, kOutlineShade));
  }

  void input_field(const ui::InputField& f, const SDL_FRect& rect) {
    flat_box(rect, f.color);
    if (f.value.empty()) return;
    const int px = static_cast<int>(std::lround(rect.h * kBoxTextShare));
    if (px < 1) return;
    // The value goes in as a single run without tag parsing, so a colour tag typed into the field
    // shows as plain characters.
    text(lines_of({{f.value, letters_on(f.color)}}), p.fonts_.font(kPlainFont, px), rect, {0.0f, 0.5f});
  }

  void joystick(const ui::Joystick& j, const SDL_FRect& rect) {
    // The ring is a circle in the middle of the widget, even when the rect is not square.
    const float side = std::min(rect.w, rect.h);
    const SDL_FRect ring{rect.x + (rect.w - side) / 2, rect.y + (rect.h - side) / 2, side, side};
    const SDL_FPoint centre{ring.x + side / 2, ring.y + side / 2};
    Color inside = j.color;
    inside.a *= kRingFillAlpha;
    fill_fan(r, centre, arc(ring, 1, false), inside);
    const std::vector<SDL_FPoint> edge = arc(ring, 1, false);
    const SDL_Color col = sdl(j.color);
    SDL_SetRenderDrawColor(r, col.r, col.g, col.b, col.a);
    SDL_RenderDrawLinesF(r, edge.data(), static_cast<int>(edge.size()));
    const float knob = side * kKnobShare;
    // Keeps the knob inside the ring along each axis: a side of 100 gives a knob of 40 and a reach
    // of 30, so at x = 1 the knob's centre is at 80 and its edge at 100.
    const float reach = (side - knob) / 2;
    // std::clamp would let NaN through, so NaN counts as the centre. Each axis is limited by
    // itself.
    const float dx = std::clamp(std::isnan(j.position.x) ? 0.0f : j.position.x, -1.0f, 1.0f);
    const float dy = std::clamp(std::isnan(j.position.y) ? 0.0f : j.position.y, -1.0f, 1.0f);
    // The stick's y points up and the window's down, hence the minus.
    const SDL_FRect k{centre.x + dx * reach - knob / 2, centre.y - dy * reach - knob / 2, knob, knob};
    fill_fan(r, {k.x + knob / 2, k.y + knob / 2}, arc(k, 1, false), j.color);
  }

  // ---- the debug GUI ----

  void gui() {
    for (const DebugGui::Draw& d : view.gui()) {
      // GUI rects count from the top left like the window, so they are scaled and shifted but not
      // flipped.
      const SDL_FRect rect{static_cast<float>(box.x) + d.rect.x * box.scale,
                           static_cast<float>(box.y) + d.rect.y * box.scale, d.rect.w * box.scale,
                           d.rect.h * box.scale};
      if (!(rect.w > 0) || !(rect.h > 0)) continue;
      const bool button = d.kind == DebugGui::Draw::Kind::Button;
      if (button) flat_box(rect, kGuiButton);
      // Large boxes don't get ever larger letters: a height of 100 at scale 0.5 allows 30 pixels,
      // but the cap of 24 * 0.5 * 2 gives 24.
      const int px =
          static_cast<int>(std::lround(std::min(rect.h * kBoxTextShare, kNameMaxPx * box.scale * 2)));
      if (px < 1 || d.text.empty()) continue;
      text(lines_of({{d.text, kWhite}}), p.fonts_.font(kPlainFont, px), rect,
           button ? Align{} : Align{0.0f, 0.0f});
    }
  }
};

void Painter::TextureFree::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

Painter::Painter(SDL_Renderer* renderer, FontBook& fonts) : renderer_(renderer), fonts_(fonts) {}

// The cached textures are destroyed here, so the painter has to go before the renderer they belong
// to.
Painter::~Painter() = default;

void Painter::draw(const RenderView& view, const Letterbox& box) {
  // The new frame number; each texture used from here on is stamped with it.
  ++draws_;
  SDL_Renderer* r = renderer_;
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  if (!box.empty()) {
    const SDL_Rect screen{box.x, box.y, box.w, box.h};
    SDL_RenderSetClipRect(r, &screen);
    const RenderView::CameraItem* world = nullptr;
    const RenderView::CameraItem* ui_cam = nullptr;
    // The first camera of each kind wins, and one camera can fill both roles.
    for (const RenderView::CameraItem& c : view.cameras()) {
      if (c.is_main && !world) world = &c;
      if (c.is_ui && !ui_cam) ui_cam = &c;
    }
    // Without a main camera the first one in the view gives the background, though no sprites are
    // drawn then; with no camera it is black.
    const RenderView::CameraItem* clearing =
        world ? world : (view.cameras().empty() ? nullptr : &view.cameras().front());
    const SDL_Color bg = sdl(clearing ? clearing->clear : kBlack);
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(r, &screen);
    // Blending starts only now, so the clear and the background replace the old pixels while
    // everything after them can be translucent.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    Impl paint{*this, r, view, box, screen};
    if (world) paint.world(*world);
    paint.widgets(ui_cam);
    paint.gui();
    SDL_RenderSetClipRect(r, nullptr);
  }
  // Runs for an empty letterbox too. Nothing was stamped in such a frame, so both caches are
  // emptied.
  forget_unused();
}

const Painter::Cached* Painter::text_texture(_TTF_Font* font, const std::string& text) {
  if (!font || text.empty()) return nullptr;
  // The font pointer stands for face and pixel size together, since FontBook keeps one open font
  // for each such pair until it is destroyed.
  const auto key = std::make_pair(static_cast<const _TTF_Font*>(font), text);
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.used = draws_;
    // An entry without a texture records a failed attempt; it is not tried again as long as the
    // text is asked for in every frame.
    return it->second.texture ? &it->second : nullptr;
  }
  Cached c;
  c.used = draws_;
  if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
    c.texture.reset(SDL_CreateTextureFromSurface(renderer_, s));
    c.w = s->w;
    c.h = s->h;
    SDL_FreeSurface(s);
    if (c.texture) SDL_SetTextureBlendMode(c.texture.get(), SDL_BLENDMODE_BLEND);
  }
  const Cached& kept = texts_.emplace(key, std::move(c)).first->second;
  return kept.texture ? &kept : nullptr;
}

const Painter::Cached* Painter::image_texture(const std::shared_ptr<const Image>& image) {
  const Image& img = *image;
  auto it = images_.find(&img);
  // The picture's address is the key, but an address can be used again after a picture is freed.
  // The entry's own reference does not keep the picture alive, so it is compared with the one
  // asked for.
  if (it != images_.end() && it->second.image.lock() != image) {
    images_.erase(it);  // another picture now lives where a forgotten one was
    it = images_.end();
  }
  if (it != images_.end()) {
    it->second.used = draws_;
    return it->second.texture ? &it->second : nullptr;
  }
  Cached c;
  c.used = draws_;
  c.image = image;
  // SDL reads w * h * 4 bytes from the buffer, so the size must match exactly: a 2 x 2 picture
  // needs 16. Otherwise the entry is kept without a texture.
  if (img.w > 0 && img.h > 0 && img.rgba.size() == static_cast<std::size_t>(img.w) * img.h * 4) {
    c.texture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.w, img.h));
    if (c.texture) {
      // The last argument is the length of a row in bytes; rows follow each other without padding.
      SDL_UpdateTexture(c.texture.get(), nullptr, img.rgba.data(), img.w * 4);
      SDL_SetTextureBlendMode(c.texture.get(), SDL_BLENDMODE_BLEND);
      c.w = img.w;
      c.h = img.h;
    }
  }
  const Cached& kept = images_.emplace(&img, std::move(c)).first->second;
  return kept.texture ? &kept : nullptr;
}

void Painter::forget_unused() {
  // One frame without use is enough to drop an entry, so a text that changes all the time leaves
  // no old textures behind.
  std::erase_if(texts_, [this](const auto& e) { return e.second.used != draws_; });
  std::erase_if(images_, [this](const auto& e) { return e.second.used != draws_; });
}

}  // namespace eng::window
