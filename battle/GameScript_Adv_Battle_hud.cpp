// The controller's side of the battle HUD while the fight runs: the action buttons, the bars it
// refreshes every frame (HP totals, each party card's HP, potion and skill state, the trainer's and
// the pet's charge), and the card effects and text pop-ups of skills, potions and heals.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/hud/CardLook.hpp"
#include "battle/hud/UI_Mon_Battle.hpp"
#include "battle/hud/UI_Pet_Battle.hpp"
#include "battle/pet/Pet_Script.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/App.hpp"
#include "feedback/battle_fx/UIEF_Battle_Script.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"
#include "shell/globals/Global_GameData.hpp"

namespace rvd {

namespace {

/// A party card shows its potion glow at this HP fraction or below, while potions are left.
constexpr float kPotionGlowHp = 0.4f;
/// The potion button's alpha while no monster potion is left.
constexpr float kNoPotionAlpha = 0.5f;

using MMS = GameScript_Adv_MMS;

bool slot_ok(int slot) { return slot >= 0 && slot < GameScript_Adv_Battle::kPartySlots; }

float unit_fraction(float v) { return std::clamp(v, 0.0f, 1.0f); }

void set_fill(const eng::Ref<eng::ui::Sprite>& sprite, float v) {
  if (eng::ui::Sprite* s = sprite.get()) s->fill_amount = unit_fraction(v);
}

/// A side's HP bar and its "now / max" label; a side whose maximum is still 0 shows an empty bar.
/// The label is written again only when the numbers, the culture or the label changed since `drawn`.
template <class Drawn>
void draw_total(const eng::Ref<eng::ui::ProgressBar>& bar, const eng::Ref<eng::ui::Label>& label, double now,
                double max, Drawn& drawn) {
  set_bar(bar, max > 0 ? static_cast<float>(now / max) : 0.0f);
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  // The culture the numbers are formatted in, as the formatting reads it.
  const std::string_view group =
      number_culture_for(eng::has_current() ? std::string_view(eng::current().app().culture()) : std::string_view())
          .group;
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  if (drawn.label && drawn.label == label && bits(drawn.now) == bits(now) && bits(drawn.max) == bits(max) &&
      drawn.group == group)
    return;
  set_text(label, db->Get_String_Number_Gold(now) + " / " + db->Get_String_Number_Gold(max));
  drawn.label = label;
  drawn.now = now;
  drawn.max = max;
  drawn.group = group;
}

}  // namespace

void GameScript_Adv_Battle::on_frame() {
  Stream_HP_MP_Bars();
  SetUI_Stream_Exp();
}

// ---- the action buttons ----------------------------------------------------------------------------

void GameScript_Adv_Battle::to_mm_skill(int mon_numb_) {
  if (!InBattle || !slot_ok(mon_numb_)) return;
  const std::size_t slot = static_cast<std::size_t>(mon_numb_);
  Player_Rividudo* unit = INS_OB_IN_PLAYERMM_RARE_Compo[slot].get();
  if (!unit || !Skill_MM_Rare_On[slot]) return;
  unit->Use_Skill();
  if (Player_Trainer* trainer = Trainer_Player.get()) trainer->toSkill_TMon();
}

void GameScript_Adv_Battle::to_pet_skill() {
  if (!InBattle) return;
  const Player_Trainer* trainer = Trainer_Player.get();
  Pet_Script* pet = trainer ? trainer->Pet_Set.get() : nullptr;
  if (pet && pet->Active_This && pet->float_at_bar >= 1) pet->toattack();
}

void GameScript_Adv_Battle::to_trainer_skill() {
  const MMS* m = MMS::instance.get();
  if (InBattle && m && m->Bool_Trainer_Skill_On) Use_Trainer_Skill();
}

void GameScript_Adv_Battle::to_mm_potion(int mon_numb_) {
  const MMS* m = MMS::instance.get();
  if (!InBattle || !m || !slot_ok(mon_numb_) || m->Now_Potion <= 0) return;
  if (Player_Rividudo* unit = INS_OB_IN_PLAYERMM_RARE_Compo[static_cast<std::size_t>(mon_numb_)].get())
    unit->Use_Potion();
}

void GameScript_Adv_Battle::to_Trainer_Potion() {
  const MMS* m = MMS::instance.get();
  if (InBattle && m && m->Now_Trainer_Potion > 0 && m->Float_size_Trainer_Potion >= 1) Use_Trainer_Potion();
}

void GameScript_Adv_Battle::toyoutube() {
  // The engine opens only http and https links, so a broken setting cannot reach another scheme.
  if (const Global_GameData* g = Global_GameData::instance.get()) engine().app().open_url(g->URL_YOUTUBE_THIS_GAME);
}

bool GameScript_Adv_Battle::skill_ready(int slot_) const {
  return slot_ok(slot_) && Skill_MM_Rare_On[static_cast<std::size_t>(slot_)];
}

// ---- the bars of each frame ----------------------------------------------------------------------

void GameScript_Adv_Battle::Stream_HP_MP_Bars() {
  const MMS* m = MMS::instance.get();
  if (!m) return;
  // The trainer: its skill charge on both cards, its ready sign and its potion glow.
  for (const eng::Ref<UI_Mon_Battle>* c : {&Middle_UI_Trainer, &Bot_UI_Trainer})
    if (UI_Mon_Battle* card = c->get()) set_bar(card->Bar_Mp, m->Float_size_Y_Trainer_Skill);
  if (UI_Mon_Battle* middle = Middle_UI_Trainer.get()) {
    show(middle->OB_SKILL_IN, m->Bool_Trainer_Skill_On);
    if (middle->Bool_Potion_On_Glow)
      show(middle->Ob_On_Glow_Potion, m->Now_Trainer_Potion > 0 && m->Float_size_Trainer_Potion >= 1);
  }
  // The pet's charge and ready sign.
  const Player_Trainer* trainer = Trainer_Player.get();
  if (const Pet_Script* pet = trainer ? trainer->Pet_Set.get() : nullptr; pet && pet->Active_This) {
    for (const eng::Ref<UI_Pet_Battle>* c : {&Middle_UI_Pet, &Bot_UI_Pet})
      if (UI_Pet_Battle* card = c->get()) set_bar(card->Bar_Mp, pet->float_at_bar);
    if (UI_Pet_Battle* middle = Middle_UI_Pet.get()) show(middle->OB_SKILL_IN, pet->Bool_On_Skill);
  }
  Steam_Calculation_Hp();
  draw_total(Bar_Player, Label_Player_Hp, Now_Hp_Player, Max_Hp_Player, drawn_player_hp_);
  draw_total(Bar_Enemy, Label_Enemy_Hp, Now_Hp_Enemy, Max_Hp_Enemy, drawn_enemy_hp_);
  // The party cards.
  for (std::size_t i = 0; i < static_cast<std::size_t>(kPartySlots); ++i) {
    UI_Mon_Battle* middle = Middle_UI_Monster[i].get();
    UI_Mon_Battle* bot = Bot_UI_Monster[i].get();
    const Player_Rividudo* unit = INS_OB_IN_PLAYERMM_RARE_Compo[i].get();
    Skill_MM_Rare_On[i] = unit && unit->X_SIZE_SKILL >= 1;
    if (middle) {
      set_bar(middle->Bar_Hp, unit ? unit->X_SIZE : 0.0f);
      set_fill(middle->Bar_Hp_Slow, unit ? unit->X_SIZE_SLOW : 0.0f);
      set_fill(middle->Sprite_Icon_Potion, unit ? unit->X_SIZE_POTION : 0.0f);
      set_bar(middle->Bar_Mp, unit ? unit->X_SIZE_SKILL : 0.0f);
      if (!unit)
        show(middle->Ob_On_Glow_Potion, false);
      else if (middle->Bool_Potion_On_Glow)
        show(middle->Ob_On_Glow_Potion, unit->X_SIZE <= kPotionGlowHp && m->Now_Potion > 0);
      show(middle->OB_SKILL_IN, Skill_MM_Rare_On[i]);
      if (eng::ui::Sprite* face = middle->Sprite_Btn_Potion.get()) face->color.a = m->Now_Potion <= 0 ? kNoPotionAlpha : 1.0f;
    }
    if (bot) set_bar(bot->Bar_Mp, unit ? unit->X_SIZE_SKILL : 0.0f);
  }
}

void GameScript_Adv_Battle::Steam_Calculation_Hp() {
  Total_Enemy_Hp_Normal = 0;
  for (const eng::Ref<Enemy_Rividudo>& e : INS_OB_IN_ENEMYMM_Script)
    if (const Enemy_Rividudo* unit = e.get()) Total_Enemy_Hp_Normal += unit->Hp;
  const Enemy_Rividudo* boss = INS_OB_IN_ENEMYMM_Boss_Script.get();
  Total_Enemy_Hp_Boss = boss ? boss->Hp : 0;
  Now_Hp_Enemy = Total_Enemy_Hp_Normal + Total_Enemy_Hp_Boss;
  Total_Player_Hp_Normal = 0;
  for (const eng::Ref<Player_Rividudo>& p : INS_OB_IN_PLAYERMM_RARE_Compo)
    if (const Player_Rividudo* unit = p.get()) Total_Player_Hp_Normal += unit->Hp;
  Now_Hp_Player = Total_Player_Hp_Normal;
}

// ---- card effects and pop-ups ---------------------------------------------------------------------

namespace {

/// A text pop-up on the middle card of party slot `slot`.
void popup_on(const std::array<eng::Ref<UI_Mon_Battle>, GameScript_Adv_Battle::kPartySlots>& row, int slot,
              const std::string& text) {
  if (!slot_ok(slot)) return;
  if (UI_Mon_Battle* card = row[static_cast<std::size_t>(slot)].get()) card->ToPopup_Text(text);
}

/// The name of potion ability `index`; empty for an index without one.
std::string potion_word(int index) {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel || index < 0 || static_cast<std::size_t>(index) >= qel->String_Potion_Ability.size()) return {};
  return qel->String_Potion_Ability[static_cast<std::size_t>(index)];
}

}  // namespace

