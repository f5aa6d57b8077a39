/*
 * Draws the worn skin, weapon and pet from the player record, building sprite names from the item
 * numbers and taking glow colours from the item's star. Nothing is drawn unless both rule tables
 * are present.
 */
#include "collection/info/Lobby_Infor_Data.hpp"

#include "data/record/GameData.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

/// The glows of the weapon and pet are faint.
constexpr float kGlowAlpha = 0.3f;

}  // namespace

void Lobby_Infor_Data::SetUI_Enable() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) return;
  const GameData& d = player_record();
  // Looks up the item's star, takes that star's colour and replaces its alpha, so the skin glows
  // fully and the other two at 0.3.
  const auto star = [&](int kind, int index, float alpha) {
    eng::Color c = db->Get_Color_Star(qel->Get_Equipment_Rare(kind, index));
    c.a = alpha;
    return c;
  };
  set_sprite(Sprite_Hero, "h" + int_text(d.Equiped_Skin));
  set_color(Sprite_Hero_Glow, star(EquipmentType::Skin, d.Equiped_Skin, 1.0f));
  set_sprite(Sprite_Weapon, "wp_" + int_text(d.Equiped_1_Wp));
  set_color(Sprite_Wp_Glow, star(EquipmentType::Weapon, d.Equiped_1_Wp, kGlowAlpha));
  const int pet = d.Equiped_15_Pet;
  eng::ui::Sprite* glow = Sprite_Pet_Glow.get();
  if (pet != 0) {
    set_sprite(Sprite_Pet, "eq_15_" + int_text(pet));
    // Switched on explicitly, because an earlier draw without a pet may have switched it off.
    if (glow) glow->set_enabled(true);
    set_color(Sprite_Pet_Glow, star(EquipmentType::Pet, pet, kGlowAlpha));
  } else {
    set_sprite(Sprite_Pet, "eq_15_0");
    if (glow) glow->set_enabled(false);
  }
}

}  // namespace rvd
