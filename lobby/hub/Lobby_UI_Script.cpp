/*
 * Works out from the save record and the rule singletons which red dots are lit and which locks
 * are open. Check_Red_Icon clears the bool arrays, lets one method per lobby area set entries in
 * them, then copies the entries to the objects, so the clear must come first and the display last.
 * Bool_RedIcon_Btn is shared by many blocks: an entry there is lit as soon as one block asks for
 * it. Check_Btn_Unlock keeps no results; it shuts its locks and reopens what the level reaches. A
 * block whose required rule singleton is absent returns early and leaves its badges off.
 */
#include "lobby/hub/Lobby_UI_Script.hpp"

#include <algorithm>
#include <string>

#include "data/clock/DataStreamManager.hpp"
#include "data/record/DataManager.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/quests/Check_7.hpp"
#include "lobby/world/Time_Lobby.hpp"
#include "rules/DB_Equipment_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "shop/counter/Shop_Script.hpp"

namespace rvd {

eng::Ref<Lobby_UI_Script> Lobby_UI_Script::instance;

namespace {

// Hands out a reference, so each use reads the live record rather than a copy. Instance() has to
// yield an object by the time a badge or lock pass runs.
GameData& record() { return DataManager::Instance()->gameData; }

/// Entry `i` of a bool array; an index outside is a no-op (the tables below stay inside).
template <std::size_t N>
void on(std::array<bool, N>& entries, int i) {
  // The sign is tested before the cast, because a negative int would turn into a huge unsigned
  // index. Entries are only ever switched on here, so several conditions can share one entry
  // without undoing each other.
  if (i >= 0 && static_cast<std::size_t>(i) < N) entries[static_cast<std::size_t>(i)] = true;
}

/// An element of a record array, or 0 outside it.
template <typename A>
auto at(const A& a, int i) -> typename A::value_type {
  // An index outside gives 0 or false, which callers then read as "none owned" or "not running".
  // Potion index -1, for example, counts as 0 potions and so as too few.
  return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : typename A::value_type{};
}

/// A lock cover and its collider: shut covers the button and takes its touches away.
void lock(const eng::Obj& cover, const eng::Ref<eng::ui::TouchArea>& touch, bool open) {
  show(cover, !open);
  // A missing collider is skipped, so a lock may consist of a cover alone.
  if (eng::ui::TouchArea* t = touch.get()) t->set_enabled(open);
}

/// Entry `i` of a list of locks.
void lock_entry(const Lobby_UI_Script::Objs& covers, const Lobby_UI_Script::Touches& touches, int i, bool open) {
  // A negative index becomes a very large unsigned one and so falls outside both lists.
  const auto k = static_cast<std::size_t>(i);
  // Static so that the choice below can bind to an existing empty handle by reference instead of
  // to a temporary.
  static const eng::Ref<eng::ui::TouchArea> kNone;
  // The two lists may differ in length. With 3 covers and 5 colliders, entry 4 gets an empty cover
  // but still has its collider switched.
  lock(k < covers.size() ? covers[k] : eng::Obj{}, k < touches.size() ? touches[k] : kNone, open);
}

void show_all(const Lobby_UI_Script::Objs& objects, bool on) {
  for (const eng::Obj& o : objects) show(o, on);
}

/// The equipment kinds of craft tabs 0 to 10.
constexpr std::array<int, 11> kCraftKinds = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int kCraftRarities = 6;
/// The shop's free gift, and the five lobby chests, by countdown slot.
constexpr int kFreeGiftSlot = 15;
constexpr int kFirstChestSlot = 6;
constexpr int kLastChestSlot = 10;
/// Magic-shop slots whose badge shows while not bought today.
constexpr int kMagicShopSlotA = 1;
constexpr int kMagicShopSlotB = 7;
/// The main buttons open at every level: the options and the info page.
constexpr int kAlwaysOpenA = 6;
constexpr int kAlwaysOpenB = 7;

// True while the slot's countdown is running. Without a DataStreamManager, or with a slot outside
// its array, the answer is false, so callers treat the gift or chest as ready.
bool countdown_runs(int slot) {
  const DataStreamManager* countdowns = DataStreamManager::instance.get();
  return countdowns && at(countdowns->BuffBool, slot);
}

// True when at least one of the listed materials has a count above 0; an id outside the record
// counts as 0.
bool owns_any(std::initializer_list<int> materials) {
  const GameData& g = record();
  return std::any_of(materials.begin(), materials.end(), [&g](int m) { return at(g.Material_Have, m) > 0; });
}

}  // namespace

void Lobby_UI_Script::on_created() { instance = this; }

// The first pass of both kinds, so badges and locks match the record before any save or level-up
// triggers another.
void Lobby_UI_Script::on_start() {
  Check_Red_Icon();
  Check_Btn_Unlock();
}

void Lobby_UI_Script::Check_ALL_Unlock() {
  Check_Red_Icon();
  Check_Btn_Unlock();
}

// Each row ties a list of objects to its bool array by pointer and span, not by copy, so filling a
// span clears the member itself. The rows point into this component and must not outlive it. A new
// badge group needs a row here, or it is neither cleared nor displayed by the shared loops.
std::vector<Lobby_UI_Script::BadgeList> Lobby_UI_Script::badge_lists() {
  return {
      {&RedIcon_Btn, Bool_RedIcon_Btn},
      {&RedIcon_Equipment_Tap, Bool_RedIcon_Equipment_Tap},
      {&RedIcon_1_Trainer_Tap, Bool_RedIcon_1_Trainer_Tap},
      {&RedIcon_1_0_Stat_Tap, Bool_RedIcon_1_0_Stat_Tap},
      {&RedIcon_2_Monster_Tap, Bool_RedIcon_2_Monster_Tap},
      {&RedIcon_2_0_Monster_Slot, Bool_RedIcon_2_0_Monster_Slot},
      {&RedIcon_2_4_Monster_Summon, Bool_RedIcon_2_4_Monster_Summon},
      {&RedIcon_3_Craft_Tap, Bool_RedIcon_3_Craft_Tap},
      {&RedIcon_3_0_Craft_Eq_Tap, Bool_RedIcon_3_0_Craft_Eq_Tap},
      {&RedIcon_Shop_Tap, Bool_RI_Shop_Tap},
      {&RedIcon_Shop_0_Gemshop_Tap, Bool_RI_Shop_0_Tap},
      {&RedIcon_Shop_1_Summon_Tap, Bool_RI_Shop_1_Tap},
      {&RedIcon_Shop_3_Magicshop_Tap, Bool_RI_Shop_3_Tap},
      {&RedIcon_8_Quest_Tap, Bool_RedIcon_8_Quest_Tap},
      {&RedIcon_8_0_Quest_Normal_Tap, Bool_RedIcon_8_0_Quest_Noraml_Tap},
      {&RedIcon_9_Book_Tap, Bool_RI_9_Book_Tap},
      {&RedIcon_9_0_Monster_Book_Tap, Bool_RI_9_0_Monster_Book_Tap},
      {&RedIcon_10_Event_Tap, Bool_RI_10_Event_Tap},
      {&RedIcon_10_1_Tap, Bool_RI_10_1_Tap},
      {&RedIcon_12_Potion_Tap, Bool_RI_12_Potion_Tap},
      {&RedIcon_Collection_Tap, Bool_RI_13_Colletion_Tap},
      {&RedIcon_Collection_Tap0_Moncl, Bool_RI_13_Colletion_1_moncl_Tap},
      {&RedIcon_Collection_Tap2_Eqcl, Bool_RI_13_Colletion_2_eq1cl_Tap},
      {&RedIcon_Collection_Tap2_Eqcl_2, Bool_RI_13_Colletion_3_eq2cl_Tap},
      {&RedIcon_Collection_Tap2_Eqcl_3, Bool_RI_13_Colletion_4_eq3cl_Tap},
      {&RedIcon_Collection_Tap3_Matcl, Bool_RI_13_Colletion_5_matcl_Tap},
      {&RedIcon_Collection_Tap7, Bool_RI_13_Colletion_7_Tap},
      {&RedIcon_Collection_Tap8, Bool_RI_13_Colletion_8_Tap},
      {&RedIcon_15_Pro_Tap, Bool_RI_15_Pro_Tap},
      {&RedIcon_15_1, Bool_RI_15_1},
      {&RedIcon_15_2, Bool_RI_15_2},
      {&RedIcon_15_3, Bool_RI_15_3},
  };
}

void Lobby_UI_Script::Check_Red_Icon() {
  // Read once so that every block of the pass judges the same level.
  const int level = record().playerLevel;
  // Blocks mostly switch entries on and do not switch another block's off, so without this clear a
  // dot would stay lit after its reason had gone. No block reads what another one set; only
  // display_badges reads the results.
  clear_badges();
  equipment_badges(level);
  hero_badges(level);
  monster_badges(level);
  craft_badges(level);
  shop_badges(level);
  mine_badges(level);
  quest_badges(level);
  book_badges(level);
  event_badges(level);
  potion_badges(level);
  auto_select_pointer(level);
  collection_badges();
  proficiency_badges(level);
  display_badges();
}

void Lobby_UI_Script::clear_badges() {
  for (BadgeList& list : badge_lists()) std::fill(list.entries.begin(), list.entries.end(), false);
  // These flags stand outside badge_lists, so the loop above does not reach them.
  Bool_RI_Not_Enough_Red_Potion = Bool_RI_Not_Enough_Trainer_Potion = Bool_RI_Not_Enough_Egg = false;
  Bool_RI_Left_Mine_Btn = Bool_Arrow_AutoSelect = false;
  // The two arrow badges have no bool entry. They are hidden here at once and shown directly by
  // equipment_badges, which therefore has to run after this.
  show(RedIcon_Equipment_Btn_Left, false);
  show(RedIcon_Equipment_Btn_Right, false);
}

void Lobby_UI_Script::equipment_badges(int level) {
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!unlock || !qel || !db || level < unlock->LV_0_Equipment_BTN) return;
  auto& kinds = Bool_RedIcon_Equipment_Tap;
  const int listed = static_cast<int>(std::min(RedIcon_Equipment_Tap.size(), kinds.size()));
  // Written directly rather than through on(), which is why the count is capped by both the object
  // list and the array.
  for (int t = 0; t < listed; ++t) kinds[static_cast<std::size_t>(t)] = qel->Get_Equipment_RedOn(t);
  // This check covers the main button and the left arrow only; the dots of the single kinds come
  // from the loop above.
  if (qel->Check_Equipments_RedOn_All()) {
    on(Bool_RedIcon_Btn, 0);
    show(RedIcon_Equipment_Btn_Left, true);
  }
  // Kinds 13, 17, 18 and 19 show what is left to equip instead of their new-item dot.
  struct Better {
    int kind;
    bool (DataBaseScript::*left)() const;
    bool right_arrow;
  };
  // The left member is a pointer to the check to call, so one loop serves all four kinds. The
  // kinds index the 50-entry array directly, without a range test, so a new row must stay below
  // 50.
  static constexpr Better kBetter[] = {
      {13, &DataBaseScript::Check_Bool_Not_Equiped_13_Charm, false},
      {17, &DataBaseScript::Check_Bool_Not_Equiped_17_SwordSoul, true},
      {18, &DataBaseScript::Check_Bool_Not_Best_Tb, true},
      {19, &DataBaseScript::Check_Bool_Not_Best_Advanturer, false},
  };
  for (const Better& b : kBetter) {
    const bool left = (db->*b.left)();
    // Assigned even when false, to replace what the loop above stored for this kind. If kind 17
    // has a new item but nothing left to equip, its own dot goes out, while the main button may
    // still be lit by the check over all kinds.
    kinds[static_cast<std::size_t>(b.kind)] = left;
    if (!left) continue;
    on(Bool_RedIcon_Btn, 0);
    if (b.right_arrow) show(RedIcon_Equipment_Btn_Right, true);
  }
}

