#pragma once
// Set_Star_Grade: the star row of monster, book and draw cards. By grade it fills six stars (up to
// six full, then a second colour over them up to twelve); by rarity and grade it shows one star per
// rarity step, the first `now_grade_` of them in the rarity's colour, and can slide the row so it
// stays centred. Stars beyond the row's sprites are not drawn.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Set_Star_Grade : public eng::Component {
 public:
  /// The star sprites; the grade form uses the first six.
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Star;
  /// `Set_Rare_Grade` also moves `Pos_Change` with the rarity.
  bool Bool_Pos_Change = false;
  /// The object moved with the rarity.
  eng::Obj Pos_Change;

  /// Six stars by grade: 0 none, 1..6 full over empty, 7..12 a second colour over full, 13+ all second
  /// colour.
  void SetStar(int numb_);
  /// `rare_` empty stars, the first `now_grade_` of them named "star_full_" and the rarity.
  void Set_Rare_Grade(int rare_, int now_grade_);
  /// Puts `Pos_Change` at local x = (7 - rare_) x 13.25 (rarity 1 at 79.5, rarity 7 at 0).
  void Set_Pos_Change(int rare_);

 private:
  float Pos_x_ins = 0;  ///< The last x given to `Pos_Change`.
  /// Star `i` when the row has it.
  eng::ui::Sprite* star(int i) const;
};

}  // namespace rvd
