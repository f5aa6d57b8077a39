#pragma once
// The battle scene as the game builds it, for the tests of its HUD: the player's level is the
// test's, a party unit can be put into a slot of the controller, and the screen is driven as a
// player drives it.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "BattleScene.hpp"
#include "battle/hud/UI_Mon_Battle.hpp"
#include "battle/hud/UI_Pet_Battle.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "engine/core/Template.hpp"
#include "support/ScreenDriver.hpp"

namespace rvd::testing {

class HudScene : public BattleScene, public ScreenDriver {
 protected:
  HudScene() { drive(engine); }

  /// Opens the battle of mode 1, stage 1 for a player of `level` and runs until the cards are
  /// filled (the frame after the scene starts). Levels 0 to 3 stop at their tutorial popup, so no
  /// wave ever comes.
  void open_at(int level) {
    record().playerLevel = level;
    open(1, 1);
    engine.step(kFrame);
  }

  /// The record's partner of slot 0 as a unit of party slot `slot`, past its spawn wait.
  Player_Rividudo& party_unit(int slot) {
    const int index = record().Equiped_0_Mon[0];
    const eng::Obj o = engine.spawn(eng::pick(ItemManager_InBattle::instance->OB_PLAYER_RIVIDUDO, index), {}, {});
    Player_Rividudo& u = *o->find<Player_Rividudo>();
    u.Set_Depth(slot - 4);
    u.Set_Index(index);
    u.Set_Egg_Numb(slot);
    const std::size_t k = static_cast<std::size_t>(slot);
    battle().INS_OB_IN_PLAYERMM_RARE[k] = o;
    battle().INS_OB_IN_PLAYERMM_RARE_Compo[k] = &u;
    run_to(now() + BattleUnit::kSpawnWait + kFrame);
    return u;
  }

  UI_Mon_Battle& middle(int slot) { return *battle().Middle_UI_Monster[static_cast<std::size_t>(slot)]; }
  UI_Mon_Battle& bottom(int slot) { return *battle().Bot_UI_Monster[static_cast<std::size_t>(slot)]; }
};

}  // namespace rvd::testing
