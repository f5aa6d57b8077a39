/*
 * Draws one book cell from the item rules and passes its get-gem press on to the lobby. The shared
 * draw asks the concrete cell for its kind and icon name, so the four cells differ only in those
 * answers and in the lobby handler they register through. Registering does not redraw the cell
 * here; a new state shows at the next SetUI_Img.
 */
#include "collection/books/Lobby_Kind_Books.hpp"

#include "engine/core/SceneObject.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {

namespace {
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kBlack{0, 0, 0, 1};
// Alpha of the first frame sprite while the item is not owned.
constexpr float kNotOwnedFrame = 0.4f;
}  // namespace

void KindBookCell::SetUI_Img() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // Leaves before touching a widget, so the cell keeps its present look when either rule object is
  // missing.
  if (!db || !qel) return;
  const int k = kind();
  // Item numbers start at 1: in a kind of 40 items, both 0 and 41 hide the cell.
  if (Numb < 1 || Numb > db->max_item_index(k)) {
    obj()->set_active(false);
    return;
  }
  set_text(Label_No_Numb, "No." + std::to_string(Numb));
  const eng::Color frame = db->Get_Color_Star(qel->Get_Equipment_Rare(k, Numb));
  for (const auto& f : Sprite_Flame) set_color(f, frame);
  set_sprite(Sprite_Icon, icon(Numb));
  show(OB_LOCKED, false);
  const bool owned = qel->Get_Equipment_Bool(k, Numb);
  // The two show conditions below are exact opposites, so one of the info and get-gem buttons is
  // on and the other off.
  const bool registered = owned && qel->Get_Equipment_Booked(k, Numb);
  set_color(Sprite_Icon, owned ? kWhite : kBlack);
  show(OB_BOOK_INFOR, !owned || registered);
  show(OB_BOOK_GETGEM, owned && !registered);
  // Has to come after the loop above, which gives both frames the plain rarity colour and would
  // overwrite this alpha. The second frame keeps the rarity colour as it is.
  set_color(Sprite_Flame[0], eng::Color{frame.r, frame.g, frame.b, owned ? 1.0f : kNotOwnedFrame});
}

void KindBookCell::togetgem_book(int numb) { register_item(numb); }

namespace {
/// The lobby's registration handler `handler` for item `numb`; nothing without a lobby.
void through_lobby(void (Lobby_Main::*handler)(int), int numb) {
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) (lobby->*handler)(numb);
}
}  // namespace

void Lobby_Pet_Book::register_item(int numb) const { through_lobby(&Lobby_Main::togetgem_book_pet, numb); }
int Lobby_Pet_Book::kind() const { return EquipmentType::Pet; }
// Pet 7 gives "eq_15_7"; the sprite names must follow this pattern.
std::string Lobby_Pet_Book::icon(int numb) const { return "eq_15_" + std::to_string(numb); }

void Lobby_Skin_Book::register_item(int numb) const { through_lobby(&Lobby_Main::togetgem_book_skin, numb); }
int Lobby_Skin_Book::kind() const { return EquipmentType::Skin; }
std::string Lobby_Skin_Book::icon(int numb) const { return "h" + std::to_string(numb); }

void Lobby_Wp_Book::register_item(int numb) const { through_lobby(&Lobby_Main::togetgem_book_weapon, numb); }
int Lobby_Wp_Book::kind() const { return EquipmentType::Weapon; }
std::string Lobby_Wp_Book::icon(int numb) const { return "wp_" + std::to_string(numb); }

void Lobby_eq13_Book::register_item(int numb) const { through_lobby(&Lobby_Main::togetgem_book_eq13, numb); }
int Lobby_eq13_Book::kind() const { return EquipmentType::Charm; }
// Charm names come from the item rules, not from a prefix and the number. SetUI_Img has already
// returned if those rules are missing, so the fallback matters only to other callers.
std::string Lobby_eq13_Book::icon(int numb) const {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  return qel ? qel->Get_Sprite_Name_Equipment(EquipmentType::Charm, numb) : std::string();
}

}  // namespace rvd