void Lobby_UI_Script::hero_badges(int level) {
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!unlock || !qel || level < unlock->LV_1_Trainer_BTN) return;
  // Unspent points light the whole path: main button 1, hero tab 0 and stat entry 0.
  // display_badges also copies hero tab 0 to the separate stat icon.
  if (record().Sp > 0) {
    on(Bool_RedIcon_Btn, 1);
    on(Bool_RedIcon_1_Trainer_Tap, 0);
    on(Bool_RedIcon_1_0_Stat_Tap, 0);
  }
  // The skin tab has its own unlock level, so its dot waits for that as well as for the main
  // button's level.
  if (level >= unlock->Tap_1_1_Skin && qel->Check_Trainer_RedOn_All()) {
    on(Bool_RedIcon_Btn, 1);
    on(Bool_RedIcon_1_Trainer_Tap, 1);
  }
}

void Lobby_UI_Script::monster_badges(int level) {
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!unlock || !qel || !db || level < unlock->LV_2_Monster_BTN) return;
  if (qel->Check_Monster_RedOn_All()) {
    on(Bool_RedIcon_Btn, 2);
    on(Bool_RedIcon_2_Monster_Tap, 0);
  }
  // Slots count from 0 and match the badge entries directly. One slot that can advance or has a
  // passive stat waiting is enough for the tab, while each slot keeps its own dot.
  for (int s = 0; s < 4; ++s)
    if (db->Check_Advance_On_Equiped_Mon(s) || db->Check_Passive_Stat_On_Equiped_Mon(s)) {
      on(Bool_RedIcon_Btn, 2);
      on(Bool_RedIcon_2_Monster_Tap, 0);
      on(Bool_RedIcon_2_0_Monster_Slot, s);
    }
  // The summon page's badges leave the main button alone.
  for (int e = 1; e <= 5; ++e)
    if (db->Check_Bool_Can_Summon_Monster_By_Elemental(e)) {
      // Tab 4 is the summon page. Elements run from 1 to 5 and are used as entries unshifted, so
      // entry 0 of the summon badges stays off.
      on(Bool_RedIcon_2_Monster_Tap, 4);
      on(Bool_RedIcon_2_4_Monster_Summon, e);
    }
}

