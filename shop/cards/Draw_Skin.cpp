/*
 * Runs a card with two sides: the start shows the back, SetSkin writes the face and toOpen swaps
 * them. Filling does not look at whether the card is open. Bool_11x is read at the start, so the
 * owner has to set it before then.
 */
#include "shop/cards/Draw_Skin.hpp"

#include <string>

#include "data/tables/DataTableManager.hpp"
#include "engine/core/Current.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "shop/cards/Draw_Weapon.hpp"

namespace rvd {

void Draw_Skin::on_start() {
  show(OB_WAIT, true);
  show(OB_RESULT, false);
  if (!Bool_11x) close_input_gate();
}

void Draw_Skin::SetSkin(int index) {
  // Rarity 1 stands when the tables or the row are missing; the name label then keeps its text.
  int rare = 1;
  if (const DataTableManager* tables = DataTableManager::Instance.get()) {
    if (const RefSkin* row = tables->refSkin.find(index)) {
      rare = row->EQ_RARE;
      set_text(Label_Name, tables->Get_Name_Data(row->EQ_NAME_INT));
    }
  }
  set_sprite(Sprite_Item, "h" + int_text(index));
  // Hidden on each fill, so a card refilled with a lower rarity loses its glow.
  show(Sprite_Shine_Glow.object(), false);
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  set_text(Label_Rare, db->Get_String_Rare_Name(rare));
  const eng::Color colour = db->Get_Color_Star(rare);
  set_color(Label_Name, colour);
  set_color(Label_Rare, colour);
  for (const auto& frame : Sprite_Color) set_color(frame, colour);
  if (rare >= Draw_Weapon::kGlowRarity) {
    show(Sprite_Shine_Glow.object(), true);
    set_color(Sprite_Shine_Glow, colour);
  }
}

void Draw_Skin::toOpen() {
  // The eleven-skin popup polls this flag to choose its button, so it must be set whenever the
  // face is shown.
  if (Bool_Opened) return;
  Bool_Opened = true;
  show(OB_WAIT, false);
  show(OB_RESULT, true);
}

void Draw_Skin::Desthis() {
  open_input_gate();
  eng::destroy(obj());
}

const eng::MessageMap* Draw_Skin::message_map() const {
  static const auto m = eng::MessageMap::of<Draw_Skin>()
                            .on("SetSkin", &Draw_Skin::SetSkin)
                            .on("toOpen", &Draw_Skin::toOpen)
                            .done();
  return &m;
}

}  // namespace rvd
