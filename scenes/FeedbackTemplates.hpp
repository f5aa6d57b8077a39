#pragma once
// FeedbackTemplates: the popups of the feedback hub as the lobby and battle scenes carry them, and
// the hub and click player those scenes add. Every label toast has a close button; the full reward
// toasts, the four-reward popup and the draw results are modal; the weapon-upgrade result is staged.
// The lists of popups whose screens are not built yet (tutorials, shop goods, the level-up popup,
// the battle toasts, the grade advance, the sweep list) stay empty until those screens bring their
// templates.
#include <string>

#include "engine/core/Obj.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/Template.hpp"

namespace rvd {

class EffectManager;
class EffectManager_Click;

class FeedbackTemplates {
 public:
  /// Styles of the system message list (indexes 0 to 10 are used).
  static constexpr int kSystemMessageStyles = 11;

  /// Adds the scene's hub on `o` with a sound source of its own and the catalogue's templates.
  static EffectManager& add_hub(eng::SceneBuilder& b, eng::Obj o);
  /// Adds the scene's click player on `o` with a sound source of its own.
  static EffectManager_Click& add_click_player(eng::SceneBuilder& b, eng::Obj o);
  /// Sets every template list of `hub` that the catalogue has.
  static void set_templates(EffectManager& hub);

  /// A label toast: the text on the root, a close button below it; `with_icon` adds the material icon.
  static eng::Template label_popup(std::string name, bool modal, bool with_icon = false);
};

}  // namespace rvd
