/*
 * The same flag closes the gate and reopens it, so keep it unchanged while the popup is open.
 */
#include "feedback/widgets/UI_POPUP_IAP.hpp"

#include "feedback/InputGate.hpp"

namespace rvd {

void UI_POPUP_IAP::on_start() {
  if (With_UI_Active) close_input_gate();
}

void UI_POPUP_IAP::DesThis() { close_popup(*this, With_UI_Active); }

}  // namespace rvd
