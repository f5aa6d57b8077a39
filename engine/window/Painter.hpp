#pragma once
// Painter: draws one RenderView into the letterboxed screen of a renderer's output. It only reads
// the view, so drawing never changes the game.
//
// The game ships no art: a sprite is drawn as a box of its colour and alpha with its name written
// small inside it. A world sprite's box is one world unit square at scale 1 (the picture it stands
// for), turned and scaled with its object; mirrored (a negative x scale or flip_x) its name reads
// mirrored, and a zero scale hides it. In order:
//   the clear colour of the main camera (of the first camera when there is none), then the world
//   sprites through the main camera's orthographic view in the view's order;
//   the widgets over them in depth order, in the UI space of their root (see UiSpace): labels with
//   their colour runs (colour tags), size and font; a label's text is aligned by its pivot (left,
//   centre or right, bottom, middle or top) and clipped to its box; sprites and textures as named
//   boxes (a texture with a picture shows the picture), cut by their fill; progress bars filled to
//   their value; the joystick's ring and knob; input fields with their text;
//   the debug GUI's labels and buttons last.
// The window around the letterbox stays dark; an empty letterbox draws nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Math.hpp"
#include "engine/window/Letterbox.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace eng {
struct Image;
class RenderView;
}  // namespace eng

namespace eng::window {

class FontBook;

class Painter {
 public:
  /// Draws with `renderer` (not owned), writing with `fonts`.
  Painter(SDL_Renderer* renderer, FontBook& fonts);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  /// Draws `view` into `box` of the renderer's output; the rest of the output goes dark.
  void draw(const RenderView& view, const Letterbox& box);

  /// The face the sprites' names and the debug GUI are written in.
  static constexpr const char* kPlainFont = "";

 private:
  struct TextureFree {
    void operator()(SDL_Texture* t) const;
  };
  using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;
  struct Cached {
    TexturePtr texture;
    int w = 0, h = 0;
    std::uint64_t used = 0;            // the draw that last used it
    std::weak_ptr<const Image> image;  // for a picture: the one it shows
  };
  struct Impl;

  /// A white rendering of `text` in `font` (cached while drawn every frame); nullptr for none.
  const Cached* text_texture(_TTF_Font* font, const std::string& text);
  /// The picture of `image` (cached while drawn every frame); nullptr for none.
  const Cached* image_texture(const std::shared_ptr<const Image>& image);
  /// Drops the textures the last draw did not use.
  void forget_unused();

  SDL_Renderer* renderer_;
  FontBook& fonts_;
  std::uint64_t draws_ = 0;
  std::map<std::pair<const _TTF_Font*, std::string>, Cached> texts_;
  std::map<const Image*, Cached> images_;
};

}  // namespace eng::window
