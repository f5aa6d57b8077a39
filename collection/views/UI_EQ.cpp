/*
 * Fills an item cell in one pass from two rules objects, either of which may be absent. Without
 * `qel` the rarity, frame colour and icons keep their last values, while both labels are still
 * written.
 */
#include "collection/views/UI_EQ.hpp"

#include <string>

#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

constexpr int kSoulPieces = 97;
constexpr int kCurrency = 98;

}  // namespace

void UI_EQ::Set_Eq(int eq_type_, int eq_index_, int eq_numb) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (qel) {
    Eq_Rare = qel->Get_Equipment_Rare(eq_type_, eq_index_);
    const eng::Color frame = qel->Get_Color_Equipment(eq_type_, eq_index_);
    for (const auto& s : Sprite_Round_Color) set_color(s, frame);
    set_sprite(Sprite_Icon_Eq, qel->Get_Sprite_Name_Equipment(eq_type_, eq_index_));
  }
  std::string count;
  if (eq_numb > 0) count = db ? db->Get_String_Number_Gold(eq_numb) : int_text(eq_numb);
  set_text(Label_Numb, count);
  set_text(Label_no, eq_type_ == kCurrency ? std::string() : "no." + int_text(eq_index_));
  // Hidden first because the cell can be redrawn with another kind, and the last item's soul would
  // otherwise stay visible. For kind 97 the index is that of the monster.
  show(Sprite_Icon_Eq_Soul.object(), false);
  if (eq_type_ == kSoulPieces) {
    show(Sprite_Icon_Eq_Soul.object(), true);
    if (qel) set_sprite(Sprite_Icon_Eq_Soul, qel->Get_Sprite_Name_Soul_by_Monster(eq_index_));
  }
}

}  // namespace rvd
