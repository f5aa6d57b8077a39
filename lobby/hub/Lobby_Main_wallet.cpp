// The lobby wallet: the load from the save record, the commit back into it, the redraws that follow
// a commit, the currency bar, and the operations by currency and by kind.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "collection/books/UI_Book_Manager.hpp"
#include "collection/collections/Lobby_Collection.hpp"
#include "collection/info/UI_INFOR_EQUIPMENT.hpp"
#include "collection/info/UI_INFOR_HERO.hpp"
#include "data/clock/DataStreamManager.hpp"
#include "data/record/DataManager.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/hub/Lobby_Main_services.hpp"
#include "lobby/hub/Rank_Manager.hpp"
#include "lobby/hub/UI_Lobby_Item_Views.hpp"
#include "lobby/hub/Lobby_UI_Script.hpp"
#include "lobby/quests/FastQuest.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"
#include "shell/settings/Game_Option.hpp"
#include "shop/counter/Shop_Script.hpp"
#include "shop/draws/Shop_Draw.hpp"

namespace rvd {

using lobby_detail::has_entry;
using lobby_detail::item_rules;
using lobby_detail::rules;

namespace {

/// The currency kinds (`WalletItemType`) the wallet handles by kind.
enum WalletKind : int { kMaterial = 0, kGold = 1, kGem = 2, kRuby = 3, kBossCoin = 4 };
/// Every ten gems spent earn one mileage point.
constexpr double kGemsPerMileage = 10.0;

/// The first entries of a record array into a wallet array of the same element kind.
template <class T, std::size_t N, class U>
void copy_in(std::array<T, N>& wallet, const std::vector<U>& record) {
  // The shorter side sets the length: wallet entries past the record's end keep the value they
  // had, and record entries past N are not read.
  for (std::size_t i = 0; i < N && i < record.size(); ++i) wallet[i] = static_cast<T>(record[i]);
}

/// A wallet array back into the first entries of its record array.
template <class T, std::size_t N, class U>
void copy_out(const std::array<T, N>& wallet, std::vector<U>& record) {
  // The record array is not grown or cut. Entries past N keep their stored value, and wallet
  // entries past the record's end are not written.
  for (std::size_t i = 0; i < N && i < record.size(); ++i) record[i] = static_cast<U>(wallet[i]);
}

/// An int count plus `n`, held to the int range.
void add_count(int& count, std::int64_t n) { count = saturate_to_int(count + n); }

/// The plain decimal text of a count kept as a double: whole counts as digits ("12"), anything
/// else in its shortest round-trip form.
std::string count_text(double v) {
  // A double holds whole numbers exactly up to 2^53 (about 9.007e15), so below 1e15 the cast to a
  // 64-bit integer loses nothing.
  constexpr double kExactWhole = 1e15;
  // The finite test keeps NaN and infinity away from the integer cast, whose result would be
  // undefined. 12.0 gives "12"; 2.5 goes on to the round-trip form below.
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < kExactWhole)
    return std::to_string(static_cast<std::int64_t>(v));
  // The shortest round-trip text of a double needs at most 24 characters, so the buffer cannot run
  // out and the error code is not read.
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  // to_chars writes no terminating zero, so the string is built from the two ends of the text.
  return std::string(buf, end);
}

/// The scene's feedback hub, or nullptr outside a scene that has one.
EffectManager* hub_if(bool wanted) { return wanted ? EffectManager::instance.get() : nullptr; }

}  // namespace

// ---- load and commit ---------------------------------------------------------------------------

void Lobby_Main::LOAD_DATA() {
  // The wallet is a working copy of these record fields. Loading again before a commit throws away
  // the amounts changed since the last one.
  GameData& d = player_record();
  copy_in(POTION_HAVE, d.Potion_Have);
  copy_in(EGG_HAVE, d.Egg_Have);
  copy_in(MATERIAL_HAVE, d.Material_Have);
  GEM = d.gem;
  GOLD = d.gold;
  RUBY = d.ruby;
  MILEAGE = d.mileage;
  EXP_STONE = d.exp_stone;
  BCOIN = d.bcoin;
  SP = d.Sp;
  MAGIC_STONE = d.magic_stone;
  // Power is computed afresh, not taken from the record, and the record's copy is set to match.
  // The next SAVE_DATA_POWER_Change therefore measures its difference from the power at load.
  POWER = item_rules().Get_Total_Team_Power();
  d.Power = POWER;
  SetUI_Material();
}

