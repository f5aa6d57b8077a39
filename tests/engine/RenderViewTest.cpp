// The renderer's read-only view: what is drawn, in draw order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/eng.hpp"
#include "engine/render/RenderView.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/UiRoot.hpp"
#include "engine/view/Camera.hpp"
#include "engine/view/SpriteRenderer.hpp"

namespace {

using eng::Obj;

// Builds small scenes and reads them back through the engine's view, comparing names in the order
// the view lists them. Sprites and widgets are made out of draw order on purpose, so creation
// order alone cannot pass. Components that must not be drawn are mixed in and have to be missing
// from the result. A second test checks that the view lists the audio source itself and the sounds
// of the current frame.
TEST(RenderView, SpritesAndWidgetsComeInDrawOrder) {
  eng::Engine e(eng::testing::config());
  // Returns the component by reference so a caller can disable it, hide its object or clear its
  // sprite in the same statement.
  const auto sprite = [&](const char* name, int order, float z) -> eng::SpriteRenderer& {
    Obj o = e.create_object(name);
    o->transform().set_position({0, 0, z});
    auto& s = o->add<eng::SpriteRenderer>();
    s.sprite = {name};
    s.sorting_order = order;
    return s;
  };
  sprite("front", 5, 0);
  sprite("back", 0, 0);
  // Within one sorting order the larger z comes first: z 3 is listed before z -3.
  sprite("far", 1, 3);
  sprite("near", 1, -3);
  // With equal order and z, creation order decides, so same_a must come before same_b.
  sprite("same_a", 2, 0);
  sprite("same_b", 2, 0);
  sprite("disabled", 0, 0).set_enabled(false);
  sprite("hidden", 0, 0).object().set_active(false);
  sprite("", 0, 0).sprite = {};  // nothing to draw

  Obj root = e.create_object("UI Root");
  root->add<eng::ui::UiRoot>();
  root->add<eng::Camera>();
  const auto widget = [&](const char* name, int depth, Obj parent) -> eng::ui::Widget& {
    Obj o = e.create_object(name, parent);
    auto& l = o->add<eng::ui::Label>();
    l.text = name;
    l.depth = depth;
    return l;
  };
  // The panel adds a level of nesting. Depth is compared across the whole root: "middle" (3),
  // directly under the root, falls between "bottom" (-1) and "top" (10) from the panel.
  Obj panel = e.create_object("panel", root);
  widget("top", 10, panel);
  widget("bottom", -1, panel);
  widget("middle", 3, root);
  widget("outside", 0, {});  // not under a UiRoot
  // The depth is left at its default, which must sort between -1 and 3 for "bar" to come second.
  e.create_object("bar", panel)->add<eng::ui::Sprite>().sprite_name = "bar_fill";
  e.step(eng::testing::kFrame);

  const eng::RenderView v = e.view();
  std::vector<std::string> sprites, widgets;
  for (const auto& s : v.sprites()) sprites.push_back(s.renderer->sprite.name);
  for (const auto& w : v.widgets()) widgets.push_back(w.widget->object().name());
  EXPECT_EQ(sprites, (std::vector<std::string>{"back", "far", "near", "same_a", "same_b", "front"}));
  EXPECT_EQ(widgets, (std::vector<std::string>{"bottom", "bar", "middle", "top"}));
  EXPECT_EQ(v.widgets().front().kind, eng::RenderView::WidgetKind::Label);
  EXPECT_EQ(v.widgets()[1].kind, eng::RenderView::WidgetKind::Sprite);
  EXPECT_EQ(v.cameras().size(), 1u);
  EXPECT_EQ(v.screen_w(), 1080);
  EXPECT_EQ(v.frame(), 1u);
}

TEST(RenderView, AudioSourcesAndThisFramesSounds) {
  eng::Engine e(eng::testing::config());
  auto& src = e.create_object("sfx")->add<eng::AudioSource>();
  // Two frames pass first, so the frame stored with the sound is compared with a number other than
  // zero.
  e.step(eng::testing::kFrame);
  e.step(eng::testing::kFrame);
  src.play_once({"hit"});
  const eng::RenderView v = e.view();
  ASSERT_EQ(v.audio_sources().size(), 1u);
  // Compares addresses: the view must point at the live component, not at a copy.
  EXPECT_EQ(v.audio_sources()[0], &src);
  ASSERT_EQ(v.audio().events().size(), 1u);
  EXPECT_EQ(v.audio().events()[0].frame, v.frame());
}

}  // namespace
