#pragma once
// FeedbackTemplates: the popups of the feedback hub as the lobby and battle scenes carry them, and
// the hub, click player, music and battle text maker those scenes add. Every label toast has a close
// button; the full reward toasts, the four-reward popup, the draw results, the offer popup and the
// shop packs' granted-goods notices are modal; the weapon-upgrade result is staged. The result cards
// open from their backs (a lone card by itself) and a batch shows its close button once every card
// is open. The battle's loot and discovery notices leave the input gate alone. The lists of popups
// whose screens are not built yet (the tutorials, the level-up popup) stay empty until those
// screens bring their templates.
#include <string>
#include <string_view>

#include "engine/core/Obj.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/Template.hpp"

namespace eng {
class Camera;
}

namespace rvd::names::feedback {

/// Every popup's close button (a batch of cards shows it once every card is open).
constexpr std::string_view kBtnClose = "Btn_Close";
/// A batch of cards' open-all button.
constexpr std::string_view kBtnOpenAll = "Btn_Open_All";
/// A result card's back, which opens it when tapped, and its face.
constexpr std::string_view kCardBack = "Card_Back";
constexpr std::string_view kCardFace = "Card_Face";

}  // namespace rvd::names::feedback

namespace rvd {

class BGM_MANAGER;
class EffectManager;
class EffectManager_Click;
class EffectManager_GamePlay;

class FeedbackTemplates {
 public:
  /// Styles of the system message list (indexes 0 to 10 are used).
  static constexpr int kSystemMessageStyles = 11;

  /// Adds the scene's hub on `o` with a sound source of its own and the catalogue's templates.
  static EffectManager& add_hub(eng::SceneBuilder& b, eng::Obj o);
  /// Adds the scene's click player on `o` with a sound source of its own and a clip for every index
  /// the screens play.
  static EffectManager_Click& add_click_player(eng::SceneBuilder& b, eng::Obj o);
  /// Adds the lobby music on `o`: its manager and its looping source "bgm_lobby".
  static BGM_MANAGER& add_music(eng::SceneBuilder& b, eng::Obj o);
  /// Adds the battle's item-sound player and floating-text maker on `o`, with a sound source of its
  /// own, the catalogue's floating text as text 0 and the scene's world and UI cameras.
  static EffectManager_GamePlay& add_gameplay_player(eng::SceneBuilder& b, eng::Obj o, eng::Camera& world,
                                                     eng::Camera& ui);
  /// Sets every template list of `hub` that the catalogue has.
  static void set_templates(EffectManager& hub);

  /// A label toast: the text on the root, a close button below it; `with_icon` adds the material icon.
  static eng::Template label_popup(std::string name, bool modal, bool with_icon = false);
  /// A plain popup with only a close button; a `modal` one holds the input gate while open.
  static eng::Template plain_popup(std::string name, bool modal);
};

}  // namespace rvd