// Commits the wallet over the record's own fields, so a currency changed directly in the record is
// overwritten here. Values that live only in the record, such as level, souls and kills, need no
// copying and go out with the same save.
void Lobby_Main::SAVE_DATA() {
  GameData& d = player_record();
  copy_out(POTION_HAVE, d.Potion_Have);
  copy_out(EGG_HAVE, d.Egg_Have);
  copy_out(MATERIAL_HAVE, d.Material_Have);
  d.gem = GEM;
  d.gold = GOLD;
  d.ruby = RUBY;
  d.Sp = SP;
  d.mileage = MILEAGE;
  d.bcoin = BCOIN;
  d.magic_stone = MAGIC_STONE;
  d.exp_stone = EXP_STONE;
  // This is the power as last computed; a plain commit does not work it out again. A change to the
  // team's stats has to go through SAVE_DATA_POWER_Change.
  d.Power = POWER;
  // Every wallet field must be in the record before this call, and the redraws come after it
  // because some panels draw from the record.
  DataManager::Instance()->SaveData();
  SetUI_Material();
  DATA_CHANGED();
  // The lobby screens that show progress redraw here once they exist: the fast-quest panel
  // (FastQuest.Check_Fast_Quest_Clear), the book summary (UI_Book_Manager.SetUI_Infor_Book) and the
  // collection totals (Lobby_Collection.SetUI_This); then the ranking panel.
  if (FastQuest* fast = FastQuest::instance.get()) fast->Check_Fast_Quest_Clear();
  if (UI_Book_Manager* books = UI_Book_Manager::instance.get()) books->SetUI_Infor_Book();
  if (Lobby_Collection* collections = Lobby_Collection::instance.get()) collections->SetUI_This();
  if (Rank_Manager* ranks = Rank_Manager::instance.get()) ranks->SetUI_Top_Rank();
}

// The commit for changes that affect the team's stats. The caller applies the change to the record
// first, since the new total is computed here.
void Lobby_Main::SAVE_DATA_POWER_Change() {
  up_power = 0;
  // The old power has to be read before SAVE_DATA writes the new one over it; afterwards the
  // difference would be zero.
  Saved_Power = player_record().Power;
  POWER = item_rules().Get_Total_Team_Power();
  // Subtracting in 64 bits keeps the difference from overflowing before it is held to int. From
  // 1200 to 1350 gives 150; from 1350 to 1200 gives -150.
  up_power = saturate_to_int(static_cast<std::int64_t>(POWER) - Saved_Power);
  SAVE_DATA();
  // A loss opens the popup as well as a gain; a change that leaves the total equal shows nothing.
  if (up_power != 0)
    if (EffectManager* hub = EffectManager::instance.get()) hub->LOBBY_POWER_CHANGE_POPUP(POWER, up_power);
  // The fast-quest panel checks its goal once more.
  if (FastQuest* fast = FastQuest::instance.get()) fast->Check_Fast_Quest_Clear();
}

// Each panel is looked up when needed and skipped when the scene has none, so a commit also works
// with only some of them present.
void Lobby_Main::DATA_CHANGED() {
  // Screens that show wallet values redraw in this order once they exist: the draw counter
  // (Shop_Draw.SetUI_Draw_UI), the shop's timed buttons and level passes (Shop_Script.Check_Time_Btn,
  // Check_GoalPack_UI), then the bar below.
  Shop_Draw* draws = Shop_Draw::instance.get();
  if (draws) draws->SetUI_Draw_UI();
  Shop_Script* shop = Shop_Script::instance.get();
  if (shop) {
    shop->Check_Time_Btn();
    shop->Check_GoalPack_UI();
  }
  SetUI_Material();
  // Then the hero panel and the stat-reset button.
  if (UI_INFOR_HERO* hero = UI_INFOR_HERO::instance.get()) hero->SetUI();
  if (shop) shop->Setui_Reset_Stat();
  // Then the equipment panel, the badges (Lobby_UI_Script.Check_Red_Icon) and the draw buttons'
  // dimming (Shop_Draw.Check_Btns_Alpha).
  if (UI_INFOR_EQUIPMENT* info = UI_INFOR_EQUIPMENT::instance.get()) info->SetUI_Change();
  if (Lobby_UI_Script* badges = Lobby_UI_Script::instance.get()) badges->Check_Red_Icon();
  if (draws) draws->Check_Btns_Alpha();
  if (DataStreamManager* countdowns = DataStreamManager::instance.get())
    countdowns->SetTimeData_Research_data();
  // Last the settings page's power labels.
  if (Game_Option* option = Game_Option::instance.get()) option->SetUI_Score_Rank();
}

