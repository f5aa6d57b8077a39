#pragma once
// Rows of the twelve stage tables, one per game mode, keyed by stage number (the arena: opponent
// number). Monster cells hold monster indexes (0 an empty cell); levels are monster levels; an enemy
// trainer is a trainer-skin index (0 none); scenery and music are asset numbers of the battle.

#include <string>
#include <tuple>

namespace rvd {

/// A stage of mode 1, the adventure: three waves of five monsters and a boss.
struct RefStage1 {
  std::string STRING_NAME;     ///< Stage name as plain text (carried).
  int BOSS_LV = 0;             ///< Level of the bosses.
  int NORMAL_LV = 0;           ///< Level of the ordinary monsters.
  int STAGE_1_M1 = 0;          ///< Wave 1, monster cell 1.
  int STAGE_1_M2 = 0;          ///< Wave 1, monster cell 2.
  int STAGE_1_M3 = 0;          ///< Wave 1, monster cell 3.
  int STAGE_1_M4 = 0;          ///< Wave 1, monster cell 4.
  int STAGE_1_M5 = 0;          ///< Wave 1, monster cell 5.
  int STAGE_1_BOSS = 0;        ///< Boss of wave 1.
  int STAGE_2_M1 = 0;          ///< Wave 2, monster cell 1; above 0 when the stage has a second wave.
  int STAGE_2_M2 = 0;          ///< Wave 2, monster cell 2.
  int STAGE_2_M3 = 0;          ///< Wave 2, monster cell 3.
  int STAGE_2_M4 = 0;          ///< Wave 2, monster cell 4.
  int STAGE_2_M5 = 0;          ///< Wave 2, monster cell 5.
  int STAGE_2_BOSS = 0;        ///< Boss of wave 2.
  int STAGE_3_M1 = 0;          ///< Wave 3, monster cell 1; above 0 when the stage has a third wave.
  int STAGE_3_M2 = 0;          ///< Wave 3, monster cell 2.
  int STAGE_3_M3 = 0;          ///< Wave 3, monster cell 3.
  int STAGE_3_M4 = 0;          ///< Wave 3, monster cell 4.
  int STAGE_3_M5 = 0;          ///< Wave 3, monster cell 5.
  int STAGE_3_BOSS = 0;        ///< Boss of wave 3.
  int BG_INDEX = 0;            ///< Background.
  int WEATHER_INDEX = 0;       ///< Weather.
  int OBSTACLE_INDEX = 0;      ///< Obstacle.
  int BGM_INDEX = 0;           ///< Music.
  int GET_GOLD = 0;            ///< Gold reward.
  int GET_EXP = 0;             ///< Experience reward.
  int DROP_MON_INDEX = 0;      ///< Monster that can drop.
  float DROP_MON_PERSENT = 0;  ///< Its drop chance in percent.
  int DROP_EQ1_TYPE = 0;       ///< First equipment drop: item kind.
  int DROP_EQ1_INDEX = 0;      ///< First equipment drop: item index.
  float DROP_EQ1_PERSENT = 0;  ///< First equipment drop: chance in percent.
  int DROP_EQ2_TYPE = 0;       ///< Second equipment drop: item kind.
  int DROP_EQ2_INDEX = 0;      ///< Second equipment drop: item index.
  float DROP_EQ2_PERSENT = 0;  ///< Second equipment drop: chance in percent.
  int DROP_MAT_INDEX = 0;      ///< Material that drops.
  int DROP_MAT_NUM = 0;        ///< Its count.
  int ETC = 0;                 ///< Remark number (carried).

  /// Columns 1..38 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefStage1;
    return std::tuple{&R::STRING_NAME,      &R::BOSS_LV,
                      &R::NORMAL_LV,        &R::STAGE_1_M1,
                      &R::STAGE_1_M2,       &R::STAGE_1_M3,
                      &R::STAGE_1_M4,       &R::STAGE_1_M5,
                      &R::STAGE_1_BOSS,     &R::STAGE_2_M1,
                      &R::STAGE_2_M2,       &R::STAGE_2_M3,
                      &R::STAGE_2_M4,       &R::STAGE_2_M5,
                      &R::STAGE_2_BOSS,     &R::STAGE_3_M1,
                      &R::STAGE_3_M2,       &R::STAGE_3_M3,
                      &R::STAGE_3_M4,       &R::STAGE_3_M5,
                      &R::STAGE_3_BOSS,     &R::BG_INDEX,
                      &R::WEATHER_INDEX,    &R::OBSTACLE_INDEX,
                      &R::BGM_INDEX,        &R::GET_GOLD,
                      &R::GET_EXP,          &R::DROP_MON_INDEX,
                      &R::DROP_MON_PERSENT, &R::DROP_EQ1_TYPE,
                      &R::DROP_EQ1_INDEX,   &R::DROP_EQ1_PERSENT,
                      &R::DROP_EQ2_TYPE,    &R::DROP_EQ2_INDEX,
                      &R::DROP_EQ2_PERSENT, &R::DROP_MAT_INDEX,
                      &R::DROP_MAT_NUM,     &R::ETC};
  }
};

