#include "shop/counter/Shop_Script.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "data/clock/DataStreamManager.hpp"
#include "data/record/DataManager.hpp"
#include "data/tables/DataTableManager.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/quests/Check_7.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "shell/services/FullAD_Ingame.hpp"
#include "shell/services/RewardHandlers.hpp"
#include "shop/potions/Shop_Potion_Manager.hpp"

namespace rvd {

eng::Ref<Shop_Script> Shop_Script::instance;

namespace {

/// The free gift: one entry, each as likely, of these materials and counts.
constexpr std::array<int, 7> kGiftMaterials = {151, 153, 151, 153, 151, 153, 152};
constexpr std::array<int, 7> kGiftCounts = {1, 1, 2, 2, 3, 3, 1};

/// The check-in's seven days: a material, gems or the monster of day 1.
struct DayReward {
  enum Kind { Material, Gems, Monster } kind;
  int index;  ///< the material or the monster
  int count;  ///< the count, the gems or the monster's level
};
constexpr std::array<DayReward, Shop_Script::kCheckInDays> kDays = {{
    {DayReward::Material, 12, 10},
    {DayReward::Monster, 106, 5},
    {DayReward::Gems, 0, 300},
    {DayReward::Material, 152, 11},
    {DayReward::Gems, 0, 500},
    {DayReward::Material, 157, 11},
    {DayReward::Material, 15, 10},
}};

/// Stat points are placed in the first four entries of the record's stat list.
constexpr int kPlacedStats = 4;
/// Entries of the magic shop's stock the reset draws anew.
constexpr int kMagicShopStock = 6;
/// Rows of the magic shop's good list whose daily purchase a reset renews.
constexpr int kDailyGoods = 100;

GameData& record() { return DataManager::Instance()->gameData; }
EffectManager* hub() { return EffectManager::instance.get(); }
EffectManager_Click* click_player() { return EffectManager_Click::instance.get(); }

void play_success() {
  if (EffectManager_Click* click = click_player()) click->AudioPlay_Success(0);
}

/// A countdown of whole seconds as it shows: the second it is in, so a fresh 900 s reads 15:00
/// for its first second and only an idle slot reads 0:00.
int shown_seconds(float remaining) { return remaining > 0 ? trunc_to_int(std::ceil(remaining)) : 0; }

/// Shows entry 0 of a button and its twin while `idle`, entry 1 otherwise.
void show_twins(const std::array<eng::Obj, 2>& twins, bool idle) {
  show(twins[0], idle);
  show(twins[1], !idle);
}

}  // namespace

void Shop_Script::on_created() {
  instance = this;
  RewardHandlers& handlers = RewardHandlers::current();
  for (const int slot : {kSlotGemVideo, kSlotRubyVideo})
    handlers.add(slot, *this, [this](int type) { tofree_end(type); });
}

void Shop_Script::on_start() {
  Check_Time_Btn();
  Check_GoalPack_UI();
  SetUI_GoldShop();
  Setui_Reset_Stat();
}

void Shop_Script::on_frame() { Check_Time_Stream(); }

void Shop_Script::start_cooldown(int slot, float seconds) {
  DataStreamManager* countdowns = DataStreamManager::instance.get();
  if (!countdowns || slot < 0 || slot >= DataStreamManager::kSlotCount) return;
  countdowns->TimeBuff[static_cast<std::size_t>(slot)] = seconds;
  countdowns->BuffBool[static_cast<std::size_t>(slot)] = true;
}

bool Shop_Script::cooling(int slot) {
  const DataStreamManager* countdowns = DataStreamManager::instance.get();
  return countdowns && slot >= 0 && slot < DataStreamManager::kSlotCount &&
         countdowns->BuffBool[static_cast<std::size_t>(slot)];
}

// ---- stat reset ---------------------------------------------------------------------------------

void Shop_Script::Setui_Reset_Stat() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const int price = db->Get_Price_Reset_Stat();
  set_text(Label_Price_Stat_Reset, int_text(price));
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  if (eng::ui::Sprite* face = Sprite_Alpha_Stat_Reset.get())
    face->color.a = lobby && lobby->Now_Gold() >= price ? 1.0f : kDimmedAlpha;
  bool placed = false;
  const auto& stats = record().Staus_Abiliy;
  for (std::size_t i = 0; i < kPlacedStats && i < stats.size(); ++i) placed = placed || stats[i] != 0;
  show_twins(BTN_RESET_STAT, placed);
}

void Shop_Script::toreset_stat() {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  const int price = db->Get_Price_Reset_Stat();
  if (lobby->Now_Gold() < price) return;
  lobby->Minus_Gold(price);
  std::int64_t sum = 0;
  auto& stats = record().Staus_Abiliy;
  for (std::size_t i = 0; i < kPlacedStats && i < stats.size(); ++i) {
    sum += stats[i];
    stats[i] = 0;
  }
  const int points = saturate_to_int(sum);
  lobby->Plus_Sp(points);
  lobby->SAVE_DATA();
  if (EffectManager* h = hub()) h->SystemMessage_Sp_Reset(int_text(points));
}

