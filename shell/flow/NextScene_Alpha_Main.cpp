/*
 * Presets a fade-out and sends both kinds of ending through the closing wait to the consent test.
 */
#include "shell/flow/NextScene_Alpha_Main.hpp"

#include "shell/flow/GDPR_YET_SCENE.hpp"

namespace rvd {

namespace {
constexpr float kLogoFadeSeconds = 2.5f;
constexpr float kLogoWaitSeconds = 1.5f;
}  // namespace

NextScene_Alpha_Main::NextScene_Alpha_Main() {
  TransTime = kLogoFadeSeconds;
  WaitTime = kLogoWaitSeconds;
  ThisType = TYPE::FadeOut;
  NextScne = "GDPR_TAVRIN";
}

void NextScene_Alpha_Main::toscene_go() { GDPR_YET_SCENE::consent_test(engine(), NextScne, NextScne_Agreed); }

// Unlike NextScene_Alpha, a FadeIn set here also waits WaitTime before leaving.
void NextScene_Alpha_Main::on_fade_in_end() { close(); }

void NextScene_Alpha_Main::leave() { toscene_go(); }

}  // namespace rvd