/// The 20-column layout of modes 2 and 3.
struct RefStageDungeonLayout {
  std::string STAGE_NAME;          ///< Stage name as plain text (carried).
  int STAGE_LV = 0;                ///< Level of the ordinary monsters.
  int STAGE_BOSS_LV = 0;           ///< Level of the boss.
  int STAGE_BOSS_INDEX = 0;        ///< The boss.
  int STAGE_M1 = 0;                ///< Monster cell 1.
  int STAGE_M2 = 0;                ///< Monster cell 2.
  int STAGE_M3 = 0;                ///< Monster cell 3.
  int STAGE_M4 = 0;                ///< Monster cell 4.
  int STAGE_M5 = 0;                ///< Monster cell 5.
  int STAGE_ENEMY_TRAINER = 0;     ///< Enemy trainer.
  int STAGE_MAP_BG = 0;            ///< Background.
  int STAGE_MAP_WEATHER = 0;       ///< Weather.
  int STAGE_MAP_OBSTACLE = 0;      ///< Obstacle.
  int STAGE_DROP_MAT1_INDEX = 0;   ///< Material reward, one piece.
  float STAGE_DROP_MAT1_PER = 0;   ///< Material chance in percent (carried).
  int STAGE_GETITEM_NUMB = 0;      ///< Count of the mode's reward item.
  int STAGE_DROP_EQ_TYPE = 0;      ///< Item kind of the equipment drop.
  int STAGE_DROP_EQ_RARE_MIN = 0;  ///< Lowest rarity of the dropped equipment.
  int STAGE_DROP_EQ_RARE_MAX = 0;  ///< Highest rarity of the dropped equipment.
  float STAGE_DROP_EQ_PER = 0;     ///< Chance of the equipment drop in percent.

  /// Columns 1..20 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefStageDungeonLayout;
    return std::tuple{&R::STAGE_NAME,
                      &R::STAGE_LV,
                      &R::STAGE_BOSS_LV,
                      &R::STAGE_BOSS_INDEX,
                      &R::STAGE_M1,
                      &R::STAGE_M2,
                      &R::STAGE_M3,
                      &R::STAGE_M4,
                      &R::STAGE_M5,
                      &R::STAGE_ENEMY_TRAINER,
                      &R::STAGE_MAP_BG,
                      &R::STAGE_MAP_WEATHER,
                      &R::STAGE_MAP_OBSTACLE,
                      &R::STAGE_DROP_MAT1_INDEX,
                      &R::STAGE_DROP_MAT1_PER,
                      &R::STAGE_GETITEM_NUMB,
                      &R::STAGE_DROP_EQ_TYPE,
                      &R::STAGE_DROP_EQ_RARE_MIN,
                      &R::STAGE_DROP_EQ_RARE_MAX,
                      &R::STAGE_DROP_EQ_PER};
  }
};

/// A stage of mode 2.
struct RefStage2 : RefStageDungeonLayout {};
/// A stage of mode 3.
struct RefStage3 : RefStageDungeonLayout {};

/// A stage of mode 4: the first 15 columns of modes 2 and 3, then gold, experience and stones.
struct RefStage4 {
  std::string STAGE_NAME;         ///< Stage name as plain text (carried).
  int STAGE_LV = 0;               ///< Level of the ordinary monsters.
  int STAGE_BOSS_LV = 0;          ///< Level of the boss.
  int STAGE_BOSS_INDEX = 0;       ///< The boss.
  int STAGE_M1 = 0;               ///< Monster cell 1.
  int STAGE_M2 = 0;               ///< Monster cell 2.
  int STAGE_M3 = 0;               ///< Monster cell 3.
  int STAGE_M4 = 0;               ///< Monster cell 4.
  int STAGE_M5 = 0;               ///< Monster cell 5.
  int STAGE_ENEMY_TRAINER = 0;    ///< Enemy trainer.
  int STAGE_MAP_BG = 0;           ///< Background.
  int STAGE_MAP_WEATHER = 0;      ///< Weather.
  int STAGE_MAP_OBSTACLE = 0;     ///< Obstacle.
  int STAGE_DROP_MAT1_INDEX = 0;  ///< Material reward, one piece.
  float STAGE_DROP_MAT1_PER = 0;  ///< Material chance in percent (carried).
  int STAGE_GET_GOLD = 0;         ///< Gold reward.
  int STAGE_GET_EXP = 0;          ///< Experience reward.
  int STAGE_GET_EXPSTONE = 0;     ///< Experience stones.

