#pragma once
// The shipped tables and rules with the feedback hub and click player as the game's scenes add them,
// for the result cards and shop panels; a test adds its own panels to the fixture scene.
#include <functional>
#include <string_view>

#include "ShippedScene.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/EffectManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "shell/flow/State_Manager.hpp"
#include "support/ScreenDriver.hpp"

namespace rvd::testing {

class ShopScene : public ShippedScene {
 protected:
  /// Builds the fixture with the hub, the click player and what `more` adds, and runs its first frame.
  void open(const std::function<void(eng::SceneBuilder&)>& more = {}) {
    build([&](eng::SceneBuilder& b) {
      hub = &FeedbackTemplates::add_hub(b, b.object("hub"));
      FeedbackTemplates::add_click_player(b, b.object("click"));
      if (more) more(b);
    });
    db = DataBaseScript::instance.get();
    qel = DataBaseScript_QEL::instance.get();
  }
  bool gate() const { return State_Manager::instance->UI_ACTIVE; }
  /// The first item of kind `kind` from index 1 of rarity `rare` (0 when the tables have none).
  int item_of_rarity(int kind, int rare) const {
    for (int i = 1; i < 1000; ++i)
      if (qel->Get_Equipment_Rare(kind, i) == rare) return i;
    return 0;
  }
  /// The component T of the newest living object `name`.
  template <class T>
  T* newest(std::string_view name) {
    T* found = nullptr;
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == name && o->find<T>()) found = o->find<T>();
    return found;
  }
  std::size_t clicks() { return engine.audio().count(eng::AudioEvent::OneShot, "sfx_click"); }

  EffectManager* hub = nullptr;
  const DataBaseScript* db = nullptr;
  const DataBaseScript_QEL* qel = nullptr;
  ScreenDriver screen{engine};
};

}  // namespace rvd::testing
