// The scene manager's side of the battle HUD cards: filling them from the snapshot at the start,
// greying a fallen monster's cards, and the automatic-use toggles that the cards' buttons call.
#include <array>
#include <cstddef>
#include <string>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/hud/UI_Mon_Battle.hpp"
#include "battle/hud/UI_Pet_Battle.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DebugLog.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

using Battle = GameScript_Adv_Battle;

// Valid slots are 0 to 5, the whole snapshot and not just the four that fight: 5 passes, while -1
// and 6 fail.
bool slot_ok(int slot) { return slot >= 0 && slot < GameScript_Adv_MMS::kPartySlots; }

/// The card of party slot `slot` in `row`; nullptr when the slot or the card is missing.
UI_Mon_Battle* card(const std::array<eng::Ref<UI_Mon_Battle>, Battle::kPartySlots>& row, int slot) {
  // The range check comes before the cast because -1 cast to size_t would become a huge index.
  // Callers get one nullptr for both a bad slot and an unset card, so a single test covers both.
  return slot_ok(slot) ? row[static_cast<std::size_t>(slot)].get() : nullptr;
}

/// Flips the switch of party slot `slot` among `keys` and redraws the slot's bottom card.
template <class Keys>
void flip_slot(eng::Engine& e, const Keys& keys, int slot, const char* what) {
  // The second test covers a key table shorter than the party: with four keys, slot 4 passes
  // slot_ok but is still refused. A refused slot is logged and no setting changes.
  if (!slot_ok(slot) || static_cast<std::size_t>(slot) >= keys.size()) {
    e.log().warning(std::string("GameScript_Adv_MMS: no automatic ") + what + " of slot " + int_text(slot));
    return;
  }
  // The flip comes before the redraw, which is passed no value, so that the card is drawn after
  // the setting has changed. Without a battle controller or a card the setting still flips and
  // only the redraw is skipped.
  IntSetting{keys[static_cast<std::size_t>(slot)]}.flip();
  if (const Battle* battle = Battle::instance.get())
    if (UI_Mon_Battle* bot = card(battle->Bot_UI_Monster, slot)) bot->SetUI_AUTO_ONOFF();
}

/// Flips `setting` and redraws `bottom_card`.
template <class Card>
void flip_and_draw(const IntSetting& setting, const eng::Ref<Card>& bottom_card) {
  setting.flip();
  if (Card* c = bottom_card.get()) c->SetUI_AUTO_ONOFF();
}

}  // namespace

// The result cards are filled even when no battle controller exists, since set_battle_cards then
// returns early by itself.
void GameScript_Adv_MMS::SetUI_Monster_UI() {
  set_battle_cards();
  fill_result_cards();
}

void GameScript_Adv_MMS::set_battle_cards() {
  const Battle* battle = Battle::instance.get();
  if (!battle) return;
  // Runs over all six slots, and a slot without a card is skipped. The bottom and middle cards are
  // tested separately, so one may be missing without affecting the other.
  for (int i = 0; i < kPartySlots; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (UI_Mon_Battle* bot = card(battle->Bot_UI_Monster, i)) {
      bot->Set_Start_Monster(Index_Monster[k], Grade_Monster[k], Level_Monster[k]);
      bot->SetUI_AUTO_ONOFF();
    }
    if (UI_Mon_Battle* middle = card(battle->Middle_UI_Monster, i))
      middle->Set_Start_Monster_Middle(Index_Monster[k], Grade_Monster[k], Level_Monster[k]);
  }
  // Both trainer cards take the skin through the same call, but only the bottom one also draws
  // toggles.
  if (UI_Mon_Battle* middle = battle->Middle_UI_Trainer.get()) middle->Set_Start_Trainer_Middle(Equiped_Skin);
  if (UI_Mon_Battle* bot = battle->Bot_UI_Trainer.get()) {
    bot->Set_Start_Trainer_Middle(Equiped_Skin);
    bot->SetUI_AUTO_ONOFF();
  }
  if (UI_Pet_Battle* pet = battle->Bot_UI_Pet.get()) pet->SetUI_AUTO_ONOFF();
}

// Changes only the cards, not the snapshot arrays. A slot outside 0 to 5 does nothing, because
// card() returns nullptr for it.
void GameScript_Adv_MMS::togray_screen_Monster(int mon_numb_) {
  const Battle* battle = Battle::instance.get();
  if (!battle) return;
  if (UI_Mon_Battle* bot = card(battle->Bot_UI_Monster, mon_numb_)) bot->Death_Monster();
  if (UI_Mon_Battle* middle = card(battle->Middle_UI_Monster, mon_numb_)) middle->Death_Monster();
}

void GameScript_Adv_MMS::towhite_screen_Monster(int mon_numb_) {
  const Battle* battle = Battle::instance.get();
  if (!battle) return;
  if (UI_Mon_Battle* bot = card(battle->Bot_UI_Monster, mon_numb_)) bot->Alive_Monster();
  if (UI_Mon_Battle* middle = card(battle->Middle_UI_Monster, mon_numb_)) middle->Alive_Monster();
}

// ---- the automatic-use toggles -------------------------------------------------------------------

void GameScript_Adv_MMS::toauto_skill(int numb_) {
  // The keys come from this table, so without its instance the press does nothing and logs
  // nothing.
  if (const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get())
    flip_slot(engine(), qel->String_Auto_Skill, numb_, "skill");
}

void GameScript_Adv_MMS::toauto_potion(int numb_) {
  if (const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get())
    flip_slot(engine(), qel->String_Auto_Potion, numb_, "potion");
}

void GameScript_Adv_MMS::toauto_skill_trainer() {
  const Battle* battle = Battle::instance.get();
  // An empty reference stands in when there is no controller, so the setting flips anyway and
  // flip_and_draw skips the redraw.
  flip_and_draw(settings::AUTOSKILL_TRAINER, battle ? battle->Bot_UI_Trainer : eng::Ref<UI_Mon_Battle>());
}

void GameScript_Adv_MMS::toauto_potion_trainer() {
  const Battle* battle = Battle::instance.get();
  flip_and_draw(settings::AUTOPOTION_TRAINER, battle ? battle->Bot_UI_Trainer : eng::Ref<UI_Mon_Battle>());
}

void GameScript_Adv_MMS::toauto_skill_pet() {
  const Battle* battle = Battle::instance.get();
  flip_and_draw(settings::Pet_Auto, battle ? battle->Bot_UI_Pet : eng::Ref<UI_Pet_Battle>());
}

}  // namespace rvd
