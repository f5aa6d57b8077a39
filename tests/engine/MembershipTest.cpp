// The per-frame lists, the typed lists and the tag index, kept up to date as objects are made,
// shown, hidden, moved, retagged and destroyed and components switched on and off: after every
// change they must say what a walk over every object and component says, in creation order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/eng.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

using eng::testing::kFrame;

std::vector<const eng::Component*>* g_frames = nullptr;
std::vector<const eng::Component*>* g_lates = nullptr;

class Ticker : public eng::Component {
 public:
  void on_frame() override { g_frames->push_back(this); }
};

class LateTicker : public eng::Component {
 public:
  void on_late_frame() override { g_lates->push_back(this); }
};

/// No per-frame hook: it belongs only to its typed list.
class Marker : public eng::Component {};

/// Every living, enabled component of type T on an active object, in creation order: what the
/// kept lists must hold.
template <class T>
std::vector<const eng::Component*> by_scan(const eng::Engine& e) {
  std::vector<const eng::Component*> out;
  for (const eng::Component* c : e.components())
    if (c->alive() && c->enabled() && c->object().active_in_tree() && dynamic_cast<const T*>(c)) out.push_back(c);
  return out;
}

std::vector<eng::Obj> tagged_by_scan(const eng::Engine& e, const std::string& tag) {
  std::vector<eng::Obj> out;
  for (const auto& o : e.objects())
    if (o->active_in_tree() && o->tag() == tag) out.push_back(o->handle());
  return out;
}

class Membership : public ::testing::Test {
 protected:
  Membership() {
    g_frames = &frames;
    g_lates = &lates;
  }
  ~Membership() override {
    g_frames = nullptr;
    g_lates = nullptr;
  }

  /// One frame, then every list and tag search compared with a scan.
  void step_and_check() {
    frames.clear();
    lates.clear();
    // The hooks that run are those of the components live when the frame begins (nothing changes
    // membership during it here).
    const auto want_frames = by_scan<Ticker>(e);
    const auto want_lates = by_scan<LateTicker>(e);
    e.step(kFrame);
    EXPECT_EQ(frames, want_frames);
    EXPECT_EQ(lates, want_lates);
    const auto& markers = e.live_components<Marker>();
    EXPECT_EQ(std::vector<const eng::Component*>(markers.begin(), markers.end()), by_scan<Marker>(e));
    for (const char* tag : kTags) EXPECT_EQ(e.find_with_tag(tag), tagged_by_scan(e, tag)) << "tag " << tag;
  }

  static constexpr const char* kTags[] = {"ENEMYMM", "PLAYERMM"};

  std::vector<const eng::Component*> frames, lates;
  eng::Engine e{eng::testing::config()};
};

TEST_F(Membership, AnObjectShownAgainTakesItsPlaceInCreationOrder) {
  std::vector<eng::Obj> objects;
  for (const char* name : {"a", "b", "c", "d"}) {
    eng::Obj o = e.create_object(name);
    o->add<Ticker>();
    o->set_tag("ENEMYMM");
    objects.push_back(o);
  }
  step_and_check();
  objects[1]->set_active(false);
  objects[0]->set_active(false);
  step_and_check();
  objects[1]->set_active(true);
  step_and_check();
  objects[0]->set_active(true);
  step_and_check();
  EXPECT_EQ(e.find_with_tag("ENEMYMM"), objects) << "back in creation order, not in the order shown";
}

TEST_F(Membership, ListsAndTagsMatchAScanThroughEveryKindOfChange) {
  constexpr int kChanges = 400;
  eng::Random& rng = e.random();
  std::vector<eng::Obj> objects;
  const auto any_object = [&]() -> eng::Obj {
    std::erase_if(objects, [](const eng::Obj& o) { return !o; });
    if (objects.empty()) return {};
    return objects[static_cast<std::size_t>(rng.range(0, static_cast<int>(objects.size())))];
  };
  const auto any_component = [&]() -> eng::Component* {
    eng::Obj o = any_object();
    if (!o || o->components().empty()) return nullptr;
    return o->components()[static_cast<std::size_t>(rng.range(0, static_cast<int>(o->components().size())))].get();
  };
  for (int i = 0; i < kChanges; ++i) {
    SCOPED_TRACE("change " + std::to_string(i));
    switch (rng.range(0, 8)) {
      case 0:
      case 1: {  // made, under a parent or not, shown or hidden
        eng::Obj parent = rng.range(0, 2) == 0 ? any_object() : eng::Obj{};
        eng::Obj o = e.create_object("o" + std::to_string(i), parent);
        if (rng.range(0, 4) == 0) o->set_active(false);
        const int kind = rng.range(0, 3);
        if (kind == 0) o->add<Ticker>();
        if (kind == 1) o->add<LateTicker>();
        o->add<Marker>();
        if (rng.range(0, 2) == 0) o->add<Ticker>();
        objects.push_back(o);
        break;
      }
      case 2:  // shown or hidden, with its subtree
        if (eng::Obj o = any_object()) o->set_active(!o->active_self());
        break;
      case 3:  // switched on or off
        if (eng::Component* c = any_component()) c->set_enabled(!c->enabled());
        break;
      case 4:  // destroyed, with its subtree
        if (rng.range(0, 2) == 0)
          if (eng::Obj o = any_object()) e.destroy(o);
        break;
      case 5:  // moved under another object, or made a root
        if (eng::Obj o = any_object()) o->set_parent(rng.range(0, 3) == 0 ? eng::Obj{} : any_object());
        break;
      case 6:
      case 7: {  // retagged
        static constexpr const char* kChoices[] = {"", "ENEMYMM", "PLAYERMM"};
        if (eng::Obj o = any_object()) o->set_tag(kChoices[rng.range(0, 3)]);
        break;
      }
    }
    step_and_check();
    if (HasFailure()) break;
  }
}

}  // namespace