void Lobby_UI_Script::craft_badges(int level) {
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!unlock || !db || level < unlock->LV_3_CRAFT_BTN) return;
  // Tries 11 kinds at 6 rarities, 66 checks in all. The entry lit is the tab's position, not the
  // kind: craftable kind 3 lights entry 1, because kind 2 has no tab.
  for (std::size_t tab = 0; tab < kCraftKinds.size(); ++tab)
    for (int rarity = 1; rarity <= kCraftRarities; ++rarity)
      if (db->Check_Bool_Craft_Eq_Possible(kCraftKinds[tab], rarity)) {
        on(Bool_RedIcon_Btn, 3);
        on(Bool_RedIcon_3_Craft_Tap, 0);
        on(Bool_RedIcon_3_0_Craft_Eq_Tap, static_cast<int>(tab));
      }
}

void Lobby_UI_Script::shop_badges(int level) {
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  if (!unlock || level < unlock->LV_4_Shop_BTN) return;
  // Lights a page together with the two levels above it, so a dot can be followed from the main
  // button down. page(1, Bool_RI_Shop_1_Tap, 3) sets main button 4, shop tab 1 and entry 3 of that
  // tab's pages.
  auto page = [this](int tab, auto& pages, int p) {
    on(Bool_RedIcon_Btn, 4);
    on(Bool_RI_Shop_Tap, tab);
    on(pages, p);
  };
  // The first and second level goal packs: a reward claimable on either lights its page of tab 0.
  if (const Shop_Script* shop = Shop_Script::instance.get()) {
    if (shop->Check_Goal_Pack_Exist()) page(0, Bool_RI_Shop_0_Tap, 1);
    if (shop->Check_Goal_Pack2_Exist()) page(0, Bool_RI_Shop_0_Tap, 5);
  }
  // The gift counts as ready when its countdown is not running.
  if (!countdown_runs(kFreeGiftSlot)) page(0, Bool_RI_Shop_0_Tap, 3);
  // Each material group belongs to one page of shop tab 1, and owning a single piece from the
  // group is enough to light it.
  if (owns_any({151, 152, 161})) page(1, Bool_RI_Shop_1_Tap, 0);
  if (owns_any({153, 154, 155, 156})) page(1, Bool_RI_Shop_1_Tap, 1);
  if (owns_any({157, 158, 159, 160})) page(1, Bool_RI_Shop_1_Tap, 3);
  if (level >= unlock->Tap_MagicShop) {
    const GameData& g = record();
    // An index outside the record reads as not bought and so lights the badge.
    if (!at(g.Oneday_Shop_Buyed, kMagicShopSlotA)) page(3, Bool_RI_Shop_3_Tap, 0);
    if (!at(g.Oneday_Shop_Buyed, kMagicShopSlotB)) page(3, Bool_RI_Shop_3_Tap, 1);
  }
}

