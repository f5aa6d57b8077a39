#pragma once
// BattleFxTemplates: the battle scene's spawn factory with the templates of its short-lived objects,
// and the scenery and sound players the battle set-up drives. Floating numbers and status words
// rise over the point they are made at and remove themselves; the critical numbers carry their label;
// slashes play their attack sound as they appear; the emotes and the taming effects remove
// themselves; the pickups fall from their throw and then fly to the item box, where they are
// credited. The attack and skill lists come from AttackTemplates, the trainer skills from
// TrainerSkillTemplates; the unit, HP-bar and condition-holder lists are left to the catalogues of
// those objects.
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"

namespace eng {
class SceneBuilder;
}

namespace rvd {

class Bg_Sprite_Objects;
class FxManager_GamePlay;
class Img_Text_Lv;
class InGameBgm;
class InGameEFManager;
class ItemManager_InBattle;

/// What BattleFxTemplates::build puts into the battle scene.
struct BattleFx {
  eng::Ref<ItemManager_InBattle> factory;      ///< the spawn factory ("ItemManager_InBattle")
  eng::Ref<Bg_Sprite_Objects> scenery;         ///< the controller's Bg_Sprite_Manager ("Bg_Sprite_Objects")
  eng::Ref<InGameBgm> music;                   ///< the stage music ("InGameBgm")
  eng::Ref<InGameEFManager> effect_sounds;     ///< editor-bound effect sounds ("InGameEFManager")
  eng::Ref<FxManager_GamePlay> attack_sounds;  ///< the attack effects' sounds ("FxManager_GamePlay")
};

class BattleFxTemplates {
 public:
  /// Seconds a floating number or status word, an emote and a taming effect stay.
  static constexpr float kFloatingSeconds = 1.0f;
  static constexpr float kEmoteSeconds = 1.5f;
  static constexpr float kTamingEffectSeconds = 2.0f;
  /// Seconds a slash stays.
  static constexpr float kSlashSeconds = 0.5f;
  /// Distance between two digits of a number, right to left, in world units.
  static constexpr float kDigitSpacing = 0.15f;
  /// Radius of a pickup's collider, in world units.
  static constexpr float kPickupRadius = 0.3f;

  /// Builds the factory, the scenery and the sound players of the battle scene, each on an object
  /// of its own named after it, in the order of BattleFx.
  static BattleFx build(eng::SceneBuilder& b);

  /// Adds the factory on `o`, with its reference rotation object under `o` and the catalogue's lists.
  static ItemManager_InBattle& add_factory(eng::SceneBuilder& b, eng::Obj o);
  /// Adds the scenery on `o`: the background layer with one variant per background, the weather
  /// and the obstacle variants, the first of each shown.
  static Bg_Sprite_Objects& add_scenery(eng::SceneBuilder& b, eng::Obj o);
  /// Adds the stage music on `o` with its looping source and one clip per music index.
  static InGameBgm& add_music(eng::SceneBuilder& b, eng::Obj o);
  /// Adds the effect sound player on `o` with its source and clips.
  static InGameEFManager& add_effect_sounds(eng::SceneBuilder& b, eng::Obj o);
  /// Adds the attack sound player on `o` with its source and one clip per attack sound number.
  static FxManager_GamePlay& add_attack_sounds(eng::SceneBuilder& b, eng::Obj o);
  /// Adds a level number on `o`: its digit row in a child "Row" that the number shifts by its length.
  /// The factory's `OB_LEVEL` and the bosses' HP bars carry one each.
  static Img_Text_Lv& add_level_number(eng::SceneBuilder& b, eng::Obj o);
  /// Sets every list of the factory that this catalogue has.
  static void set_templates(ItemManager_InBattle& factory);
};

}  // namespace rvd
