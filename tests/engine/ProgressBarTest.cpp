// Progress bars and sliders: a value in 0..1 whose changes run the scene's bindings.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/eng.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/ProgressBar.hpp"

namespace {

TEST(ProgressBar, ValueIsClampedAndEveryChangeRunsTheBindings) {
  eng::Engine e(eng::testing::config());
  auto& bar = e.create_object("Bar_Red_Potion")->add<eng::ui::ProgressBar>();
  std::vector<float> seen;
  bar.on_change.push_back([&] { seen.push_back(bar.value()); });
  bar.on_change.push_back([] { throw std::runtime_error("binding failed"); });
  bar.on_change.push_back([&] { seen.push_back(-bar.value()); });
  struct Step {
    float set;
    float value;
    bool changed;
  };
  const Step steps[] = {
      {0.25f, 0.25f, true}, {0.25f, 0.25f, false}, {1.5f, 1, true},      {2, 1, false},
      {-3, 0, true},        {NAN, 0, false},       {0.5f, 0.5f, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.set);
    seen.clear();
    bar.set_value(s.set);
    EXPECT_EQ(bar.value(), s.value);
    // A throwing binding is logged and the ones after it still run.
    EXPECT_EQ(seen, s.changed ? (std::vector<float>{s.value, -s.value}) : std::vector<float>{});
  }
  EXPECT_EQ(e.log().count("ProgressBar on_change: binding failed"), 4u);
}

}  // namespace
