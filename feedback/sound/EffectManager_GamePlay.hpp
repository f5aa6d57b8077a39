#pragma once
// EffectManager_GamePlay: the battle screen's player of item sounds on its own object, and the maker
// of the floating texts: a copy of a text template placed over a point of the game world, a little
// off it at random so that texts made at one point in a row do not cover each other. It holds the
// battle's world and UI cameras, through which the text finds its place on the UI layer.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/view/Camera.hpp"
#include "feedback/sound/SoundPlayer.hpp"

namespace rvd {

class EffectManager_GamePlay final : public OwnSourceSoundPlayer<EffectManager_GamePlay> {
 public:
  /// Largest random offset of a floating text from its point, in world units along x and y.
  static constexpr float kTextSpreadX = 0.2f;
  static constexpr float kTextSpreadY = 1.0f;

  /// Clips of `AudioPlay_GetItem`.
  std::vector<eng::SoundRef> SFX_GETITEM;
  /// Floating-text templates, by number.
  eng::TemplateList Effect_GUI_Text;
  /// The battle's world camera: where a world point is in the view.
  eng::Ref<eng::Camera> Worldcam;
  /// The battle's UI camera: where that place of the view is on the UI layer.
  eng::Ref<eng::Camera> UIcam;

  /// Plays `SFX_GETITEM`[`index_items`] once unless "effectoff" is set.
  void AudioPlay_GetItem(int index_items);
  /// A copy of text template `numb_` showing `text_` over the world point `pos_` plus a random
  /// offset of up to ±0.2 in x and ±1 in y.
  void Make_UI_TEXT(int numb_, std::string text_, eng::Vec3 pos_);

 private:
  eng::Vec3 UPPOS_RANDOM{};  ///< the offset of the last text
};

}  // namespace rvd
