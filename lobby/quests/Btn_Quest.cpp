/*
 * Draws a repeat quest's row from the rules and the save record, and hands claims to the quest
 * controller. SetUI loads the numbers into fields, and CheckBtn reads them back to set the
 * brightness of the claim sprites, so it relies on an earlier SetUI.
 */
#include "lobby/quests/Btn_Quest.hpp"

#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/quests/QuestRowKit.hpp"
#include "lobby/quests/Quest_Script.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace {
/// The play-time quest counts seconds; its numbers carry the seconds word.
constexpr int kPlayTimeQuest = 1;
constexpr int kTextSeconds = 250;
}  // namespace

void Btn_Quest::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const DataBaseScript::QuestRecord q = db->Quest_Data(Numb);
  // Entries in order: target, progress, gems paid.
  Value_Need = q[0];
  Value_Now = q[1];
  Value_GetGem = q[2];
  Now_Lv = quest_rows::entry(quest_rows::record().QuestLv, Numb);
  Max_Lv = db->Get_Max_Lv_Quest_Repeat();
  Float_Value = quest_rows::fraction(Value_Now, Value_Need);
  set_bar(Bar_Value, Float_Value);
  set_text(Label_Name, db->Quest_Text(Numb));
  // The unit follows both numbers, so it is built once; other quests get an empty suffix.
  String_Back = Numb == kPlayTimeQuest ? " " + rule_text(kTextSeconds) : std::string();
  set_text(Label_Value, quest_rows::grouped(*db, Value_Now) + String_Back + " / " +
                            quest_rows::grouped(*db, Value_Need) + String_Back);
  set_text(Label_GetGem, "+" + quest_rows::grouped(*db, Value_GetGem));
  // At a maximum of 10, level 9 still shows the claim buttons and level 10 swaps them for the
  // cleared sign.
  const bool open = Now_Lv < Max_Lv;
  show(Btn_Reward, open);
  show(Btn_Video, open);
  show(Btn_AllClear, !open);
  CheckBtn();
}

void Btn_Quest::CheckBtn() {
  const float alpha = Value_Now >= Value_Need ? 1.0f : kDimmedAlpha;
  if (Sprite_Btn_Reward) Sprite_Btn_Reward->color.a = alpha;
  if (Sprite_Btn_Video) Sprite_Btn_Video->color.a = alpha;
}

// Passes the press on without testing the target; the dimming above is only a look.
void Btn_Quest::QuestEnd() {
  if (Quest_Script* quests = Quest_Script::instance.get()) quests->QuestEnd(Numb);
}

void Btn_Quest::QuestEnd_Video() {
  if (Quest_Script* quests = Quest_Script::instance.get()) quests->QuestEnd_Video(Numb);
}

}  // namespace rvd