  /// Columns 1..18 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefStage4;
    return std::tuple{&R::STAGE_NAME,
                      &R::STAGE_LV,
                      &R::STAGE_BOSS_LV,
                      &R::STAGE_BOSS_INDEX,
                      &R::STAGE_M1,
                      &R::STAGE_M2,
                      &R::STAGE_M3,
                      &R::STAGE_M4,
                      &R::STAGE_M5,
                      &R::STAGE_ENEMY_TRAINER,
                      &R::STAGE_MAP_BG,
                      &R::STAGE_MAP_WEATHER,
                      &R::STAGE_MAP_OBSTACLE,
                      &R::STAGE_DROP_MAT1_INDEX,
                      &R::STAGE_DROP_MAT1_PER,
                      &R::STAGE_GET_GOLD,
                      &R::STAGE_GET_EXP,
                      &R::STAGE_GET_EXPSTONE};
  }
};

/// A stage of mode 5.
struct RefStage5 {
  std::string STRING_NAME;  ///< Stage name as plain text (carried).
  int BOSS_LV = 0;          ///< Level of the boss.
  int NORMAL_LV = 0;        ///< Level of the ordinary monsters.
  int BOSS_INDEX = 0;       ///< The boss.
  int STAGE_M1 = 0;         ///< Monster cell 1.
  int STAGE_M2 = 0;         ///< Monster cell 2.
  int STAGE_M3 = 0;         ///< Monster cell 3.
  int STAGE_M4 = 0;         ///< Monster cell 4.
  int STAGE_M5 = 0;         ///< Monster cell 5.
  int BG_INDEX = 0;         ///< Background.
  int WEATHER_INDEX = 0;    ///< Weather.
  int OBSTACLE_INDEX = 0;   ///< Obstacle.
  int MATERIAL_INDEX = 0;   ///< Material reward, one piece.
  int MATERIAL_NUMB = 0;    ///< Material count (carried; the reward is always one).
  int GET_GOLD = 0;         ///< Gold reward.
  int GET_ITEM = 0;         ///< Count of the mode's reward item.

  /// Columns 1..16 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefStage5;
    return std::tuple{&R::STRING_NAME,    &R::BOSS_LV,       &R::NORMAL_LV,     &R::BOSS_INDEX,
                      &R::STAGE_M1,       &R::STAGE_M2,      &R::STAGE_M3,      &R::STAGE_M4,
                      &R::STAGE_M5,       &R::BG_INDEX,      &R::WEATHER_INDEX, &R::OBSTACLE_INDEX,
                      &R::MATERIAL_INDEX, &R::MATERIAL_NUMB, &R::GET_GOLD,      &R::GET_ITEM};
  }
};

/// The 21-column layout of modes 6, 7, 8 and 12: the first 14 columns of modes 2 and 3, then the
/// material count, soul pieces and the equipment drop by rarity.
struct RefStageSoulLayout {
  std::string STAGE_NAME;          ///< Stage name as plain text (carried).
  int STAGE_LV = 0;                ///< Level of the ordinary monsters.
  int STAGE_BOSS_LV = 0;           ///< Level of the boss.
  int STAGE_BOSS_INDEX = 0;        ///< The boss.
  int STAGE_M1 = 0;                ///< Monster cell 1.
  int STAGE_M2 = 0;                ///< Monster cell 2.
  int STAGE_M3 = 0;                ///< Monster cell 3.
  int STAGE_M4 = 0;                ///< Monster cell 4.
  int STAGE_M5 = 0;                ///< Monster cell 5.
  int STAGE_ENEMY_TRAINER = 0;     ///< Enemy trainer.
  int STAGE_MAP_BG = 0;            ///< Background.
  int STAGE_MAP_WEATHER = 0;       ///< Weather.
  int STAGE_MAP_OBSTACLE = 0;      ///< Obstacle.
  int STAGE_DROP_MAT1_INDEX = 0;   ///< Material reward.
  int STAGE_DROP_MAT1_NUMB = 0;    ///< Count of the material reward.
  int STAGE_SOUL_INDEX = 0;        ///< Monster whose soul pieces the stage gives.
  int STAGE_SOUL_NUMB = 0;         ///< Count of those soul pieces.
  int STAGE_DROP_EQ_TYPE = 0;      ///< Item kind of the equipment drop.
  int STAGE_DROP_EQ_RARE_MIN = 0;  ///< Lowest rarity of the dropped equipment.
  int STAGE_DROP_EQ_RARE_MAX = 0;  ///< Highest rarity of the dropped equipment.
  float STAGE_DROP_EQ_PER = 0;     ///< Chance of the equipment drop in percent.

