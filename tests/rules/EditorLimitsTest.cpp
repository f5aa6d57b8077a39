// The rules service takes the limits the content fixes from the editor values.
#include <gtest/gtest.h>

#include "RulesScene.hpp"
#include "scenes/kit/EditorValues.hpp"

namespace rvd {
namespace {

using testing::RulesScene;

TEST_F(RulesScene, EditorValuesFillTheLimitsTheContentFixes) {
  editor::apply(*db);
  EXPECT_EQ(db->MAX_EQ_INDEX, editor::MAX_EQ_INDEX);
  EXPECT_EQ(db->Get_Max_Stage_Dungeon(2), editor::MAX_MODE_2_DARKCASTLE);
  EXPECT_EQ(db->MAX_CHAPTER, editor::MAX_CHAPTER);
  EXPECT_EQ(db->MAX_SKINCL_INDEX, editor::MAX_SKINCL_INDEX);
  EXPECT_EQ(db->GOAL_LV_3, editor::GOAL_LV_3);
  EXPECT_EQ(db->MAX_HERO_LV, editor::MAX_HERO_LV);
  // What the content leaves open keeps its default.
  EXPECT_EQ(db->Max_Daily_Inven, 9);
  EXPECT_EQ(db->WEAPON_UPGRADE_MAX_LV, 20);
}

}  // namespace
}  // namespace rvd
