/*
 * Builds the templates of the thrown ball and fruit, of the eggs that follow a throw and of the
 * eggs that fallen monsters leave, as members of one catalogue made on first use. Each template
 * carries a lambda that assembles its object when run and gives the object's script the addresses
 * of sibling templates. That forms two chains: the ball names the ground egg, which names the
 * tamed egg and the failure effect, and a lying egg names its flying egg. These addresses lead
 * into the catalogue, so it has to stay in place while anything can still spawn from it.
 */
#include "scenes/kit/FlightTemplates.hpp"

#include <string>
#include <vector>

#include "battle/flights/MMR_Death.hpp"
#include "battle/flights/MMR_Death_Move.hpp"
#include "battle/flights/MMR_T_Success_Move.hpp"
#include "battle/flights/Trainer_Taming_Ball.hpp"
#include "battle/flights/Trainer_Taming_Fruit.hpp"
#include "battle/flights/Trainer_Taming_Wait.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/view/SpriteRenderer.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "scenes/kit/TemplateKit.hpp"

namespace rvd {

namespace {

constexpr int kFruits = 3;
// Named argument for `egg_figures`: the taming eggs pass it as it stands and the flying eggs of
// fallen monsters pass its negation, so changing the value would alter both groups at once.
constexpr bool kShowNormalEgg = true;

/// A body of 1 kg under `gravity` times the world's gravity, with the trigger that meets the monster
/// or the hand.
eng::Body2D& flying_body(eng::SceneBuilder& b, eng::Obj root, float gravity = 1) {
  // The ball, the fruit and the ground egg keep the returned body in their `rg`; the tamed egg and
  // the flying eggs ignore it. Only the ground egg passes a gravity of its own, 0.5.
  eng::Body2D& body = b.add<eng::Body2D>(root);
  body.gravity_scale = gravity;
  eng::CircleCollider& trigger = b.add<eng::CircleCollider>(root);
  trigger.is_trigger = true;
  trigger.radius = FlightTemplates::kRadius;
  return body;
}

/// The egg figures "Egg_0" to "Egg_5" under `root`; figure 0 shown when `normal`, else none.
std::vector<eng::Obj> egg_figures(eng::SceneBuilder& b, eng::Obj root, bool normal) {
  std::vector<eng::Obj> out;
  for (int e = 0; e < FlightTemplates::kEggFigures; ++e) {
    // With `normal` true, `e` = 0 makes a shown "Egg_0" and 1 to 5 make hidden objects. The
    // position in the returned vector equals the number in the name, so the figures have to be
    // pushed in this order.
    const eng::Obj figure = b.object("Egg_" + std::to_string(e), root, normal && e == 0);
    b.add<eng::SpriteRenderer>(figure).sprite = {"egg_" + std::to_string(e)};
    out.push_back(figure);
  }
  return out;
}

eng::Template effect(const std::string& name) {
  return kit::world_effect(name, FlightTemplates::kEffectSeconds);
}

/// Every template, made once; the lists point into it.
struct Catalogue {
  eng::Template ball_hit = effect("fx_taming_ball_hit");
  eng::Template monster_hit = effect("fx_taming_monster_hit");
  eng::Template fail = effect("fx_taming_fail");
  eng::Template caught = effect("fx_taming_caught");
  eng::Template fruit_hit = effect("fx_fruit_hit");
  eng::Template fruit_final = effect("fx_fruit_final");
  eng::Template egg_home = effect("fx_egg_home");

