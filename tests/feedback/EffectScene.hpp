#pragma once
// A bare scene for the timed components, the effect players and the small scene components: the
// test builds what it needs with `build`, and steps to a time of the game clock with `run_to`.
// The tables of the fixture folder "effects" hold monster 7 of rarity 3 and weapons 1 (rarity 2)
// and 2 (rarity 5) for the tests that read rows.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "HubScene.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd::testing {

/// Notes that its copy was made ("+<name>") and the depth and egg messages it hears.
class EffectRecorder : public eng::Component {
 public:
  std::vector<std::string>* notes = nullptr;
  void on_created() override { notes->push_back("+" + object().name()); }
  void Set_Depth(int d) { notes->push_back("Set_Depth(" + std::to_string(d) + ")"); }
  void SetEgg(int e) { notes->push_back("SetEgg(" + std::to_string(e) + ")"); }
  const eng::MessageMap* message_map() const override {
    static const auto m = eng::MessageMap::of<EffectRecorder>()
                              .on("Set_Depth", &EffectRecorder::Set_Depth)
                              .on("SetEgg", &EffectRecorder::SetEgg)
                              .done();
    return &m;
  }
};

class EffectScene : public ::testing::Test {
 protected:
  EffectScene() : engine(config()) {}

  static eng::Config config() {
    eng::Config c = eng::testing::config();
    c.assets_dir = RVD_SOURCE_DIR "/tests/feedback/fixtures/effects";
    return c;
  }

  /// Builds the scene "Fixture" with `fill` and loads it at game time 0 (no frame has run yet).
  void build(const std::function<void(eng::SceneBuilder&)>& fill) {
    engine.scenes().define("Fixture", fill);
    engine.scenes().load_now("Fixture");
  }

  /// Steps until the game clock has reached `t` seconds: the first frame at or after `t`.
  void run_to(double t) {
    while (engine.time().now() < t - eng::Time::kTolerance) engine.step(kFrame);
  }

  /// Steps `n` frames.
  void frames(int n) { engine.run_frames(n, kFrame); }

  /// Living objects called `name`.
  std::vector<eng::Obj> living(const std::string& name) const {
    std::vector<eng::Obj> out;
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == name) out.push_back(o->handle());
    return out;
  }

  /// A template whose copy is an empty object called `name`, at the template placement given.
  const eng::Template& marker(const std::string& name, eng::Vec3 pos = {}, eng::Quat rot = {},
                              eng::Vec3 scale = {1, 1, 1}) {
    templates.push_back({name, pos, rot, scale, [name](eng::SceneBuilder& b) { return b.object(name); }});
    return templates.back();
  }

  /// Every recording template sits at its own placement (0, 0, 5) at scale 2.
  static constexpr eng::Vec3 kTemplatePos{0, 0, 5};
  static constexpr eng::Vec3 kTemplateScale{2, 2, 2};

  /// A recording template called `name`, noting into `notes`.
  const eng::Template& recorder(const std::string& name) {
    templates.push_back({name, kTemplatePos, {}, kTemplateScale, [this, name](eng::SceneBuilder& b) {
                           const eng::Obj o = b.object(name);
                           b.add<EffectRecorder>(o).notes = &notes;
                           return o;
                         }});
    return templates.back();
  }
  /// `n` recording templates called "<list>[i]".
  eng::TemplateList recorders(const std::string& list, int n) {
    eng::TemplateList out;
    for (int i = 0; i < n; ++i) out.push_back(&recorder(list + "[" + std::to_string(i) + "]"));
    return out;
  }

  /// The last object made.
  eng::SceneObject& newest() const { return *engine.objects().back(); }

  eng::Engine engine;
  /// What the recording copies noted, in order.
  std::vector<std::string> notes;
  /// Templates made by the test (stable addresses).
  std::deque<eng::Template> templates;
};

/// Checks that `copy` is called `name` and sits on the origin of its parent `parent` at scale 1.
inline void expect_seated(const eng::SceneObject& copy, const std::string& name, const std::string& parent) {
  EXPECT_EQ(copy.name(), name);
  ASSERT_TRUE(copy.parent());
  EXPECT_EQ(copy.parent()->name(), parent);
  EXPECT_EQ(copy.transform().local_position(), (eng::Vec3{0, 0, 0}));
  EXPECT_EQ(copy.transform().local_scale(), (eng::Vec3{1, 1, 1}));
}

/// True when `o` exists and shows itself (its own flag; a parent may still hide it).
inline bool shown(const eng::Obj& o) { return o && o->active_self(); }

}  // namespace rvd::testing