// ---- timed rewards ------------------------------------------------------------------------------

void Shop_Script::tofree_gift() { tofree_end(kSlotFreeGift); }

void Shop_Script::tofree_video(int numb_) {
  if (FullAD_Ingame* ads = FullAD_Ingame::instance.get()) ads->Show_Video_Ads_Admob(numb_, 0);
}

void Shop_Script::tofree_end(int index_) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (index_ >= kFirstPotSlot && index_ <= kLastPotSlot) {
    // The pot grants its own goods; the counter only starts its cycle.
    if (db) start_cooldown(index_, static_cast<float>(db->Get_Gold_Lobby_Pot_Time(index_)));
  } else if (index_ == kSlotShortPot) {
    start_cooldown(index_, kShortPotSeconds);
  } else if (index_ == kSlotFreeGift) {
    start_cooldown(index_, kFreeGiftSeconds);
    Get_Random_Gift();
    if (EffectManager_Click* click = click_player()) click->AudioPlay_Get_Item(1);
  } else if (index_ == kSlotGemVideo) {
    if (lobby) lobby->Plus_Gem(kGemVideoGems);
    start_cooldown(index_, kVideoSeconds);
    if (EffectManager* h = hub()) h->UIPOPUP_GET_GEM_LINE(kGemVideoGems);
    if (EffectManager_Click* click = click_player()) click->AudioPlay_Get_Item(2);
  } else if (index_ == kSlotRubyVideo) {
    if (lobby) lobby->Plus_Ruby(kRubyVideoRubies);
    start_cooldown(index_, kVideoSeconds);
    if (EffectManager* h = hub()) h->SystemMessage_Ruby("+" + int_text(kRubyVideoRubies), 0);
    if (EffectManager_Click* click = click_player()) click->AudioPlay_Get_Item(2);
  }
  if (lobby) lobby->SAVE_DATA();
  Check_Time_Btn();
  if (Shop_Potion_Manager* potions = Shop_Potion_Manager::instance.get()) potions->SetUI_Potion();
}

void Shop_Script::Get_Random_Gift() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const std::array<int, 2> gift = db->Random_Get_Select(kGiftMaterials, kGiftCounts);
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->Plus_Material(gift[0], gift[1]);
  if (EffectManager* h = hub()) h->UIPOPUP_GET_MATERIAL_FULL(gift[0], gift[1]);
}

void Shop_Script::Check_Time_Btn() {
  show_twins(BTN_BUY_FREE_15, !cooling(kSlotFreeGift));
  show_twins(BTN_BUY_ADS_GEM_16, !cooling(kSlotGemVideo));
  show_twins(BTN_BUY_ADS_RUBY_17, !cooling(kSlotRubyVideo));
  show_twins(free_reset_button, !cooling(kSlotMagicShopReset));
}

void Shop_Script::Check_Time_Stream() {
  const DataStreamManager* countdowns = DataStreamManager::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!countdowns || !db) return;
  auto left = [countdowns](int slot) { return shown_seconds(countdowns->TimeBuff[static_cast<std::size_t>(slot)]); };
  set_text(LABEL_TIME_FREE_15, db->SecondToTime_2_Min_Sec(left(kSlotFreeGift)));
  set_text(LABEL_TIME_ADS_GEM_16, db->SecondToTime_2_Min_Sec(left(kSlotGemVideo)));
  set_text(LABEL_TIME_ADS_RUBY_17, db->SecondToTime_2_Min_Sec(left(kSlotRubyVideo)));
  if (cooling(kSlotMagicShopReset)) set_text(free_reset_countdown, db->SecondToTime_3(left(kSlotMagicShopReset)));
}

void Shop_Script::All_Deactive_Video_Ads() {
  for (const eng::Ref<eng::ui::Sprite>& s : Sprite_Alpha_Video_On)
    if (s) s->color.a = kVideosOffAlpha;
}

void Shop_Script::All_Active_Video_Ads() {
  for (const eng::Ref<eng::ui::Sprite>& s : Sprite_Alpha_Video_On)
    if (s) s->color.a = 1.0f;
}

// ---- gold packs ---------------------------------------------------------------------------------

void Shop_Script::SetUI_GoldShop() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  const int gems = lobby ? lobby->Now_Gem() : record().gem;
  for (int n = 0; n < kGoldPacks; ++n) {
    const std::array<int, 2> pack = db->Get_Data_GoldPack(n);
    const auto i = static_cast<std::size_t>(n);
    set_text(Label_Buy_Gold[i], db->Get_String_Number_Gold(pack[0]));
    set_text(Value_Buy_Gold[i], db->Get_String_Number_Gold(pack[1]));
    if (eng::ui::Sprite* face = Sprite_Btn_Buy_Gold[i].get()) face->color.a = gems < pack[0] ? kDimmedAlpha : 1.0f;
  }
}

