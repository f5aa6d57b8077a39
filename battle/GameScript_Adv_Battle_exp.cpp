// The battle controller's experience bars on the bottom row of the HUD: the trainer's, the pet's and
// each party monster's experience as the record had it when the scene started, and, after every
// enemy death, a preview of what the stage will pay so far (the share of the stage's enemies killed
// times the stage's experience). The preview writes nothing: the result pays the experience.
//
// A shown fraction moves towards its target at `Stream_Exp_Speed` per second of game time and may
// pass it by one frame's step before it is set back. A unit at its highest level keeps a full bar
// and "MAX LV" whatever the stage pays.
#include <algorithm>
#include <cstddef>
#include <string>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/hud/CardLook.hpp"
#include "battle/hud/UI_Mon_Battle.hpp"
#include "battle/hud/UI_Pet_Battle.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Time.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

/// The pets' item kind.
constexpr int kPetKind = 15;
constexpr const char* kMaxLevel = "MAX LV";

/// An entry of a record array; 0 for an index outside it (a broken record).
template <class A>
auto entry(const A& array, int index) -> typename A::value_type {
  return index >= 0 && static_cast<std::size_t>(index) < array.size() ? array[static_cast<std::size_t>(index)]
                                                                      : typename A::value_type{};
}

float unit_fraction(float v) { return std::clamp(v, 0.0f, 1.0f); }

/// `now` / `need`, 0 when nothing is needed (a level past every curve).
float fraction(float now, float need) { return need > 0 ? now / need : 0.0f; }

void set_fill(const eng::Ref<eng::ui::Sprite>& sprite, float v) {
  if (eng::ui::Sprite* s = sprite.get()) s->fill_amount = unit_fraction(v);
}

/// The experience label of a fraction below the highest level: the percentage.
std::string percent_label(float f) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  return db ? db->View_Persent_Exp_String(f) + "%" : std::string();
}

/// The preview's label: the percentage, or "Level Up" in green once the next level is reached.
std::string preview_label(float f) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (db && f >= 1) return db->Get_String_Color_Parts_Green() + "Level Up[-]";
  return percent_label(f);
}

/// One step of a shown fraction towards its target.
void stream(float& shown, float target, float step) {
  if (shown < target)
    shown += step;
  else
    shown = target;
}

/// A party monster's level, grade and experience in the record.
struct SavedMonster {
  int index = 0;
  int level = 0;
  int max_level = 0;
  float exp = 0;
  float need = 0;
};

SavedMonster saved_monster(const GameData& data, int slot) {
  SavedMonster m;
  m.index = entry(data.Equiped_0_Mon, slot);
  m.level = entry(data.Eq_0_Mon_Level, m.index);
  m.max_level = DataBaseScript::Get_Max_Level_Monster(entry(data.Eq_0_Mon_Grade, m.index));
  m.exp = static_cast<float>(entry(data.Eq_0_Mon_Exp, m.index));
  m.need = static_cast<float>(DataBaseScript::Need_Exp_Monster(m.level));
  return m;
}

}  // namespace

