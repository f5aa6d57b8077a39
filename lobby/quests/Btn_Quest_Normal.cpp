/*
 * Copies the level, target, progress and gems of one dungeon quest into the row's fields and draws
 * the labels, bar and buttons from them. The level has to be read first because the quest data is
 * looked up by it, and the brightness of the claim sprites is set last because it compares the
 * fresh values. Claims are handed to the controller, which checks and pays them itself.
 */
#include "lobby/quests/Btn_Quest_Normal.hpp"

#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/quests/QuestRowKit.hpp"
#include "lobby/quests/Quest_Script.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace {
/// "All cleared" on a quest at its last level.
constexpr int kTextAllClear = 383;
}  // namespace

void Btn_Quest_Normal::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  Quest_Lv = quest_rows::entry(quest_rows::record().QuestLv_Normal, Numb);
  const DataBaseScript::QuestRecord q = db->Quest_Data_Normal(Numb, Quest_Lv);
  Value_Need = q[0];
  Value_Now = q[1];
  Value_GetGem = q[2];
  Max_Quest_Lv = db->Quest_Normal_Max_Level(Numb);
  Float_Value = quest_rows::fraction(Value_Now, Value_Need);
  set_bar(Bar_Value, Float_Value);
  set_text(Label_Value, quest_rows::grouped(*db, Value_Now) + " / " + quest_rows::grouped(*db, Value_Need));
  set_text(Label_GetGem, "+" + quest_rows::grouped(*db, Value_GetGem));
  set_text(Label_Name, db->Quest_Text_Normal(Numb));
  const bool open = Quest_Lv < Max_Quest_Lv;
  show(Btn_Reward, open);
  show(Btn_AllClear, !open);
  if (!open) {
    // The last level replaces what was just drawn: a full bar and the all-clear text instead of
    // the numbers.
    set_bar(Bar_Value, 1.0f);
    set_text(Label_Value, rule_text(kTextAllClear));
  }
  CheckBtn();
}

void Btn_Quest_Normal::CheckBtn() {
  const float alpha = Value_Now >= Value_Need ? 1.0f : kDimmedAlpha;
  if (Sprite_Btn_Reward) Sprite_Btn_Reward->color.a = alpha;
  if (Sprite_Btn_Reward_Ads) Sprite_Btn_Reward_Ads->color.a = alpha;
}

void Btn_Quest_Normal::QuestEnd() {
  if (Quest_Script* quests = Quest_Script::instance.get()) quests->QuestEnd_Normal(Numb);
  SetUI();
}

void Btn_Quest_Normal::QuestEnd_Video() {
  // No redraw here: nothing is paid until the video's reward comes back through the controller.
  if (Quest_Script* quests = Quest_Script::instance.get()) quests->QuestEnd_Normal_Video(Numb);
}

}  // namespace rvd
