/*
 * Builds the battle and lobby effect templates once and hands pointers to them to the effect
 * players. A template here is a name plus a builder function, so creating the catalogue makes no
 * scene objects; they appear when a builder is run with a SceneBuilder. The set_templates
 * overloads read one shared static catalogue, so the battle UI and lobby players point at the same
 * flash and tap templates. Because the lists hold addresses, the catalogue has to stay unchanged
 * for as long as a player uses them.
 */
#include "scenes/kit/EffectTemplates.hpp"

#include <string>
#include <vector>

#include "engine/core/SceneBuilder.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/view/SpriteRenderer.hpp"
#include "engine/view/Tween.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "feedback/battle_fx/UIEF_Battle_Script.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "feedback/timed/Des_Second.hpp"
#include "scenes/kit/FlightTemplates.hpp"
#include "scenes/kit/TemplateKit.hpp"

namespace rvd {

namespace {

using kit::list_of;
using kit::series;

// How many entries each list has: the largest index its callers pass, plus one.
constexpr int kPotionKinds = 10;
// Sizes both the egg and the skill charge lists, indexed by element 0 to 5, so a new element
// lengthens the two together.
constexpr int kElements = 6;
// Slots are indexed from zero, so 50 entries cover condition slots 0 to 49.
constexpr int kConditionSlots = 50;
constexpr int kLevelUps = 3;
constexpr int kDeaths = 2;
constexpr int kOtherHits = 2;
// Shared by the battle UI and lobby players; the highest index either may pass is 12.
constexpr int kFlashes = 13;
/// Frame effects of the lobby's rows: 9 marks a collection or proficiency step.
constexpr int kFrameEffects = 10;

/// A sprite effect on the UI layer, gone after `seconds`.
eng::Template ui_effect(const std::string& name, float seconds = EffectTemplates::kFlashSeconds) {
  // The builder captures the name by value because it runs after this function has returned, when
  // the referenced string may no longer exist.
  return {name, {}, {}, {1, 1, 1}, [name, seconds](eng::SceneBuilder& b) {
            const eng::Obj root = b.object(name);
            b.add<eng::ui::Sprite>(root).sprite_name = name;
            b.add<Des_Second>(root).DesTime = seconds;
            return root;
          }};
}

/// A full-screen black sprite whose alpha goes from `from` to `to` over the fade, then it goes.
eng::Template fade(const std::string& name, float from, float to) {
  return {name, {}, {}, {1, 1, 1}, [name, from, to](eng::SceneBuilder& b) {
            const eng::Obj root = b.object(name);
            eng::ui::Sprite& screen = b.add<eng::ui::Sprite>(root);
            screen.sprite_name = "screen_black";
            // The sprite starts at the same alpha as the tween, so it already looks right before
            // the tween first runs. Fade_FromBlack, for example, starts opaque at 1 instead of
            // flashing clear.
            screen.color = {0, 0, 0, from};
            eng::Tween& tween = b.add<eng::Tween>(root);
            tween.prop = eng::Tween::Prop::Alpha;
            // The alpha travels in the first component of the tween's values; the other two stay
            // 0.
            tween.from = {from, 0, 0};
            tween.to = {to, 0, 0};
            tween.duration = EffectTemplates::kFadeSeconds;
            // The lifetime uses the same constant as the tween's duration. A shorter life would
            // cut the fade off, and a longer one would leave the black sprite over the screen
            // after Fade_ToBlack.
            b.add<Des_Second>(root).DesTime = EffectTemplates::kFadeSeconds;
            return root;
          }};
}

/// Every template, made once; the lists point into it.
struct Catalogue {
  static eng::Template world(const std::string& n) { return kit::world_effect(n, EffectTemplates::kWorldEffectSeconds); }
  static eng::Template ui(const std::string& n) { return ui_effect(n); }

