#pragma once
// Draw_Advance_Monster: the result of a monster's grade advance: the old grade's pictures and stars,
// then, after a while, the new grade's stars. It holds the input gate from its first frame until it
// closes.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/widgets/Set_Star_Grade.hpp"

namespace rvd {

class Draw_Advance_Monster : public eng::Component {
 public:
  /// Seconds until the stars show the new grade.
  float Time_Star_Change = 5;
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Icon_Monster_Old;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Monster_End;
  eng::Ref<Set_Star_Grade> Grade_Star;
  int Old_Grade = 1;
  int rare_int = 1;

  /// Receives "SetMonster_Advance" with {monster index, new grade}.
  void SetMonster_Advance(eng::Shared<int> getdata_);
  /// Monster `index` advanced to grade `grade`: the old grade (one below, at least 1) in the pictures
  /// and stars, the new grade in the end picture; the stars change `Time_Star_Change` s later.
  void Set_Monster(int index, int grade);
  /// The close button: the standard click, the gate opened again, the popup destroyed.
  void DesThis();

  void on_start() override;
  const eng::MessageMap* message_map() const override;

 private:
  eng::Routine change_stars(int grade);
};

}  // namespace rvd