void GameScript_Adv_Battle::Start_Trainer_Exp() {
  const GameData& data = DataManager::Instance()->gameData;
  const DataBaseScript* db = DataBaseScript::instance.get();

  // The trainer.
  lv_now = data.playerLevel;
  Max_Lv = db ? db->MAX_HERO_LV : 0;
  now_exp = static_cast<float>(data.playerExp);
  need_exp = static_cast<float>(DataBaseScript::Need_Exp(lv_now));
  Exp_Float = Exp_Float_Trainer_Stream = fraction(now_exp, need_exp);
  UI_Mon_Battle* bot_trainer = Bot_UI_Trainer.get();
  UI_Mon_Battle* middle_trainer = Middle_UI_Trainer.get();
  if (lv_now < Max_Lv) {
    Exp_Float = unit_fraction(Exp_Float);
    if (bot_trainer) set_text(bot_trainer->Label_Hp, percent_label(Exp_Float));
  } else {
    Exp_Float = Exp_Float_Trainer_Stream = 1;
    if (bot_trainer) set_text(bot_trainer->Label_Hp, kMaxLevel);
  }
  for (UI_Mon_Battle* card : {bot_trainer, middle_trainer})
    if (card) {
      set_bar(card->Bar_Hp, Exp_Float);
      set_fill(card->Bar_Hp_Slow, 0);
    }

  // The pet. A pet number outside the record's pet arrays (a broken record) counts as no pet.
  const int equipped = data.Equiped_15_Pet;
  const std::size_t pets = std::min(data.Eq_15_Pet_Level.size(), data.Eq_15_Pet_Exp.size());
  const bool known = equipped >= 0 && static_cast<std::size_t>(equipped) < pets;
  Equiped_Pet_Index = known ? equipped : 0;
  lv_now_pet = entry(data.Eq_15_Pet_Level, Equiped_Pet_Index);
  now_exp_pet = static_cast<float>(entry(data.Eq_15_Pet_Exp, Equiped_Pet_Index));
  Max_Lv_pet = db ? db->Get_Max_Lv_Equipment(kPetKind, Equiped_Pet_Index) : 0;
  need_exp_pet = static_cast<float>(DataBaseScript::Need_Exp_Pet(lv_now_pet));
  Exp_Float_pet = Exp_Float_pet_Stream = fraction(now_exp_pet, need_exp_pet);
  for (const eng::Ref<UI_Pet_Battle>* c : {&Middle_UI_Pet, &Bot_UI_Pet})
    if (UI_Pet_Battle* card = c->get()) card->Set_Start_Pet_Middle(Equiped_Pet_Index);
  UI_Pet_Battle* bot_pet = Bot_UI_Pet.get();
  if (!pet_at_max()) {
    Exp_Float_pet = unit_fraction(Exp_Float_pet);
    if (bot_pet) set_text(bot_pet->Label_Exp, percent_label(Exp_Float_pet));
  } else {
    Exp_Float_pet = Exp_Float_pet_Stream = 1;
    if (bot_pet) set_text(bot_pet->Label_Exp, kMaxLevel);
  }
  for (const eng::Ref<UI_Pet_Battle>* c : {&Middle_UI_Pet, &Bot_UI_Pet})
    if (UI_Pet_Battle* card = c->get()) {
      set_bar(card->Bar_Hp, Exp_Float_pet);
      set_fill(card->Bar_Hp_Slow, 0);
    }

  // The party.
  for (int i = 0; i < kPartySlots; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const SavedMonster mon = saved_monster(data, i);
    if (mon.index <= 0) continue;
    Exp_Float_mon_Start[k] = Exp_Float_mon_float[k] = fraction(mon.exp, mon.need);
    UI_Mon_Battle* bot = Bot_UI_Monster[k].get();
    if (mon.level < mon.max_level) {
      Exp_Float_mon_Start[k] = unit_fraction(Exp_Float_mon_Start[k]);
      if (bot) set_text(bot->Label_Hp, percent_label(Exp_Float_mon_Start[k]));
    } else {
      Exp_Float_mon_Start[k] = Exp_Float_mon_float[k] = 1;
      if (bot) set_text(bot->Label_Hp, kMaxLevel);
    }
    if (bot) {
      set_bar(bot->Bar_Hp, Exp_Float_mon_Start[k]);
      set_fill(bot->Bar_Hp_Slow, 0);
    }
  }
}

