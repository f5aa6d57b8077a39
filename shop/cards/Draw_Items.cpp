/*
 * Fills one reward cell from a kind, an index and a count. Texts and colours come from two
 * databases, each of them optional, so a missing one leaves its part of the cell as it was. Three
 * picture widgets receive the same sprite name, and the kind then decides which of them is seen.
 */
#include "shop/cards/Draw_Items.hpp"

#include <string>

#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

constexpr int kMonster = 0;
constexpr int kFirstItem = 1;
constexpr int kLastItem = 50;
constexpr int kSoulPieces = 97;
constexpr int kCurrency = 98;
constexpr int kMaterial = 99;

}  // namespace

void Draw_Items::Set_Item(int kind, int index, int count) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // Comes before the rarity name below, which uses it; without this database the previous rarity
  // stands.
  if (qel) Eq_Rare = qel->Get_Equipment_Rare(kind, index);
  set_text(Label_No, "no." + int_text(index));
  if (db) {
    set_text(Label_Rare, db->Get_String_Rare_Name(Eq_Rare));
    set_text(Label_Numb, "x" + db->Get_String_Number_Gold(count));
  }
  if (qel) {
    const eng::Color colour = qel->Get_Color_Equipment(kind, index);
    set_color(Label_Rare, colour);
    for (const auto& frame : Sprite_Color) set_color(frame, colour);
    const std::string picture = qel->Get_Sprite_Name_Equipment(kind, index);
    set_sprite(Sprite_Item_Monster, picture);
    set_sprite(Sprite_Item_Equipment, picture);
    set_sprite(Sprite_Item_Material, picture);
  }
  // All four are hidden first, so a cell filled again keeps no picture of its former kind.
  for (const auto* s : {&Sprite_Item_Material, &Sprite_Item_Equipment, &Sprite_Item_Monster, &Sprite_Item_Soul})
    show(s->object(), false);
  if (kind == kMonster) {
    show(Sprite_Item_Monster.object(), true);
  } else if (kind >= kFirstItem && kind <= kLastItem) {
    // Kind 50 still lands here; kind 51 matches no branch and leaves the four pictures hidden.
    show(Sprite_Item_Equipment.object(), true);
  } else if (kind == kSoulPieces) {
    show(Sprite_Item_Monster.object(), true);
    show(Sprite_Item_Soul.object(), true);
    if (db) set_sprite(Sprite_Item_Soul, db->Get_Sprite_Monster_Soul(index));
  } else if (kind == kCurrency || kind == kMaterial) {
    show(Sprite_Item_Material.object(), true);
  }
}

}  // namespace rvd
