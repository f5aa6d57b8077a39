/*
 * Keeps the recent gains in three parallel arrays and redraws the lines whenever one arrives.
 * Get_Item shifts the arrays, fills slot 0 and starts the countdown; on_frame runs it down and
 * then calls Reset_Data. The three arrays must move together, since one slot number ties a gain's
 * index, count and kind.
 */
#include "collection/views/UI_Manager_Get_Item.hpp"

#include <string>

#include "engine/core/Current.hpp"
#include "engine/core/Time.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

constexpr int kMaterial = 0;

}  // namespace

eng::Ref<UI_Manager_Get_Item> UI_Manager_Get_Item::instance;

void UI_Manager_Get_Item::on_created() { instance = this; }

void UI_Manager_Get_Item::on_start() { Reset_Data(); }

void UI_Manager_Get_Item::Get_Item(int type, int index, int numb) {
  // Runs from the oldest slot down so that each value is copied before it is overwritten: indexes
  // 7, 5, 0 with a new 9 become 9, 7, 5. Running upward would spread slot 0 over the others.
  for (std::size_t i = kSlots - 1; i > 0; --i) {
    Index_Get_Item[i] = Index_Get_Item[i - 1];
    Num_Get_Item[i] = Num_Get_Item[i - 1];
    Type_Get_Item[i] = Type_Get_Item[i - 1];
  }
  Index_Get_Item[0] = index;
  Num_Get_Item[0] = numb;
  Type_Get_Item[0] = type;
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  for (std::size_t i = 0; i < kSlots; ++i) {
    show(OB_GET_ITEMS_UI[i], false);
    if (Index_Get_Item[i] == 0) continue;
    show(OB_GET_ITEMS_UI[i], true);
    const bool material = Type_Get_Item[i] == kMaterial;
    const std::string icon = material ? "m" + int_text(Index_Get_Item[i])
                             : qel    ? qel->Get_Sprite_Name_Equipment(Type_Get_Item[i], Index_Get_Item[i])
                                      : std::string();
    set_sprite(Sprite_Get_Item[i], icon);
    set_sprite(Sprite_Get_Item_Equipmnet[i], icon);
    // Both sprites hold the icon, and exactly one is enabled: the material sprite for kind 0, the
    // other for the rest.
    if (eng::ui::Sprite* s = Sprite_Get_Item[i].get()) s->set_enabled(material);
    if (eng::ui::Sprite* s = Sprite_Get_Item_Equipmnet[i].get()) s->set_enabled(!material);
    set_text(Label_Get_Item[i], "+" + int_text(Num_Get_Item[i]));
    if (eng::ui::Sprite* s = Sprite_Alpha[i].get()) s->color.a = 1;
  }
  // One timer serves all the lines, so a new gain also prolongs the older ones.
  Time_Stream_Down = Time_Stream;
  Bool_Streaming = true;
}

void UI_Manager_Get_Item::on_frame() {
  if (!Bool_Streaming) return;
  // The frame that uses up the time still returns here; clearing happens on the next frame.
  if (Time_Stream_Down > 0) {
    Time_Stream_Down -= eng::time().delta();
    return;
  }
  Bool_Streaming = false;
  Reset_Data();
}

void UI_Manager_Get_Item::Reset_Data() {
  for (std::size_t i = 0; i < kSlots; ++i) {
    Index_Get_Item[i] = Num_Get_Item[i] = Type_Get_Item[i] = 0;
    show(OB_GET_ITEMS_UI[i], false);
  }
}

}  // namespace rvd
