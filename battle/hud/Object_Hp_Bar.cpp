/*
 * Passes element, level and visibility on to the bar's parts and skips a part that is not set.
 */
#include "battle/hud/Object_Hp_Bar.hpp"

#include <cstddef>

#include "battle/digits/Img_Text_Lv.hpp"
#include "engine/core/SceneObject.hpp"

namespace rvd {

void Object_Hp_Bar::SetElemental(int ele_) {
  // With four icons, 2 shows the third one; -1 or 4 hides them all.
  for (std::size_t i = 0; i < OB_ELEMENTAL.size(); ++i)
    if (OB_ELEMENTAL[i]) OB_ELEMENTAL[i]->set_active(static_cast<int>(i) == ele_);
}

void Object_Hp_Bar::toLevel_View(int lv_) {
  if (Level_View) Level_View->SetTextData(lv_);
}

void Object_Hp_Bar::toActive_Hp_Bar(bool bool_active_) {
  if (Active_Hp_Bar) Active_Hp_Bar->set_active(bool_active_);
}

}  // namespace rvd