void Lobby_UI_Script::mine_badges(int level) {
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  if (!unlock || level < unlock->LV_5_Mine_BTN) return;
  // Main button 5 has two independent reasons: no offline work under way, or the mine reporting
  // that it is full. Either lights it.
  if (!record().Offline_Working) on(Bool_RedIcon_Btn, 5);
  if (Time_Lobby* mine = Time_Lobby::instance.get(); mine && mine->Check_On_Mine_Max()) on(Bool_RedIcon_Btn, 5);
  // One idle slot among 6 to 10 is enough. This sets only the flag for the separate mine badge and
  // leaves main button 5 alone.
  for (int slot = kFirstChestSlot; slot <= kLastChestSlot; ++slot)
    if (!countdown_runs(slot)) Bool_RI_Left_Mine_Btn = true;
}

void Lobby_UI_Script::quest_badges(int level) {
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!unlock || !db || level < unlock->LV_8_Quets_BTN) return;
  // The gift and level checks share quest tab 0 and differ only in the sub-tab they light, 0 or 1.
  if (db->Check_Bool_Red_On_Quest_0_0_Gift_On()) {
    on(Bool_RedIcon_Btn, 8);
    on(Bool_RedIcon_8_Quest_Tap, 0);
    on(Bool_RedIcon_8_0_Quest_Noraml_Tap, 0);
  }
  if (db->Check_Bool_Red_On_Quest_0_1_Level_On()) {
    on(Bool_RedIcon_Btn, 8);
    on(Bool_RedIcon_8_Quest_Tap, 0);
    on(Bool_RedIcon_8_0_Quest_Noraml_Tap, 1);
  }
  const bool tabs[] = {db->Check_Bool_Red_On_Quest_1_Daily_On(), db->Check_Bool_Red_On_Quest_2_Dungeon_On(),
                       db->Check_Bool_Red_On_Quest_3_Repeat_On()};
  for (int t = 0; t < 3; ++t)
    if (tabs[t]) {
      on(Bool_RedIcon_Btn, 8);
      // The array starts at the daily quests while tab 0 is already taken above, hence the shift:
      // daily is tab 1, dungeon 2 and repeat 3.
      on(Bool_RedIcon_8_Quest_Tap, t + 1);
    }
}

