/*
 * Builds the lobby's effect player with its two anchors as children of the player's own object,
 * then has EffectTemplates set its templates before returning it.
 */
#include "scenes/lobby/Page_Effects.hpp"

#include "engine/core/SceneBuilder.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "scenes/kit/EffectTemplates.hpp"

namespace rvd::scene {

namespace n = names::lobby;

UIEF_W_Script& build_effects_page(eng::SceneBuilder& b) {
  const eng::Obj root = b.object(n::kUiefWScript);
  UIEF_W_Script& fx = b.add<UIEF_W_Script>(root);
  fx.POS_UP = b.object(n::kPosUp, root);
  fx.POS_EFFECT = b.object(n::kPosEffect, root);
  EffectTemplates::set_templates(fx);
  return fx;
}

}  // namespace rvd::scene