void GameScript_Adv_Battle::TOUIEFFECT_TRAINER_SKILL() {
  if (UIEF_Battle_Script* fx = UIEF_Battle_Script::instance.get()) fx->TOEFFECT_TRAINER_SKILL_UI();
}

void GameScript_Adv_Battle::TOUIEFFECT_MONSTER_SKILL(int slot_) {
  if (UIEF_Battle_Script* fx = UIEF_Battle_Script::instance.get()) fx->TOEFFECT_MONSTER_SKILL_UI(slot_);
}

void GameScript_Adv_Battle::TOUIEFFECT_MONSTER_RED_POTION(int slot_) {
  if (UIEF_Battle_Script* fx = UIEF_Battle_Script::instance.get()) fx->TOEFFECT_MONSTER_POTION_UI(slot_, 0);
  popup_on(Middle_UI_Monster, slot_, potion_word(0));
}

void GameScript_Adv_Battle::TOUIEFFECT_MONSTER_Trainer_POTION(int slot_, int potion_index_) {
  if (UIEF_Battle_Script* fx = UIEF_Battle_Script::instance.get()) fx->TOEFFECT_MONSTER_POTION_UI(slot_, potion_index_);
  popup_on(Middle_UI_Monster, slot_, potion_word(potion_index_));
}

void GameScript_Adv_Battle::TOUIEFFECT_MONSTER_HEAL(int slot_) {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  popup_on(Middle_UI_Monster, slot_, qel ? qel->String_Heal : std::string());
}

}  // namespace rvd