  std::vector<eng::Template> potion = series("fx_potion", kPotionKinds, world);
  std::vector<eng::Template> potion_down = series("fx_potion_down", kPotionKinds, world);
  std::vector<eng::Template> potion_up = series("fx_potion_up", kPotionKinds, world);
  std::vector<eng::Template> egg_up = series("fx_egg_up", kElements, world);
  std::vector<eng::Template> monster_make = series("fx_monster_make", 1, world);
  std::vector<eng::Template> monster_make_enemy = series("fx_monster_make_enemy", 1, world);
  std::vector<eng::Template> monster_death = series("fx_monster_death", kDeaths, world);
  std::vector<eng::Template> skill_ping = series("fx_skill_ping", 1, world);
  std::vector<eng::Template> skill_charge = series("fx_skill_charge", kElements, world);
  std::vector<eng::Template> hit_condition = series("fx_hit_condition", kConditionSlots, world);
  std::vector<eng::Template> hit_etc = series("fx_hit_etc", kOtherHits, world);
  std::vector<eng::Template> elect = series("fx_elect", 1, world);
  std::vector<eng::Template> dust = series("fx_dust", 1, world);
  std::vector<eng::Template> get = series("fx_get", 1, world);
  std::vector<eng::Template> level_up = series("fx_lvup", kLevelUps, world);
  eng::Template to_black = fade("Fade_ToBlack", 0, 1);
  eng::Template from_black = fade("Fade_FromBlack", 1, 0);
  std::vector<eng::Template> flashes = series("ui_flash", kFlashes, ui);
  std::vector<eng::Template> potion_flashes = series("ui_flash_potion", kPotionKinds, ui);
  std::vector<eng::Template> taps = series("ui_tap", 1, ui);
  std::vector<eng::Template> frame_effects = series("ui_frame", kFrameEffects, ui);
};

// The static local is built on the first call and kept until the program exits. It is const, so
// its vectors can't reallocate and the pointers taken from them stay valid.
const Catalogue& catalogue() {
  static const Catalogue c;
  return c;
}

}  // namespace

// Assigns whole lists instead of appending, so the lists set here don't grow when it is called
// again for the same player. The flight templates are filled by FlightTemplates in the middle of
// the sequence.
void EffectTemplates::set_templates(EffectManager_Battle& fx) {
  const Catalogue& c = catalogue();
  fx.FX_POTION = list_of(c.potion);
  fx.FX_POTION_DOWN = list_of(c.potion_down);
  fx.FX_POTION_UP = list_of(c.potion_up);
  fx.FX_EGG_UP = list_of(c.egg_up);
  fx.FX_MONSTER_MAKE = list_of(c.monster_make);
  fx.FX_MONSTER_MAKE_ENEMY = list_of(c.monster_make_enemy);
  fx.FX_MONSTER_DEATH = list_of(c.monster_death);
  FlightTemplates::set_templates(fx);
  fx.FX_SKILL_PING = list_of(c.skill_ping);
  fx.FX_SKILL_CHARGE = list_of(c.skill_charge);
  fx.FX_HIT_CONDITION = list_of(c.hit_condition);
  fx.FX_HIT_ETC = list_of(c.hit_etc);
  fx.FX_Elect = list_of(c.elect);
  fx.FX_Dust = list_of(c.dust);
  fx.FX_Get = list_of(c.get);
  fx.FX_LVUP = list_of(c.level_up);
  // Order matters to callers that pick by index: 0 darkens the screen, 1 clears it.
  fx.Effect_UI_ALPHA = {&c.to_black, &c.from_black};
}

void EffectTemplates::set_templates(UIEF_Battle_Script& fx) {
  const Catalogue& c = catalogue();
  fx.FX_UI_2D_UPGRADE = list_of(c.flashes);
  fx.FX_UI_2D_POTION_EAT = list_of(c.potion_flashes);
  fx.UI_EFFECT = list_of(c.taps);
}

void EffectTemplates::set_templates(UIEF_W_Script& fx) {
  const Catalogue& c = catalogue();
  fx.FX_UI_2D_UPGRADE = list_of(c.flashes);
  fx.UI_EFFECT = list_of(c.taps);
  fx.UI2D_EFFECT = list_of(c.frame_effects);
}

}  // namespace rvd
