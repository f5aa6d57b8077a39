/*
 * Builds the consent screen under one root that holds GetCountryCode and Policy_Main, and hands
 * the panels and tick marks to Policy_Main as fields. The buttons call back into Policy_Main
 * through a shared reference, so what a click does is decided there and not here. The panels hang
 * under UI_0_ALL, while the quit confirmation hangs directly under the root beside it.
 */
#include "scenes/launch/Page_Consent.hpp"

#include <cstddef>

#include "engine/core/Ref.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "shell/launch/GetCountryCode.hpp"
#include "shell/launch/Policy_Main.hpp"

namespace rvd::scene {

namespace n = names::launch;

void build_consent_page(eng::SceneBuilder& b) {
  const eng::Obj root = b.object(n::kPolicyMain);
  b.add<GetCountryCode>(root).TestMode = editor::TestMode;
  Policy_Main& screen = b.add<Policy_Main>(root);
  editor::apply(screen);
  const eng::Ref<Policy_Main> policy = &screen;

  screen.UI_0_ALL = b.object(n::kUi0All, root);
  screen.UI_NONE = b.object(n::kUiNone, screen.UI_0_ALL);
  screen.UI_CHECKIMG_KOREA = b.object(n::kUiCheckimgKorea, screen.UI_0_ALL, false);
  for (std::size_t i = 0; i < screen.OB_CHECK_BTN_KOR.size(); ++i) {
    // The index is copied into the handler by value, so box 0 calls btn_korea_check(0) and box 1
    // calls btn_korea_check(1).
    const int numb = static_cast<int>(i);
    const eng::Obj box = scene_button(b, n::kBtnKoreaCheck(numb), screen.UI_CHECKIMG_KOREA, [policy, numb] {
      if (policy) policy->btn_korea_check(numb);
    });
    screen.OB_CHECK_BTN_KOR[i] = b.object(n::kCheckKorea(numb), box, false);
  }
  screen.UI_CHECKING_GDPR = b.object(n::kUiCheckingGdpr, screen.UI_0_ALL, false);
  scene_button(b, n::kBtnGdprSite, screen.UI_CHECKING_GDPR, policy, &Policy_Main::togdpr_site);
  scene_button(b, n::kBtnGdprAccept, screen.UI_CHECKING_GDPR, policy, &Policy_Main::tonext);
  scene_button(b, n::kBtnExit, screen.UI_0_ALL, policy, &Policy_Main::toexit);

  screen.UI_1_EXIT = b.object(n::kUi1Exit, root, false);
  scene_button(b, n::kBtnX, screen.UI_1_EXIT, policy, &Policy_Main::tox);
  scene_button(b, n::kBtnQuit, screen.UI_1_EXIT, policy, &Policy_Main::toquit);
  scene_button(b, n::kBtnMoreGames, screen.UI_1_EXIT, policy, &Policy_Main::tomoregames);
}

}  // namespace rvd::scene
