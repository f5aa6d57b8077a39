#include "scenes/kit/BattleTemplates.hpp"

#include <string>
#include <vector>

#include "battle/BattleMessages.hpp"
#include "battle/digits/Img_Text_Lv.hpp"
#include "battle/hud/Object_Hp_Bar.hpp"
#include "battle/hud/UI_Tuto_Popup_inBattle.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "battle/unit/Object_In_Use.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/EffectManager.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/SceneButton.hpp"

namespace rvd {

namespace {

/// Element icons on an HP bar: 0 (none) to 5.
constexpr int kElementIcons = 6;
/// Monsters of one element in a row of the monster numbers (index = 25 x (element - 1) + slot).
constexpr int kMonstersPerElement = editor::kMonsterCount / 5;
/// Sizes of the units' looks: a boss stands taller, the small ancient enemies shorter.
constexpr eng::Vec3 kNormalScale{1, 1, 1};
constexpr eng::Vec3 kBossScale{1.5f, 1.5f, 1};
constexpr eng::Vec3 kSmallScale{0.8f, 0.8f, 1};
/// Where the muzzle, the HP bar and the hit box sit on a unit, in its local units.
constexpr eng::Vec3 kMuzzle{0.6f, 0.6f, 0};
constexpr eng::Vec3 kBarAbove{0, 1.6f, 0};
constexpr eng::Vec2 kHitBox{1, 1.2f};
constexpr eng::Vec2 kHitBoxCentre{0, 0.6f};

/// The element of monster `index` by its place in the monster numbers.
int element_of(int index) { return (index - 1) / kMonstersPerElement + 1; }

std::string numbered(const std::string& prefix, int i) { return prefix + "_" + std::to_string(i); }

/// What the unit's body is made of, for both twins: a kinematic body (knockback makes it dynamic
/// for a moment), the hit box the attack objects touch, an animator.
void unit_body(eng::SceneBuilder& b, eng::Obj root, BattleUnit& unit) {
  eng::Body2D& body = b.add<eng::Body2D>(root);
  body.type = eng::BodyType::Kinematic;
  body.gravity_scale = 0;
  eng::BoxCollider& box = b.add<eng::BoxCollider>(root);
  box.size = kHitBox;
  box.offset = kHitBoxCentre;
  unit.animator = &b.add<eng::Animator>(root);
}

eng::Obj muzzle(eng::SceneBuilder& b, eng::Obj root, bool facing_right) {
  const eng::Obj m = b.object("Bim_Pos", root);
  m->transform().set_local_position({facing_right ? kMuzzle.x : -kMuzzle.x, kMuzzle.y, 0});
  return m;
}

eng::Template player_unit(int index) {
  const std::string name = numbered("Player", index);
  return {name, {}, {}, kNormalScale, [name, index](eng::SceneBuilder& b) {
            const eng::Obj root = b.object(name);
            b.tag(root, std::string(kTagPlayerUnit));
            Player_Rividudo& unit = b.add<Player_Rividudo>(root);
            unit_body(b, root, unit);
            const std::string look = "mm_" + std::to_string(index);
            for (int k = 0; k < 2; ++k) {
              eng::SpriteRenderer& s = b.add<eng::SpriteRenderer>(b.object(numbered("Look", k), root, k == 0));
              s.sprite = {k == 0 ? look : look + "_2"};
              unit.Sprite_Revol[static_cast<std::size_t>(k)] = &s;
            }
            unit.sprite = unit.Sprite_Revol[0];
            unit.Bim_Pos = muzzle(b, root, true);
            unit.HPBAR_ACTIVE = b.object("HpBar", root);
            unit.HPBAR_ACTIVE->transform().set_local_position(kBarAbove);
            unit.Hp_Bar = b.object("Bar", unit.HPBAR_ACTIVE);
            b.add<eng::SpriteRenderer>(unit.Hp_Bar).sprite = {"hpbar_green"};
            unit.EF_SKILLON = b.object("SkillOn", root, false);
            b.add<eng::SpriteRenderer>(unit.EF_SKILLON).sprite = {"fx_skill_on"};
            return root;
          }};
}

/// A custom monster has no table row to choose its attack objects from at set-up, so its template
/// holds them: the melee hitbox or the projectile of its element, by its custom range, and its
/// element's skill, picked from the factory that spawns it as a table monster's would be.
void custom_attacks(Enemy_Rividudo& unit) {
  const ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  if (!factory) return;
  const bool melee = unit.Custom_AttackRange < BattleUnit::kMeleeRange;
  unit.BIM = melee ? eng::pick(factory->OB_PLAYER_RIVIDUDO_ATTACK_Melee_Elementa, unit.Custom_Elemental)
                   : eng::pick(factory->OB_PLAYER_RIVIDUDO_ATTACK_0, unit.Index_Monster);
  unit.OB_SKILL = eng::pick(factory->OB_RIVIDUDO_SKILL, unit.Index_Monster);
}

/// An enemy of monster `index`; a custom one fights with the custom numbers in its monster's element.
eng::Template enemy_unit(const std::string& prefix, int index, eng::Vec3 scale, bool custom) {
  const std::string name = numbered(prefix, index);
  return {name, {}, {}, scale, [name, index, custom](eng::SceneBuilder& b) {
            const eng::Obj root = b.object(name);
            b.tag(root, std::string(kTagEnemyUnit));
            Enemy_Rividudo& unit = b.add<Enemy_Rividudo>(root);
            unit.Index_Monster = index;
            if (custom) {
              unit.Bool_Rividudo = false;
              unit.Custom_Elemental = element_of(index);
              custom_attacks(unit);
            }
            unit_body(b, root, unit);
            eng::SpriteRenderer& look = b.add<eng::SpriteRenderer>(root);
            look.sprite = {"mm_" + std::to_string(index)};
            look.flip_x = true;  // the enemies face the party
            unit.sprite = &look;
            unit.Bim_Pos = muzzle(b, root, false);
            return root;
          }};
}

/// An enemy's HP bar; a boss's shows its element and, with the factory's level number, its level.
eng::Template hp_bar(const std::string& name, bool boss) {
  return {name, {}, {}, {1, 1, 1}, [name, boss](eng::SceneBuilder& b) {
            const eng::Obj root = b.object(name);
            Object_Hp_Bar& bar = b.add<Object_Hp_Bar>(root);
            bar.Active_Hp_Bar = b.object("Active", root);
            bar.Active_Hp_Bar->transform().set_local_position(kBarAbove);
            b.add<eng::SpriteRenderer>(b.object("Back", bar.Active_Hp_Bar)).sprite = {"hpbar_back"};
            bar.Hp_Bar = b.object("Bar", bar.Active_Hp_Bar);
            eng::SpriteRenderer& fill = b.add<eng::SpriteRenderer>(bar.Hp_Bar);
            fill.sprite = {boss ? "hpbar_boss" : "hpbar_red"};
            bar.Sprite_Color_Bar = &fill;
            for (int e = 0; e < kElementIcons; ++e) {
              const eng::Obj icon = b.object(numbered("Ele", e), bar.Active_Hp_Bar, false);
              b.add<eng::SpriteRenderer>(icon).sprite = {numbered("ele", e)};
              bar.OB_ELEMENTAL.push_back(icon);
            }
            const ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
            if (boss && factory && factory->OB_LEVEL && factory->OB_LEVEL->build) {
              const eng::Obj level = factory->OB_LEVEL->build(b);
              level->set_parent(bar.Active_Hp_Bar, false);
              bar.Level_View = level->find<Img_Text_Lv>();
            }
            return root;
          }};
}

/// A holder of `count` effect objects "<prefix>_<i>", hidden until their state holds.
eng::Template holder(const std::string& name, const std::string& prefix, int count) {
  return {name, {}, {}, {1, 1, 1}, [name, prefix, count](eng::SceneBuilder& b) {
            const eng::Obj root = b.object(name);
            Object_In_Use& in_use = b.add<Object_In_Use>(root);
            for (int i = 0; i < count; ++i) {
              const eng::Obj effect = b.object(numbered(prefix, i), root, false);
              eng::SpriteRenderer& s = b.add<eng::SpriteRenderer>(effect);
              s.sprite = {numbered(prefix, i)};
              in_use.OB_THIS.push_back(effect);
              in_use.Sprite_Depths.push_back(&s);
            }
            return root;
          }};
}

/// The battle tutorial of level `level`: its pages, a next button and the closing button.
eng::Template tutorial(int level) {
  const std::string name = numbered("Tuto_InGame", level);
  return {name, {}, {}, {1, 1, 1}, [name, level](eng::SceneBuilder& b) {
            const eng::Obj root = b.object(name);
            UI_Tuto_Popup_inBattle& popup = b.add<UI_Tuto_Popup_inBattle>(root);
            for (int p = 0; p < BattleTemplates::kTutorialPages; ++p) {
              const eng::Obj page = b.object(numbered("Page", p), root, p == 0);
              b.add<eng::ui::Sprite>(page).sprite_name = numbered(numbered("tuto_ingame", level), p);
              popup.OB_INVENS.push_back(page);
            }
            const eng::Ref<UI_Tuto_Popup_inBattle> ref = b.ref(popup);
            popup.BTN_NEXT = scene::scene_button(b, names::battle::kBtnNext, root, [ref] {
              if (ref) ref->tonext();
            });
            popup.BTN_END = scene::scene_button(b, names::battle::kBtnEnd, root, [ref] {
              if (ref) ref->DesThis();
            });
            return root;
          }};
}

/// One template per monster 1 to the monster count made by `make`; entry 0 stays empty.
template <class Make>
std::vector<eng::Template> per_monster(Make make) {
  std::vector<eng::Template> out;
  for (int i = 1; i <= editor::kMonsterCount; ++i) out.push_back(make(i));
  return out;
}

eng::TemplateList monster_list(const std::vector<eng::Template>& ts) {
  eng::TemplateList out{nullptr};
  for (const eng::Template& t : ts) out.push_back(&t);
  return out;
}

/// Every template, made once; the lists point into it.
struct Catalogue {
  std::vector<eng::Template> players = per_monster(player_unit);
  std::vector<eng::Template> enemies = per_monster([](int i) { return enemy_unit("Enemy", i, kNormalScale, false); });
  std::vector<eng::Template> bosses = per_monster([](int i) { return enemy_unit("Boss", i, kBossScale, false); });
  std::vector<eng::Template> custom = per_monster([](int i) { return enemy_unit("Boss_Custom", i, kBossScale, true); });
  std::vector<eng::Template> ancient = per_monster([](int i) { return enemy_unit("Boss_Ancient", i, kBossScale, false); });
  std::vector<eng::Template> ancient_small =
      per_monster([](int i) { return enemy_unit("Ancient_Small", i, kSmallScale, false); });
  eng::Template bar_normal = hp_bar("HpBar_Normal", false);
  eng::Template bar_boss = hp_bar("HpBar_Boss", true);
  eng::Template conditions = holder("Conditions", "fx_condition", BattleUnit::kConditions);
  eng::Template potion_states = holder("Potion_States", "fx_potion_state", Player_Rividudo::kPotionStates);
  std::vector<eng::Template> tutorials = [] {
    std::vector<eng::Template> out;
    for (int lv = 0; lv < BattleTemplates::kTutorials; ++lv) out.push_back(tutorial(lv));
    return out;
  }();
};

const Catalogue& catalogue() {
  static const Catalogue c;
  return c;
}

}  // namespace

int BattleTemplates::monster_count() { return editor::kMonsterCount; }

void BattleTemplates::set_templates(ItemManager_InBattle& factory) {
  const Catalogue& c = catalogue();
  factory.OB_PLAYER_RIVIDUDO = monster_list(c.players);
  factory.OB_ENEMY_RIVIDUDO = monster_list(c.enemies);
  factory.OB_BOSS_ENEMY_RIVIDUDO = monster_list(c.bosses);
  factory.OB_BOSS_ENEMY_CUSTOM = monster_list(c.custom);
  factory.OB_BOSS_ENEMY_ANCIENT = monster_list(c.ancient);
  factory.OB_BOSS_ENEMY_ANCIENT_Small = monster_list(c.ancient_small);
  factory.OB_HPBAR_NORMAL = &c.bar_normal;
  factory.OB_HPBAR_BOSS = &c.bar_boss;
  factory.OB_CONDITION = &c.conditions;
  factory.OB_CONDITION_POTION = &c.potion_states;
}

void BattleTemplates::set_templates(EffectManager& hub) {
  hub.SMSG_TUTO_INGAME.clear();
  for (const eng::Template& t : catalogue().tutorials) hub.SMSG_TUTO_INGAME.push_back(&t);
}

}  // namespace rvd
