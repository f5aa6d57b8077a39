/*
 * Builds level labels and paints toggles for cards, taking colours and face sprite names from the
 * rules database.
 */
#include "battle/hud/CardLook.hpp"

#include <utility>

#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"

namespace rvd::card_look {

std::string level_text(const DataBaseScript& db, int level, int max, bool with_max) {
  // Level 7 gives "Lv.7"; `max` is ignored here.
  if (!with_max) return "Lv." + int_text(level);
  return db.Get_String_Color_Parts_Green() + "Lv." + int_text(level) + "[-] (Max " + int_text(max) + ")";
}

void draw_toggle(const eng::Ref<eng::ui::Sprite>& face, const eng::Ref<eng::ui::Sprite>& icon, bool on) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  // Without the database the toggle keeps the look it had.
  if (!db) return;
  set_sprite(face, db->Get_String_Btn_On_Off(on));
  if (eng::ui::Sprite* i = icon.get()) i->color = on ? db->Get_Color_Orange() : db->Get_Color_Gray();
}

}  // namespace rvd::card_look