void Shop_Script::tobuy_goldpack(int numb_) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  const std::array<int, 2> pack = db->Get_Data_GoldPack(numb_);
  if (lobby->Now_Gem() < pack[0]) return;
  lobby->Minus_Gem(pack[0]);
  lobby->Plus_Gold(pack[1]);
  lobby->SAVE_DATA();
  if (EffectManager* h = hub()) h->UIPOPUP_GET_GOLD_FULL(pack[1]);
  play_success();
  SetUI_GoldShop();
}

// ---- magic shop ---------------------------------------------------------------------------------

void Shop_Script::tobuy_ms2(int numb) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  const std::array<int, 6> good = db->Get_Data_Magicshop_2(numb);
  const int item_type = good[0], item_index = good[1], item_numb = good[2];
  const int buy_type = good[3], buy_index = good[4], buy_price = good[5];
  if (lobby->Now_Item(buy_type, buy_index) < buy_price) return;
  lobby->Minus_Item(buy_type, buy_index, buy_price);
  auto& bought = record().Oneday_Shop_Buyed;
  if (numb >= 0 && static_cast<std::size_t>(numb) < bought.size()) bought[static_cast<std::size_t>(numb)] = true;
  lobby->Plus_Magicshop_Item(item_type, item_index, item_numb, true);
  lobby->SAVE_DATA();
  SetUI_MagicShop_OnOff();
  play_success();
  lobby->SetUI_Material();
}

void Shop_Script::toreset_magicshop() {
  // The free reset is offered only while its slot is idle; a press of a button shown a moment too
  // long does not restart the two hours.
  if (cooling(kSlotMagicShopReset)) return;
  reset_magicshop();
}

void Shop_Script::toreset_magicshop_gem() {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  const int price = db->Get_Price_Reset_MagicShop();
  if (lobby->Now_Gem() < price) return;
  lobby->Minus_Gem(price);
  reset_magicshop();
}

void Shop_Script::reset_magicshop() {
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->Make_UI_Effect(0);
  start_cooldown(kSlotMagicShopReset, kMagicShopResetSeconds);
  reset_Magicshop_Data();
  // A reset renews what the rows offer: their day's purchases are cleared too, or a paid reset
  // would buy nothing the rows show.
  if (const DataTableManager* tables = DataTableManager::Instance.get()) {
    auto& bought = record().Oneday_Shop_Buyed;
    for (int n = 0; n < kDailyGoods && static_cast<std::size_t>(n) < bought.size(); ++n)
      if (tables->refMagicshop.contains(n)) bought[static_cast<std::size_t>(n)] = false;
  }
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA();
  Check_Time_Btn();
  SetUI_MagicShop_OnOff();
  play_success();
}

void Shop_Script::reset_Magicshop_Data() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  GameData& g = record();
  for (std::size_t i = 0; i < kMagicShopStock; ++i) {
    if (i < g.Magic_Shop_Buyed.size()) g.Magic_Shop_Buyed[i] = false;
    if (i < g.Magic_Shop_Index.size() && db) g.Magic_Shop_Index[i] = db->Get_Index_Draw_Magicshop();
    if (i < g.Magic_Shop_Numb.size()) g.Magic_Shop_Numb[i] = 1;
  }
}

void Shop_Script::SetUI_MagicShop_OnOff() {
  for (const eng::Ref<Btn_Shop_MagicShop2>& row : UI_BTNS_MAGICSHOPS)
    if (row) row->SetUI();
}

// ---- the check-in's days ------------------------------------------------------------------------

void Shop_Script::Get_Day_7(int index_) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  if (index_ >= 0 && index_ < kCheckInDays && lobby) {
    const DayReward& day = kDays[static_cast<std::size_t>(index_)];
    switch (day.kind) {
      case DayReward::Material:
        lobby->Plus_Material(day.index, day.count);
        if (EffectManager* h = hub()) h->UIPOPUP_GET_MATERIAL_FULL(day.index, day.count);
        break;
      case DayReward::Gems:
        lobby->Plus_Gem(day.count);
        if (EffectManager* h = hub()) h->UIPOPUP_GET_GEM_FULL(day.count);
        break;
      case DayReward::Monster:
        lobby->toGet_Monster_in_Lobby(day.index, day.count);
        if (EffectManager* h = hub()) h->UIPOPUP_GETEQ_1X(0, day.index, false);
        break;
    }
  }
  record().Delay_Stream_7Day = 0;
  if (lobby) {
    lobby->SAVE_DATA();
    lobby->SetUI_Material();
  }
  play_success();
  if (Check_7* check_in = Check_7::instance.get()) check_in->SetUI_CheckIn();
}

}  // namespace rvd