void Lobby_UI_Script::book_badges(int level) {
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!unlock || !db || level < unlock->LV_9_Book_BTN) return;
  // Tab 0 is the monster book: like the summon page, an unregistered monster lights its tab and
  // its element's tab but leaves the main button alone.
  constexpr int kMonsterBook = 0;
  for (int t = 0; t <= 11; ++t)
    if (db->Check_Bool_Red_On_Eq_Book_On(t)) {
      if (t != kMonsterBook) on(Bool_RedIcon_Btn, 9);
      on(Bool_RI_9_Book_Tap, t);
    }
  // The element entries come from their own check and do not light tab 0 themselves; that depends
  // on the check for t = 0 above.
  for (int e = 1; e <= 5; ++e)
    if (db->Check_Bool_Red_On_Monster_Book_On(e)) on(Bool_RI_9_0_Monster_Book_Tap, e);
}

void Lobby_UI_Script::event_badges(int level) {
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  if (!unlock || level < unlock->LV_10_Event_BTN) return;
  if (const Check_7* check_in = Check_7::instance.get(); check_in && check_in->Ready_Get_Reward) {
    on(Bool_RedIcon_Btn, 10);
    on(Bool_RI_10_Event_Tap, 0);
  }
  // The third and fourth level goal packs, on either track, light event tab 1 and their sub-tab.
  if (const Shop_Script* shop = Shop_Script::instance.get()) {
    // Packs 3 and 4 become indexes 0 and 1, which are also their sub-tab entries. A reward on the
    // paid or the free track is enough.
    const bool packs[] = {shop->Check_Goal_Pack3_Exist_Buy() || shop->Check_Goal_Pack3_Exist_Free(),
                          shop->Check_Goal_Pack4_Exist_Buy() || shop->Check_Goal_Pack4_Exist_Free()};
    for (int p = 0; p < 2; ++p)
      if (packs[p]) {
        on(Bool_RedIcon_Btn, 10);
        on(Bool_RI_10_Event_Tap, 1);
        on(Bool_RI_10_1_Tap, p);
      }
  }
}

