// The screen kit: each step changes a widget that is there, and does nothing, without an error
// line, with one the scene left unset or that has been destroyed since its handle was taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/widgets/ScreenKit.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;
const eng::Color kRed{1, 0, 0, 1};

class ScreenKit : public ::testing::Test {
 protected:
  ScreenKit() : engine(eng::testing::config()) {}

  /// A panel holding a label, a sprite and a bar (whose bindings count the changes) on one object.
  void SetUp() override {
    panel = engine.create_object("Panel");
    widgets = engine.create_object("Widgets", panel);
    label = &widgets->add<eng::ui::Label>();
    sprite = &widgets->add<eng::ui::Sprite>();
    eng::ui::ProgressBar& b = widgets->add<eng::ui::ProgressBar>();
    b.on_change.push_back([this] { ++bar_changes; });
    bar = &b;
  }

  /// Runs every step of the kit on the three widgets' handles and on `o`.
  void fill_all(const eng::Obj& o, const eng::Ref<eng::ui::Label>& l, const eng::Ref<eng::ui::Sprite>& s,
                const eng::Ref<eng::ui::ProgressBar>& b) {
    show(o, false);
    set_text(l, "12 / 40");
    set_color(l, kRed);
    set_sprite(s, "Icon_Gem");
    set_color(s, kRed);
    set_bar(b, 0.25f);
  }

  eng::Engine engine;
  eng::Obj panel, widgets;
  eng::Ref<eng::ui::Label> label;
  eng::Ref<eng::ui::Sprite> sprite;
  eng::Ref<eng::ui::ProgressBar> bar;
  int bar_changes = 0;
};

TEST_F(ScreenKit, EachStepFillsAWidgetThatIsThere) {
  fill_all(widgets, label, sprite, bar);
  EXPECT_FALSE(widgets->active_self());
  EXPECT_EQ(label->text, "12 / 40");
  EXPECT_EQ(label->color, kRed);
  EXPECT_EQ(sprite->sprite_name, "Icon_Gem");
  EXPECT_EQ(sprite->color, kRed);
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
  EXPECT_EQ(bar_changes, 1);

  show(widgets, true);
  EXPECT_TRUE(widgets->active_in_tree());
  show(label.object(), false);  // a widget is shown or hidden through its object
  EXPECT_FALSE(widgets->active_self());
  set_bar(bar, 1.5f);  // held to the bar's range
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  set_bar(bar, 1.0f);  // no change, no binding run
  EXPECT_EQ(bar_changes, 2);
}

TEST_F(ScreenKit, EveryStepSkipsAnUnsetOrDestroyedWidget) {
  struct Case {
    const char* what;
    bool destroy;  ///< destroy the panel after taking the handles, rather than leave them unset
  };
  for (const Case c : {Case{"unset handles", false}, Case{"handles to a destroyed panel", true}}) {
    SCOPED_TRACE(c.what);
    eng::Obj o;
    eng::Ref<eng::ui::Label> l;
    eng::Ref<eng::ui::Sprite> s;
    eng::Ref<eng::ui::ProgressBar> b;
    if (c.destroy) {
      o = widgets, l = label, s = sprite, b = bar;
      engine.destroy(panel);
      engine.step(kFrame);
      ASSERT_FALSE(o);
      ASSERT_FALSE(l);
    }
    fill_all(o, l, s, b);
    EXPECT_FALSE(find_child(o, "Widgets"));
    EXPECT_EQ(bar_changes, 0);
    EXPECT_EQ(engine.log().count(eng::Level::Error), 0u);
  }
}

TEST_F(ScreenKit, FindsTheFirstChildOfThatNameAmongTheChildrenOnly) {
  const eng::Obj first = engine.create_object("Row", panel);
  const eng::Obj second = engine.create_object("Row", panel);
  engine.create_object("Deep", widgets);
  engine.create_object("Deep");  // a root of that name is no child either

  EXPECT_EQ(find_child(panel, "Row"), first);
  EXPECT_EQ(find_child(panel, "Widgets"), widgets);
  EXPECT_FALSE(find_child(panel, "Deep"));  // a grandchild is not found
  EXPECT_FALSE(find_child(panel, "Panel"));
  EXPECT_EQ(find_child(widgets, "Deep")->parent(), widgets);

  engine.destroy(first);
  engine.step(kFrame);
  EXPECT_EQ(find_child(panel, "Row"), second);
}

}  // namespace
}  // namespace rvd