  /// Columns 1..21 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefStageSoulLayout;
    return std::tuple{&R::STAGE_NAME,
                      &R::STAGE_LV,
                      &R::STAGE_BOSS_LV,
                      &R::STAGE_BOSS_INDEX,
                      &R::STAGE_M1,
                      &R::STAGE_M2,
                      &R::STAGE_M3,
                      &R::STAGE_M4,
                      &R::STAGE_M5,
                      &R::STAGE_ENEMY_TRAINER,
                      &R::STAGE_MAP_BG,
                      &R::STAGE_MAP_WEATHER,
                      &R::STAGE_MAP_OBSTACLE,
                      &R::STAGE_DROP_MAT1_INDEX,
                      &R::STAGE_DROP_MAT1_NUMB,
                      &R::STAGE_SOUL_INDEX,
                      &R::STAGE_SOUL_NUMB,
                      &R::STAGE_DROP_EQ_TYPE,
                      &R::STAGE_DROP_EQ_RARE_MIN,
                      &R::STAGE_DROP_EQ_RARE_MAX,
                      &R::STAGE_DROP_EQ_PER};
  }
};

/// A stage of mode 6.
struct RefStage6 : RefStageSoulLayout {};
/// A stage of mode 7.
struct RefStage7 : RefStageSoulLayout {};
/// A stage of mode 8.
struct RefStage8 : RefStageSoulLayout {};
/// A stage of mode 12.
struct RefStage12 : RefStageSoulLayout {};

/// A stage of mode 9, the adventurer-grade trials. The record declares obstacle before weather; the
/// file has weather first, and each column still lands in the field of its own name.
struct RefStage9 {
  std::string STAGE_NAME;          ///< Stage name as plain text (carried).
  int STAGE_LV = 0;                ///< Level of the ordinary monsters.
  int STAGE_BOSS_LV = 0;           ///< Level of the boss.
  int STAGE_BOSS_INDEX = 0;        ///< The boss.
  int STAGE_M1 = 0;                ///< Monster cell 1.
  int STAGE_M2 = 0;                ///< Monster cell 2.
  int STAGE_M3 = 0;                ///< Monster cell 3.
  int STAGE_M4 = 0;                ///< Monster cell 4.
  int STAGE_M5 = 0;                ///< Monster cell 5.
  int STAGE_ENEMY_TRAINER = 0;     ///< Enemy trainer.
  int STAGE_MAP_BG = 0;            ///< Background.
  int STAGE_MAP_OBSTACLE = 0;      ///< Obstacle (column 13).
  int STAGE_MAP_WEATHER = 0;       ///< Weather (column 12).
  int STAGE_DROP_MAT1_INDEX = 0;   ///< Material reward, one piece.
  float STAGE_DROP_MAT1_PER = 0;   ///< Material chance in percent (carried).
  int STAGE_DROP_EQ_RARE_MIN = 0;  ///< Lowest rarity (carried).
  int STAGE_DROP_EQ_RARE = 0;      ///< Rarity (carried).
  float STAGE_DROP_EQ_PER = 0;     ///< Drop chance in percent (carried; the trial's reward is fixed).

  /// Columns 1..18 of the table text, in file order (weather before obstacle).
  static constexpr auto columns() {
    using R = RefStage9;
    return std::tuple{&R::STAGE_NAME,
                      &R::STAGE_LV,
                      &R::STAGE_BOSS_LV,
                      &R::STAGE_BOSS_INDEX,
                      &R::STAGE_M1,
                      &R::STAGE_M2,
                      &R::STAGE_M3,
                      &R::STAGE_M4,
                      &R::STAGE_M5,
                      &R::STAGE_ENEMY_TRAINER,
                      &R::STAGE_MAP_BG,
                      &R::STAGE_MAP_WEATHER,
                      &R::STAGE_MAP_OBSTACLE,
                      &R::STAGE_DROP_MAT1_INDEX,
                      &R::STAGE_DROP_MAT1_PER,
                      &R::STAGE_DROP_EQ_RARE_MIN,
                      &R::STAGE_DROP_EQ_RARE,
                      &R::STAGE_DROP_EQ_PER};
  }
};

