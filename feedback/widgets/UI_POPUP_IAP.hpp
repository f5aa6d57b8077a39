#pragma once
// UI_POPUP_IAP: a plain popup that only needs a close button, such as the notice of a granted shop
// pack. A modal one (`With_UI_Active`) closes the input gate when it first runs and opens it again
// when it closes; a plain one leaves the gate alone. It has no timer and no back key.
#include "engine/core/Component.hpp"

namespace rvd {

class UI_POPUP_IAP : public eng::Component {
 public:
  /// The popup holds the input gate while it is open.
  bool With_UI_Active = false;

  /// The close button: the standard click, the gate opened again when modal, the object destroyed.
  void DesThis();

  /// A modal popup closes the gate.
  void on_start() override;
};

}  // namespace rvd
