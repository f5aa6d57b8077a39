// "Gameplay_Qel": the battle. The scene manager comes first, so that its start step (the camera at
// size 24) runs before the option panel's, which applies the zoom preference. Then the controller,
// the spawn factory with its templates, the scenery and sound, the feedback players and the sounds of
// the fight, the field with its anchors and the scene contract (the ground, the pickup collector in
// its item box, a hand trigger at each trainer's book), the two trainers (the player's throws the
// flight catalogue's taming ball and fruit), the battle's panels with the taming panel, the HUD with
// its UI effect player, the result's widgets, and the controls with the option panel (whose start,
// after the manager's, applies the zoom preference).
#include <cstddef>
#include <string>
#include <vector>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/objects/God_Mode.hpp"
#include "battle/pet/Pet_Script.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/Enemy_Trainer.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "battle/trainer/SetOb_Parts.hpp"
#include "battle/trainer/SetOb_Pet.hpp"
#include "collection/views/UI_EQUIPMENT_VIEW.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/UiRoot.hpp"
#include "engine/view/Animator.hpp"
#include "engine/view/Camera.hpp"
#include "engine/view/SpriteRenderer.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "feedback/sound/EffectManager_Death.hpp"
#include "feedback/sound/EffectManager_Hit.hpp"
#include "feedback/sound/EffectManager_Hit_Player.hpp"
#include "scenes/battle/BattleControlPanels.hpp"
#include "scenes/kit/BattleFxTemplates.hpp"
#include "scenes/battle/BattleHudPanels.hpp"
#include "scenes/battle/BattleResultPanels.hpp"
#include "scenes/kit/BattleTemplates.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/EffectTemplates.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "scenes/kit/FlightTemplates.hpp"
#include "scenes/SceneBuilders.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"
#include "shell/services/FullAD_Ingame.hpp"
#include "shell/tutorial/Tutorial_Ingame_Active.hpp"
#include "shop/potions/Shop_Battle_Manager.hpp"

