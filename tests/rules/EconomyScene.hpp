#pragma once
// The item scene fed from tests/rules/fixtures/economy/tables, with the item counts those tables
// hold, for the prices, draws, drops and tickets.
//
// Monsters 1..12 (rarity, element): (6,4) (3,1) (3,2) (4,1) (4,2) (5,1) (5,3) (6,4) (7,5) (2,4)
// (3,3) (4,3); monster 2's taming key is 31425, the others' 0. Weapons 1..6 of rarity 1, 2, 3, 4,
// 1, 2. Skins 1..6 of rarity 3, 1, 2, 3, 3, 4. Helmet, glove, armor and belt 1 carry the battle
// bonuses 10 (gold), 11 (drops), 26 (taming) and 27 (search) as their main ability with value 0,
// so the upgrade level of the equipped one is the total. Materials 27 (craft: 4 of 26 and 2500
// gold) and 121 (5 of 116, 40000 gold). Magic-shop goods 1 and 2.

#include <gtest/gtest.h>

#include "ItemsScene.hpp"
#include "data/record/Random_Manager.hpp"
#include "engine/core/SceneObject.hpp"
#include "shell/globals/Event_Main.hpp"

namespace rvd::testing {

class EconomyScene : public ItemsScene {
 protected:
  EconomyScene() : ItemsScene(RVD_SOURCE_DIR "/tests/rules/fixtures/economy") {}

  void SetUp() override {
    ItemsScene::SetUp();
    db->MAX_EQ_INDEX[0] = 12;
    db->MAX_EQ_INDEX[1] = 6;
    db->MAX_EQ_INDEX[2] = 6;
    for (int kind = 3; kind <= 6; ++kind) db->MAX_EQ_INDEX[static_cast<std::size_t>(kind)] = 1;
  }

  /// The double-reward events, created on first use (absent until then).
  Event_Main& events() {
    if (!Event_Main::instance) engine.create_object("events")->add<Event_Main>();
    return *Event_Main::instance;
  }

  /// The pre-rolled randoms, created on first use (absent until then).
  Random_Manager& pre_rolled() {
    if (!Random_Manager::intance) engine.create_object("randoms")->add<Random_Manager>();
    return *Random_Manager::intance;
  }

  eng::Random& rng() { return engine.random(); }
};

}  // namespace rvd::testing
