#pragma once
// A bare scene for the spawn factory, the digit numbers, the scenery and the battle sound: the test
// builds what it needs with `build` and steps frames of 1/64 s. Recording templates note, in order,
// that their copy was made ("+Item_Gold") and every set-up message and number they receive
// ("Set_Gold(1)", "SetTextData(25)").

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "feedback/widgets/IText.hpp"

namespace rvd::fx_testing {

using eng::testing::kFrame;

/// Numbers as the notes write them: "%g", comma-separated ("2,12,0,100,0").
template <class Array>
std::string numbers(const Array& a) {
  std::string s;
  for (float v : a) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    s += (s.empty() ? "" : ",") + std::string(buf);
  }
  return s;
}

/// Notes what its copy hears.
class FxRecorder : public eng::Component, public IText {
 public:
  std::vector<std::string>* notes = nullptr;
  void note(const std::string& s) const { notes->push_back(s); }

  void on_created() override { note("+" + object().name()); }
  void SetTextData(int n) override { note("SetTextData(" + std::to_string(n) + ")"); }
  void Set_Material(int v) { note("Set_Material(" + std::to_string(v) + ")"); }
  void Set_Material_Lobby(int v) { note("Set_Material_Lobby(" + std::to_string(v) + ")"); }
  void Set_Gold(int v) { note("Set_Gold(" + std::to_string(v) + ")"); }
  void Set_Gold_Lobby() { note("Set_Gold_Lobby()"); }
  void Set_Item_Type(int v) { note("Set_Item_Type(" + std::to_string(v) + ")"); }
  void Set_Soul(int v) { note("Set_Soul(" + std::to_string(v) + ")"); }
  void Set_Index_Lobby(int v) { note("Set_Index_Lobby(" + std::to_string(v) + ")"); }
  void Set_Bool_Player(bool v) { note(std::string("Set_Bool_Player(") + (v ? "true" : "false") + ")"); }
  void Set_Skill_Data(float v) { note("Set_Skill_Data(" + std::to_string(v) + ")"); }
  void Set_Equipment_Type(eng::Shared<int> v) {
    std::string s = "Set_Equipment_Type(";
    for (std::size_t i = 0; i < v->size(); ++i) s += (i ? "," : "") + std::to_string((*v)[i]);
    note(s + ")");
  }
  const eng::MessageMap* message_map() const override {
    static const auto m = eng::MessageMap::of<FxRecorder>()
                              .on("Set_Material", &FxRecorder::Set_Material)
                              .on("Set_Material_Lobby", &FxRecorder::Set_Material_Lobby)
                              .on("Set_Gold", &FxRecorder::Set_Gold)
                              .on("Set_Gold_Lobby", &FxRecorder::Set_Gold_Lobby)
                              .on("Set_Item_Type", &FxRecorder::Set_Item_Type)
                              .on("Set_Soul", &FxRecorder::Set_Soul)
                              .on("Set_Index_Lobby", &FxRecorder::Set_Index_Lobby)
                              .on("Set_Bool_Player", &FxRecorder::Set_Bool_Player)
                              .on("Set_Skill_Data", &FxRecorder::Set_Skill_Data)
                              .on("Set_Equipment_Type", &FxRecorder::Set_Equipment_Type)
                              .done();
    return &m;
  }
};

/// Recording templates and what their copies noted, for any fixture.
class Recorders {
 public:
  Recorders() = default;
  Recorders(const Recorders&) = delete;  // the templates write into this object's notes
  Recorders& operator=(const Recorders&) = delete;

  /// A template called `name` whose copy carries a noting component T (one with `notes`).
  template <class T>
  const eng::Template& noting(const std::string& name) {
    templates.push_back({name, {}, {}, {1, 1, 1}, [this, name](eng::SceneBuilder& b) {
                           const eng::Obj o = b.object(name);
                           b.add<T>(o).notes = &notes;
                           return o;
                         }});
    return templates.back();
  }
  /// A recording template called `name`.
  const eng::Template& recorder(const std::string& name) { return noting<FxRecorder>(name); }
  /// `n` recording templates called "<list>[i]".
  eng::TemplateList recorders(const std::string& list, int n) {
    eng::TemplateList out;
    for (int i = 0; i < n; ++i) out.push_back(&recorder(list + "[" + std::to_string(i) + "]"));
    return out;
  }
  /// A template whose copy is an empty object called `name`.
  const eng::Template& plain(const std::string& name) {
    templates.push_back({name, {}, {}, {1, 1, 1}, [name](eng::SceneBuilder& b) { return b.object(name); }});
    return templates.back();
  }

  std::vector<std::string> notes;
  std::deque<eng::Template> templates;
  int units = 0;
};

class FxScene : public ::testing::Test, public Recorders {
 protected:
  FxScene() : engine(eng::testing::config()) {}

  /// Builds the scene "Fixture" with `fill` and loads it (no frame has run yet).
  void build(const std::function<void(eng::SceneBuilder&)>& fill) {
    engine.scenes().define("Fixture", fill);
    engine.scenes().load_now("Fixture");
  }
  void frames(int n) { engine.run_frames(n, kFrame); }

  /// A battle unit's place on the field: an object tagged `tag` at x `x` with a 1 x 1 collider, named
  /// by its side and number ("E0", "P1"; `units` counts them).
  eng::Obj field_unit(const std::string& tag, float x) {
    const eng::Obj o = engine.create_object(std::string(1, tag[0]) + std::to_string(units++));
    o->set_tag(tag);
    o->transform().set_position({x, 0, 0});
    o->add<eng::BoxCollider>();
    return o;
  }

  /// Living objects called `name`.
  std::vector<eng::Obj> living(const std::string& name) const {
    std::vector<eng::Obj> out;
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == name) out.push_back(o->handle());
    return out;
  }
  /// The last object made.
  eng::SceneObject& newest() const { return *engine.objects().back(); }

  eng::Engine engine;
};

}  // namespace rvd::fx_testing
