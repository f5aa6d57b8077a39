// The battle scene's unit catalogues cover every monster the shipped stages bring: each enemy and
// boss of every wave of every stage of every mode, and every monster a party can hold.
#include <gtest/gtest.h>

#include <string>

#include "BattleScene.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "scenes/BattleTemplates.hpp"
#include "scenes/EditorValues.hpp"

namespace rvd {
namespace {

class Catalogues : public testing::BattleScene {};

TEST_F(Catalogues, EveryMonsterTheStagesNameHasItsModesUnit) {
  open(1, 1);
  const ItemManager_InBattle& f = *ItemManager_InBattle::instance;
  for (int i = 1; i <= BattleTemplates::monster_count(); ++i) ASSERT_NE(f.OB_PLAYER_RIVIDUDO.at(static_cast<std::size_t>(i)), nullptr);
  // The arena draws its opponent: enough draws meet every row of its table.
  constexpr int kArenaDraws = 2000;
  int checked = 0;
  for (int mode = 1; mode <= 12; ++mode) {
    const GameScript_Adv_Battle::ModeRow& row = GameScript_Adv_Battle::mode_row(mode);
    const int stages_of_mode = mode == 11 ? kArenaDraws : editor::kModeStageCount[static_cast<std::size_t>(mode)];
    for (int stage = 1; stage <= stages_of_mode; ++stage) {
      for (int wave = 0; wave <= (mode == 1 ? 2 : 0); ++wave) {
        const Map_Csv_Data v = stages().Get_Map_Csv_Datas(mode, stage, wave);
        const auto covered = [&](const eng::TemplateList& list, float index, const char* what) {
          const int m = static_cast<int>(index);
          if (m == 0) return;
          ++checked;
          const bool ok = m > 0 && static_cast<std::size_t>(m) < list.size() && list[static_cast<std::size_t>(m)];
          EXPECT_TRUE(ok) << what << " " << m << " of mode " << mode << " stage " << stage << " wave " << wave;
        };
        covered(f.*row.boss_list, v[1], "boss");
        for (int cell = 3; cell <= 7; ++cell) covered(f.*row.normal_list, v[static_cast<std::size_t>(cell)], "enemy");
      }
    }
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace rvd