void Lobby_UI_Script::potion_badges(int level) {
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  if (!unlock || level < unlock->LV_12_Potion_BTN) return;
  const GameData& g = record();
  // The reverse of most badges: these light when stock has run out, not when something is waiting.
  // Potion 0 and the equipped trainer potion share tab 1 but keep separate flags, so the display
  // can tell which is short.
  if (at(g.Potion_Have, 0) < 1) {
    Bool_RI_Not_Enough_Red_Potion = true;
    on(Bool_RedIcon_Btn, 12);
    on(Bool_RI_12_Potion_Tap, 1);
  }
  // An equipped index outside the potion array counts as 0 in stock and raises the warning.
  if (at(g.Potion_Have, g.Equiped_Potion_Trainer) < 1) {
    Bool_RI_Not_Enough_Trainer_Potion = true;
    on(Bool_RedIcon_Btn, 12);
    on(Bool_RI_12_Potion_Tap, 1);
  }
  if (at(g.Egg_Have, 0) < 1) {
    Bool_RI_Not_Enough_Egg = true;
    on(Bool_RedIcon_Btn, 12);
    on(Bool_RI_12_Potion_Tap, 2);
  }
}

void Lobby_UI_Script::auto_select_pointer(int level) {
  constexpr int kLastLevel = 8;
  constexpr int kTeamSlots = 4;
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel || level > kLastLevel) return;
  // The pointer shows while the team could still be filled. With 2 equipped out of a total of 3, 2
  // < 3 shows it; with 4 equipped out of 9, the limit is 4 and it stays hidden. Above level 8 the
  // early return keeps the cleared value.
  Bool_Arrow_AutoSelect = qel->Get_Number_Monster_Equipeds() < std::min(kTeamSlots, qel->GeT_Total_Number_Monster_Bool_All());
}

void Lobby_UI_Script::collection_badges() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  // Same three-step path as in the shop: main button 13, the collection tab, then the entry in it.
  // This block has no unlock level of its own.
  auto entry = [this](int tab, auto& entries, int i) {
    on(Bool_RedIcon_Btn, 13);
    on(Bool_RI_13_Colletion_Tap, tab);
    on(entries, i);
  };
  // Elements and stars count from 1 but the entries from 0, hence the - 1 throughout: element 5
  // lights entry 4.
  for (int e = 1; e <= 5; ++e)
    if (db->Check_Red_On_MonCL_by_Elemental(e)) entry(1, Bool_RI_13_Colletion_1_moncl_Tap, e - 1);
  for (int s = 1; s <= 5; ++s) {
    if (db->Check_Red_On_EqCL_Numb_Type_Star(1, s)) entry(2, Bool_RI_13_Colletion_2_eq1cl_Tap, s - 1);
    if (db->Check_Red_On_EqCL_Numb_Type_Star(2, s)) entry(3, Bool_RI_13_Colletion_3_eq2cl_Tap, s - 1);
    if (db->Check_Red_On_EqCL_Numb_Type_Star(3, s)) entry(4, Bool_RI_13_Colletion_4_eq3cl_Tap, s - 1);
  }
  // This check returns a number rather than a yes or no, and anything above 0 lights the entry.
  for (int s = 1; s <= 6; ++s)
    if (db->Check_Red_On_MatCL_Numb(s) > 0) entry(5, Bool_RI_13_Colletion_5_matcl_Tap, s - 1);
  for (int s = 1; s <= 5; ++s)
    if (db->Check_Red_On_HeroCL_by_star(s)) entry(7, Bool_RI_13_Colletion_7_Tap, s - 1);
  for (int e = 1; e <= 5; ++e)
    if (db->Check_Red_On_MonsoulCL_by_Elemental(e)) entry(8, Bool_RI_13_Colletion_8_Tap, e - 1);
}

