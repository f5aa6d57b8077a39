/*
 * Settles the claims of the quest rows: it checks that a quest can be claimed, pays through the
 * lobby, records the claim, saves, and then redraws the rows so they show the new record. A plain
 * claim does this in one call. A video claim is split: the tap only checks and asks for the video
 * with a reward type and the quest number, and the handler registered for that type in on_created
 * checks again and pays double. Payment and record change both come before the save, so one commit
 * holds them together.
 */
#include "lobby/quests/Quest_Script.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/quests/QuestRowKit.hpp"
#include "rules/Numbers.hpp"
#include "shell/services/FullAD_Ingame.hpp"
#include "shell/services/RewardHandlers.hpp"
#include "shell/settings/Game_Option.hpp"

namespace rvd {

eng::Ref<Quest_Script> Quest_Script::instance;

namespace {

/// The level rewards' forms.
enum Form : int { kFormItem = 0, kFormMonster = 1, kFormEquipment = 2 };
constexpr int kKindMonster = 0;
/// The tap effect of a claim, and the item sound of a present.
constexpr int kClaimEffect = 0;
constexpr int kPresentSound = 2;
/// A video claim pays this many times the reward.
constexpr int kVideoFactor = 2;

DataBaseScript* rules() { return DataBaseScript::instance.get(); }

void tap_effect() {
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->Make_UI_Effect(kClaimEffect);
}
void success_sound() {
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Success(0);
}
void click_sound() {
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}
void gem_popup(int gems) {
  if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GET_GEM_LINE(gems);
}
void material_popup(int material, int count) {
  if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GET_MATERIAL_FULL(material, count);
}
void ask_video(int type, int key) {
  if (FullAD_Ingame* ads = FullAD_Ingame::instance.get()) ads->Show_Video_Ads_Admob(type, key);
}

/// A reward times `factor`, held to the int range.
int times(int reward, int factor) { return saturate_to_int(static_cast<std::int64_t>(reward) * factor); }

// Empty references are skipped, so a list may have unfilled places.
template <class Row>
void redraw(const std::vector<eng::Ref<Row>>& rows) {
  for (const eng::Ref<Row>& row : rows)
    if (Row* r = row.get()) r->SetUI();
}

}  // namespace

void Quest_Script::on_created() {
  instance = this;
  RewardHandlers& handlers = RewardHandlers::current();
  // Each type here must match the one its video request is made with, since it ties the reward to
  // its handler; the key is the quest number.
  handlers.add(kRewardDaily, *this, [this](int key) { QuestEnd_Daily_Video_End(key); });
  handlers.add(kRewardDungeon, *this, [this](int key) { Quest_End_Normal_VideoView(key); });
  handlers.add(kRewardRepeat, *this, [this](int key) { Quest_End_VideoView(key); });
}

void Quest_Script::SetUI_ONOFF() {
  redraw(Inven_Gift);
  redraw(Inven_Level);
  redraw(Invens_Daily);
  redraw(Invens_Clear_Quest);
  redraw(Invens_Repeat_Quest);
}

bool Quest_Script::dungeon_claimable(int n) const {
  const DataBaseScript* db = rules();
  // Reaching the target is not enough, as nothing is left to claim at the last level. With a
  // maximum of 10, level 9 can still be claimed and level 10 cannot.
  return db && db->Quest_Bool_Normal(n) &&
         quest_rows::entry(quest_rows::record().QuestLv_Normal, n) < db->Quest_Normal_Max_Level(n);
}

bool Quest_Script::daily_claimable(int n) const {
  const DataBaseScript* db = rules();
  // The end flag blocks a second claim even while the progress still meets the target.
  return db && db->Quest_Bool_Daily(n) && !quest_rows::entry(quest_rows::record().Quest_Daily_End, n);
}

// ---- level and gift ----------------------------------------------------------------------------

void Quest_Script::QuestEnd_Level(int q_n) {
  Lobby_Main* wallet = Lobby_Main::instance.get();
  const DataBaseScript* db = rules();
  GameData& g = quest_rows::record();
  if (!wallet || !db || !input_gate_open()) return;
  // A level outside the record's flags, or one already taken, has nothing to give.
  if (q_n < 0 || static_cast<std::size_t>(q_n) >= g.Quest_LV_Quest_End_Level.size() ||
      g.Quest_LV_Quest_End_Level[static_cast<std::size_t>(q_n)])
    return;
  g.Quest_LV_Quest_End_Level[static_cast<std::size_t>(q_n)] = true;
  const DataBaseScript::LevelQuestRecord item = db->Get_Quest_Level_Item(q_n);
  // item[0] picks the form and how the rest is used: equipment passes item[1] and item[2], a
  // monster has its kind fixed at 0 and ignores item[1], and an item passes all three values. A
  // record of 1, 5, 12, 1 thus calls Plus_Equipment(0, 12, true).
  switch (item[0]) {
    case kFormEquipment:
      wallet->Plus_Equipment(item[1], item[2], true);
      break;
    case kFormMonster:
      wallet->Plus_Equipment(kKindMonster, item[2], true);
      break;
    case kFormItem:
      wallet->Plus_Item(item[1], item[2], item[3], true);
      break;
    default:
      break;
  }
  wallet->SAVE_DATA();
  SetUI_ONOFF();
  tap_effect();
  success_sound();
}

void Quest_Script::QuestEnd_Gift(int q_n) {
  Lobby_Main* wallet = Lobby_Main::instance.get();
  const DataBaseScript* db = rules();
  GameData& g = quest_rows::record();
  if (!wallet || !db || !input_gate_open()) return;
  // The range test stands first so that the flag is not read outside the record.
  if (q_n < 0 || static_cast<std::size_t>(q_n) >= g.Quest_Gift.size() || g.Quest_Gift[static_cast<std::size_t>(q_n)])
    return;
  const DataBaseScript::QuestRecord gift = db->Quest_Data_Gift(q_n);
  wallet->Plus_Eq_Items_Lobby(gift[2], gift[3], gift[4], true);
  g.Quest_Gift[static_cast<std::size_t>(q_n)] = true;
  wallet->SAVE_DATA();
  SetUI_ONOFF();
  tap_effect();
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Get_Item(kPresentSound);
  // Runs last, once the gift is marked and saved.
  if (q_n == kChannelGift)
    if (Game_Option* option = Game_Option::instance.get()) option->toyoutube();
}

// ---- dungeon -----------------------------------------------------------------------------------

void Quest_Script::QuestEnd_Normal(int q_n) {
  Lobby_Main* wallet = Lobby_Main::instance.get();
  if (!wallet || !input_gate_open() || !dungeon_claimable(q_n)) return;
  // Read once before the level rises, so the popup shows the amount that was paid.
  const int gems = rules()->Quest_Get_Gem_Normal(q_n);
  wallet->Plus_Gem(gems);
  std::vector<std::int32_t>& levels = quest_rows::record().QuestLv_Normal;
  // Raising the level is what uses up this claim: from 3 it goes to 4, the row then measures
  // against the target of level 4, and another tap has to pass dungeon_claimable again.
  quest_rows::set_entry(levels, q_n, quest_rows::entry(levels, q_n) + 1);
  wallet->SAVE_DATA();
  SetUI_ONOFF();
  tap_effect();
  success_sound();
  gem_popup(gems);
}

void Quest_Script::QuestEnd_Normal_Video(int q_n) {
  // Nothing is paid or recorded yet; a video that never reports back leaves the quest claimable.
  if (!input_gate_open() || !dungeon_claimable(q_n)) return;
  tap_effect();
  click_sound();
  ask_video(kRewardDungeon, q_n);
}

void Quest_Script::Quest_End_Normal_VideoView(int q_numb) {
  Lobby_Main* wallet = Lobby_Main::instance.get();
  // Checked again because the quest may have been claimed since the video was asked for. The input
  // gate is left out, since this call comes from the reward handler and not from a tap.
  if (!wallet || !dungeon_claimable(q_numb)) return;
  // 30 gems become 60; a product beyond the int range is held at its limit.
  const int gems = times(rules()->Quest_Get_Gem_Normal(q_numb), kVideoFactor);
  wallet->Plus_Gem(gems);
  std::vector<std::int32_t>& levels = quest_rows::record().QuestLv_Normal;
  quest_rows::set_entry(levels, q_numb, quest_rows::entry(levels, q_numb) + 1);
  wallet->SAVE_DATA();
  SetUI_ONOFF();
  gem_popup(gems);
  success_sound();
}

// ---- daily -------------------------------------------------------------------------------------

void Quest_Script::QuestEnd_Daily(int q_n) {
  Lobby_Main* wallet = Lobby_Main::instance.get();
  if (!wallet || !input_gate_open() || !daily_claimable(q_n)) return;
  const int material = rules()->Quest_Get_Mat_Index_Daily(q_n);
  const int count = rules()->Quest_Get_Mat_Numb_Daily(q_n);
  wallet->Plus_Material(material, count);
  // Set ahead of the save and the redraw, so the stored record and the rows both have the quest as
  // taken.
  quest_rows::set_entry(quest_rows::record().Quest_Daily_End, q_n, true);
  wallet->SAVE_DATA();
  SetUI_ONOFF();
  tap_effect();
  material_popup(material, count);
  success_sound();
}

void Quest_Script::QuestEnd_Daily_Video(int q_n) {
  if (!input_gate_open() || !daily_claimable(q_n)) return;
  tap_effect();
  click_sound();
  // The quest number comes back as the handler's key and names the quest to pay.
  ask_video(kRewardDaily, q_n);
}

void Quest_Script::QuestEnd_Daily_Video_End(int q_n) {
  Lobby_Main* wallet = Lobby_Main::instance.get();
  // A plain claim made in the meantime has set the end flag, and the video then pays nothing.
  if (!wallet || !daily_claimable(q_n)) return;
  const int material = rules()->Quest_Get_Mat_Index_Daily(q_n);
  const int count = times(rules()->Quest_Get_Mat_Numb_Daily(q_n), kVideoFactor);
  wallet->Plus_Material(material, count);
  quest_rows::set_entry(quest_rows::record().Quest_Daily_End, q_n, true);
  wallet->SAVE_DATA();
  SetUI_ONOFF();
  tap_effect();
  material_popup(material, count);
  success_sound();
}

// ---- repeat ------------------------------------------------------------------------------------

void Quest_Script::QuestEnd(int q_n) {
  Lobby_Main* wallet = Lobby_Main::instance.get();
  DataBaseScript* db = rules();
  // Repeat quests are tested for neither a level cap nor an end flag; Quest_Bool is the whole
  // condition.
  if (!wallet || !db || !input_gate_open() || !db->Quest_Bool(q_n)) return;
  const int gems = db->Quest_Get_Gem(q_n);
  wallet->Plus_Gem(gems);
  // Spends the statistic behind the quest and sets no done flag, so the same quest can be claimed
  // again whenever it is reached.
  db->Quest_Minus(q_n);
  wallet->SAVE_DATA();
  SetUI_ONOFF();
  gem_popup(gems);
  tap_effect();
  success_sound();
}

void Quest_Script::QuestEnd_Video(int q_n) {
  const DataBaseScript* db = rules();
  if (!db || !input_gate_open() || !db->Quest_Bool(q_n)) return;
  tap_effect();
  click_sound();
  ask_video(kRewardRepeat, q_n);
}

void Quest_Script::Quest_End_VideoView(int q_numb) {
  Lobby_Main* wallet = Lobby_Main::instance.get();
  DataBaseScript* db = rules();
  // Only while reached: the statistic it spends never drops below zero.
  if (!wallet || !db || !db->Quest_Bool(q_numb)) return;
  const int gems = times(db->Quest_Get_Gem(q_numb), kVideoFactor);
  wallet->Plus_Gem(gems);
  // Spent at the payout and not at the request, so a video that is not finished costs no progress.
  db->Quest_Minus(q_numb);
  wallet->SAVE_DATA();
  SetUI_ONOFF();
  gem_popup(gems);
  success_sound();
}

}  // namespace rvd
