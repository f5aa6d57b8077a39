// The battle scene as the other battle objects rely on it: its contract objects (the ground, the
// pickup collector in its item box, the trainers' hand triggers), its anchors and panels, and unit
// catalogues that cover every monster the shipped stages bring: each enemy and boss of every wave of
// every stage of every mode, and every monster a party can hold.
#include <gtest/gtest.h>

#include <string>

#include "BattleScene.hpp"
#include "battle/GameScript_Option_Game.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "engine/physics/Collider.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "scenes/kit/BattleTemplates.hpp"
#include "scenes/kit/EditorValues.hpp"

namespace rvd {
namespace {

class Catalogues : public testing::BattleScene {};

TEST_F(Catalogues, TheSceneHoldsItsContractAnchorsAndPanels) {
  open(2, 10);  // a stage against an enemy trainer: both trainers are shown
  ASSERT_TRUE(battle().Bool_With_Enemy_Trainer);
  EXPECT_EQ(engine.find_with_tag("GROUND").size(), 1u);
  const eng::Obj collector = engine.find_by_name("GoldFormPos");
  ASSERT_TRUE(collector);
  const eng::Obj box = collector->parent();
  EXPECT_EQ(box->tag(), "Itembox");
  ASSERT_NE(box->find<eng::Collider>(), nullptr);
  EXPECT_TRUE(box->find<eng::Collider>()->is_trigger);
  const std::vector<eng::Obj> hands = engine.find_with_tag("HandCollider");
  ASSERT_EQ(hands.size(), 2u);
  EXPECT_TRUE(hands[0] == battle().Trainer_Player->Pos_Book);
  EXPECT_TRUE(hands[1] == battle().Trainer_Enemy->Pos_Book);
  for (const eng::Obj& hand : hands) EXPECT_TRUE(hand->find<eng::Collider>()->is_trigger);
  EXPECT_TRUE(engine.find_by_name("Hand_player") == battle().Trainer_Player->Pos_Book);
  for (const eng::Obj& anchor : {battle().Pos_P_MM, battle().Pos_E_MM, battle().Pos_E_MM_Tower, battle().Pos_E_Taming})
    EXPECT_TRUE(anchor);
  EXPECT_LT(battle().Pos_P_MM->transform().position().x, battle().Pos_E_MM_Tower->transform().position().x);
  EXPECT_TRUE(battle().Bg_Sprite_Manager);
  const GameScript_Adv_MMS& m = manager();
  for (const eng::Obj& panel : {m.UI_START, m.UI_GAME, m.UI_GAME_MONSTER_INFOR, m.UI_PAUSE, m.UI_CLEAR_WAIT,
                                m.UI_OVER_WAIT, m.UI_CLEAR, m.UI_OVER, m.UI_TAMING, m.UI_POTION_SHOP})
    EXPECT_TRUE(panel);
  // A new game's zoom step 1, which the option panel applies after the manager's start size 24.
  EXPECT_EQ(m.Cam_2D->ortho_size, 28.0f);
  EXPECT_TRUE(m.UI_ALL[0]->active_self());
  EXPECT_FALSE(m.UI_ALL[1]->active_self());
  // The manager comes first, so every later start step (the option panel's zoom) runs after its own.
  EXPECT_LT(m.creation_id(), battle().creation_id());
  ASSERT_TRUE(GameScript_Option_Game::instance);
  EXPECT_LT(m.creation_id(), GameScript_Option_Game::instance->creation_id());
}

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