// Draws from the wallet members, not the record, so an amount shows as soon as it changes, even
// before the commit.
void Lobby_Main::SetUI_Material() {
  const UI_Lobby_Item_Views* bar = Item_View_Script.get();
  // Without a bar only the drawing is skipped; the amounts have already changed.
  if (!bar) return;
  const DataBaseScript& db = rules();
  auto money = [&db](double v) { return db.Get_String_Number_Gold(v); };
  // This lookup has no range check, so every material number used below, including those built
  // from a label's position, must be under kMaterials.
  auto material = [this](int i) { return MATERIAL_HAVE[static_cast<std::size_t>(i)]; };

  set_text(bar->Label_M_Gold, money(GOLD));
  set_text(bar->Label_M_Gem, money(GEM));
  set_text(bar->Label_M_Ruby, money(RUBY));
  set_text(bar->Label_M_Mileage, money(MILEAGE));
  set_text(bar->Label_M_Sp, int_text(SP));
  set_text(bar->Label_M_Bosscoin, money(BCOIN));
  set_text(bar->Label_M_ExpStone, money(EXP_STONE));
  set_text(bar->Label_M_147, money(material(147)));
  // The label's position gives the material: position 0 shows 111 and position 9 shows 120. These
  // counts appear as plain digits, not in the gold format.
  for (std::size_t k = 0; k < bar->Label_M_111_120.size(); ++k)
    set_text(bar->Label_M_111_120[k], count_text(material(111 + static_cast<int>(k))));
  for (std::size_t k = 0; k < bar->Label_M_151_160.size(); ++k)
    set_text(bar->Label_M_151_160[k], money(material(151 + static_cast<int>(k))));
  set_text(bar->Label_MS_Ruby, money(RUBY));
  set_text(bar->Label_MS_BCoin, money(BCOIN));
  set_text(bar->Label_MS_m147, money(material(147)));
  set_text(bar->Label_MS_m171, money(material(171)));
  set_text(bar->Label_MS_m172, money(material(172)));
  set_text(bar->Label_MS_m150, money(material(150)));
  // Starts at 116, so the first label here repeats the material at position 5 of the 111 row.
  for (std::size_t k = 0; k < bar->Label_MS_116_120.size(); ++k)
    set_text(bar->Label_MS_116_120[k], count_text(material(116 + static_cast<int>(k))));
  set_text(bar->Label_EQ17_Ruby, money(RUBY));
  set_text(bar->Label_EQ17_BCoin, money(BCOIN));
}

// ---- per currency ------------------------------------------------------------------------------

void Lobby_Main::Plus_Gold(double n) {
  // Only the wallet changes here, as in the other currency operations below. Several can run in a
  // row, as in Level_Up, and one SAVE_DATA then stores them together.
  GOLD += n;
  SetUI_Material();
}

void Lobby_Main::Plus_Gold_Lobby(double n) { Plus_Gold(n); }

void Lobby_Main::Minus_Gold(double n) {
  // The balance is not tested, so the caller compares the price with what is held first, as
  // toupgrade_ability does through Now_Item.
  GOLD -= n;
  SetUI_Material();
}

void Lobby_Main::Plus_Gem(int n) {
  add_count(GEM, n);
  SetUI_Material();
}

