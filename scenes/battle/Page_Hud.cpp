#include "scenes/battle/Page_Hud.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/hud/UI_Mon_Battle.hpp"
#include "battle/hud/UI_Pet_Battle.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "engine/view/ClipPlayer.hpp"
#include "feedback/battle_fx/UIEF_Battle_Script.hpp"
#include "feedback/timed/UI_MOVE.hpp"
#include "feedback/widgets/Set_Star_Grade.hpp"
#include "scenes/battle/Page_Taming.hpp"
#include "scenes/kit/EffectTemplates.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"

namespace rvd::scene {

namespace {

namespace n = names::battle;
using Battle = GameScript_Adv_Battle;

/// Rarities run to 7: one star each.
constexpr int kStars = 7;
/// The wave markers cover the longest stage: three waves; two markers stand 43 apart, so the row,
/// moved 21.5 left per further wave, stays centred.
constexpr int kWaveMarkers = 3;
constexpr float kWaveMarkerSpacing = 43;
/// Tabs of the monster info panel.
constexpr int kInfoTabs = 2;
/// Layout, in UI units: cards stand 110 apart in a row, the middle row above the bottom row.
constexpr float kCardStep = 110;
constexpr float kMiddleRowY = 120;
constexpr float kBottomRowY = 0;
constexpr float kHpBarsY = 300;
constexpr float kHpBarsX = 260;

eng::Obj at(eng::SceneBuilder& b, std::string_view name, eng::Obj parent, float x, float y,
            bool active = true) {
  const eng::Obj o = b.object(name, parent, active);
  o->transform().set_local_position({x, y, 0});
  return o;
}

using kit::ui_bar;
using kit::ui_label;
using kit::ui_sprite;

/// A sprite object whose name is also its look.
eng::Ref<eng::ui::Sprite> named_sprite(eng::SceneBuilder& b, std::string_view name, eng::Obj parent) {
  return ui_sprite(b, name, parent, std::string(name));
}

eng::Ref<eng::ui::Sprite> filled(eng::SceneBuilder& b, std::string_view name, eng::Obj parent,
                                 const std::string& look, eng::ui::Sprite::Fill fill) {
  eng::Ref<eng::ui::Sprite> s = ui_sprite(b, name, parent, look);
  s->fill = fill;
  return s;
}

/// A marker object with a sprite, hidden unless `shown`.
eng::Obj mark(eng::SceneBuilder& b, const std::string& name, eng::Obj parent, const std::string& look,
              bool shown = false) {
  const eng::Obj o = b.object(name, parent, shown);
  b.add<eng::ui::Sprite>(o).sprite_name = look;
  return o;
}

eng::Ref<eng::ui::TouchArea> area(const eng::Obj& button) { return button->find<eng::ui::TouchArea>(); }

/// The parts every card has: the filled and empty faces, the fallen mark, the icon, the two
/// rings, the portrait, the level and the ready mark of the skill.
template <class Card>
void face(eng::SceneBuilder& b, Card& c) {
  c.OB_ACTIVE = b.object("Active", c.obj());
  c.OB_DEACTIVE = mark(b, "Empty", c.obj(), "card_empty");
  for (std::size_t i = 0; i < c.Sprite_Round_Color.size(); ++i)
    c.Sprite_Round_Color[i] =
        ui_sprite(b, "Ring_" + std::to_string(i), c.OB_ACTIVE, "card_ring_" + std::to_string(i));
  c.Sprite_Icon_Monster = ui_sprite(b, "Portrait", c.OB_ACTIVE, "");
  c.Sprite_Elemental = ui_sprite(b, "Icon", c.OB_ACTIVE, "");
  c.Label_Lv = ui_label(b, "Label_Lv", c.OB_ACTIVE);
  c.OB_SKILL_IN = mark(b, "Skill_In", c.OB_ACTIVE, "card_skill_in");
}

/// The bars of a card: the main bar, the filled sprite behind it and the skill charge.
template <class Card>
void bars(eng::SceneBuilder& b, Card& c, const std::string& main) {
  c.Bar_Hp_Slow = filled(b, "Bar_Hp_Slow", c.OB_ACTIVE, "card_bar_slow", eng::ui::Sprite::Fill::Horizontal);
  c.Bar_Hp = ui_bar(b, "Bar_Hp", c.OB_ACTIVE, "card_bar_" + main);
  c.Bar_Mp = ui_bar(b, "Bar_Mp", c.OB_ACTIVE, "card_bar_mp");
}

/// A party or trainer card named `name` at `x` of `row`.
UI_Mon_Battle& mon_card(eng::SceneBuilder& b, eng::Obj row, std::string_view name, float x) {
  UI_Mon_Battle& c = b.add<UI_Mon_Battle>(at(b, name, row, x, 0));
  face(b, c);
  c.OB_DEATH = mark(b, "Death", c.OB_ACTIVE, "card_death");
  c.Label_Hp = ui_label(b, "Label_Hp", c.OB_ACTIVE);
  return c;
}

/// A button on a card whose face is `look`; returns the button's object.
eng::Obj card_button(eng::SceneBuilder& b, std::string_view name, eng::Obj parent, const std::string& look,
                     std::function<void()> on_click) {
  const eng::Obj o = scene_button(b, name, parent, std::move(on_click));
  b.add<eng::ui::Sprite>(o).sprite_name = look;
  return o;
}

/// A middle-row monster card of party slot `slot`: HP, the potion button with its cooldown fill,
/// glow and lock, the skill button and the text pop-up.
UI_Mon_Battle& middle_monster(eng::SceneBuilder& b, eng::Obj row, Battle& battle, int slot) {
  UI_Mon_Battle& c = mon_card(b, row, n::kCardMiddleMonster(slot), static_cast<float>(slot + 1) * kCardStep);
  c.Mon_Number = slot;
  bars(b, c, "hp");
  const eng::Ref<Battle> ctl = &battle;
  const eng::Obj potion = card_button(b, n::kBtnPotionMonster(slot), c.OB_ACTIVE, "Btn_Potion", [ctl, slot] {
    if (Battle* s = ctl.get()) s->to_mm_potion(slot);
  });
  c.Sprite_Btn_Potion = potion->find<eng::ui::Sprite>();
  c.Sprite_Icon_Potion = filled(b, "Potion_Fill", potion, "card_potion_fill", eng::ui::Sprite::Fill::Radial);
  c.Bool_Use_Potion_Lock = true;
  c.Collider_Use_Potion = area(potion);
  c.Ob_Lock_Use_Potion = mark(b, "Lock", potion, "card_lock");
  c.Bool_Potion_On_Glow = true;
  c.Ob_On_Glow_Potion = mark(b, "Glow", potion, "card_potion_glow");
  card_button(b, n::kBtnSkillMonster(slot), c.OB_ACTIVE, "Btn_Skill", [ctl, slot] {
    if (Battle* s = ctl.get()) s->to_mm_skill(slot);
  });
  c.Bool_TextUp = true;
  c.OB_TXTUP = b.object("TextUp", c.OB_ACTIVE, false);
  c.Label_TextUp = ui_label(b, "Label_TextUp", c.OB_TXTUP);
  return c;
}

/// The two automatic toggles of a bottom-row card, `skill_name` and `potion_name`, locked by level.
void toggles(eng::SceneBuilder& b, UI_Mon_Battle& c, std::string_view skill_name,
             std::string_view potion_name) {
  const eng::Ref<UI_Mon_Battle> card = &c;
  const eng::Obj skill = scene_button(b, skill_name, c.OB_ACTIVE, card, &UI_Mon_Battle::toauto_skill);
  const eng::Obj potion = scene_button(b, potion_name, c.OB_ACTIVE, card, &UI_Mon_Battle::toauto_potion);
  c.Sprite_Btn_Skill = &b.add<eng::ui::Sprite>(skill);
  c.Sprite_Icon_Skill = ui_sprite(b, "Icon", skill, "Icon_Auto_Skill");
  c.Sprite_Btn_Potion = &b.add<eng::ui::Sprite>(potion);
  c.Sprite_Icon_Potion = ui_sprite(b, "Icon", potion, "Icon_Auto_Potion");
  c.Bool_Auto_Skill_Potion_Lock = true;
  c.Collider_Auto_Skill = area(skill);
  c.Collider_Auto_Potion = area(potion);
  c.Ob_Lock_Auto_Skill = mark(b, "Lock", skill, "card_lock");
  c.Ob_Lock_Auto_Potion = mark(b, "Lock", potion, "card_lock");
}

/// A bottom-row monster card of party slot `slot`: experience, the skill charge, stars, toggles.
UI_Mon_Battle& bottom_monster(eng::SceneBuilder& b, eng::Obj row, int slot) {
  UI_Mon_Battle& c = mon_card(b, row, n::kCardBotMonster(slot), static_cast<float>(slot + 1) * kCardStep);
  c.Mon_Number = slot;
  c.Bool_With_MaxLv = true;
  bars(b, c, "exp");
  Set_Star_Grade& stars = b.add<Set_Star_Grade>(b.object("Stars", c.OB_ACTIVE));
  for (int i = 0; i < kStars; ++i)
    stars.Sprite_Star.push_back(ui_sprite(b, "Star_" + std::to_string(i), stars.obj(), "star_empty"));
  c.Grade_Star = &stars;
  toggles(b, c, n::kBtnAutoSkill(slot), n::kBtnAutoPotion(slot));
  return c;
}

/// The middle trainer card: the skill charge, the skill and potion buttons (both locked by level)
/// and the potion glow.
UI_Mon_Battle& middle_trainer(eng::SceneBuilder& b, eng::Obj row, Battle& battle) {
  UI_Mon_Battle& c = mon_card(b, row, n::kCardMiddleTrainer, 0);
  c.Bool_Trainer = true;
  bars(b, c, "exp");
  const eng::Ref<Battle> ctl = &battle;
  const eng::Obj skill = scene_button(b, n::kBtnSkillTrainer, c.OB_ACTIVE, ctl, &Battle::to_trainer_skill);
  c.Bool_Use_Trainer_Skill_Lock = true;
  c.Collider_Use_Trainer_Skill = area(skill);
  c.Ob_On_Use_Trainer_Skill = mark(b, "Face", skill, "Btn_Skill_Trainer", true);
  const eng::Obj potion = card_button(b, n::kBtnPotionTrainer, c.OB_ACTIVE, "Btn_Potion_Trainer", [ctl] {
    if (Battle* s = ctl.get()) s->to_Trainer_Potion();
  });
  c.Bool_Use_Potion_Lock = true;
  c.Collider_Use_Potion = area(potion);
  c.Ob_Lock_Use_Potion = mark(b, "Lock", potion, "card_lock");
  c.Bool_Potion_On_Glow = true;
  c.Ob_On_Glow_Potion = mark(b, "Glow", potion, "card_potion_glow");
  return c;
}

UI_Pet_Battle& pet_card(eng::SceneBuilder& b, eng::Obj row, std::string_view name) {
  UI_Pet_Battle& c =
      b.add<UI_Pet_Battle>(at(b, name, row, static_cast<float>(Battle::kPartySlots + 1) * kCardStep, 0));
  face(b, c);
  bars(b, c, "exp");
  c.Label_Exp = ui_label(b, "Label_Exp", c.OB_ACTIVE);
  return c;
}

/// Seconds of the taming icon's pulse.
constexpr float kTamingIconPulse = 0.5f;

/// The UI effect player: the card flashes land on the middle row's cards, tap effects under the
/// pointer, the three pop-ups (information, trainer line, gain) in the fight panel, and the taming
/// icon's pulse when the scene has the icon.
void effects(eng::SceneBuilder& b, GameScript_Adv_MMS& m, const GameScript_Adv_Battle& battle) {
  const eng::Obj root = m.UI_GAME->parent();
  UIEF_Battle_Script& fx = b.add<UIEF_Battle_Script>(b.object(n::kUiefBattleScript, root));
  EffectTemplates::set_templates(fx);
  for (const eng::Ref<UI_Mon_Battle>& card : battle.Middle_UI_Monster)
    fx.Pos_Monster_Ui.push_back(card.object());
  fx.Pos_Trainer_Ui = battle.Middle_UI_Trainer.object();
  fx.POS_EFFECT = b.object("Pos_Tap_Effect", root);
  fx.POS_UP = b.object("Pos_Tap_Layer", root);
  fx.OB_InforText_Up_Text = b.object(n::kPopupInfor, m.UI_GAME, false);
  fx.Label_Infor_up_Text = ui_label(b, "Label_Infor_up_Text", fx.OB_InforText_Up_Text);
  fx.OB_InforText_Up_tr = b.object(n::kPopupTrainer, m.UI_GAME, false);
  fx.Label_Infor_up_tr = ui_label(b, "Label_Infor_up_tr", fx.OB_InforText_Up_tr);
  fx.OB_Get_Mat = b.object(n::kPopupGetMat, m.UI_GAME, false);
  fx.Label_Get_Mat = ui_label(b, "Label_Get_Mat", fx.OB_Get_Mat);
  fx.Sprite_Get_Mat = ui_sprite(b, "Sprite_Get_Mat", fx.OB_Get_Mat, "");
  for (const eng::Obj& o : b.objects()) {
    if (!o || o->name() != n::kBtnTamingIcon) continue;
    b.add<eng::ClipPlayer>(o).clips = {{"pulse", kTamingIconPulse, false, {}, {}}};
    UI_MOVE& pulse = b.add<UI_MOVE>(o);
    pulse.Animation_Move = "pulse";
    pulse.Bool_OnEnable = false;
    fx.UI_MOVE_TAMING_ICON = &pulse;
  }
}

}  // namespace

void build_battle_panels(eng::SceneBuilder& b, GameScript_Adv_MMS& m, eng::Obj ui) {
  const auto panel = [&](std::string_view name) { return b.object(name, ui, false); };
  m.UI_START = panel(n::kUiStart);
  m.UI_GAME = panel(n::kUiGame);
  m.UI_GAME_MONSTER_INFOR = panel(n::kUiGameMonsterInfor);
  m.UI_PAUSE = panel(n::kUiPause);
  m.UI_CLEAR_WAIT = panel(n::kUiClearWait);
  m.UI_OVER_WAIT = panel(n::kUiOverWait);
  m.UI_CLEAR = panel(n::kUiClear);
  m.UI_OVER = panel(n::kUiOver);
  m.UI_TAMING = panel(n::kUiTaming);
  m.UI_POTION_SHOP = panel(n::kUiPotionShop);
  m.Label_Mode_Stage = ui_label(b, n::kLabelModeStage, m.UI_START);
  m.Sprite_Color_Mode_Stage = named_sprite(b, n::kSpriteColorModeStage, m.UI_START);
  m.Label_Mode_Stage_Option = ui_label(b, n::kLabelModeStageOption, m.UI_PAUSE);
  m.Label_Mode_Stage_Clear = ui_label(b, n::kLabelModeStageClear, m.UI_CLEAR);
  m.Label_Mode_Stage_Over = ui_label(b, n::kLabelModeStageOver, m.UI_OVER);

  m.Label_Wave_Number = ui_label(b, n::kLabelWaveNumber, m.UI_GAME);
  m.Pos_Wave_UI = b.object(n::kPosWaveUi, m.UI_GAME);
  for (int w = 0; w < kWaveMarkers; ++w) {
    const eng::Obj slot =
        at(b, "Wave_" + std::to_string(w), m.Pos_Wave_UI, static_cast<float>(w) * kWaveMarkerSpacing, 0);
    const auto marker = [&](const char* name) {
      const eng::Obj o = b.object(name, slot, false);
      b.add<eng::ui::Sprite>(o).sprite_name = std::string("wave_") + name;
      return o;
    };
    m.OB_WAVE_ACTIVE.push_back(marker("active"));
    m.OB_WAVE_NOW.push_back(marker("now"));
    m.OB_WAVE_ARROW.push_back(marker("arrow"));
  }
  m.Label_Potion = ui_label(b, n::kLabelPotion, m.UI_GAME);
  m.Sprite_Green_Potion = named_sprite(b, n::kSpriteGreenPotion, m.UI_GAME);
  m.Sprite_Green_Potion->fill = eng::ui::Sprite::Fill::Radial;
  m.Sprite_Green_Potion_Btn = named_sprite(b, n::kSpriteGreenPotionBtn, m.UI_GAME);
  m.Label_Green_Potion = ui_label(b, n::kLabelGreenPotion, m.UI_GAME);
  m.Label_Egg_0 = ui_label(b, n::kLabelEgg0, m.UI_GAME);
  for (int t = 0; t < kInfoTabs; ++t)
    m.UI_ALL.push_back(b.object(n::kTab(t), m.UI_GAME_MONSTER_INFOR, false));
}

void build_hud_page(eng::SceneBuilder& b, GameScript_Adv_MMS& m, GameScript_Adv_Battle& battle) {
  const eng::Ref<Battle> ctl = &battle;

  // The HP totals and the yellow potion in the fight panel, the playlist on the pause panel.
  const eng::Obj totals = at(b, "HP_Totals", m.UI_GAME, 0, kHpBarsY);
  battle.Bar_Player = ui_bar(b, n::kBarPlayer, at(b, "Player", totals, -kHpBarsX, 0), "bar_hp_player");
  battle.Label_Player_Hp = ui_label(b, n::kLabelPlayerHp, battle.Bar_Player.object());
  battle.Bar_Enemy = ui_bar(b, n::kBarEnemy, at(b, "Enemy", totals, kHpBarsX, 0), "bar_hp_enemy");
  battle.Label_Enemy_Hp = ui_label(b, n::kLabelEnemyHp, battle.Bar_Enemy.object());
  card_button(b, n::kBtnYelloPotion, m.UI_GAME, "Btn_Potion_Yellow", [ctl] {
    if (Battle* s = ctl.get()) s->to_yello_potion();
  });
  scene_button(b, n::kBtnYoutube, m.UI_PAUSE, ctl, &Battle::toyoutube);

  // The middle row.
  const eng::Obj middle = at(b, "Cards_Middle", m.UI_GAME_MONSTER_INFOR, 0, kMiddleRowY);
  battle.Middle_UI_Trainer = &middle_trainer(b, middle, battle);
  for (int i = 0; i < Battle::kPartySlots; ++i)
    battle.Middle_UI_Monster[static_cast<std::size_t>(i)] = &middle_monster(b, middle, battle, i);
  UI_Pet_Battle& middle_pet = pet_card(b, middle, n::kCardMiddlePet);
  scene_button(b, n::kBtnSkillPet, middle_pet.OB_ACTIVE, ctl, &Battle::to_pet_skill);
  battle.Middle_UI_Pet = &middle_pet;

  // The bottom row.
  const eng::Obj bottom = at(b, "Cards_Bot", m.UI_GAME_MONSTER_INFOR, 0, kBottomRowY);
  UI_Mon_Battle& bot_trainer = mon_card(b, bottom, n::kCardBotTrainer, 0);
  bot_trainer.Bool_Trainer = true;
  bars(b, bot_trainer, "exp");
  toggles(b, bot_trainer, n::kBtnAutoSkillTrainer, n::kBtnAutoPotionTrainer);
  battle.Bot_UI_Trainer = &bot_trainer;
  for (int i = 0; i < Battle::kPartySlots; ++i)
    battle.Bot_UI_Monster[static_cast<std::size_t>(i)] = &bottom_monster(b, bottom, i);
  UI_Pet_Battle& bot_pet = pet_card(b, bottom, n::kCardBotPet);
  const eng::Ref<UI_Pet_Battle> pet = &bot_pet;
  const eng::Obj toggle =
      scene_button(b, n::kBtnAutoSkillPet, bot_pet.OB_ACTIVE, pet, &UI_Pet_Battle::toauto_skill);
  bot_pet.Sprite_Btn_Skill = &b.add<eng::ui::Sprite>(toggle);
  bot_pet.Sprite_Icon_Skill = ui_sprite(b, "Icon", toggle, "Icon_Auto_Skill");
  battle.Bot_UI_Pet = &bot_pet;

  effects(b, m, battle);
}

}  // namespace rvd::scene
