#pragma once
// UI_Mon_Lobby: a monster or trainer card with an experience bar. The battle's result screen shows
// the trainer and the four fighting slots on it, and the statistics rows show the slots' monsters;
// the lobby's showcase and team panel use the same card for the party.
//
// A filled card knows its unit's level, the highest level and the experience: the bar shows the
// experience before the battle, and the gain added at the result draws a second, yellow bar over
// it up to the new share (full when the gain reaches the next level, which also arms the level-up
// mark). The card only shows: the level itself is raised where the experience is paid.
#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Set_Star_Grade;

class UI_Mon_Lobby : public eng::Component {
 public:
  /// Party slot 0 to 5 of the card.
  int Mon_Number = 0;
  /// Shown for a filled card / for an empty one.
  eng::Obj OB_ACTIVE;
  eng::Obj OB_DEACTIVE;
  /// The element icon ("ele_" + element).
  eng::Ref<eng::ui::Sprite> Sprite_Elemental;
  /// The two coloured rings: the element's colour on a monster, the rarity's on the trainer.
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Round_Color;
  /// The portrait.
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Monster;
  /// The star row of a monster (rarity and grade); a trainer card leaves it alone.
  eng::Ref<Set_Star_Grade> Grade_Star;
  /// "Lv." + level.
  eng::Ref<eng::ui::Label> Label_Lv;
  /// The card has an experience bar; without it the card shows only its unit.
  bool Bool_With_Exp = false;
  /// Experience now " / " needed, or "MAX LEVEL"; the gain after a "+".
  eng::Ref<eng::ui::Label> Label_Exp;
  eng::Ref<eng::ui::Label> Label_Exp_Plus;
  /// The experience before the battle, and after the gain.
  eng::Ref<eng::ui::ProgressBar> Bar_Exp;
  eng::Ref<eng::ui::ProgressBar> Bar_Exp_Yello;
  /// The level-up mark.
  eng::Obj OB_LEVELUP;

  /// Monster `mon_index` of grade `mon_grade` at level `mon_lv`, with its saved experience; an index
  /// below 1 gives the empty card.
  void Set_Start_Monster(int mon_index, int mon_grade, int mon_lv);
  /// Trainer skin `tr_index` labelled at level `lv_`, with `exp_` experience toward the player's next
  /// level; a skin of 0 or less gives the empty card.
  void Set_Start_Trainer(int tr_index, int lv_, int exp_);
  /// The experience label and bar, the yellow bar empty.
  void SetExpBars();
  /// Adds `plus_exp_` experience, shown as "+" `plus_exp_view_`; nothing on an empty card.
  void Get_Exp_Change(int plus_exp_, int plus_exp_view_);
  /// Would `plus_exp_` more experience raise the card's unit a level (false on an empty card).
  bool Check_Lvup_by_plus_exp(int plus_exp_) const;
  /// Shows the level-up mark when the gain reached the next level; never hides it.
  void Check_SetOB_LVUP();

 private:
  /// The filled or the empty face; the filled one with the first ring opaque and the portrait white.
  void show_filled(bool filled);
  /// The unit's look on a filled card: its index, rarity and element, the element icon, both rings
  /// in `rings`, the portrait and "Lv." + `lv`.
  void show_unit(int index, int rare, int element, eng::Color rings, std::string portrait, int lv);

  int Max_Lv = 10;
  int Now_Lv = 10;
  int Max_Exp = 10;
  int Now_Exp = 10;
  float Float_Exp = 1;
  int Rare_Mon = 1;
  /// The shown monster or trainer skin; 0 = empty card.
  int Index_Mon = 1;
  int Elemental_Mon = 1;
  /// The gain added reaches the next level.
  bool BOOL_LVUP = false;
};

}  // namespace rvd