namespace rvd::scene {

namespace {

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
/// The wave markers cover the longest stage: three waves; two markers stand 43 apart, so the row,
/// moved 21.5 left per further wave, stays centred.
constexpr int kWaveMarkers = 3;
constexpr float kWaveMarkerSpacing = 43;
/// Tabs of the monster info panel.
constexpr int kInfoTabs = 2;

eng::Obj at(eng::SceneBuilder& b, std::string name, eng::Vec3 pos, eng::Obj parent = {}) {
  const eng::Obj o = b.object(std::move(name), parent);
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

/// A trainer in its stage group (which `Move_Ani_Trainer` moves); the player's hand is "Hand_player".
Player_Trainer& trainer(eng::SceneBuilder& b, const std::string& name, eng::Vec3 pos, bool player) {
  const eng::Obj group = at(b, name + "_Group", pos);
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
  t.Pos_Book = at(b, player ? "Hand_player" : "Hand_enemy", kBook, root);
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

/// A one-shot player of `T` on an object of its own with its sound source.
template <class T>
T& sound_player(eng::SceneBuilder& b, const char* name) {
  const eng::Obj o = b.object(name);
  T& player = b.add<T>(o);
  player.Audio_This = &b.add<eng::AudioSource>(o);
  return player;
}

/// The sounds of the fight: hits on either side and deaths.
void fight_sounds(eng::SceneBuilder& b) {
  sound_player<EffectManager_Hit>(b, "EffectManager_Hit").SFX_Hit = {{"sfx_hit"}};
  sound_player<EffectManager_Hit_Player>(b, "EffectManager_Hit_Player").SFX_Hit = {{"sfx_hit_player"}};
  sound_player<EffectManager_Death>(b, "EffectManager_Death").SFX_Death = {{"sfx_death"}};
}

/// The ground, and the item box whose collector the pickups fly to.
void scene_contract(eng::SceneBuilder& b) {
  const eng::Obj ground = at(b, "Ground", kGroundCentre);
  b.tag(ground, "GROUND");
  b.add<eng::Body2D>(ground).type = eng::BodyType::Static;
  b.add<eng::BoxCollider>(ground).size = kGroundSize;
  const eng::Obj box = at(b, "Itembox", kItemBox);
  b.tag(box, "Itembox");
  eng::BoxCollider& trigger = b.add<eng::BoxCollider>(box);
  trigger.is_trigger = true;
  trigger.size = kItemBoxSize;
  b.object("GoldFormPos", box);
}

using kit::ui_label;

/// A sprite object whose name is also its look.
eng::Ref<eng::ui::Sprite> sprite(eng::SceneBuilder& b, const std::string& name, eng::Obj parent) {
  return kit::ui_sprite(b, name, parent, name);
}

/// The battle's panels, the wave display and the counters, hidden until the manager shows them.
void panels(eng::SceneBuilder& b, GameScript_Adv_MMS& m, eng::Obj ui) {
  const auto panel = [&](const char* name) { return b.object(name, ui, false); };
  m.UI_START = panel("UI_START");
  m.UI_GAME = panel("UI_GAME");
  m.UI_GAME_MONSTER_INFOR = panel("UI_GAME_MONSTER_INFOR");
  m.UI_PAUSE = panel("UI_PAUSE");
  m.UI_CLEAR_WAIT = panel("UI_CLEAR_WAIT");
  m.UI_OVER_WAIT = panel("UI_OVER_WAIT");
  m.UI_CLEAR = panel("UI_CLEAR");
  m.UI_OVER = panel("UI_OVER");
  m.UI_TAMING = panel("UI_TAMING");
  m.UI_POTION_SHOP = panel("UI_POTION_SHOP");
  m.Label_Mode_Stage = ui_label(b, "Label_Mode_Stage", m.UI_START);
  m.Sprite_Color_Mode_Stage = sprite(b, "Sprite_Color_Mode_Stage", m.UI_START);
  m.Label_Mode_Stage_Option = ui_label(b, "Label_Mode_Stage_Option", m.UI_PAUSE);
  m.Label_Mode_Stage_Clear = ui_label(b, "Label_Mode_Stage_Clear", m.UI_CLEAR);
  m.Label_Mode_Stage_Over = ui_label(b, "Label_Mode_Stage_Over", m.UI_OVER);

  m.Label_Wave_Number = ui_label(b, "Label_Wave_Number", m.UI_GAME);
  m.Pos_Wave_UI = b.object("Pos_Wave_UI", m.UI_GAME);
  for (int w = 0; w < kWaveMarkers; ++w) {
    const eng::Obj slot = at(b, "Wave_" + std::to_string(w), {static_cast<float>(w) * kWaveMarkerSpacing, 0, 0}, m.Pos_Wave_UI);
    const auto mark = [&](const char* name) {
      const eng::Obj o = b.object(name, slot, false);
      b.add<eng::ui::Sprite>(o).sprite_name = std::string("wave_") + name;
      return o;
    };
    m.OB_WAVE_ACTIVE.push_back(mark("active"));
    m.OB_WAVE_NOW.push_back(mark("now"));
    m.OB_WAVE_ARROW.push_back(mark("arrow"));
  }
  m.Label_Potion = ui_label(b, "Label_Potion", m.UI_GAME);
  m.Sprite_Green_Potion = sprite(b, "Sprite_Green_Potion", m.UI_GAME);
  m.Sprite_Green_Potion->fill = eng::ui::Sprite::Fill::Radial;
  m.Sprite_Green_Potion_Btn = sprite(b, "Sprite_Green_Potion_Btn", m.UI_GAME);
  m.Label_Green_Potion = ui_label(b, "Label_Green_Potion", m.UI_GAME);
  m.Label_Egg_0 = ui_label(b, "Label_Egg_0", m.UI_GAME);
  for (int t = 0; t < kInfoTabs; ++t) m.UI_ALL.push_back(b.object("Tab_" + std::to_string(t), m.UI_GAME_MONSTER_INFOR, false));
}

/// The taming panel: the button group (the egg and give-up buttons while the player may choose, a
/// waiting cell while a throw is under way, the two fruit in stock), the picture card of the monster
/// with its chance, and the taming icon.
void taming_panel(eng::SceneBuilder& b, GameScript_Adv_Battle& battle, eng::Obj panel) {
  const eng::Ref<GameScript_Adv_Battle> c = &battle;
  battle.BTN_TAME_BTNS = b.object("BTN_TAME_BTNS", panel, false);
  battle.BTN_TAME[0] = b.object("BTN_TAME_Choose", battle.BTN_TAME_BTNS);
  battle.BTN_TAME[1] = b.object("BTN_TAME_Wait", battle.BTN_TAME_BTNS, false);
  scene_button(b, "BTN_Egg", battle.BTN_TAME[0], c, &GameScript_Adv_Battle::Trainer_Egg);
  scene_button(b, "BTN_Giveup", battle.BTN_TAME[0], c, &GameScript_Adv_Battle::Trainer_Egg_Giveup);
  for (int fruit = 1; fruit < GameScript_Adv_Battle::kFruitKinds; ++fruit)
    scene_button(b, "BTN_Fruit_" + std::to_string(fruit), battle.BTN_TAME_BTNS, [c, fruit] {
      if (GameScript_Adv_Battle* s = c.get()) s->Trainer_Throw_Fruit(fruit);
    });
  scene_button(b, "BTN_Taming_Icon", panel, c, &GameScript_Adv_Battle::totouch_taming);
  battle.UI_VIEW_TAME_MON = b.object("UI_VIEW_TAME_MON", panel);
  UI_EQUIPMENT_VIEW& card = b.add<UI_EQUIPMENT_VIEW>(battle.UI_VIEW_TAME_MON);
  card.Label_No = ui_label(b, "Label_No", battle.UI_VIEW_TAME_MON);
  card.Label_Name = ui_label(b, "Label_Name", battle.UI_VIEW_TAME_MON);
  card.Sprite_Monster = sprite(b, "Sprite_Monster", battle.UI_VIEW_TAME_MON);
  card.Sprite_Ele = sprite(b, "Sprite_Ele", battle.UI_VIEW_TAME_MON);
  card.Frame_Glow = sprite(b, "Frame_Glow", battle.UI_VIEW_TAME_MON);
  for (std::size_t i = 0; i < card.Sprite_Color_Bg.size(); ++i)
    card.Sprite_Color_Bg[i] = sprite(b, "Sprite_Color_Bg_" + std::to_string(i), battle.UI_VIEW_TAME_MON);
  battle.Label_View_Tame_Persent = ui_label(b, "Label_View_Tame_Persent", panel);
}

/// The potion panel of the result screens: the three counts, the gems, the full charge and its price,
/// the gem purchase (locked) and the two fold looks. Its manager stands outside the hidden panel, so
/// it registers its offer and reads the fold state when the scene starts.
void potion_shop(eng::SceneBuilder& b, eng::Obj panel) {
  Shop_Battle_Manager& shop = b.add<Shop_Battle_Manager>(b.object("Shop_Battle_Manager"));
  const char* counts[] = {"Label_Potion_Monster", "Label_Potion_Trainer", "Label_Egg"};
  for (std::size_t i = 0; i < shop.Label_Potion_EGG_Have.size(); ++i) shop.Label_Potion_EGG_Have[i] = ui_label(b, counts[i], panel);
  shop.Sprite_Icon_Trainer_Potion = sprite(b, "Sprite_Icon_Trainer_Potion", panel);
  shop.Label_Gem = ui_label(b, "Label_Gem", panel);
  shop.BTN_POTION_FULL_CHARGE = b.object("BTN_POTION_FULL_CHARGE", panel);
  shop.BTN_POTION_FULL_CHARGED_END = b.object("BTN_POTION_FULL_CHARGED_END", panel, false);
  shop.Sprite_Alpha_Potion_Full_Charge = sprite(b, "Sprite_Alpha_Potion_Full_Charge", shop.BTN_POTION_FULL_CHARGE);
  shop.Label_Price_Potion_Full_Charge = ui_label(b, "Label_Price_Potion_Full_Charge", shop.BTN_POTION_FULL_CHARGE);
  shop.BTN_POTION_BUY_GEM = b.object("BTN_POTION_BUY_GEM", panel);
  shop.BTN_POTION_BUY_LOCK = b.object("BTN_POTION_BUY_LOCK", panel, false);
  shop.UI_POTION_SHOP_OPEN = {b.object("Potion_Shop_Open", panel), b.object("Potion_Shop_Folded", panel, false)};
}

}  // namespace

void build_Gameplay_Qel(eng::SceneBuilder& b) {
  const eng::Obj world = b.object("Cam_2D");
  eng::Camera& camera = b.add<eng::Camera>(world);
  camera.is_main = true;
  camera.ortho_size = GameScript_Adv_MMS::kCameraSize;
  const eng::Obj ui = b.object("UI_Root");
  b.add<eng::ui::UiRoot>(ui);
  eng::Camera& ui_camera = b.add<eng::Camera>(b.object("Cam_UI", ui));
  ui_camera.is_ui = true;

  GameScript_Adv_MMS& manager = b.add<GameScript_Adv_MMS>(b.object("GameScript_Adv_MMS"));
  manager.Cam_2D = &camera;
  GameScript_Adv_Battle& battle = b.add<GameScript_Adv_Battle>(b.object("GameScript_Adv_Battle"));

  const BattleFx fx = BattleFxTemplates::build(b);
  if (fx.factory) BattleTemplates::set_templates(*fx.factory);
  battle.Bg_Sprite_Manager = fx.scenery;

  BattleTemplates::set_templates(FeedbackTemplates::add_hub(b, b.object("EffectManager")));
  FeedbackTemplates::add_click_player(b, b.object("EffectManager_Click"));
  EffectTemplates::set_templates(b.add<EffectManager_Battle>(b.object("EffectManager_Battle")));
  fight_sounds(b);

  scene_contract(b);
  battle.Pos_P_MM = at(b, "Pos_P_MM", kPartyAnchor);
  battle.Pos_E_MM = at(b, "Pos_E_MM", kEnemyAnchor);
  battle.Pos_E_MM_Tower = at(b, "Pos_E_MM_Tower", kTrainerBattleEnemyAnchor);
  battle.Pos_E_Taming = at(b, "Pos_E_Taming", kTamingAnchor);
  Player_Trainer& player = trainer(b, "Trainer_Player", kPlayerTrainer, true);
  battle.Trainer_Player = &player;
  battle.Move_Ani_Trainer = player.Animator_Move;
  battle.Trainer_Enemy = &trainer(b, "Trainer_Enemy", kEnemyTrainer, false);

  panels(b, manager, ui);
  taming_panel(b, battle, manager.UI_TAMING);
  BattleHudPanels::build(b, manager, battle);
  potion_shop(b, manager.UI_POTION_SHOP);
  BattleResultPanels::build(b, manager);
  BattleControlPanels::build(b, manager, battle, camera);
  b.add<God_Mode>(b.object("God_Mode"));

  // ---- Tutorial arrows: taming, the potion button of each party card, monster and trainer skill ----
  {
    constexpr int kPartyCards = 4;
    const eng::Obj tutorials = b.object("Tutorials");
    Tutorial_Ingame_Active& arrows = b.add<Tutorial_Ingame_Active>(tutorials);
    arrows.OB_T_TAMING_ARROW = b.object("Arrow_Taming", tutorials, false);
    arrows.OB_T_MONSTER_SKILL_ARROW = b.object("Arrow_Monster_Skill", tutorials, false);
    arrows.OB_T_TRAINER_SKILL_ARROW = b.object("Arrow_Trainer_Skill", tutorials, false);
    for (int card = 0; card < kPartyCards; ++card)
      arrows.OB_T_POTION_ARROW.push_back(b.object("Arrow_Potion_" + std::to_string(card), tutorials, false));
  }

  // ---- Rewarded offers: the battle shop's refill pays through this controller ----
  b.add<FullAD_Ingame>(b.object("FullAD_Ingame"));
}

}  // namespace rvd::scene
