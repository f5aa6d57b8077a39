#include "scenes/kit/TrainerSkillTemplates.hpp"

#include <string>
#include <vector>

#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/skills/Trainer_Move.hpp"
#include "battle/trainer/skills/Trainer_Skill.hpp"
#include "battle/trainer/skills/Trainer_Skill_Ball.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/view/SpriteRenderer.hpp"
#include "scenes/kit/TemplateKit.hpp"

namespace rvd {

namespace {

using TST = TrainerSkillTemplates;

/// How one skill acts.
struct SkillKind {
  const char* name;
  bool buff = false;
  bool heal = false;
  float slot = 0;
  bool ball = false;     ///< thrown, bursting into its area
  bool gathers = false;  ///< its area waits before it acts, with drifting notes
};

/// By skill number; entry 0 stands for no skill.
const SkillKind kKinds[TST::kSkills + 1] = {
    {"None"},
    {"Healing_Wave", true, true},
    {"Battle_Cry", true, false, 29},
    {"Tailwind", true, false, 27},
    {"Stone_Skin", true, false, 28},
    {"Focus_Aura", true, false, 31},
    {"Sanctuary", true, false, 30},
    {"Purifying_Light", true, false, 32},
    {"Frost_Prison", false, false, 2, true},
    {"Lullaby", false, false, 13, false, true},
};

/// The area of `kind`, `size` wide, marking each unit it acts on with `mark`.
eng::Template area(const SkillKind& kind, const std::string& name, eng::Vec2 size, const eng::Template& mark) {
  return {name, {}, {}, {1, 1, 1}, [kind, name, size, &mark](eng::SceneBuilder& b) {
            const eng::Obj root = kit::drawn(b, name);
            eng::BoxCollider& c = kit::trigger_box(b, root, size);
            Trainer_Skill& skill = b.add<Trainer_Skill>(root);
            skill.Collider_This = &c;
            skill.Buff = kind.buff;
            skill.Heal = kind.heal;
            skill.SP_INDEX = kind.slot;
            skill.FX_HIT = &mark;
            if (kind.gathers) {
              skill.Wait_Collider_On = true;
              skill.Wait_Collider = TST::kLullabyGather;
              const eng::Obj notes = b.object(name + "_Notes", root);
              b.add<eng::SpriteRenderer>(notes).sprite = {name + "_notes"};
              Trainer_Move& drift = b.add<Trainer_Move>(notes);
              drift.Move = true;
              drift.Speed = TST::kNoteDrift;
            }
            return root;
          }};
}

/// The ball of `kind`, releasing `burst`.
eng::Template ball(const std::string& name, const eng::Template& burst) {
  return {name, {}, {}, {1, 1, 1}, [name, &burst](eng::SceneBuilder& b) {
            const eng::Obj root = kit::drawn(b, name);
            eng::Body2D& body = b.add<eng::Body2D>(root);
            Trainer_Skill_Ball& ball = b.add<Trainer_Skill_Ball>(root);
            ball.rg = &body;
            ball.OB_SKILL = &burst;
            ball.Speed = TST::kBallForce;
            ball.Speed_Up = TST::kBallLift;
            ball.Bomb_Time = TST::kBallSeconds;
            return root;
          }};
}

/// Every template, made once; the list points into it. Each skill's mark comes first, then the area
/// a ball releases, then what the factory makes (the vectors never grow past their reserve, so the
/// pointers into them hold).
struct Catalogue {
  Catalogue() {
    marks.reserve(TST::kSkills);
    bursts.reserve(TST::kSkills);
    skills.reserve(TST::kSkills);
    list.push_back(nullptr);
    for (int n = 1; n <= TST::kSkills; ++n) {
      const SkillKind& kind = kKinds[n];
      const std::string name = std::string("Trainer_Skill_") + kind.name;
      marks.push_back(kit::world_effect(name + "_Hit", TST::kMarkSeconds));
      if (kind.ball) {
        bursts.push_back(area(kind, name + "_Burst", TST::kBurstSize, marks.back()));
        skills.push_back(ball(name, bursts.back()));
      } else {
        skills.push_back(area(kind, name, TST::kFieldSize, marks.back()));
      }
      list.push_back(&skills.back());
    }
  }
  std::vector<eng::Template> marks;
  std::vector<eng::Template> bursts;
  std::vector<eng::Template> skills;
  eng::TemplateList list;
};

const Catalogue& catalogue() {
  static const Catalogue c;
  return c;
}

}  // namespace

void TrainerSkillTemplates::set_templates(ItemManager_InBattle& factory) {
  factory.OB_TRAINER_SKILL = catalogue().list;
}

}  // namespace rvd
