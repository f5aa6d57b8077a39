// The limits the content fixes, copied from the editor values onto a rules service.
#include "scenes/EditorValues.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {

// Copies each limit by plain assignment, so a second call just writes the same fields again. The
// other methods read these fields when asked, not the editor values, so the copy has to run before
// the first question about stage counts or item counts.
void DataBaseScript::apply_editor_values() {
  MAX_HERO_LV = editor::MAX_HERO_LV;
  // Indexed by item kind: max_item_index checks the kind against its size and answers 0 outside
  // it.
  MAX_EQ_INDEX = editor::MAX_EQ_INDEX;
  MAX_MONCL_INDEX = editor::MAX_MONCL_INDEX;
  MAX_EQCL_INDEX = editor::MAX_EQCL_INDEX;
  MAX_EQCL2_INDEX = editor::MAX_EQCL2_INDEX;
  MAX_EQCL3_INDEX = editor::MAX_EQCL3_INDEX;
  MAX_MATCL_INDEX = editor::MAX_MATCL_INDEX;
  MAX_SKINCL_INDEX = editor::MAX_SKINCL_INDEX;
  MAX_HEROCL_INDEX = editor::MAX_HEROCL_INDEX;
  MAX_MONSOUL_CL_INDEX = editor::MAX_MONSOUL_CL_INDEX;
  MAX_P_SKILL_INDEX = editor::MAX_P_SKILL_INDEX;
  MAX_MAGICSHOP_INDEX = editor::MAX_MAGICSHOP_INDEX;
  MAX_CHAPTER = editor::MAX_CHAPTER;
  // Get_Max_Stage_Dungeon answers modes 1 to 12 from these twelve fields; a mode without a case
  // there gets 10.
  MAX_MODE_1_STAGE = editor::MAX_MODE_1_STAGE;
  MAX_MODE_2_DARKCASTLE = editor::MAX_MODE_2_DARKCASTLE;
  MAX_MODE_3_BEAST = editor::MAX_MODE_3_BEAST;
  MAX_MODE_4_CHEST = editor::MAX_MODE_4_CHEST;
  MAX_MODE_5_NAZARIC = editor::MAX_MODE_5_NAZARIC;
  MAX_MODE_6_BONG = editor::MAX_MODE_6_BONG;
  MAX_MODE_7_GOLEM = editor::MAX_MODE_7_GOLEM;
  MAX_MODE_8_DRAGON = editor::MAX_MODE_8_DRAGON;
  MAX_MODE_9_ADV = editor::MAX_MODE_9_ADV;
  MAX_MODE_10_UNLIMITTOWER = editor::MAX_MODE_10_UNLIMITTOWER;
  MAX_MODE_11_ARENA = editor::MAX_MODE_11_ARENA;
  MAX_MODE_12_ELDERDRAGON = editor::MAX_MODE_12_ELDERDRAGON;
  GOAL_LV_1 = editor::GOAL_LV_1;
  GOAL_LV_2 = editor::GOAL_LV_2;
  GOAL_LV_3 = editor::GOAL_LV_3;
  GOAL_LV_4 = editor::GOAL_LV_4;
}

}  // namespace rvd