/// A floor of mode 10, the tower. Declares obstacle before weather, like mode 9.
struct RefStage10 {
  std::string STAGE_NAME;         ///< Floor name as plain text (carried).
  int STAGE_LV = 0;               ///< Level of the ordinary monsters.
  int STAGE_BOSS_LV = 0;          ///< Level of the boss.
  int STAGE_BOSS_INDEX = 0;       ///< The boss.
  int STAGE_M1 = 0;               ///< Monster cell 1.
  int STAGE_M2 = 0;               ///< Monster cell 2.
  int STAGE_M3 = 0;               ///< Monster cell 3.
  int STAGE_M4 = 0;               ///< Monster cell 4.
  int STAGE_M5 = 0;               ///< Monster cell 5.
  int STAGE_ENEMY_TRAINER = 0;    ///< Enemy trainer.
  int STAGE_ENEMY_BOOK = 0;       ///< The enemy trainer's book.
  int STAGE_MAP_BG = 0;           ///< Background.
  int STAGE_MAP_OBSTACLE = 0;     ///< Obstacle (column 14).
  int STAGE_MAP_WEATHER = 0;      ///< Weather (column 13).
  int STAGE_DROP_MAT1_INDEX = 0;  ///< Material reward.
  int STAGE_DROP_MAT1_NUMB = 0;   ///< Its count.
  int STAGE_GET_GOLD = 0;         ///< Gold reward.
  int STAGE_GET_ITEM_NUMB = 0;    ///< Count of the mode's reward item.

  /// Columns 1..18 of the table text, in file order (weather before obstacle).
  static constexpr auto columns() {
    using R = RefStage10;
    return std::tuple{&R::STAGE_NAME,
                      &R::STAGE_LV,
                      &R::STAGE_BOSS_LV,
                      &R::STAGE_BOSS_INDEX,
                      &R::STAGE_M1,
                      &R::STAGE_M2,
                      &R::STAGE_M3,
                      &R::STAGE_M4,
                      &R::STAGE_M5,
                      &R::STAGE_ENEMY_TRAINER,
                      &R::STAGE_ENEMY_BOOK,
                      &R::STAGE_MAP_BG,
                      &R::STAGE_MAP_WEATHER,
                      &R::STAGE_MAP_OBSTACLE,
                      &R::STAGE_DROP_MAT1_INDEX,
                      &R::STAGE_DROP_MAT1_NUMB,
                      &R::STAGE_GET_GOLD,
                      &R::STAGE_GET_ITEM_NUMB};
  }
};

/// An opponent of mode 11, the arena; its levels come from the player's arena points. Declares
/// obstacle before weather, like mode 9.
struct RefStage11 {
  std::string STAGE_NAME;            ///< Opponent name as plain text (carried).
  int STAGE_ELE = 0;                 ///< Element (carried).
  int STAGE_BOSS_INDEX = 0;          ///< The boss.
  int STAGE_M1 = 0;                  ///< Monster cell 1.
  int STAGE_M2 = 0;                  ///< Monster cell 2.
  int STAGE_M3 = 0;                  ///< Monster cell 3.
  int STAGE_M4 = 0;                  ///< Monster cell 4.
  int STAGE_M5 = 0;                  ///< Monster cell 5.
  int STAGE_ENEMY_TRAINER = 0;       ///< Enemy trainer.
  int STAGE_ENEMY_TRAINER_BOOK = 0;  ///< The enemy trainer's book.
  int STAGE_MAP_BG = 0;              ///< Background.
  int STAGE_MAP_OBSTACLE = 0;        ///< Obstacle (column 13).
  int STAGE_MAP_WEATHER = 0;         ///< Weather (column 12).

  /// Columns 1..13 of the table text, in file order (weather before obstacle).
  static constexpr auto columns() {
    using R = RefStage11;
    return std::tuple{&R::STAGE_NAME,
                      &R::STAGE_ELE,
                      &R::STAGE_BOSS_INDEX,
                      &R::STAGE_M1,
                      &R::STAGE_M2,
                      &R::STAGE_M3,
                      &R::STAGE_M4,
                      &R::STAGE_M5,
                      &R::STAGE_ENEMY_TRAINER,
                      &R::STAGE_ENEMY_TRAINER_BOOK,
                      &R::STAGE_MAP_BG,
                      &R::STAGE_MAP_WEATHER,
                      &R::STAGE_MAP_OBSTACLE};
  }
};

}  // namespace rvd
