#pragma once
// DataBaseScript: the rules library of the game, a scene component without a screen. Its public
// fields hold the game's limits (editor values with the defaults below); its methods compute the
// game's numbers from the save record and the tables and keep no state. Its sources are split by
// topic (DataBaseScript_<topic>.cpp).

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class DataBaseScript : public eng::Component {
 public:
  /// The rules service of the scene; set when the component is created.
  static eng::Ref<DataBaseScript> instance;

  // Stage counts per game mode (editor values).
  int MAX_MODE_1_STAGE = 100;          ///< Stages of mode 1, the adventure.
  int MAX_MODE_2_DARKCASTLE = 0;       ///< Stages of mode 2 (set by the scene).
  int MAX_MODE_3_BEAST = 0;            ///< Stages of mode 3 (set by the scene).
  int MAX_MODE_4_CHEST = 0;            ///< Stages of mode 4 (set by the scene).
  int MAX_MODE_5_NAZARIC = 100;        ///< Stages of mode 5.
  int MAX_MODE_6_BONG = 30;            ///< Stages of mode 6.
  int MAX_MODE_7_GOLEM = 30;           ///< Stages of mode 7.
  int MAX_MODE_8_DRAGON = 30;          ///< Stages of mode 8.
  int MAX_MODE_9_ADV = 11;             ///< Stages of mode 9, the adventurer-grade trials.
  int MAX_MODE_10_UNLIMITTOWER = 100;  ///< Floors of mode 10, the tower.
  int MAX_MODE_11_ARENA = 50;          ///< Opponents of mode 11, the arena.
  int MAX_MODE_12_ELDERDRAGON = 30;    ///< Stages of mode 12.

  void on_created() override;

  // Mode rules (DataBaseScript_drops.cpp).

  /// Stage count of game mode `mode_` 1 to 12 from the fields above; 10 for any other mode.
  int Get_Max_Stage_Dungeon(int mode_) const;
  /// Level of the arena opponent for `arena_point_` arena points: 3p for 101..200, 4p for 201..300,
  /// 5p for 301..400, 10p for 401..500, else 2p + 1 (held within the int range).
  int Get_Arena_Level_by_AP(int arena_point_) const;
};

}  // namespace rvd
