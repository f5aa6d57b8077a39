// "3_SelectMon": the first-partner choice. Object names that tests and the autoplay click or look at:
//   Script_Select_Mon             the screen (Script_Select_Mon); Sounds holds its click player
//   UI_0_ALL                      the normal view
//     UI_0_NORMAL                 the choice view
//       Btn_Area_1 .. Btn_Area_5  the five element areas, each with its highlight Select_Area_<a>
//                                 and its chosen mark Selected_Mark_<a>; Select_Area_0 and
//                                 Selected_Mark_0 are the look with nothing chosen
//       Label_Name_Selected       the chosen monster's name
//       Btn_Go                    the go button (its sprite fades to 0.3 with nothing chosen), with
//                                 its glow Glow_Go
//       Popup_Monster_Infor       the information panel: Label_Name, Sprite_Frame_Name, Label_Ele,
//                                 Label_Type, Label_Skill, Sprite_Icon_Type
//       Btn_Exit                  opens the quit confirmation
//     UI_1_WAIT                   the waiting view
//   UI_1_EXIT                     the quit confirmation: Btn_X (back), Btn_Quit
#include <cstddef>
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "scenes/SceneBuilders.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "shell/launch/Script_Select_Mon.hpp"

namespace rvd::scene {

namespace {

eng::ui::Label& label(eng::SceneBuilder& b, std::string name, eng::Obj parent) {
  return b.add<eng::ui::Label>(b.object(std::move(name), parent));
}

eng::ui::Sprite& sprite(eng::SceneBuilder& b, eng::Obj o, std::string sprite_name) {
  eng::ui::Sprite& s = b.add<eng::ui::Sprite>(o);
  s.sprite_name = std::move(sprite_name);
  return s;
}

}  // namespace

void build_3_SelectMon(eng::SceneBuilder& b) {
  const eng::Obj root = b.object("Script_Select_Mon");
  FeedbackTemplates::add_click_player(b, b.object("Sounds", root));
  Script_Select_Mon& screen = b.add<Script_Select_Mon>(root);
  screen.Selected_Monster_Index = editor::Selected_Monster_Index;
  const eng::Ref<Script_Select_Mon> choice = &screen;

  screen.UI_0_ALL = b.object("UI_0_ALL", root);
  screen.UI_0_NORMAL = b.object("UI_0_NORMAL", screen.UI_0_ALL);
  screen.OB_SELECT_AREA[0] = b.object("Select_Area_0", screen.UI_0_NORMAL);
  screen.OB_SELECT_Monster_Selected[0] = b.object("Selected_Mark_0", screen.UI_0_NORMAL);
  for (std::size_t i = 1; i < screen.OB_SELECT_AREA.size(); ++i) {
    const int area = static_cast<int>(i);
    const std::string n = std::to_string(area);
    const eng::Obj button = scene_button(b, "Btn_Area_" + n, screen.UI_0_NORMAL, [choice, area] {
      if (choice) choice->Select_Area(area);
    });
    screen.OB_SELECT_AREA[i] = b.object("Select_Area_" + n, button, false);
    screen.OB_SELECT_Monster_Selected[i] = b.object("Selected_Mark_" + n, button, false);
  }
  screen.Label_Name_Selected = &label(b, "Label_Name_Selected", screen.UI_0_NORMAL);

  const eng::Obj go = scene_button(b, "Btn_Go", screen.UI_0_NORMAL, choice, &Script_Select_Mon::togo_area);
  screen.Sprite_alpha_btn_go = &sprite(b, go, "btn_go");
  screen.BTN_GLOW_GO = b.object("Glow_Go", go, false);

  screen.OB_POPUP_MONSTER_INFOR = b.object("Popup_Monster_Infor", screen.UI_0_NORMAL, false);
  screen.Label_Name = &label(b, "Label_Name", screen.OB_POPUP_MONSTER_INFOR);
  screen.Sprite_Frame_Name =
      &sprite(b, b.object("Sprite_Frame_Name", screen.OB_POPUP_MONSTER_INFOR), "frame_name");
  screen.Label_Ele = &label(b, "Label_Ele", screen.OB_POPUP_MONSTER_INFOR);
  screen.Label_Type = &label(b, "Label_Type", screen.OB_POPUP_MONSTER_INFOR);
  screen.Label_Skill = &label(b, "Label_Skill", screen.OB_POPUP_MONSTER_INFOR);
  screen.Sprite_Icon_Type = &sprite(b, b.object("Sprite_Icon_Type", screen.OB_POPUP_MONSTER_INFOR), "");
  scene_button(b, "Btn_Exit", screen.UI_0_NORMAL, choice, &Script_Select_Mon::toexit);
  screen.UI_1_WAIT = b.object("UI_1_WAIT", screen.UI_0_ALL, false);

  screen.UI_1_EXIT = b.object("UI_1_EXIT", root, false);
  scene_button(b, "Btn_X", screen.UI_1_EXIT, choice, &Script_Select_Mon::tox);
  scene_button(b, "Btn_Quit", screen.UI_1_EXIT, choice, &Script_Select_Mon::toquit);
}

}  // namespace rvd::scene
