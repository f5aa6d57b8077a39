// "GDPR_TAVRIN": the consent screen. Object names that tests and the autoplay click or look at:
//   Policy_Main                   the screen (Policy_Main, GetCountryCode)
//   UI_0_ALL                      the normal view, holding the three panel looks and Btn_Exit
//     UI_NONE                     shown while no consent panel is open
//     UI_CHECKIMG_KOREA           the Korean agreement: Btn_Korea_Check_0 and Btn_Korea_Check_1,
//                                 each with its tick mark Check_Korea_0 / Check_Korea_1
//     UI_CHECKING_GDPR            the GDPR panel: Btn_GDPR_Site (the privacy page), Btn_GDPR_Accept
//     Btn_Exit                    opens the quit confirmation
//   UI_1_EXIT                     the quit confirmation: Btn_X (back), Btn_Quit, Btn_MoreGames
#include <cstddef>
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/SceneBuilders.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "shell/launch/GetCountryCode.hpp"
#include "shell/launch/Policy_Main.hpp"

namespace rvd::scene {

void build_GDPR_TAVRIN(eng::SceneBuilder& b) {
  const eng::Obj root = b.object("Policy_Main");
  b.add<GetCountryCode>(root).TestMode = editor::TestMode;
  Policy_Main& screen = b.add<Policy_Main>(root);
  editor::apply(screen);
  const eng::Ref<Policy_Main> policy = &screen;

  screen.UI_0_ALL = b.object("UI_0_ALL", root);
  screen.UI_NONE = b.object("UI_NONE", screen.UI_0_ALL);
  screen.UI_CHECKIMG_KOREA = b.object("UI_CHECKIMG_KOREA", screen.UI_0_ALL, false);
  for (std::size_t i = 0; i < screen.OB_CHECK_BTN_KOR.size(); ++i) {
    const int numb = static_cast<int>(i);
    const eng::Obj box =
        scene_button(b, "Btn_Korea_Check_" + std::to_string(numb), screen.UI_CHECKIMG_KOREA, [policy, numb] {
          if (policy) policy->btn_korea_check(numb);
        });
    screen.OB_CHECK_BTN_KOR[i] = b.object("Check_Korea_" + std::to_string(numb), box, false);
  }
  screen.UI_CHECKING_GDPR = b.object("UI_CHECKING_GDPR", screen.UI_0_ALL, false);
  scene_button(b, "Btn_GDPR_Site", screen.UI_CHECKING_GDPR, policy, &Policy_Main::togdpr_site);
  scene_button(b, "Btn_GDPR_Accept", screen.UI_CHECKING_GDPR, policy, &Policy_Main::tonext);
  scene_button(b, "Btn_Exit", screen.UI_0_ALL, policy, &Policy_Main::toexit);

  screen.UI_1_EXIT = b.object("UI_1_EXIT", root, false);
  scene_button(b, "Btn_X", screen.UI_1_EXIT, policy, &Policy_Main::tox);
  scene_button(b, "Btn_Quit", screen.UI_1_EXIT, policy, &Policy_Main::toquit);
  scene_button(b, "Btn_MoreGames", screen.UI_1_EXIT, policy, &Policy_Main::tomoregames);
}

}  // namespace rvd::scene
