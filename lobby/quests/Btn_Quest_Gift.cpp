/*
 * Draws a present's row as one of three states, claimable, taken or locked, and keeps the
 * claimable state in a flag that gates the claim button. The flag is as fresh as the last SetUI.
 */
#include "lobby/quests/Btn_Quest_Gift.hpp"

#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/quests/QuestRowKit.hpp"
#include "lobby/quests/Quest_Script.hpp"

namespace rvd {

void Btn_Quest_Gift::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  show(UI_GETTED_REWARD, false);
  Bool_Can_Get = false;
  const DataBaseScript::QuestRecord q = db->Quest_Data_Gift(Numb);
  Need_Value = q[0];
  Now_Value = q[1];
  Float_Value = quest_rows::fraction(Now_Value, Need_Value);
  set_bar(Bar_Value, Float_Value);
  set_text(Label_Value, int_text(Now_Value) + " / " + int_text(Need_Value));
  const bool taken = quest_rows::entry(quest_rows::record().Quest_Gift, Numb);
  const bool reached = Now_Value >= Need_Value;
  // Taken wins over reached: with 5 of 5 done the button shows until the claim is recorded, then
  // the taken sign replaces it.
  Bool_Can_Get = !taken && reached;
  show(Btn_Reward, Bool_Can_Get);
  show(Btn_Rewarded, taken);
  show(Btn_Locked, !taken && !reached);
  show(UI_GETTED_REWARD, taken);
  // The picture last: an item the tables lack leaves the row's state right.
  if (ItemCell* cell = UI_Rewards.get()) cell->Set_Eq(q[2], q[3], q[4]);
}

void Btn_Quest_Gift::QuestEnd_Gift() {
  // The flag starts false, so a press before the first draw does nothing.
  if (!Bool_Can_Get) return;
  if (Quest_Script* quests = Quest_Script::instance.get()) quests->QuestEnd_Gift(Numb);
}

}  // namespace rvd