void Lobby_Main::Minus_Gem(int n) {
  // Widening before the negation matters for the lowest int, whose negative does not fit in an
  // int.
  add_count(GEM, -static_cast<std::int64_t>(n));
  // The remainder of each payment is dropped: 25 gems earn 2 points, and two payments of 5 earn
  // none where one of 10 earns 1. Splitting or joining payments therefore changes the mileage.
  MILEAGE += std::trunc(n / kGemsPerMileage);
  SetUI_Material();
}

void Lobby_Main::Plus_Ruby(int n) {
  RUBY += n;
  SetUI_Material();
}

void Lobby_Main::Minus_Ruby(int n) {
  RUBY -= n;
  SetUI_Material();
}

void Lobby_Main::Plus_Bosscoin(int n) {
  BCOIN += n;
  SetUI_Material();
}

void Lobby_Main::Minus_Bosscoin(int n) {
  BCOIN -= n;
  SetUI_Material();
}

void Lobby_Main::Plus_Mileage(int n) {
  MILEAGE += n;
  SetUI_Material();
}

void Lobby_Main::Minus_Mileage(int n) {
  MILEAGE -= n;
  SetUI_Material();
}

void Lobby_Main::Plus_ExpStone(int n) {
  EXP_STONE += n;
  SetUI_Material();
}

void Lobby_Main::Minus_ExpStone(int n) {
  EXP_STONE -= n;
  SetUI_Material();
}

void Lobby_Main::Plus_Sp(int n) {
  add_count(SP, n);
  SetUI_Material();
}

void Lobby_Main::Minus_Sp(int n) {
  // Nothing stops the points at zero here; sp_up tests for a positive count before it spends one.
  add_count(SP, -static_cast<std::int64_t>(n));
  SetUI_Material();
}

double Lobby_Main::Now_Material(int index) const {
  // A number outside the array reads as zero without a log line, so a check against a positive
  // price fails before anything is paid.
  return index >= 0 && index < kMaterials ? MATERIAL_HAVE[static_cast<std::size_t>(index)] : 0.0;
}

void Lobby_Main::Plus_Material(int index, int n) {
  // A bad number is logged and changes nothing, where the read above stays silent.
  if (!has_entry(MATERIAL_HAVE, index, "material")) return;
  MATERIAL_HAVE[static_cast<std::size_t>(index)] += n;
  SetUI_Material();
}

void Lobby_Main::Minus_Material(int index, int n) {
  if (!has_entry(MATERIAL_HAVE, index, "material")) return;
  MATERIAL_HAVE[static_cast<std::size_t>(index)] -= n;
  SetUI_Material();
}

int Lobby_Main::Now_Potion(int index) const {
  return index >= 0 && index < kPotions ? POTION_HAVE[static_cast<std::size_t>(index)] : 0;
}

void Lobby_Main::Plus_Potion(int index, int n) {
  if (!has_entry(POTION_HAVE, index, "potion")) return;
  int& count = POTION_HAVE[static_cast<std::size_t>(index)];
  // The sum is held to the int range before the capacity is applied, so a huge gift ends at the
  // capacity and does not wrap. With a capacity of 20, 15 plus 10 becomes 20.
  add_count(count, n);
  const int capacity = rules().Get_Can_Have_Full_Potion_Number(index);
  if (count > capacity) count = capacity;
  SetUI_Material();
}

void Lobby_Main::Set_Potion(int index, int value) {
  if (!has_entry(POTION_HAVE, index, "potion")) return;
  // Stored as given, without the capacity limit of Plus_Potion. A later Plus_Potion brings a
  // larger count down to the capacity, even when it adds zero.
  POTION_HAVE[static_cast<std::size_t>(index)] = value;
  SetUI_Material();
}

int Lobby_Main::Now_Egg(int index) const {
  return index >= 0 && index < kEggs ? EGG_HAVE[static_cast<std::size_t>(index)] : 0;
}

void Lobby_Main::Plus_Egg(int index, int n) {
  if (!has_entry(EGG_HAVE, index, "egg")) return;
  // Eggs are held only to the int range here, with no capacity applied.
  add_count(EGG_HAVE[static_cast<std::size_t>(index)], n);
  SetUI_Material();
}

void Lobby_Main::Set_Egg(int index, int value) {
  if (!has_entry(EGG_HAVE, index, "egg")) return;
  EGG_HAVE[static_cast<std::size_t>(index)] = value;
  SetUI_Material();
}

