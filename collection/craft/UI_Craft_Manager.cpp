/*
 * Pays for crafts from the lobby wallet and hands over the results. The public calls only choose a
 * count of 1 or 11 and pass it to craft_eq or craft_material. Both read a recipe, scale it by the
 * count, compare it with the wallet, and only then deduct, grant, save and redraw, so a refused
 * request leaves the wallet untouched. The need and now fields are overwritten by each request
 * that gets as far as its recipe, even one that cannot be paid.
 */
#include "collection/craft/UI_Craft_Manager.hpp"

#include <vector>

#include "data/record/TrackingManager.hpp"
#include "engine/core/MessageMap.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {

eng::Ref<UI_Craft_Manager> UI_Craft_Manager::instance;

void UI_Craft_Manager::on_created() { instance = this; }

void UI_Craft_Manager::tocraft_eq(int eq_type_, int eq_rare_) { craft_eq(eq_type_, eq_rare_, 1); }
void UI_Craft_Manager::tocraft_eq_11x(int eq_type_, int eq_rare_) { craft_eq(eq_type_, eq_rare_, kBatch); }
void UI_Craft_Manager::tocraft_material(int index_) { craft_material(index_, 1); }
void UI_Craft_Manager::tocraft_material_11x(int index_) { craft_material(index_, kBatch); }

void UI_Craft_Manager::craft_eq(int eq_type_, int eq_rare_, int times) {
  if (!input_gate_open()) return;
  Lobby_Main* lobby = Lobby_Main::instance.get();
  DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  // The sign-in comes before any price is looked at, so a signed-out player is asked to sign in
  // even when the wallet could not pay.
  if (eq_rare_ > kLastOpenRarity && !db->Check_Bool_Social_Pass(true)) return;

  const auto recipe = db->GetData_Craft_Equipment(eq_type_, eq_rare_);
  // The recipe holds material and count twice, then the gold price. Counts and gold are multiplied
  // by `times`, the material numbers are not.
  need_mat_1_index = recipe[0];
  need_mat_1_numb = recipe[1] * times;
  need_mat_2_index = recipe[2];
  need_mat_2_numb = recipe[3] * times;
  // Widened before multiplying: 500,000,000 gold times 11 is 5,500,000,000, more than a 32-bit int
  // can hold.
  need_gold_ = static_cast<double>(recipe[4]) * times;
  now_mat_1_numb = lobby->Now_Material(need_mat_1_index);
  now_mat_2_numb = lobby->Now_Material(need_mat_2_index);
  now_gold_ = lobby->Now_Gold();
  // All three amounts are compared before the first deduction, so a craft is never half paid.
  // Holding exactly the needed amount is enough.
  if (now_mat_1_numb < need_mat_1_numb || now_mat_2_numb < need_mat_2_numb || now_gold_ < need_gold_) return;

  lobby->Minus_Gold(need_gold_);
  lobby->Minus_Material(need_mat_1_index, need_mat_1_numb);
  lobby->Minus_Material(need_mat_2_index, need_mat_2_numb);

  // The three lists run in parallel, one entry per item, for the popup.
  std::vector<int> kinds;
  std::vector<int> indexes;
  std::vector<bool> fresh;
  for (int i = 0; i < times; ++i) {
    const int index = lobby->Get_Equipments_Index_by_Rare_Random(eq_type_, eq_rare_);
    kinds.push_back(eq_type_);
    indexes.push_back(index);
    // The lobby's answer for this item is kept as its popup flag, so the grant has to happen
    // before the popup opens.
    fresh.push_back(lobby->toGet_Equipments_in_Lobby(eq_type_, index));
  }
  if (EffectManager* hub = EffectManager::instance.get()) {
    // front() is valid because `times` is 1 or 11, so the loop has run at least once. In the other
    // branch the lists are moved away and must not be read afterwards.
    if (times == 1) hub->UIPOPUP_GETEQ_1X(eq_type_, indexes.front(), fresh.front());
    else
      hub->UIPOPUP_GETEQ_11X(eng::make_shared_array(std::move(kinds)), eng::make_shared_array(std::move(indexes)),
                             eng::make_shared_array(std::move(fresh)));
  }
  if (TrackingManager* tracking = TrackingManager::instance.get()) tracking->TRK_CRAFT_EQ(times);
  // Saved after payment and grants, so the record keeps both together.
  lobby->SAVE_DATA();
  lobby->SetUI_ONOFF();
}

void UI_Craft_Manager::craft_material(int index_, int times) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  // This recipe has one source material, its count and the gold price. A count of 5 becomes 55 for
  // the batch of eleven, which yields 11 of `index_`.
  const auto recipe = db->GetData_Craft_Material(index_);
  need_mat_index = recipe[0];
  need_mat_numb = recipe[1] * times;
  need_gold_ = static_cast<double>(recipe[2]) * times;
  now_mat_numb = lobby->Now_Material(need_mat_index);
  now_gold_ = lobby->Now_Gold();
  if (now_mat_numb < need_mat_numb || now_gold_ < need_gold_) return;
  lobby->Minus_Gold(need_gold_);
  lobby->Minus_Material(need_mat_index, need_mat_numb);
  lobby->Plus_Material(index_, times);
  lobby->SAVE_DATA();
  lobby->SetUI_ONOFF();
  // Reached only when the craft was paid for; a refused request makes no sound.
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Buy(0);
}

}  // namespace rvd
