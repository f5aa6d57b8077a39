/*
 * Paints an item slot from a filled Look and decides when its click may go out. A subclass builds
 * the Look in SETUI and passes it to draw, which also stores the range result that locked()
 * reports. The first drawing belongs to on_start; later enables repeat it.
 */
#include "collection/inventory/DedicatedSlot.hpp"

#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

void set_alpha(const eng::Ref<eng::ui::Sprite>& sprite, float alpha) {
  if (eng::ui::Sprite* s = sprite.get()) s->color.a = alpha;
}

}  // namespace

std::string DedicatedSlot::plus_text(bool owned, int plus) {
  return owned && plus > 0 ? "+" + int_text(plus) : std::string();
}

std::string DedicatedSlot::count_text(int count) { return count > 0 ? int_text(count) : std::string(); }

eng::Color DedicatedSlot::star_color(int rare) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  return db ? db->Get_Color_Star(rare) : eng::Color{1, 1, 1, 1};
}

int DedicatedSlot::selected_of_kind(int kind) {
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  if (!lobby || kind < 0 || kind >= Lobby_Main::kItemKinds) return 0;
  return lobby->Selected_Eq[static_cast<std::size_t>(kind)];
}

void DedicatedSlot::draw(const Look& look, const eng::Ref<eng::ui::Sprite>& icon, const eng::Obj& equipped_marker,
                         bool in_range) {
  // Opened for an index outside the record too; stopping the send is then left to locked().
  ACTIVE_BUTTON = true;
  in_range_ = in_range;
  EQ_Plus_ = look.plus;
  EQ_Rare = look.rare;
  EQ_Bool_ = look.owned;
  const eng::Color rarity = star_color(EQ_Rare);
  set_color(Sprite_Flame[1], rarity);
  if (look.color_first_frame) set_color(Sprite_Flame[0], rarity);
  // Comes after the colouring, because a colour carries its own alpha and would undo the dimming.
  set_alpha(Sprite_Flame[0], look.first_frame_alpha);
  set_sprite(icon, look.icon);
  if (look.icon_color) set_color(icon, *look.icon_color);
  set_text(Label_Lv, look.level_text);
  if (look.lock) show(UIOB_LOCK, *look.lock);
  show(UI_SELECT, look.selected);
  show(equipped_marker, look.equipped);
}

void DedicatedSlot::on_start() {
  MessageButton::on_start();
  SETUI();
  FirstRun = true;
}

void DedicatedSlot::on_enabled() {
  // An enable that arrives before on_start is skipped here; on_start draws once the base class has
  // started.
  if (FirstRun) SETUI();
  MessageButton::on_enabled();
}

void DedicatedSlot::on_click() {
  if (ACTIVE_BUTTON) MessageButton::on_click();
}

}  // namespace rvd
