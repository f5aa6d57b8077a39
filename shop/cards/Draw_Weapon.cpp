/*
 * Draws an item's face and turns the card over once. Data comes by message through SetEquipment or
 * by a direct call, and both ways end in SetEq. Opening changes only which side is visible, so a
 * closed card can already be filled. The item fields keep the last values, which stand in when a
 * message is short or a database is absent. Bool_11x and AutoOpen are read at the start and have
 * to be set by then.
 */
#include "shop/cards/Draw_Weapon.hpp"

#include <string>

#include "engine/core/SceneObject.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

constexpr int kMonsterKind = 0;

}  // namespace

void Draw_Weapon::on_start() {
  show(OB_WAIT, true);
  show(OB_RESULT, false);
  if (!Bool_11x) close_input_gate();
  // Must follow the two show calls above, which would otherwise turn the opened card back.
  if (AutoOpen) toOpen();
}

void Draw_Weapon::SetEquipment(eng::Shared<int> getdata_) {
  if (!getdata_) return;
  const std::vector<int>& d = *getdata_;
  // A card holding kind 2, index 7 that receives {4} is drawn as kind 4, index 7.
  SetEq(!d.empty() ? d[0] : type_, d.size() > 1 ? d[1] : eq_index_);
}

void Draw_Weapon::SetEq(int type, int index) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  type_ = type;
  eq_index_ = index;
  if (qel) {
    rare_int = qel->Get_Equipment_Rare(type, index);
    set_text(Label_Name, qel->Get_String_Equipment_Name(type, index));
  }
  set_text(Label_No, "no." + int_text(index));
  for (const auto& icon : Sprite_Card_Eq_Type_Icon) set_sprite(icon, "eq_icon_" + int_text(type));
  const std::string picture = qel ? qel->Get_Sprite_Name_Equipment(type, index) : std::string();
  const bool monster = type == kMonsterKind;
  show(Sprite_Item.object(), !monster);
  show(Sprite_Item_Monster.object(), monster);
  // Only the visible one of the two widgets gets the picture; the hidden one keeps its old sprite.
  set_sprite(monster ? Sprite_Item_Monster : Sprite_Item, picture);
  if (!db) return;
  set_text(Label_Rare, db->Get_String_Rare_Name(rare_int));
  const eng::Color colour = db->Get_Color_Star(rare_int);
  set_color(Label_Name, colour);
  set_color(Label_Rare, colour);
  for (const auto& frame : Sprite_Color) set_color(frame, colour);
  if (rare_int >= kGlowRarity) {
    show(Sprite_Shine_Glow.object(), true);
    set_color(Sprite_Shine_Glow, colour);
  }
}

void Draw_Weapon::SetNew() { show(OB_NEW, true); }

void Draw_Weapon::toOpen() {
  // The batch popup's open-all also calls this on cards already tapped, so a repeat must change
  // nothing.
  if (Bool_Opened) return;
  Bool_Opened = true;
  show(OB_WAIT, false);
  show(OB_RESULT, true);
}

void Draw_Weapon::Desthis() { close_popup(*this, true); }

// toOpen is not in this map, as the batch popup calls it directly on the card.
const eng::MessageMap* Draw_Weapon::message_map() const {
  static const auto m = eng::MessageMap::of<Draw_Weapon>()
                            .on("SetEquipment", &Draw_Weapon::SetEquipment)
                            .on("SetNew", &Draw_Weapon::SetNew)
                            .done();
  return &m;
}

}  // namespace rvd
