/*
 * Reports the consent screen's state as printed lines when called repeatedly, with the caller
 * keeping the last panel between calls.
 */
#include "app/consent_line.hpp"

#include <cstdio>

#include "engine/core/Current.hpp"
#include "shell/launch/Policy_Main.hpp"

namespace rvd::app {

void print_consent_panel(int& shown) {
  const Policy_Main* screen = eng::find_first<Policy_Main>();
  const int panel = screen ? screen->state_policy() : Policy_Main::kNoPanel;
  if (panel == shown) return;
  // Closing the panel is stored too, without a line, so opening it again prints again.
  shown = panel;
  if (panel == Policy_Main::kKoreanPanel) std::printf("consent: the Korean agreement (two boxes)\n");
  if (panel == Policy_Main::kGdprPanel) std::printf("consent: the GDPR panel\n");
}

}  // namespace rvd::app
