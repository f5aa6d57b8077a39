/*
 * Shows one level step and keeps the input gate closed from creation until it is dismissed. The
 * old level arrives through the GetNum_ message, which works out the new level and draws
 * everything from the pair. DesThis closes the popup first and then hands the new level to the
 * lobby.
 */
#include "lobby/hub/UI_LV_Up.hpp"

#include <array>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"
#include "feedback/InputGate.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/hub/Lobby_Main_services.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

using lobby_detail::rules;
using lobby_detail::unlock_levels;

void UI_LV_Up::on_created() { close_input_gate(); }

void UI_LV_Up::on_frame() {
  if (engine().input().key_down(eng::Key::Escape)) DesThis();
}

const eng::MessageMap* UI_LV_Up::message_map() const {
  static const auto m = eng::MessageMap::of<UI_LV_Up>().on("GetNum_", &UI_LV_Up::GetNum_).done();
  return &m;
}

void UI_LV_Up::GetNum_(int n) {
  Numb_now = n;
  // The addition saturates, so at the int limit both labels show the same level instead of the new
  // one wrapping to a negative number.
  Numb_next = add_saturating_int(n, 1);
  draw();
}

void UI_LV_Up::draw() {
  if (eng::ui::Label* l = Label_Lv_Now.get()) l->text = "Lv." + int_text(Numb_now);
  if (eng::ui::Label* l = Label_Lv_Next.get()) l->text = "Lv." + int_text(Numb_next);
  const Unlock_Lv_Manager& unlock = unlock_levels();

  // Hidden before the level test, so a redraw for a level below the shop's leaves no earlier gift
  // on show.
  if (OB_GETITEM) OB_GETITEM->set_active(false);
  if (Numb_next >= unlock.LV_4_Shop_BTN) {
    const DataBaseScript& db = rules();
    const std::array<int, 2> gift = DataBaseScript::Get_Reward_Level_Up_mat(Numb_next);
    gift_material_ = gift[0];
    gift_count_ = gift[1];
    gift_rare_ = db.Get_Rare_Material(gift_material_);
    const eng::Color colour = db.Get_Color_By_Star(gift_rare_);
    for (const eng::Ref<eng::ui::Sprite>& frame : Sprite_Frame_GetItem)
      if (eng::ui::Sprite* s = frame.get()) s->color = colour;
    if (eng::ui::Sprite* s = Sprite_Frame_GetItem_Glow.get()) s->color = colour;
    if (eng::ui::Sprite* s = Sprite_Icon_GetItem.get())
      s->sprite_name = db.Get_Item_Sprite_Name(0, gift_material_);
    if (eng::ui::Label* l = Label_GetItem.get()) l->text = "+" + int_text(gift_count_);
    if (OB_GETITEM) OB_GETITEM->set_active(true);
  }

  if (OB_POTION_FULL) OB_POTION_FULL->set_active(Numb_next >= unlock.LV_Potion_On);
}

void UI_LV_Up::DesThis() {
  // Once the popup is no longer alive a further close ends here, so the lobby is not asked for the
  // same tutorial twice.
  if (!alive()) return;
  // Copied before the popup is closed, so the lobby call does not depend on a member of a removed
  // popup.
  const int new_level = Numb_next;
  close_popup(*this, true);
  // The tutorial of the new level opens after the gate does, so it holds the gate while it is open.
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->Open_New_Lv(new_level);
}

}  // namespace rvd
