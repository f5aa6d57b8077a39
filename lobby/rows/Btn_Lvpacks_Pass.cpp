/*
 * Draws one tier of a level pass and sends its two claim buttons to the shop counter. SetUI picks
 * the level list and claimed flags by pass number, then compares the hero's level with the tier's.
 * The result stays in Bool_Can_Get, which claim reads later, so a level gained since the last
 * redraw counts only after the next one.
 */
#include "lobby/rows/Btn_Lvpacks_Pass.hpp"

#include <cstddef>
#include <string>

#include "data/record/DataManager.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleInputs.hpp"
#include "shop/counter/Shop_Script.hpp"

namespace rvd {

namespace {

/// The pass's claimed flags of tier `tier` on one track; false outside the list.
template <class Flags>
bool flag(const Flags& flags, int tier) {
  // The range test must come first: && stops before the index is used, and a negative tier never
  // reaches the cast.
  return tier >= 0 && static_cast<std::size_t>(tier) < flags.size() && flags[static_cast<std::size_t>(tier)];
}

/// Entry `tier` of a level list; 0 outside it.
template <class Levels>
int level_of(const Levels& levels, int tier) {
  return tier >= 0 && static_cast<std::size_t>(tier) < levels.size() ? levels[static_cast<std::size_t>(tier)] : 0;
}

}  // namespace

void Btn_Lvpacks_Pass::on_enabled() { SetUI(); }

void Btn_Lvpacks_Pass::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const GameData& g = DataManager::Instance()->gameData;
  Now_Lv = g.playerLevel;
  // The last argument picks the track: false for the pass reward, true for the free one.
  GET_REWARD_DATA_BUY = db->Get_LVPACK_GET_ITEM_One(Lvpack_Numb, Numb, false);
  GET_REWARD_DATA_FREE = db->Get_LVPACK_GET_ITEM_One(Lvpack_Numb, Numb, true);
  if (ItemCell* cell = Item_Buy.get()) cell->Set_Eq(GET_REWARD_DATA_BUY[0], GET_REWARD_DATA_BUY[1], GET_REWARD_DATA_BUY[2]);
  if (ItemCell* cell = Item_Free.get())
    cell->Set_Eq(GET_REWARD_DATA_FREE[0], GET_REWARD_DATA_FREE[1], GET_REWARD_DATA_FREE[2]);

  // Cleared on each redraw, because a pass other than 3 or 4 enters neither branch below and would
  // otherwise keep the values of an earlier drawing.
  Bool_Can_Get = false;
  Need_Lv = 0;
  Bool_Getted = false;
  Bool_Getted_Free = false;
  if (Lvpack_Numb == 3) {
    Need_Lv = level_of(db->GOAL_LV_3, Numb);
    Bool_Getted = flag(g.GOALPACK_3_END, Numb);
    Bool_Getted_Free = flag(g.GOALPACK_3_FREE_END, Numb);
  } else if (Lvpack_Numb == 4) {
    Need_Lv = level_of(db->GOAL_LV_4, Numb);
    Bool_Getted = flag(g.GOALPACK_4_END, Numb);
    Bool_Getted_Free = flag(g.GOALPACK_4_FREE_END, Numb);
  }
  // The title is plain text: the level in brackets is no colour tag.
  set_text(Label_Name, "[Lv." + std::to_string(Need_Lv) + "] " + rule_text(kTitleText));

  show(Btn_Get, !Bool_Getted);
  show(Btn_Getted, Bool_Getted);
  show(Btn_Get_Free, !Bool_Getted_Free);
  show(Btn_Getted_Free, Bool_Getted_Free);

  float alpha = kLockedAlpha;
  // Reaching the level exactly is enough: for a tier at level 30, level 29 leaves the faces at 0.3
  // and claims refused, while level 30 lights them. Claimed flags play no part here; they only
  // swap the buttons above.
  if (Now_Lv >= Need_Lv) {
    Bool_Can_Get = true;
    alpha = 1.0f;
  }
  for (const eng::Ref<eng::ui::Sprite>& face : Sprite_Btn_Get)
    if (face) face->color.a = alpha;
}

void Btn_Lvpacks_Pass::get_reward_goalpack() { claim(false); }

void Btn_Lvpacks_Pass::get_reward_goalpack_free() { claim(true); }

void Btn_Lvpacks_Pass::claim(bool free) {
  if (!input_gate_open() || !Bool_Can_Get) return;
  Shop_Script* shop = Shop_Script::instance.get();
  if (!shop) return;
  // The pass number picks the counter's method, and any other number ends here without effect.
  if (Lvpack_Numb == 3) shop->get_reward_goalpack3(Numb, free);
  else if (Lvpack_Numb == 4) shop->get_reward_goalpack4(Numb, free);
}

}  // namespace rvd