// ---- per kind ----------------------------------------------------------------------------------

double Lobby_Main::Now_Item(int item_type_, int etc_index_) const {
  // The second number matters for materials only; the other kinds ignore it.
  switch (item_type_) {
    case kMaterial:
      return Now_Material(etc_index_);
    case kGold:
      return GOLD;
    case kGem:
      return GEM;
    case kRuby:
      return RUBY;
    case kBossCoin:
      return BCOIN;
    default:
      // An unknown kind counts as nothing held, so a positive price in it is refused by the
      // caller's comparison.
      return 0.0;
  }
}

void Lobby_Main::Minus_Item(int item_type_, int etc_index, int minus_numb_) {
  switch (item_type_) {
    case kMaterial:
      Minus_Material(etc_index, minus_numb_);
      break;
    case kGold:
      Minus_Gold(minus_numb_);
      break;
    case kGem:
      // Goes through Minus_Gem, so gems paid by kind earn mileage too.
      Minus_Gem(minus_numb_);
      break;
    case kRuby:
      Minus_Ruby(minus_numb_);
      break;
    case kBossCoin:
      Minus_Bosscoin(minus_numb_);
      break;
    default:
      break;
  }
}

void Lobby_Main::Item_Minus(int item_type, int item_price) {
  // There is no material number to pay from, so a material price is ignored here; such a price has
  // to go through Minus_Item.
  if (item_type != kMaterial) Minus_Item(item_type, 0, item_price);
}

void Lobby_Main::Plus_Item(int item_type_, int etc_index, int plus_numb_, bool with_popup_) {
  switch (item_type_) {
    case kMaterial:
      Plus_Material(etc_index, plus_numb_);
      if (EffectManager* hub = hub_if(with_popup_)) hub->UIPOPUP_GET_MATERIAL_FULL(etc_index, plus_numb_);
      break;
    case kGold:
      Plus_Gold(plus_numb_);
      if (EffectManager* hub = hub_if(with_popup_)) hub->UIPOPUP_GET_GOLD_FULL(plus_numb_);
      break;
    case kGem:
      Plus_Gem(plus_numb_);
      if (EffectManager* hub = hub_if(with_popup_)) hub->UIPOPUP_GET_GEM_FULL(plus_numb_);
      break;
    case kRuby:
      // Rubies and boss coins open no popup, whatever with_popup_ says.
      Plus_Ruby(plus_numb_);
      break;
    case kBossCoin:
      Plus_Bosscoin(plus_numb_);
      break;
    default:
      break;
  }
}

// ---- values kept in the record -----------------------------------------------------------------

double Lobby_Main::Now_Mon_Soul(int monster) const { return record_entry(player_record().Mon_Soul, monster); }

// Souls are changed in the record itself, so LOAD_DATA does not undo this. Nothing is saved or
// redrawn until the caller commits, as Level_Up does.
void Lobby_Main::Plus_Mon_Soul(int monster, int n) {
  std::vector<double>& souls = player_record().Mon_Soul;
  if (has_entry(souls, monster, "monster")) souls[static_cast<std::size_t>(monster)] += n;
}

void Lobby_Main::Minus_Mon_Soul(int monster, int n) {
  std::vector<double>& souls = player_record().Mon_Soul;
  if (has_entry(souls, monster, "monster")) souls[static_cast<std::size_t>(monster)] -= n;
}

int Lobby_Main::Now_Kill_Mon(int monster) const { return record_entry(player_record().KILL_MON, monster); }

// Also works directly on the record and leaves the commit to the caller; the count is held to the
// int range but may pass below zero.
void Lobby_Main::Minus_Kill_Mon(int monster, int n) {
  std::vector<std::int32_t>& kills = player_record().KILL_MON;
  if (has_entry(kills, monster, "monster"))
    add_count(kills[static_cast<std::size_t>(monster)], -static_cast<std::int64_t>(n));
}

// Adds to the record without saving or redrawing, so the caller has to commit afterwards.
void Lobby_Main::Plus_Vip_IAP(int n) {
  GameData& d = player_record();
  add_count(d.VIP_IAP, n);
}

}  // namespace rvd
