/*
 * Builds the taming panel's buttons, monster card and chance label, and stores in the battle
 * controller the references it needs to switch and fill them. Clicks go back to the controller
 * through a captured reference. The button group starts hidden, while the icon, card and chance
 * label stand outside it and do not depend on its state.
 */
#include "scenes/battle/Page_Taming.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "battle/GameScript_Adv_Battle.hpp"
#include "collection/views/UI_EQUIPMENT_VIEW.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"

namespace rvd::scene {

namespace {

namespace n = names::battle;
using kit::ui_label;

/// A sprite object whose name is also its look.
eng::Ref<eng::ui::Sprite> sprite(eng::SceneBuilder& b, std::string_view name, eng::Obj parent) {
  return kit::ui_sprite(b, name, parent, std::string(name));
}

}  // namespace

void build_taming_page(eng::SceneBuilder& b, GameScript_Adv_Battle& battle, eng::Obj panel) {
  const eng::Ref<GameScript_Adv_Battle> c = &battle;
  battle.BTN_TAME_BTNS = b.object(n::kBtnTameBtns, panel, false);
  // Cell 0, for choosing, starts shown and cell 1, for waiting, hidden. The egg and give-up
  // buttons are children of cell 0, so they vanish with it.
  battle.BTN_TAME[0] = b.object(n::kBtnTameChoose, battle.BTN_TAME_BTNS);
  battle.BTN_TAME[1] = b.object(n::kBtnTameWait, battle.BTN_TAME_BTNS, false);
  scene_button(b, n::kBtnEgg, battle.BTN_TAME[0], c, &GameScript_Adv_Battle::Trainer_Egg);
  scene_button(b, n::kBtnGiveup, battle.BTN_TAME[0], c, &GameScript_Adv_Battle::Trainer_Egg_Giveup);
  // Starts at 1, so fruit 0 gets no button. The buttons hang on the group itself, so switching the
  // two cells leaves them in place. Each handler copies its number, since the loop variable is
  // gone by the time of a click.
  for (int fruit = 1; fruit < GameScript_Adv_Battle::kFruitKinds; ++fruit)
    scene_button(b, n::kBtnFruit(fruit), battle.BTN_TAME_BTNS, [c, fruit] {
      if (GameScript_Adv_Battle* s = c.get()) s->Trainer_Throw_Fruit(fruit);
    });
  scene_button(b, n::kBtnTamingIcon, panel, c, &GameScript_Adv_Battle::totouch_taming);
  battle.UI_VIEW_TAME_MON = b.object(n::kUiViewTameMon, panel);
  UI_EQUIPMENT_VIEW& card = b.add<UI_EQUIPMENT_VIEW>(battle.UI_VIEW_TAME_MON);
  card.Label_No = ui_label(b, "Label_No", battle.UI_VIEW_TAME_MON);
  card.Label_Name = ui_label(b, "Label_Name", battle.UI_VIEW_TAME_MON);
  card.Sprite_Monster = sprite(b, "Sprite_Monster", battle.UI_VIEW_TAME_MON);
  card.Sprite_Ele = sprite(b, "Sprite_Ele", battle.UI_VIEW_TAME_MON);
  card.Frame_Glow = sprite(b, "Frame_Glow", battle.UI_VIEW_TAME_MON);
  for (std::size_t i = 0; i < card.Sprite_Color_Bg.size(); ++i)
    card.Sprite_Color_Bg[i] = sprite(b, "Sprite_Color_Bg_" + std::to_string(i), battle.UI_VIEW_TAME_MON);
  battle.Label_View_Tame_Persent = ui_label(b, n::kLabelViewTamePersent, panel);
}

}  // namespace rvd::scene
