#include "feedback/sound/EffectManager_GamePlay.hpp"

#include <utility>

#include "engine/core/Current.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/io/Random.hpp"

namespace rvd {

void EffectManager_GamePlay::AudioPlay_GetItem(int index_items) { play(SFX_GETITEM, index_items); }

void EffectManager_GamePlay::Make_UI_TEXT(int numb_, std::string text_, eng::Vec3 pos_) {
  // x is drawn before y: the order of the rolls is part of a seeded run.
  const float x = eng::random().range(-kTextSpreadX, kTextSpreadX);
  const float y = eng::random().range(-kTextSpreadY, kTextSpreadY);
  UPPOS_RANDOM = {x, y, 0};
  const eng::Obj text = eng::spawn_in_place(eng::pick(Effect_GUI_Text, numb_));
  eng::send(text, "SetUI_Text", std::move(text_), eng::Receiver::Optional);
  eng::send(text, "SetPOS", pos_ + UPPOS_RANDOM, eng::Receiver::Optional);
}

}  // namespace rvd
