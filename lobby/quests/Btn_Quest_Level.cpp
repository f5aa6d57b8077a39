/*
 * Draws the reward row of one trainer level and passes its claim to the quest controller. SetUI
 * reads the hero's level, the claimed flag and the reward record, sets the bar and buttons from
 * the first two, and then picks the reward's picture, caption and frame colour by its form. After
 * a claim is passed on, the row redraws itself from the record.
 */
#include "lobby/quests/Btn_Quest_Level.hpp"

#include <cstddef>

#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/quests/QuestRowKit.hpp"
#include "lobby/quests/Quest_Script.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace {

/// The reward forms of a level record.
enum Form : int { kFormItem = 0, kFormMonster = 1, kFormEquipment = 2 };
constexpr int kKindMonster = 0;
/// "Trainer level" and "Reached".
constexpr int kTextTrainerLevel = 382;
constexpr int kTextReached = 383;
constexpr eng::Color kWhite{};

// Leaves a row without a touch area alone.
void set_touchable(const eng::Ref<eng::ui::TouchArea>& area, bool on) {
  if (eng::ui::TouchArea* a = area.get()) a->set_enabled(on);
}

}  // namespace

void Btn_Quest_Level::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // Both rule objects are needed; lacking either, the row keeps its earlier look.
  if (!db || !qel) return;
  const GameData& g = quest_rows::record();
  Now_Lv = g.playerLevel;
  UNLOCK_Item = Now_Lv >= Level_This;
  End_Get_Item = quest_rows::entry(g.Quest_LV_Quest_End_Level, Level_This);
  // Entries in order: form, item kind, index, count.
  getdata_item = db->Get_Quest_Level_Item(Level_This);
  Get_Item_Type = getdata_item[0];
  Get_Item_Eq_Type = getdata_item[1];
  Get_item_index = getdata_item[2];
  Get_item_numb = getdata_item[3];

  show(Reward_Getted, false);
  set_text(Label_Lv, "Lv." + int_text(Level_This));
  set_text(Label_Name, rule_text(kTextTrainerLevel) + " (Lv." + int_text(Level_This) + ")");
  set_color(Label_Value, kWhite);

  // Once the level is reached, the claimed flag alone decides between the button and the end
  // signs, and touch goes off with the claim.
  if (UNLOCK_Item) {
    set_bar(Bar_Value, 1.0f);
    set_text(Label_Value, rule_text(kTextReached));
    set_color(Sprite_Get_Btn, db->Get_Color_Green());
    show(Btn_Reward, !End_Get_Item);
    show(Reward_End, End_Get_Item);
    show(Reward_Getted, End_Get_Item);
    set_touchable(Collider_Get_Btn, !End_Get_Item);
  } else {
    // At level 12, the row for level 20 reads 12 / 20.
    set_bar(Bar_Value, quest_rows::fraction(Now_Lv, Level_This));
    set_text(Label_Value, int_text(Now_Lv) + " / " + int_text(Level_This));
    // The button stays visible below the level, but gray and deaf to touch.
    show(Btn_Reward, true);
    show(Reward_End, false);
    set_touchable(Collider_Get_Btn, false);
    set_color(Sprite_Get_Btn, db->Get_Color_Gray());
  }
  // The picture last: an item the tables lack leaves the row's state right.
  std::string count;
  // Monsters and equipment are captioned by their index, as in no.7; materials by their count, as
  // in x50.
  switch (Get_Item_Type) {
    case kFormEquipment:
      rare_this = qel->Get_Equipment_Rare(Get_Item_Eq_Type, Get_item_index);
      String_Sprite_Reward = qel->Get_Sprite_Name_Equipment(Get_Item_Eq_Type, Get_item_index);
      count = "no." + int_text(Get_item_index);
      break;
    case kFormMonster:
      rare_this = qel->Get_Rare_by_mon_index(Get_item_index);
      String_Sprite_Reward = qel->Get_Sprite_Name_Equipment(kKindMonster, Get_item_index);
      count = "no." + int_text(Get_item_index);
      break;
    // Takes the item form and also a form number the enum lacks.
    default:
      rare_this = db->Get_Rare_Material(Get_item_index);
      String_Sprite_Reward = db->Get_Item_Sprite_Name(Get_Item_Eq_Type, Get_item_index);
      count = "x" + int_text(Get_item_numb);
      break;
  }
  set_text(Label_Reward_numb, count);
  // All icons go off first, because each form has its own and a redraw may follow a different one.
  for (const auto& icon : Sprite_Reward) show(icon.object(), false);
  // A form without an icon in the scene's list shows no picture instead of indexing past the end.
  if (Get_Item_Type >= 0 && static_cast<std::size_t>(Get_Item_Type) < Sprite_Reward.size()) {
    const eng::Ref<eng::ui::Sprite>& icon = Sprite_Reward[static_cast<std::size_t>(Get_Item_Type)];
    show(icon.object(), true);
    set_sprite(icon, String_Sprite_Reward);
  }
  const eng::Color frame = db->Get_Color_By_Star(rare_this);
  for (const auto& f : Sprite_Flame_Reward) set_color(f, frame);
}

void Btn_Quest_Level::QuestEnd_Level() {
  // Uses the level stored by the last SetUI, not a fresh reading of the record.
  if (Now_Lv < Level_This) return;
  if (Quest_Script* quests = Quest_Script::instance.get()) quests->QuestEnd_Level(Level_This);
  // Redrawn even when no controller took the claim; the row then simply shows the record as it
  // stands.
  SetUI();
}

}  // namespace rvd
