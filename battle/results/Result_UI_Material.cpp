/*
 * Offers two ways to fill one cell: SETUI looks up the count in the running battle and records the
 * index, while SetUI_Item takes its count from the caller and leaves Index_Mat unchanged.
 */
#include "battle/results/Result_UI_Material.hpp"

#include <cstddef>
#include <string>

#include "battle/GameScript_Adv_Battle.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

void Result_UI_Material::SETUI(int mat_index_) {
  Index_Mat = mat_index_;
  const DataBaseScript* db = DataBaseScript::instance.get();
  rare_mat = db ? db->Get_Rare_Material(mat_index_) : 1;
  const GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  // Guards the array read below: a negative index, or one equal to kMaterialCells, shows "+0".
  const bool in_cells = mat_index_ >= 0 && mat_index_ < GameScript_Adv_Battle::kMaterialCells;
  numb_ = battle && in_cells ? battle->GET_MATERIALS[static_cast<std::size_t>(mat_index_)] : 0;
  // Only the frame colour depends on the database here; icon and count are filled regardless, so
  // material 7 still gets sprite "m7".
  if (db)
    for (const auto& frame : Sprite_Frame)
      if (frame) frame->color = db->Get_Color_By_Star(rare_mat);
  if (Sprite_Mat) Sprite_Mat->sprite_name = "m" + int_text(mat_index_);
  if (Label_Numb) Label_Numb->text = "+" + int_text(numb_);
}

void Result_UI_Material::SetUI_Item(int item_type_, int item_index_, int item_numb_) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  if (Sprite_Mat) Sprite_Mat->sprite_name = db->Get_Item_Sprite_Name(item_type_, item_index_);
  if (Label_Numb) Label_Numb->text = "+" + db->Get_String_Number_Gold(item_numb_);
  for (const auto& frame : Sprite_Frame)
    if (frame) frame->color = db->Get_Color_By_Item_Type(item_type_, item_index_);
}

}  // namespace rvd