void Lobby_UI_Script::proficiency_badges(int level) {
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  const DB_Equipment_Manager* pro = DB_Equipment_Manager::instance.get();
  if (!unlock || !pro || level < unlock->LV_15_Pro) return;
  // Lights main button 15, the proficiency tab and the entry, with entries again one below the
  // element or s value.
  auto entry = [this](int tab, auto& entries, int i) {
    on(Bool_RedIcon_Btn, 15);
    on(Bool_RI_15_Pro_Tap, tab);
    on(entries, i);
  };
  for (int e = 1; e <= 5; ++e)
    if (pro->Check_Red_On_Monster_Pro_by_Elemental(e)) entry(1, Bool_RI_15_1, e - 1);
  // The first argument picks the equipment group: group 1 runs to 7 and lights tab 2, group 2 runs
  // to 5 and lights tab 3.
  for (int s = 1; s <= 7; ++s)
    if (pro->Check_Red_On_Eq_Pro(1, s)) entry(2, Bool_RI_15_2, s - 1);
  for (int s = 1; s <= 5; ++s)
    if (pro->Check_Red_On_Eq_Pro(2, s)) entry(3, Bool_RI_15_3, s - 1);
}

void Lobby_UI_Script::display_badges() {
  for (BadgeList& list : badge_lists()) {
    // The shorter side decides. Objects past the array are left as they are, and entries without
    // an object are not shown.
    const std::size_t n = std::min(list.objects->size(), list.entries.size());
    // Object 0 of the monster book's element tabs stands for no element and is never switched.
    const std::size_t first = list.objects == &RedIcon_9_0_Monster_Book_Tap ? 1 : 0;
    for (std::size_t i = first; i < n; ++i) show((*list.objects)[i], list.entries[i]);
  }
  // No entry of its own: it repeats hero tab 0, which only unspent points light.
  show(RedIcon_Hero_Stat_Icon, Bool_RedIcon_1_Trainer_Tap[0]);
  show(RedIcon_Not_Enough_Red_Potion, Bool_RI_Not_Enough_Red_Potion);
  show(RedIcon_Not_Enough_Trainer_Potion, Bool_RI_Not_Enough_Trainer_Potion);
  show(RedIcon_Not_Enough_Red_Egg, Bool_RI_Not_Enough_Egg);
  show(RedIcon_Left_Mine_Btn, Bool_RI_Left_Mine_Btn);
  show(OB_ARROW_AUTOSELECT, Bool_Arrow_AutoSelect);
}

