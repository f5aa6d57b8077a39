/*
 * Looks the effect player up on each call, so a missing player, frame or template simply ends in
 * no copy.
 */
#include "collection/collections/CollectionRow.hpp"

#include "engine/core/Template.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "feedback/widgets/EffectCopy.hpp"

namespace rvd {

void play_frame_effect(int efnumb, const eng::Obj& frame) {
  const UIEF_W_Script* fx = UIEF_W_Script::instance.get();
  if (!fx || !frame) return;
  if (eng::TemplateRef t = eng::pick(fx->UI2D_EFFECT, efnumb)) copy_under(t, frame);
}

}  // namespace rvd
