#pragma once
// Map_Csv_Manager: flattens one row of a mode's stage table into the stage vector `Map_Csv_Data`. It
// holds no state: every call reads the tables of `DataTableManager` anew and builds a new vector.

#include <array>

#include "data/tables/Map_Csv_Data.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class Map_Csv_Manager : public eng::Component {
 public:
  /// The stage-vector builder of the scene; set when the component is created.
  static eng::Ref<Map_Csv_Manager> instance;

  void on_created() override;

  /// The stage vector of stage key `stage_numb_` of mode `mode_` (1 to 12); `game_wave_` (0, 1 or 2)
  /// picks the wave of mode 1. The arena (mode 11) draws a random opponent and ignores the stage. A
  /// mode outside 1 to 12 gives zeros with elements 34 and 35 at 1. A stage key the mode's table
  /// lacks throws std::out_of_range.
  Map_Csv_Data Get_Map_Csv_Datas(int mode_, int stage_numb_, int game_wave_) const;

  // Accessors on the wave-0 vector, each building a whole vector.
  int Get_Map_Level(int GAME_MODE_, int STAGE_) const;                         ///< Element 0.
  int Get_Map_Bg_Index(int GAME_MODE_, int STAGE_) const;                      ///< Element 9.
  int Get_Map_Weather_Index(int GAME_MODE_, int STAGE_) const;                 ///< Element 10.
  int Get_Map_Obstacle_Index(int GAME_MODE_, int STAGE_) const;                ///< Element 11.
  int Get_Map_Bgm_Index(int GAME_MODE_, int STAGE_) const;                     ///< Element 12.
  int Get_Map_Enemy_Trainer_Index(int GAME_MODE_, int STAGE_) const;           ///< Element 8.
  int Get_Map_Enemy_Trainer_Wp(int GAME_MODE_, int STAGE_) const;              ///< Element 34.
  int Get_Map_Max_Wave(int GAME_MODE_, int STAGE_) const;                      ///< Element 28.
  int Get_Map_Max_Monsters(int GAME_MODE_, int STAGE_) const;                  ///< Element 29.
  std::array<int, 2> Get_Map_Drop_Soul(int GAME_MODE_, int STAGE_) const;      ///< Elements 32, 33.
  std::array<int, 2> Get_Map_Drop_Material(int GAME_MODE_, int STAGE_) const;  ///< Elements 26, 27.
  int Get_Map_Get_Etc_Item_Number(int GAME_MODE_, int STAGE_) const;           ///< Element 35.
  std::array<int, 2> Get_Map_Drop_Eq_1(int GAME_MODE_, int STAGE_) const;      ///< Elements 20, 21.
  std::array<int, 2> Get_Map_Drop_Eq_2(int GAME_MODE_, int STAGE_) const;      ///< Elements 23, 24.
  int Get_Map_Drop_Monster(int GAME_MODE_, int STAGE_) const;                  ///< Element 18.
  /// Elements 19, 22 and 25 (percent), not converted.
  std::array<float, 3> Get_Map_Drop_Items_Persent(int GAME_MODE_, int STAGE_) const;
  /// Elements 20, 22, 30 and 31, not converted.
  std::array<float, 4> Get_Map_Drop_Eq_Rare_Types(int GAME_MODE_, int STAGE_) const;
  /// Whether element 30 is above 0: the stage drops equipment by a rarity range.
  bool Get_Bool_Map_Drop_by_Eq_Rare(int GAME_MODE_, int STAGE_) const;
};

}  // namespace rvd