void Lobby_UI_Script::Check_Btn_Unlock() {
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  // Without the level table nothing is touched, so covers and colliders keep their present state.
  if (!unlock) return;
  const int level = record().playerLevel;
  // Shutting first means the code below only has to open. The longer list sets the count, so a
  // cover without a collider, or the reverse, is shut too. Entries from kMainButtons on are not
  // reopened below and stay shut.
  for (int b = 0; b < static_cast<int>(std::max(OB_LOCk_BTN.size(), Collideer_Btn.size())); ++b)
    lock_entry(OB_LOCk_BTN, Collideer_Btn, b, false);
  for (int t = 0; t < static_cast<int>(std::max(OB_LOCK_TAP_2_Trainer.size(), Collider_TAP_2_Trainer.size())); ++t)
    lock_entry(OB_LOCK_TAP_2_Trainer, Collider_TAP_2_Trainer, t, false);
  lock(OB_LOCK_TAP_1_0_TrainingManual, Collider_TAP_1_0_TrainingManual, false);
  for (int t = 0; t < static_cast<int>(std::max(OB_LOCK_TAP_2_Monster.size(), Collider_TAP_2_Monster.size())); ++t)
    lock_entry(OB_LOCK_TAP_2_Monster, Collider_TAP_2_Monster, t, false);
  lock(OB_LOCK_TAP_5_3_Magicshop, Collider_TAP_5_3_Magicshop, false);
  show_all(OB_POTION, false);
  show_all(BTN_RIGHT_LEFT_MINE, false);
  show_all(OB_PLUS_SHOP, false);

  // Position is the main button's number, so the order must not change. Buttons 6 and 7 have no
  // level and hold 0.
  const std::array<int, kMainButtons> need = {
      unlock->LV_0_Equipment_BTN, unlock->LV_1_Trainer_BTN, unlock->LV_2_Monster_BTN, unlock->LV_3_CRAFT_BTN,
      unlock->LV_4_Shop_BTN,      unlock->LV_5_Mine_BTN,    0,                        0,
      unlock->LV_8_Quets_BTN,     unlock->LV_9_Book_BTN,    unlock->LV_10_Event_BTN,  unlock->LV_11_Bag_BTN,
      unlock->LV_12_Potion_BTN,   unlock->LV_13_Collection_BTN};
  // Stops at the shorter of the label list and kLevelLabels, so buttons 6 and 7 do not get an
  // "Lv.0" text.
  for (std::size_t b = 0; b < Label_Locklv_Btn.size() && b < kLevelLabels; ++b)
    set_text(Label_Locklv_Btn[b], "Lv." + std::to_string(need[b]));
  for (int b = 0; b < kMainButtons; ++b) {
    const bool open = b == kAlwaysOpenA || b == kAlwaysOpenB || level >= need[static_cast<std::size_t>(b)];
    if (open) lock_entry(OB_LOCk_BTN, Collideer_Btn, b, true);
  }
  if (level >= unlock->LV_4_Shop_BTN) show_all(OB_PLUS_SHOP, true);
  if (level >= unlock->LV_5_Mine_BTN) show_all(BTN_RIGHT_LEFT_MINE, true);
  if (level >= unlock->LV_12_Potion_BTN) show_all(OB_POTION, true);

  if (level >= unlock->LV_1_Trainer_BTN) {
    // Tab 0 needs nothing beyond the main button, hence the 0. The others need both levels: with
    // the button at 5 and a tab at 3, the tab still opens only at 5.
    const int hero_tabs[] = {0, unlock->Tap_1_1_Skin, unlock->Tap_1_2_Merge, unlock->Tap_1_3_Trainer_Skill};
    for (int t = 0; t < 4; ++t)
      if (level >= hero_tabs[t]) lock_entry(OB_LOCK_TAP_2_Trainer, Collider_TAP_2_Trainer, t, true);
    if (level >= unlock->Tap_1_0_Training_Manual)
      lock(OB_LOCK_TAP_1_0_TrainingManual, Collider_TAP_1_0_TrainingManual, true);
  }
  if (level >= unlock->LV_2_Monster_BTN) {
    // Works like the hero tabs: 0 opens the first tab together with its main button.
    const int monster_tabs[] = {0, unlock->Tap_2_1_MagicCircle, unlock->Tap_2_2_Passive,
                                unlock->Tap_2_3_Elemental_Reinforce, unlock->Tap_2_4_Monster_Summon};
    for (int t = 0; t < 5; ++t)
      if (level >= monster_tabs[t]) lock_entry(OB_LOCK_TAP_2_Monster, Collider_TAP_2_Monster, t, true);
  }
  if (level >= unlock->LV_4_Shop_BTN) {
    // The level text is set as soon as the shop is open, so it can be read while the magic shop is
    // still locked.
    set_text(Label_Locklv_Magicshop, "Lv." + std::to_string(unlock->Tap_MagicShop));
    if (level >= unlock->Tap_MagicShop) lock(OB_LOCK_TAP_5_3_Magicshop, Collider_TAP_5_3_Magicshop, true);
  }
}

}  // namespace rvd
