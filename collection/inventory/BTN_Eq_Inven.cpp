/*
 * Draws one grid slot and guards its click. SETUI works out the item index, reads the item's state
 * through the item rules, applies a look common to all kinds, and then lets a switch on the kind
 * override parts of it. Because the later steps overwrite the earlier ones, their order matters.
 * The first draw happens on start, later ones on each enable, and the click is passed on only
 * after SETUI has run.
 */
#include "collection/inventory/BTN_Eq_Inven.hpp"

#include <cstddef>
#include <string>

#include "data/record/GameData.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};

void set_alpha(const eng::Ref<eng::ui::Sprite>& sprite, float alpha) {
  if (eng::ui::Sprite* s = sprite.get()) s->color.a = alpha;
}

/// The pet's level from the record; 0 for an index outside it.
int pet_level(int index) {
  const GameData& d = player_record();
  if (index < 0 || static_cast<std::size_t>(index) >= d.Eq_15_Pet_Level.size()) return 0;
  return d.Eq_15_Pet_Level[static_cast<std::size_t>(index)];
}

}  // namespace

void BTN_Eq_Inven::SETUI() {
  // The correction comes before the sum, so an Index_This of 0 with a Plus_Numb of 20 shows item
  // 21. The corrected value is stored back in the field.
  if (Index_This <= 0) Index_This = 1;
  ACTIVE_BUTTON = true;
  Final_Index = Index_This + Plus_Numb;
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!qel) return;
  const int kind = Eq_Type;
  const int index = Final_Index;
  EQ_Plus_ = qel->Get_Equipment_Plus(kind, index);
  EQ_Bool_ = qel->Get_Equipment_Bool(kind, index);
  EQ_Have = qel->Get_Equipment_Have(kind, index);
  EQ_Rare = qel->Get_Equipment_Rare(kind, index);
  EQ_ELE = qel->Get_Elemental_Eq(kind, index);
  Eq_Lv = 0;

  const eng::Color frame = qel->Get_Color_Equipment(kind, index);
  for (const auto& f : Sprite_Flame) set_color(f, frame);
  set_sprite(Sprite_EQ, qel->Get_Sprite_Name_Equipment(kind, index));
  // Both labels are emptied first, so a slot that moves from an owned item to one not owned keeps
  // no old plus or count.
  set_text(Label_Lv, "");
  set_text(Label_numb, "");
  if (EQ_Bool_) {
    set_color(Sprite_EQ, kWhite);
    if (EQ_Plus_ > 0) set_text(Label_Lv, "+" + int_text(EQ_Plus_));
    // Only the first frame fades, and its alpha is written after the frame colour, since a colour
    // carries an alpha of its own.
    set_alpha(Sprite_Flame[0], 1.0f);
    if (EQ_Have > 0) set_text(Label_numb, int_text(EQ_Have));
  } else {
    set_color(Sprite_EQ, kGrey);
    set_alpha(Sprite_Flame[0], kNotOwnedFrameAlpha);
  }

  const Lobby_Main* lobby = Lobby_Main::instance.get();
  // The kind is checked against the size of the lobby's selection table before it is used as an
  // index; without a lobby nothing is selected.
  const bool selected = lobby && kind >= 0 && kind < Lobby_Main::kItemKinds &&
                        lobby->Selected_Eq[static_cast<std::size_t>(kind)] == index;
  show(UI_SELECT, selected);
  show(UI_EQUIP_Eq, qel->Get_Equipment_Equiped(kind) == index);

  switch (kind) {
    case EquipmentType::Monster:
      // Recolouring the frames replaces the alpha set above, so the monster case writes it again
      // below.
      if (db) {
        const eng::Color element = db->Get_Color_Elemental_By_Numb(EQ_ELE);
        for (const auto& f : Sprite_Flame) set_color(f, element);
      }
      show(UI_EQUIP_Eq, qel->Check_Equiped(index));
      if (EQ_Bool_) {
        // Replaces the plus text: an owned monster with plus 5 reads Lv.5 instead of +5, and one
        // with plus 0 reads Lv.0 where other kinds stay blank.
        set_text(Label_Lv, "Lv." + int_text(EQ_Plus_));
        set_alpha(Sprite_Flame[0], 1.0f);
      } else {
        set_text(Label_Lv, "");
        set_alpha(Sprite_Flame[0], kNotOwnedFrameAlpha);
      }
      break;
    case EquipmentType::Charm:
      // This can only switch the marker on; when the charm's flag is false, the result of the
      // equipped-index comparison above stands.
      if (qel->Get_Equipment_Equiped_this_Index_(kind, index)) show(UI_EQUIP_Eq, true);
      break;
    case EquipmentType::SwordSoul:
      // A soul's own flag: the item model answers "not worn" for every soul.
      if (player_items().worn(kind, index)) show(UI_EQUIP_Eq, true);
      break;
    case EquipmentType::Pet:
      Eq_Lv = pet_level(index);
      set_text(Label_Level, "Lv." + int_text(Eq_Lv));
      break;
    default:
      break;
  }
}

void BTN_Eq_Inven::on_start() {
  MessageButton::on_start();
  SETUI();
  FirstRun = true;
}

void BTN_Eq_Inven::on_enabled() {
  // An enable that comes before on_start draws nothing, which leaves the first draw to on_start.
  // Afterwards each enable redraws before the base class handles the event.
  if (FirstRun) SETUI();
  MessageButton::on_enabled();
}

void BTN_Eq_Inven::on_click() {
  if (ACTIVE_BUTTON) MessageButton::on_click();
}

}  // namespace rvd
