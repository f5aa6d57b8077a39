#include "scenes/battle/Page_Field.hpp"

#include <string>
#include <string_view>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/flights/MMR_T_Success_Move.hpp"
#include "battle/pet/Pet_Script.hpp"
#include "battle/pickups/Pickup.hpp"
#include "battle/trainer/Enemy_Trainer.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "battle/trainer/SetOb_Parts.hpp"
#include "battle/trainer/SetOb_Pet.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/view/Animator.hpp"
#include "engine/view/SpriteRenderer.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/FlightTemplates.hpp"

namespace rvd::scene {

namespace {

namespace n = names::battle;

/// Where things stand on the field, in world units.
constexpr eng::Vec3 kPartyAnchor{-5.5f, 0, 0};
constexpr eng::Vec3 kEnemyAnchor{9, 0, 0};
constexpr eng::Vec3 kTrainerBattleEnemyAnchor{7.5f, 0, 0};
constexpr eng::Vec3 kTamingAnchor{6, 1.8f, 0};
constexpr eng::Vec3 kPlayerTrainer{-8, 1.8f, 0};
constexpr eng::Vec3 kEnemyTrainer{10.5f, 1.8f, 0};
constexpr eng::Vec3 kItemBox{-9, 9, 0};
/// The ground's top is at y 1, just under the front row of units.
constexpr eng::Vec3 kGroundCentre{0, 0.5f, 0};
constexpr eng::Vec2 kGroundSize{40, 1};
constexpr eng::Vec2 kItemBoxSize{2, 2};
constexpr eng::Vec2 kHandSize{0.6f, 0.6f};
/// The trainers' anchors, in the trainer's local units.
constexpr eng::Vec3 kPing{0, 2.4f, 0};
constexpr eng::Vec3 kSkill{0.5f, 1.2f, 0};
constexpr eng::Vec3 kAttack{0.8f, 1, 0};
constexpr eng::Vec3 kBook{0.4f, 1.4f, 0};
constexpr eng::Vec3 kPetBody{-1.2f, 0.5f, 0};
constexpr eng::Vec3 kPetPing{-1.2f, 1.2f, 0};
constexpr eng::Vec3 kPetAttack{-0.6f, 0.6f, 0};

eng::Obj at(eng::SceneBuilder& b, std::string_view name, eng::Vec3 pos, eng::Obj parent = {}) {
  const eng::Obj o = b.object(name, parent);
  o->transform().set_local_position(pos);
  return o;
}

/// A part holder with one variant per index 0 to `count`, every one hidden until the trainer dresses.
eng::Ref<SetOb_Parts> parts(eng::SceneBuilder& b, eng::Obj trainer, const std::string& part, int count) {
  const eng::Obj holder = b.object("Parts_" + part, trainer);
  SetOb_Parts& p = b.add<SetOb_Parts>(holder);
  for (int i = 0; i <= count; ++i) {
    const eng::Obj variant = b.object(part + "_" + std::to_string(i), holder, false);
    b.add<eng::SpriteRenderer>(variant).sprite = {"trainer_" + part + "_" + std::to_string(i)};
    p.OB_PARTS.push_back(variant);
  }
  return &p;
}

/// The pet figure beside the player's trainer: one variant per pet 0 (none) to the pet count, hidden
/// until the trainer dresses, and the shadow under every pet but none.
eng::Ref<SetOb_Pet> pet_figure(eng::SceneBuilder& b, eng::Obj trainer) {
  const eng::Obj holder = b.object("Parts_Pet", trainer);
  SetOb_Pet& p = b.add<SetOb_Pet>(holder);
  for (int i = 0; i <= editor::kEquipmentCount; ++i) {
    const eng::Obj variant = b.object("Pet_" + std::to_string(i), holder, false);
    if (i > 0) b.add<eng::SpriteRenderer>(variant).sprite = {"eq_15_" + std::to_string(i)};
    p.OB_PARTS.push_back(variant);
  }
  p.OB_SHADOW = b.object("Shadow", holder, false);
  b.add<eng::SpriteRenderer>(p.OB_SHADOW).sprite = {"pet_shadow"};
  return &p;
}

/// A trainer in its stage group (which `Move_Ani_Trainer` moves), with its hand trigger at the book.
Player_Trainer& trainer(eng::SceneBuilder& b, std::string_view name, eng::Vec3 pos, bool player) {
  const eng::Obj group = at(b, std::string(name) + "_Group", pos);
  b.add<eng::Animator>(group);
  const eng::Obj root = b.object(name, group);
  if (!player) root->transform().set_local_scale({-1, 1, 1});  // faces the party
  Player_Trainer& t = b.add<Player_Trainer>(root);
  t.Bool_Player = player;
  t.Animator_Move = group->find<eng::Animator>();
  t.Animator_Trainer = &b.add<eng::Animator>(root);
  t.Pos_Ping = at(b, "Pos_Ping", kPing, root);
  t.Pos_Skill = at(b, "Pos_Skill", kSkill, root);
  t.Pos_Attack = at(b, "Pos_Attack", kAttack, root);
  t.Pos_Book = at(b, player ? MMR_T_Success_Move::kPlayerHand : n::kHandEnemy, kBook, root);
  b.tag(t.Pos_Book, "HandCollider");
  eng::BoxCollider& hand = b.add<eng::BoxCollider>(t.Pos_Book);
  hand.is_trigger = true;
  hand.size = kHandSize;
  t.Parts_Head = parts(b, root, "Head", editor::kSkinCount);
  t.Parts_Body = parts(b, root, "Body", editor::kSkinCount);
  t.Parts_Arm_Left = parts(b, root, "Arm_Left", editor::kSkinCount);
  t.Parts_Arm_Right = parts(b, root, "Arm_Right", editor::kSkinCount);
  t.Parts_Foot_Left = parts(b, root, "Foot_Left", editor::kSkinCount);
  t.Parts_Foot_Right = parts(b, root, "Foot_Right", editor::kSkinCount);
  t.Parts_Wp = parts(b, root, "Wp", editor::kEquipmentCount);
  t.On_Dust = b.object("Dust", root, false);
  b.add<eng::SpriteRenderer>(t.On_Dust).sprite = {"fx_walk_dust"};
  if (player) {
    t.Parts_Pet = pet_figure(b, root);
    Pet_Script& pet = b.add<Pet_Script>(root);
    pet.Ani_Pet = &b.add<eng::Animator>(t.Parts_Pet->obj());
    pet.Pos_Body = at(b, "Pos_Pet_Body", kPetBody, root);
    pet.Pos_Ping = at(b, "Pos_Pet_Ping", kPetPing, root);
    pet.Pos_Attack = at(b, "Pos_Pet_Attack", kPetAttack, root);
    t.Pet_Set = &pet;
    // Thrown from Pos_Skill, these reach the taming monster at Pos_E_Taming.
    t.OB_TAMING_EGG = FlightTemplates::ball();
    t.OB_THROW_FRUIT = FlightTemplates::fruits();
  } else {
    t.Enemy_AI_Trainer = &b.add<Enemy_Trainer>(root);
  }
  return t;
}

/// The ground, and the item box whose collector the pickups fly to.
void scene_contract(eng::SceneBuilder& b) {
  const eng::Obj ground = at(b, n::kGround, kGroundCentre);
  b.tag(ground, "GROUND");
  b.add<eng::Body2D>(ground).type = eng::BodyType::Static;
  b.add<eng::BoxCollider>(ground).size = kGroundSize;
  const eng::Obj box = at(b, n::kItembox, kItemBox);
  b.tag(box, "Itembox");
  eng::BoxCollider& trigger = b.add<eng::BoxCollider>(box);
  trigger.is_trigger = true;
  trigger.size = kItemBoxSize;
  b.object(Pickup::kCollector, box);
}

}  // namespace

void build_field_page(eng::SceneBuilder& b, GameScript_Adv_Battle& battle) {
  scene_contract(b);
  battle.Pos_P_MM = at(b, n::kPosPMm, kPartyAnchor);
  battle.Pos_E_MM = at(b, n::kPosEMm, kEnemyAnchor);
  battle.Pos_E_MM_Tower = at(b, n::kPosEMmTower, kTrainerBattleEnemyAnchor);
  battle.Pos_E_Taming = at(b, n::kPosETaming, kTamingAnchor);
  Player_Trainer& player = trainer(b, n::kTrainerPlayer, kPlayerTrainer, true);
  battle.Trainer_Player = &player;
  battle.Move_Ani_Trainer = player.Animator_Move;
  battle.Trainer_Enemy = &trainer(b, n::kTrainerEnemy, kEnemyTrainer, false);
}

}  // namespace rvd::scene
