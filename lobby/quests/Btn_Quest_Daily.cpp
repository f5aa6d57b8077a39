/*
 * Draws a daily quest's row in two layers: first the plain progress and reward, then, if the
 * record marks the quest claimed, a full bar and the claimed text over them. Claims go to the
 * quest controller by quest number, and the row waits for another SetUI to show the result.
 */
#include "lobby/quests/Btn_Quest_Daily.hpp"

#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/quests/QuestRowKit.hpp"
#include "lobby/quests/Quest_Script.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace {
/// "Completed" on a claimed quest.
constexpr int kTextClaimed = 383;
}  // namespace

void Btn_Quest_Daily::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const DataBaseScript::QuestRecord q = db->Quest_Data_Daily(Numb);
  Value_Need = q[0];
  Value_Now = q[1];
  Reward_Index = q[2];
  Reward_Numb = q[3];
  Quest_End = quest_rows::entry(quest_rows::record().Quest_Daily_End, Numb);
  // Must follow the loading of the target and progress, which it compares.
  CheckBtn();
  Float_Value = quest_rows::fraction(Value_Now, Value_Need);
  set_bar(Bar_Value, Float_Value);
  set_text(Label_Value, quest_rows::grouped(*db, Value_Now) + " / " + quest_rows::grouped(*db, Value_Need));
  // Material 7 uses the sprite named m7.
  set_sprite(Sprite_Icon_Reward, "m" + int_text(Reward_Index));
  set_text(Label_GetGem, quest_rows::grouped(*db, Reward_Numb));
  set_text(Label_Name, db->Quest_Text_Daily(Numb));
  show(Btn_Reward, !Quest_End);
  show(Btn_AllClear, Quest_End);
  // Has to come after the normal drawing, which would otherwise put the counts back over the
  // claimed text.
  if (Quest_End) {
    set_bar(Bar_Value, 1.0f);
    set_text(Label_Value, rule_text(kTextClaimed));
  }
}

void Btn_Quest_Daily::CheckBtn() {
  const float alpha = Value_Now >= Value_Need ? 1.0f : kDimmedAlpha;
  if (Sprite_Btn_Reward) Sprite_Btn_Reward->color.a = alpha;
  if (Sprite_Btn_Reward_Ads) Sprite_Btn_Reward_Ads->color.a = alpha;
}

void Btn_Quest_Daily::QuestEnd() {
  if (Quest_Script* quests = Quest_Script::instance.get()) quests->QuestEnd_Daily(Numb);
}

void Btn_Quest_Daily::QuestEnd_Video() {
  if (Quest_Script* quests = Quest_Script::instance.get()) quests->QuestEnd_Daily_Video(Numb);
}

}  // namespace rvd
