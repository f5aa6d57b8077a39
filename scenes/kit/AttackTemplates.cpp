/*
 * Makes the attack templates once, in a catalogue built on first use, and fills the spawn
 * factory's lists with pointers into it. The sparks come first, by_element then pairs each attack
 * with the spark of the same element, and by_monster spreads the six element templates over the
 * monster numbers. The build functions run later, when a template is built, so they rely on the
 * catalogue staying alive and in place.
 */
#include "scenes/kit/AttackTemplates.hpp"

#include <string>
#include <vector>

#include "battle/attacks/Bim_Trigger.hpp"
#include "battle/attacks/Bim_Trigger_Skill.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/TemplateKit.hpp"

namespace rvd {

namespace {

constexpr int kElements = 6;  // 0 none, 1 to 5
/// Monsters come in blocks of 25 per element: monster i is of element (i - 1) / 25 + 1.
constexpr int kMonstersPerElement = editor::kMonsterCount / 5;
constexpr float kShotRadius = 0.3f;
constexpr eng::Vec2 kMeleeSize{1.2f, 2};
constexpr eng::Vec2 kSkillSize{3, 3};
constexpr eng::Vec2 kHighSkillSize{5, 3};
constexpr float kSparkSeconds = 0.5f;

// Integer division puts monsters 1 to 25 in element 1, 26 in element 2 and 125 in element 5. Index
// 0 needs the guard: -1 / 25 truncates to 0, which would make it element 1. The monster count must
// stay a multiple of 5, or the last indexes give element 6, past the end of the element lists.
int element_of_monster(int index) { return index < 1 ? 0 : (index - 1) / kMonstersPerElement + 1; }

using kit::drawn;

/// A projectile flying by `force`, or a melee hitbox when `force` is 0; `spark` shows at a hit.
eng::Template shot(const std::string& name, float force, const eng::Template& spark) {
  // The name is copied into the closure but the spark is held by reference, so the spark must
  // outlive the template.
  return {name, {}, {}, {1, 1, 1}, [name, force, &spark](eng::SceneBuilder& b) {
            const eng::Obj root = drawn(b, name);
            Bim_Trigger& attack = b.add<Bim_Trigger>(root);
            attack.Speed = force;
            attack.FX_HIT = &spark;
            // Only a projectile gets a body, so rg is not set here for a melee hitbox.
            if (force > 0) {
              eng::Body2D& body = b.add<eng::Body2D>(root);
              body.gravity_scale = 0;
              attack.rg = &body;
              eng::CircleCollider& c = b.add<eng::CircleCollider>(root);
              c.is_trigger = true;
              c.radius = kShotRadius;
            } else {
              kit::trigger_box(b, root, kMeleeSize);
            }
            return root;
          }};
}

/// A skill area of `size` that hits everyone inside `pulses` more times.
eng::Template skill_area(const std::string& name, eng::Vec2 size, int pulses, const eng::Template& spark) {
  return {name, {}, {}, {1, 1, 1}, [name, size, pulses, &spark](eng::SceneBuilder& b) {
            const eng::Obj root = drawn(b, name);
            eng::BoxCollider& c = kit::trigger_box(b, root, size);
            Bim_Trigger_Skill& skill = b.add<Bim_Trigger_Skill>(root);
            skill.FX_HIT = &spark;
            skill.Collider_This = &c;
            skill.PASS = true;
            skill.Bool_Hit_Repeat = true;
            skill.Onoff_Hit_Number = pulses;
            skill.OnOff_Time = AttackTemplates::kSkillPulseSeconds;
            skill.Des_Time = AttackTemplates::kSkillSeconds;
            return root;
          }};
}

/// One template per element made by `make` from "<prefix>_<element>" and that element's spark.
template <class Make>
std::vector<eng::Template> by_element(const std::string& prefix, const std::vector<eng::Template>& sparks, Make make) {
  std::vector<eng::Template> out;
  // Hands over each spark itself, not a copy, because the templates keep its address; sparks needs
  // at least kElements entries.
  for (int e = 0; e < kElements; ++e)
    out.push_back(make(prefix + "_" + std::to_string(e), sparks[static_cast<std::size_t>(e)]));
  return out;
}

/// A list by monster index 0 to the last monster, each entry its element's template.
eng::TemplateList by_monster(const std::vector<eng::Template>& per_element) {
  eng::TemplateList out;
  // The end is inclusive so that the monster number is the index: 125 monsters give 126 entries,
  // with entry 0 on the element 0 template.
  for (int i = 0; i <= editor::kMonsterCount; ++i) out.push_back(&per_element[element_of_monster(i)]);
  return out;
}

/// Every template, made once; the lists point into it. The sparks come first: the others point at them.
struct Catalogue {
  static eng::Template spark(const std::string& n) { return kit::world_effect(n, kSparkSeconds); }

  std::vector<eng::Template> sparks = kit::series("Hit_Spark", kElements, spark);
  std::vector<eng::Template> shots = by_element("Shot", sparks, [](const std::string& n, const eng::Template& s) {
    return shot(n, AttackTemplates::kShotForce, s);
  });
  std::vector<eng::Template> heavy_shots =
      by_element("Shot_Heavy", sparks, [](const std::string& n, const eng::Template& s) {
        return shot(n, AttackTemplates::kHeavyShotForce, s);
      });
  std::vector<eng::Template> melee = by_element("Melee", sparks, [](const std::string& n, const eng::Template& s) {
    // Force 0 takes the hitbox branch of shot.
    return shot(n, 0, s);
  });
  std::vector<eng::Template> skills = by_element("Skill", sparks, [](const std::string& n, const eng::Template& s) {
    return skill_area(n, kSkillSize, AttackTemplates::kSkillPulses, s);
  });
  std::vector<eng::Template> high_skills =
      by_element("Skill_High", sparks, [](const std::string& n, const eng::Template& s) {
        return skill_area(n, kHighSkillSize, AttackTemplates::kHighSkillPulses, s);
      });
};

const Catalogue& catalogue() {
  // Lives until the program ends and is const, so the pointers handed out stay valid. A copy's
  // attacks would still point at this object's sparks.
  static const Catalogue c;
  return c;
}

}  // namespace

void AttackTemplates::set_templates(ItemManager_InBattle& factory) {
  const Catalogue& c = catalogue();
  factory.OB_PLAYER_RIVIDUDO_ATTACK_0 = by_monster(c.shots);
  factory.OB_PLAYER_RIVIDUDO_ATTACK_1 = by_monster(c.heavy_shots);
  // Indexed by element 0 to 5, unlike the monster-indexed lists around it; custom_attacks picks
  // from it with Custom_Elemental, not Index_Monster.
  factory.OB_PLAYER_RIVIDUDO_ATTACK_Melee_Elementa = kit::list_of(c.melee);
  factory.OB_RIVIDUDO_SKILL = by_monster(c.skills);
  factory.OB_RIVIDUDO_SKILL_High = by_monster(c.high_skills);
  factory.OB_ATTACK_PET = kit::list_of(c.shots);
  factory.OB_ATTACK_TRAINER = kit::list_of(c.shots);
}

}  // namespace rvd
