#pragma once
// BTN_Mon_Inven: a slot of the monster panel's grid. Beside what every grid slot draws (the icon, the
// frames in the element's colour, "Lv." and the level of an owned monster, the selection marker)
// it shows the grade stars of an owned monster, the not-owned cover over the others, and for a
// monster in the team the team marker with its slot number (the last team slot holding it) in place
// of the element icon. Copies are never shown on a monster slot. A tap sends the monster's index.
#include "collection/inventory/BTN_Eq_Inven.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Set_Star_Grade;

class BTN_Mon_Inven : public BTN_Eq_Inven {
 public:
  BTN_Mon_Inven() { Eq_Type = 0; }

  /// The grade stars (rarity and grade), shown for an owned monster.
  eng::Ref<Set_Star_Grade> Grade_Ob;
  /// The holder of the element icon, hidden while the monster is in the team.
  eng::Obj Elemental_Ob;
  eng::Ref<eng::ui::Sprite> Sprite_Elemental;
  /// The team slot holding the monster, from 1.
  eng::Ref<eng::ui::Label> Label_Number_Slot;

  void SETUI() override;
};

}  // namespace rvd
