/*
 * Fills the notice from one message and closes it on request. The kind and index are stored first;
 * one database then gives the name and picture, the other the rarity name and colours. Each part
 * is left as it was when its database is absent.
 */
#include "shop/cards/UIPOPUP_INGAME_GETEQ.hpp"

#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd {

void UIPOPUP_INGAME_GETEQ::SetEquipment(eng::Shared<int> getdata_) {
  if (!getdata_ || getdata_->size() < 2) return;
  EQ_TYPE = (*getdata_)[0];
  EQ_INDEX = (*getdata_)[1];
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (qel) {
    EQ_RARE = qel->Get_Equipment_Rare(EQ_TYPE, EQ_INDEX);
    EQ_ELE = qel->Get_Elemental_Eq(EQ_TYPE, EQ_INDEX);
    set_text(Label_Name, qel->Get_String_Equipment_Name(EQ_TYPE, EQ_INDEX));
    set_sprite(Sprite_Item, qel->Get_Sprite_Name_Equipment(EQ_TYPE, EQ_INDEX));
  }
  if (!db) return;
  set_text(Label_Rare, db->Get_String_Rare_Name(EQ_RARE));
  const eng::Color star = db->Get_Color_Star(EQ_RARE);
  // Kind 0 gives the name and backgrounds the element's colour; the rarity label takes the rarity
  // colour for either kind.
  const eng::Color own = EQ_TYPE == 0 ? db->Get_Color_Elemental_By_Numb(EQ_ELE) : star;
  for (const auto& bg : Sprite_Color_Bg) set_color(bg, own);
  set_color(Label_Name, own);
  set_color(Label_Rare, star);
  // Set after the loop so that the colouring there cannot replace this alpha; the second
  // background is left as the loop made it.
  if (Sprite_Color_Bg[0]) Sprite_Color_Bg[0]->color.a = kFirstBackgroundAlpha;
}

void UIPOPUP_INGAME_GETEQ::Desthis() { close_popup(*this, true); }

const eng::MessageMap* UIPOPUP_INGAME_GETEQ::message_map() const {
  static const auto m = eng::MessageMap::of<UIPOPUP_INGAME_GETEQ>()
                            .on("SetEquipment", &UIPOPUP_INGAME_GETEQ::SetEquipment)
                            .done();
  return &m;
}

}  // namespace rvd
