#pragma once
// LobbyTemplates: the popups the lobby's level-up flow brings to the feedback hub. The level-up
// popup is one template; the lobby's tutorial pages (SMSG_TUTO) are content of their own and stay
// for the lobby scene to set.
#include "engine/core/Template.hpp"

namespace rvd {

class EffectManager;

class LobbyTemplates {
 public:
  /// The level-up popup: the two level labels, the gift panel (two frames, glow, icon, count), the
  /// refill notice and a close button.
  static const eng::Template& level_up_popup();
  /// Sets the hub's level-up popup.
  static void set_templates(EffectManager& hub);
};

}  // namespace rvd
