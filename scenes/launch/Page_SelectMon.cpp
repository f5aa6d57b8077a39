/*
 * Builds the first-partner choice and fills the fields of Script_Select_Mon, which receives the
 * clicks of the area, go, exit and quit buttons. Views are made before the widgets inside them,
 * because a child needs its parent's object when it is created. The choice view and the waiting
 * view share UI_0_ALL, and the quit confirmation stands beside it under the root.
 */
#include "scenes/launch/Page_SelectMon.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "shell/launch/Script_Select_Mon.hpp"

namespace rvd::scene {

namespace {

namespace n = names::launch;

eng::ui::Label& label(eng::SceneBuilder& b, std::string_view name, eng::Obj parent) {
  return b.add<eng::ui::Label>(b.object(name, parent));
}

eng::ui::Sprite& sprite(eng::SceneBuilder& b, eng::Obj o, std::string sprite_name) {
  eng::ui::Sprite& s = b.add<eng::ui::Sprite>(o);
  s.sprite_name = std::move(sprite_name);
  return s;
}

}  // namespace

void build_select_mon_page(eng::SceneBuilder& b) {
  const eng::Obj root = b.object(n::kScriptSelectMon);
  FeedbackTemplates::add_click_player(b, b.object(n::kSounds, root));
  Script_Select_Mon& screen = b.add<Script_Select_Mon>(root);
  screen.Selected_Monster_Index = editor::Selected_Monster_Index;
  const eng::Ref<Script_Select_Mon> choice = &screen;

  screen.UI_0_ALL = b.object(n::kUi0All, root);
  screen.UI_0_NORMAL = b.object(n::kUi0Normal, screen.UI_0_ALL);
  // Entry 0 is the look with nothing chosen, so it sits on the view itself and gets no button; the
  // loop below therefore starts at 1.
  screen.OB_SELECT_AREA[0] = b.object(n::kSelectArea(0), screen.UI_0_NORMAL);
  screen.OB_SELECT_Monster_Selected[0] = b.object(n::kSelectedMark(0), screen.UI_0_NORMAL);
  for (std::size_t i = 1; i < screen.OB_SELECT_AREA.size(); ++i) {
    const int area = static_cast<int>(i);
    const eng::Obj button = scene_button(b, n::kBtnArea(area), screen.UI_0_NORMAL, [choice, area] {
      if (choice) choice->Select_Area(area);
    });
    // Both arrays are indexed by area number, so area 3 fills entry 3 of each. The loop bound
    // comes from OB_SELECT_AREA, so OB_SELECT_Monster_Selected needs at least as many entries.
    screen.OB_SELECT_AREA[i] = b.object(n::kSelectArea(area), button, false);
    screen.OB_SELECT_Monster_Selected[i] = b.object(n::kSelectedMark(area), button, false);
  }
  screen.Label_Name_Selected = &label(b, n::kLabelNameSelected, screen.UI_0_NORMAL);

  const eng::Obj go = scene_button(b, n::kBtnGo, screen.UI_0_NORMAL, choice, &Script_Select_Mon::togo_area);
  // The sprite goes on the go button's own object, so through this field the screen reaches the
  // look of the button itself.
  screen.Sprite_alpha_btn_go = &sprite(b, go, "btn_go");
  screen.BTN_GLOW_GO = b.object(n::kGlowGo, go, false);

  const eng::Obj popup = screen.OB_POPUP_MONSTER_INFOR =
      b.object(n::kPopupMonsterInfor, screen.UI_0_NORMAL, false);
  screen.Label_Name = &label(b, n::kLabelName, popup);
  screen.Sprite_Frame_Name = &sprite(b, b.object(n::kSpriteFrameName, popup), "frame_name");
  screen.Label_Ele = &label(b, n::kLabelEle, popup);
  screen.Label_Type = &label(b, n::kLabelType, popup);
  screen.Label_Skill = &label(b, n::kLabelSkill, popup);
  screen.Sprite_Icon_Type = &sprite(b, b.object(n::kSpriteIconType, popup), "");
  scene_button(b, n::kBtnExit, screen.UI_0_NORMAL, choice, &Script_Select_Mon::toexit);
  screen.UI_1_WAIT = b.object(n::kUi1Wait, screen.UI_0_ALL, false);

  screen.UI_1_EXIT = b.object(n::kUi1Exit, root, false);
  scene_button(b, n::kBtnX, screen.UI_1_EXIT, choice, &Script_Select_Mon::tox);
  scene_button(b, n::kBtnQuit, screen.UI_1_EXIT, choice, &Script_Select_Mon::toquit);
}

}  // namespace rvd::scene
