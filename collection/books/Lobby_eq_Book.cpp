/*
 * Draws one grid cell and sends its two buttons to the lobby. The draw adds the offset to the
 * cell's number, keeps what it looks up in the cell's fields, and lets the ownership branch decide
 * which button shows. The button handlers add up the number again instead of reading the stored
 * one, so they do not depend on an earlier draw.
 */
#include "collection/books/Lobby_eq_Book.hpp"

#include <string>

#include "engine/core/SceneObject.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {

namespace {
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kNotOwnedFrame = 0.4f;
}  // namespace

void Lobby_eq_Book::SetUI_Img() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) return;
  // Numb 5 with Plus_Numb 30 is item 35, so shifting the offset lets the same cell show another
  // stretch of the kind.
  EQ_INDEX_ = Numb + Plus_Numb;
  MAX_INDEX = db->max_item_index(Eq_Type);
  // Starts true because the not-owned branch leaves it alone; only an owned item replaces it, with
  // its registered flag.
  Bool_Infor_On = true;
  if (EQ_INDEX_ < 1 || EQ_INDEX_ > MAX_INDEX) {
    obj()->set_active(false);
    return;
  }
  set_text(Label_No_Numb, "No." + std::to_string(EQ_INDEX_));
  EQ_RARE_ = qel->Get_Equipment_Rare(Eq_Type, EQ_INDEX_);
  EQ_ELE_ = qel->Get_Elemental_Eq(Eq_Type, EQ_INDEX_);
  // Monsters are framed by element, the other kinds by rarity.
  const eng::Color frame =
      Eq_Type == EquipmentType::Monster ? db->Get_Color_Elemental_By_Numb(EQ_ELE_) : db->Get_Color_Star(EQ_RARE_);
  for (const auto& f : Sprite_Flame) set_color(f, frame);
  set_sprite(Sprite_Icon, qel->Get_Sprite_Name_Equipment(Eq_Type, EQ_INDEX_));
  show(OB_LOCKED, false);
  const bool owned = qel->Get_Equipment_Bool(Eq_Type, EQ_INDEX_);
  if (owned) {
    const bool registered = qel->Get_Equipment_Booked(Eq_Type, EQ_INDEX_);
    show(OB_BOOK_GETGEM, !registered);
    Bool_Infor_On = registered;
    set_color(Sprite_Icon, kWhite);
  } else {
    set_color(Sprite_Icon, kGrey);
    show(OB_BOOK_GETGEM, false);
  }
  // Must follow the loop that colours both frames, or the alpha set here would be lost.
  set_color(Sprite_Flame[0], eng::Color{frame.r, frame.g, frame.b, owned ? 1.0f : kNotOwnedFrame});
  // A cell without an info button ends here, so its element icon is left untouched too.
  if (!OB_BTN_INFOR_BOOK) return;
  show(OB_BTN_INFOR_BOOK, Bool_Infor_On);
  if (Bool_Infor_On) set_sprite(Sprite_Icon_Elemental, "ele_" + std::to_string(EQ_ELE_));
}

void Lobby_eq_Book::togetgem_book_eq() {
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->togetgem_book_equipmnet(Eq_Type, Numb + Plus_Numb);
}

void Lobby_eq_Book::toinfor_book_eq() {
  if (Eq_Type != EquipmentType::Monster) return;
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->tobook_infor_by_monster_index(Numb + Plus_Numb);
}

}  // namespace rvd
