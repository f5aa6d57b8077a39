#pragma once
// EffectTemplates: the effect templates the battle and lobby scenes give their effect players.
// Every world effect is a sprite that takes its sorting order from "Set_Depth" and removes itself
// after its time; the eggs of fallen monsters come from FlightTemplates; the fades tween the screen to or
// from black; the UI flashes and tap effects are sprites on the UI layer that remove themselves.
// The lists are filled to the indexes the callers pass (potions by potion kind, eggs and charges by
// element 0 to 5, status hits by condition slot 0 to 49, flashes by effect index 0 to 12, the lobby
// rows' frame effects 0 to 9).
namespace rvd {

class EffectManager_Battle;
class UIEF_Battle_Script;
class UIEF_W_Script;

class EffectTemplates {
 public:
  /// Seconds a world effect, a UI flash and a tap effect stay before removing themselves.
  static constexpr float kWorldEffectSeconds = 1.5f;
  static constexpr float kFlashSeconds = 1.0f;
  /// Seconds of a fade, and the life of its template.
  static constexpr float kFadeSeconds = 1.0f;

  /// Sets every template list of the world effect player.
  static void set_templates(EffectManager_Battle& fx);
  /// Sets the battle UI effect player's flash and tap lists (its anchors belong to the scene).
  static void set_templates(UIEF_Battle_Script& fx);
  /// Sets the lobby effect player's flash and tap lists (its targets belong to the scene).
  static void set_templates(UIEF_W_Script& fx);
};

}  // namespace rvd