void GameScript_Adv_Battle::SetUI_Trainer_Exp_Change() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const GameData& data = DataManager::Instance()->gameData;
  // A stage without monsters (a broken stage vector) previews nothing rather than dividing by 0.
  const int stage_monsters = MAX_THIS_DUNGEON_ALL_MONSTER;
  const auto share = [stage_monsters](int kills) {
    return stage_monsters > 0 ? static_cast<float>(kills) / static_cast<float>(stage_monsters) : 0.0f;
  };
  const float f = share(DEATH_THIS_DUNGEON_ALL_MONSTER);
  float_mon_float = float_mon_float_max_trainer = f;

  // The trainer: a gain larger than what the level still needs is capped at that need, and then
  // counts one kill ahead, so the bar reaches the next level one kill sooner.
  int gain = db ? db->Get_Exp_by_PlayerLv(GET_EXP_PLAYER) : 0;
  if (need_exp - now_exp < static_cast<float>(gain)) {
    gain = trunc_to_int(need_exp - now_exp);
    float_mon_float_max_trainer = share(DEATH_THIS_DUNGEON_ALL_MONSTER + 1);
  }
  UI_Mon_Battle* bot_trainer = Bot_UI_Trainer.get();
  if (lv_now < Max_Lv) {
    Exp_Float = unit_fraction(fraction(now_exp + float_mon_float_max_trainer * static_cast<float>(gain), need_exp));
    if (bot_trainer) {
      set_fill(bot_trainer->Bar_Hp_Slow, Exp_Float);
      set_text(bot_trainer->Label_Hp, preview_label(Exp_Float));
    }
  } else if (bot_trainer) {
    set_bar(bot_trainer->Bar_Hp, 1);
    set_text(bot_trainer->Label_Hp, kMaxLevel);
  }

  // The pet gains the trainer's base amount, not the level-scaled one.
  if (Equiped_Pet_Index > 0) {
    UI_Pet_Battle* bot_pet = Bot_UI_Pet.get();
    if (!pet_at_max()) {
      const float gain_pet = f * static_cast<float>(GET_EXP_PLAYER);
      Exp_Float_pet = unit_fraction(fraction(now_exp_pet + gain_pet, need_exp_pet));
      if (bot_pet) set_text(bot_pet->Label_Exp, preview_label(Exp_Float_pet));
    } else if (bot_pet) {
      set_text(bot_pet->Label_Exp, kMaxLevel);
    }
    if (bot_pet) set_fill(bot_pet->Bar_Hp_Slow, Exp_Float_pet);
    if (UI_Pet_Battle* middle_pet = Middle_UI_Pet.get()) set_bar(middle_pet->Bar_Hp, Exp_Float_pet);
  }

  // The party: each monster gains its share of the stage's monster experience.
  for (int i = 0; i < kPartySlots; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const SavedMonster mon = saved_monster(data, i);
    if (mon.index <= 0) continue;
    UI_Mon_Battle* bot = Bot_UI_Monster[k].get();
    if (mon.level >= mon.max_level) {
      if (bot) {
        set_bar(bot->Bar_Hp, 1);
        set_text(bot->Label_Hp, kMaxLevel);
      }
      continue;
    }
    const float gain_mon = f * static_cast<float>(GET_EXP_MONSTER_ONE);
    Exp_Float_mon_float[k] = unit_fraction(fraction(mon.exp + gain_mon, mon.need));
    if (bot) {
      set_fill(bot->Bar_Hp_Slow, Exp_Float_mon_float[k]);
      set_text(bot->Label_Hp, preview_label(Exp_Float_mon_float[k]));
    }
  }
}

void GameScript_Adv_Battle::SetUI_Stream_Exp() {
  const float step = eng::time().delta() * Stream_Exp_Speed;
  stream(Exp_Float_Trainer_Stream, Exp_Float, step);
  if (UI_Mon_Battle* bot = Bot_UI_Trainer.get()) set_bar(bot->Bar_Hp, Exp_Float_Trainer_Stream);
  if (Equiped_Pet_Index > 0) {
    stream(Exp_Float_pet_Stream, Exp_Float_pet, step);
    if (UI_Pet_Battle* bot = Bot_UI_Pet.get()) set_bar(bot->Bar_Hp, Exp_Float_pet_Stream);
  }
  const GameData& data = DataManager::Instance()->gameData;
  for (int i = 0; i < kPartySlots; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (entry(data.Equiped_0_Mon, i) <= 0) continue;
    stream(Exp_Float_mon_Start[k], Exp_Float_mon_float[k], step);
    if (UI_Mon_Battle* bot = Bot_UI_Monster[k].get()) set_bar(bot->Bar_Hp, Exp_Float_mon_Start[k]);
  }
}

}  // namespace rvd