  // The lambda captures the catalogue's own address and looks up its siblings only when it runs,
  // so a template may name one declared later. A copied or moved catalogue would still have
  // builders that point at the old one, which is why the single instance is constructed in place.
  eng::Template tamed = {"Taming_Egg_Home", {}, {}, {1, 1, 1}, [this](eng::SceneBuilder& b) {
                           const eng::Obj root = b.object("Taming_Egg_Home");
                           MMR_T_Success_Move& egg = b.add<MMR_T_Success_Move>(root);
                           flying_body(b, root);
                           egg.OB_EGGS = egg_figures(b, root, kShowNormalEgg);
                           egg.EF_HIT = &caught;
                           return root;
                         }};
  eng::Template ground = {"Taming_Egg_Ground", {}, {}, {1, 1, 1}, [this](eng::SceneBuilder& b) {
                            const eng::Obj root = b.object("Taming_Egg_Ground");
                            Trainer_Taming_Wait& egg = b.add<Trainer_Taming_Wait>(root);
                            // Gravity, upward push and wait belong together: the hop should end as
                            // the wait does. Air time grows with the push and shrinks with
                            // gravity, so going from 0.5 to full gravity with the same push would
                            // halve it and land the egg well before the 1.5 seconds are over.
                            egg.rg = &flying_body(b, root, FlightTemplates::kHopGravity);
                            egg.OB_EGGS = egg_figures(b, root, kShowNormalEgg);
                            egg.FX_SUCCESS = &tamed;
                            egg.FX_FAIL = &fail;
                            egg.Speed = FlightTemplates::kHopRight;
                            egg.Speed_Up = FlightTemplates::kHopUp;
                            egg.Wait_Time = FlightTemplates::kWaitSeconds;
                            return root;
                          }};
  eng::Template ball = {"Taming_Ball", {}, {}, {1, 1, 1}, [this](eng::SceneBuilder& b) {
                          const eng::Obj root = b.object("Taming_Ball");
                          Trainer_Taming_Ball& ball = b.add<Trainer_Taming_Ball>(root);
                          ball.rg = &flying_body(b, root);
                          ball.OB_EGGS = egg_figures(b, root, kShowNormalEgg);
                          ball.FX_HIT = &ball_hit;
                          ball.FX_OTHER = &monster_hit;
                          ball.FX_NEXT_EGG = &ground;
                          ball.Speed = FlightTemplates::kThrowRight;
                          ball.Speed_Up = FlightTemplates::kThrowUp;
                          return root;
                        }};
  // Filled by a lambda called on the spot, so the vector is complete before anything takes the
  // address of an element; growth during the loop may move the templates without harm.
  std::vector<eng::Template> fruit = [this] {
    std::vector<eng::Template> out;
    for (int i = 0; i < kFruits; ++i) {
      const std::string name = "Taming_Fruit_" + std::to_string(i);
      // `name` and `i` are captured by value because the builder runs long after the loop has
      // ended. For `i` = 2 it makes "Taming_Fruit_2" with the sprite "fruit_2" and index 2.
      out.push_back({name, {}, {}, {1, 1, 1}, [this, name, i](eng::SceneBuilder& b) {
                       const eng::Obj root = b.object(name);
                       b.add<eng::SpriteRenderer>(root).sprite = {"fruit_" + std::to_string(i)};
                       Trainer_Taming_Fruit& fruit = b.add<Trainer_Taming_Fruit>(root);
                       fruit.rg = &flying_body(b, root);
                       fruit.Index_Fruit = i;
                       fruit.FX_HIT = &fruit_hit;
                       fruit.FX_HIT_FINAL = &fruit_final;
                       fruit.Speed = FlightTemplates::kThrowRight;
                       fruit.Speed_Up = FlightTemplates::kThrowUp;
                       return root;
                     }});
    }
    return out;
  }();
  // Has to be declared after `fruit`, since members are initialised in declaration order and this
  // list takes the addresses of the vector's elements. Adding to `fruit` later could reallocate it
  // and leave the list dangling.
  eng::TemplateList fruit_list = kit::list_of(fruit);

  /// The flying egg of a fallen monster: one figure per element, all hidden until "SetEgg".
  eng::Template flying(const std::string& name, bool enemys) {
    // The player's and the enemy's flying eggs differ in their name and in the `Enemys_Egg` flag
    // alone.
    return {name, {}, {}, {1, 1, 1}, [this, name, enemys](eng::SceneBuilder& b) {
              const eng::Obj root = b.object(name);
              MMR_Death_Move& egg = b.add<MMR_Death_Move>(root);
              flying_body(b, root);
              egg.Enemys_Egg = enemys;
              egg.OB_EGG = egg_figures(b, root, !kShowNormalEgg);
              egg.EF_HIT = &egg_home;
              return root;
            }};
  }
  /// The egg left where a monster fell; it hands over to `next` after its time.
  static eng::Template lying(const std::string& name, const eng::Template& next) {
    // `next` is captured by reference and its address is handed out at each build, so it must
    // outlive this template. Both callers pass a member of the same catalogue; a temporary would
    // dangle.
    return {name, {}, {}, {1, 1, 1}, [name, &next](eng::SceneBuilder& b) {
              const eng::Obj root = b.object(name);
              b.add<eng::SpriteRenderer>(root).sprite = {"egg_drop"};
              MMR_Death& egg = b.add<MMR_Death>(root);
              egg.Ef_Ob = &next;
              egg.Make_Time = FlightTemplates::kDeathEggSeconds;
              return root;
            }};
  }
  eng::Template egg_flight_player = flying("Egg_Flight_Player", false);
  eng::Template egg_flight_enemy = flying("Egg_Flight_Enemy", true);
  eng::Template egg_player = lying("Egg_Player", egg_flight_player);
  eng::Template egg_enemy = lying("Egg_Enemy", egg_flight_enemy);
};

// The function-local static is built by the first caller and lives until the program ends, so the
// addresses given out below stay valid across scene changes.
const Catalogue& catalogue() {
  static const Catalogue c;
  return c;
}

}  // namespace

eng::TemplateRef FlightTemplates::ball() { return &catalogue().ball; }
const eng::TemplateList& FlightTemplates::fruits() { return catalogue().fruit_list; }
eng::TemplateRef FlightTemplates::egg_on_ground() { return &catalogue().ground; }
eng::TemplateRef FlightTemplates::tamed_egg() { return &catalogue().tamed; }

void FlightTemplates::set_templates(EffectManager_Battle& fx) {
  const Catalogue& c = catalogue();
  fx.FX_PLAYER_MONSTER_DEATH = &c.egg_player;
  fx.FX_ENEMY_MONSTER_DEATH = &c.egg_enemy;
}

}  // namespace rvd
