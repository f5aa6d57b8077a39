#pragma once
// Lobby_Main: the controller of the lobby scene, the hub between battles. One class in two halves:
//
// - The wallet and the hero's progression: a working copy of the player's currencies, materials,
//   potions, eggs and stat points that every lobby screen reads, spends from and grants into, and
//   then commits back into the save record (Lobby_Main_wallet.cpp, Lobby_Main_grants.cpp); the
//   hero's level-up with its gifts and popups (Lobby_Main_level.cpp); buying trainer skills and
//   ability levels and spending stat points (Lobby_Main_hero.cpp).
// - The screens: the panel state machine, the character header, the inventory selection and the
//   lobby-entry steps (Lobby_Main_screen.cpp and the sources that join it).
//
// Inside the lobby the wallet is authoritative for the values it mirrors: a direct write to a
// mirrored record field is overwritten by the next commit, so every lobby grant goes through here.
// Spending never checks the balance; every caller compares the Now_ value with the price first.
// Nothing is saved unless a commit (SAVE_DATA or SAVE_DATA_POWER_Change) runs.
#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

class UI_Lobby_Item_Views;

class Lobby_Main : public eng::Component {
 public:
  /// The lobby controller; set when it is created. It exists only in the lobby scene.
  static eng::Ref<Lobby_Main> instance;

  /// Entries of the wallet arrays: materials 0..199, potion and egg kinds 0..9.
  static constexpr int kMaterials = 200;
  static constexpr int kPotions = 10;
  static constexpr int kEggs = 10;
  /// Seconds the input gate stays closed between a level-up and its popup.
  static constexpr float kLevelUpPopupDelay = 1.25f;

  // ---- the wallet, mirrored from the save record (record field in brackets) -------------------
  int GEM = 0;             ///< gems [gem]
  double GOLD = 0;         ///< gold [gold]; a double since totals pass 2^31
  double MAGIC_STONE = 0;  ///< magic stones [magic_stone]; loaded and committed, changed by nothing
  double RUBY = 0;         ///< rubies [ruby]
  double BCOIN = 0;        ///< boss coins [bcoin]
  double MILEAGE = 0;      ///< mileage earned by spending gems [mileage]
  double EXP_STONE = 0;    ///< experience stones for monster levels [exp_stone]
  int SP = 0;              ///< unspent hero stat points [Sp]
  std::array<double, kMaterials> MATERIAL_HAVE{};  ///< materials by number [Material_Have]
  std::array<int, kPotions> POTION_HAVE{};         ///< potions by kind [Potion_Have]
  /// Eggs by kind [Egg_Have 0..9]; the record's egg kind 10 is never copied either way.
  std::array<int, kEggs> EGG_HAVE{};
  int POWER = 0;        ///< team power at the last load or power check [Power]
  int Saved_Power = 0;  ///< the record's Power read at the start of the last power check
  int up_power = 0;     ///< the change the last power check found

  /// The currency bar the wallet redraws; may be empty.
  eng::Ref<UI_Lobby_Item_Views> Item_View_Script;

  /// Sets `instance` and loads the wallet; the screens draw from it afterwards.
  void on_created() override;
  /// The experience check of the lobby entry, on the lobby's first frame.
  void on_start() override;

  // ---- load, commit, redraw (Lobby_Main_wallet.cpp) --------------------------------------------
  /// Copies the record's mirrored values into the wallet, computes the team power into POWER and
  /// the record's Power (not saved), and redraws the currency bar.
  void LOAD_DATA();
  /// The commit: copies the wallet back into the record (with Power = POWER), saves the record and
  /// redraws every screen that shows money or progress.
  void SAVE_DATA();
  /// The commit after a change that can alter the team's stats: recomputes the team power, commits,
  /// and shows the power-change notice when the power differs from the record's last Power.
  void SAVE_DATA_POWER_Change();
  /// Redraws, without saving, every screen that shows wallet or progress values.
  void DATA_CHANGED();
  /// Redraws the currency bar.
  void SetUI_Material();

  // ---- per-currency operations: change the wallet and redraw the bar; none saves -------------
  double Now_Gold() const { return GOLD; }
  void Plus_Gold(double n);
  /// The same as Plus_Gold.
  void Plus_Gold_Lobby(double n);
  void Minus_Gold(double n);
  int Now_Gem() const { return GEM; }
  void Plus_Gem(int n);
  /// Spends n gems and earns trunc(n / 10) mileage (9 gems earn nothing, 25 earn 2).
  void Minus_Gem(int n);
  double Now_Ruby() const { return RUBY; }
  void Plus_Ruby(int n);
  void Minus_Ruby(int n);
  double Now_Bosscoin() const { return BCOIN; }
  void Plus_Bosscoin(int n);
  void Minus_Bosscoin(int n);
  double Now_Mileage() const { return MILEAGE; }
  void Plus_Mileage(int n);
  void Minus_Mileage(int n);
  double Now_ExpStone() const { return EXP_STONE; }
  void Plus_ExpStone(int n);
  void Minus_ExpStone(int n);
  int Now_Sp() const { return SP; }
  void Plus_Sp(int n);
  void Minus_Sp(int n);
  /// Material `index` 0..199; a number outside reads 0 and is never changed (a debug-log line).
  double Now_Material(int index) const;
  void Plus_Material(int index, int n);
  void Minus_Material(int index, int n);
  /// Potion kind `index` 0..9 (outside: 0, unchanged). Plus_Potion stops at the kind's carrying
  /// capacity; Set_Potion stores the value as given.
  int Now_Potion(int index) const;
  void Plus_Potion(int index, int n);
  void Set_Potion(int index, int value);
  /// Egg kind `index` 0..9 (outside: 0, unchanged); eggs have no cap in the wallet.
  int Now_Egg(int index) const;
  void Plus_Egg(int index, int n);
  void Set_Egg(int index, int value);

  // ---- per-kind operations (`WalletItemType`: 0 material, 1 gold, 2 gem, 3 ruby, 4 boss coin) --
  /// The amount held of a kind (material `etc_index_` for kind 0); 0 for any other kind.
  double Now_Item(int item_type_, int etc_index_) const;
  /// Spends by kind (gems earn their mileage); any other kind nothing.
  void Minus_Item(int item_type_, int etc_index, int minus_numb_);
  /// Spends by kind 1..4 only.
  void Item_Minus(int item_type, int item_price);
  /// Grants by kind; materials, gold and gems with their reward toast when `with_popup_`, rubies and
  /// boss coins never with one; any other kind nothing.
  void Plus_Item(int item_type_, int etc_index, int plus_numb_, bool with_popup_);

  // ---- values kept straight in the save record (saved by the next commit) ---------------------
  double Now_Mon_Soul(int monster) const;
  void Plus_Mon_Soul(int monster, int n);
  void Minus_Mon_Soul(int monster, int n);
  int Now_Kill_Mon(int monster) const;
  void Minus_Kill_Mon(int monster, int n);
  /// Adds to the VIP total that raises draw odds.
  void Plus_Vip_IAP(int n);

  // ---- item grants routed through the wallet; none saves (Lobby_Main_grants.cpp) --------------
  /// Grants one item and redraws that kind's inventory panel; true when the item was new.
  bool toGet_Equipments_in_Lobby(int EQ_TYPE_, int EQ_INDEX_);
  /// toGet_Equipments_in_Lobby, then the single result card when `bool_popup_`.
  void Plus_Equipment(int eq_type_, int eq_index_, bool bool_popup_);
  /// Grants a monster at a level and redraws the monster panel; true when new.
  bool toGet_Monster_in_Lobby(int Mon_Index_, int Mon_Level_);
  /// A reward given as kind, index and count for kinds 97 (soul pieces), 98 (currency by
  /// `WalletItemType` 1..4) and 99 (material), then the item popup when asked.
  void Plus_Eq_Items_Lobby(int eq_type_, int eq_index, int eq_numb_, bool bool_with_popup_);
  /// A magic-shop good: kind 0 material (its toast when asked), kind 1 soul pieces of a monster.
  void Plus_Magicshop_Item(int ITEM_TYPE, int ITEM_INDEX, int ITEM_NUMB, bool bool_with_popup_);
  /// The draw rules, forwarded: an item of a kind and rarity, the rarity of a draw.
  int Get_Equipments_Index_by_Rare_Random(int EQ_TYPE_, int EQ_RARE_) const;
  int Get_Equipments_Rare_Draw_by_Draw_Type(int EQ_TYPE_, int draw_type_) const;

  // ---- the hero's level-up (Lobby_Main_level.cpp) ---------------------------------------------
  /// The experience check: one level up when the experience reaches the level's need (at the cap
  /// the experience is cleared and saved instead); otherwise the rest of the lobby-entry step.
  void Check_Exp();
  /// One level up: a stat point, the gifts of the new level, a commit, the popup sequence and the
  /// achievements. Does not check the cap (Check_Exp does).
  void Level_Up();
  /// Adds hero experience, commits, redraws the header and runs Check_Exp.
  void Get_Exp(int Get_Exp_ins_);
  /// Unlocks the achievement of a new level 5, 10, 15, 25 or 50.
  void Social_LVUP(int Now_Lv);
  /// The level-up popup sequence of the old level: the input gate closed for 1.25 s, then opened
  /// and the popup shown.
  eng::Routine Wait_LVUP_Popup(int nowlv_get_);
  /// The tutorial popup of the feature that opens at exactly level `lv_`, if any.
  void Open_New_Lv(int lv_);
  /// The stat-up button of hero stat `numb_`: with a point left, spends it on that stat and runs
  /// the power check; without one nothing.
  void sp_up(int numb_);

  // ---- trainer skills and ability levels (Lobby_Main_hero.cpp) --------------------------------
  /// Takes trainer skill `index_` into battle.
  void toequip_skill(int index_);
  /// Buys trainer skill `index_` for its price in material 147, when held.
  void tobuy_skill(int index_);
  /// Raises trainer skill `index_` one level for its price in material 147, when held.
  void toupgrade_skill(int index_);
  /// Raises ability row `ab_numb` one level for its price in its currency, when held; rows 1 and 2
  /// also give a stat point. Commits with the power check.
  void toupgrade_ability(int ab_numb);

  // ---- the panel state (Lobby_Main_screen.cpp) -----------------------------------------------
  /// Values of UI_STATE_MASTER.
  static constexpr int kMasterNormal = 0;
  static constexpr int kMasterLoading = 1;
  static constexpr int kMasterExit = 2;
  /// Values of UI_STATE_ALL.
  static constexpr int kAllNone = 0;
  static constexpr int kAllMenu = 1;
  static constexpr int kAllReview = 2;
  static constexpr int kAllCloudWait = 3;
  static constexpr int kAllCloudSave = 4;
  static constexpr int kAllCloudLoad = 5;
  /// Pages of the lobby menu (values of UI_STATE) that code opens.
  static constexpr int kPageDungeon = 5;
  static constexpr int kPageOption = 6;
  static constexpr int kPagePotionShop = 12;

  /// The full-screen layer: 0 normal, 1 the loading curtain, 2 the quit confirmation.
  int UI_STATE_MASTER = kMasterNormal;
  /// The lobby's panel: 0 none, 1 the menu (its page UI_STATE), 2 the review request, 3 the cloud
  /// wait, 4 the cloud-save confirmation, 5 the cloud-load confirmation.
  int UI_STATE_ALL = kAllNone;
  /// The menu's page: 0 equipment, 1 hero, 2 monster, 3 potion and craft, 4 shop, 5 dungeon and
  /// mine, 6 option, ... 12 potion shop.
  int UI_STATE = 0;
  /// The page of the dungeon and mine panel (0 the mine).
  int UI_STATE_5_DUNGEON = 0;
  /// The objects shown by UI_STATE_MASTER, UI_STATE_ALL and UI_STATE, one per value (settings).
  std::vector<eng::Obj> UI_MASTER;
  std::vector<eng::Obj> UI_ALL;
  std::vector<eng::Obj> UI_INVENS;

  /// Shows, in each of the three lists, only the object its state selects (a list without that
  /// entry shows none). Redraws on every call, whatever changed.
  void SetUI_ONOFF();
  /// While the input gate is open: the menu opens (UI_STATE_ALL 1) with a click; no redraw.
  void OpenUI();
  /// While the input gate is open: the menu on page `numb`, redrawn.
  void SelectBot_BTN(int numb);
  /// The menu on the potion-craft page, redrawn (the lobby's potion object was tapped).
  void Open_Potion_Craft();
  /// While the input gate is open: the menu on the mine page of the dungeon panel, redrawn.
  void to_Open_Base_Mine();
  /// The lobby's ranking button: the platform's leaderboards through the settings page.
  void SelectBot_Rank();

  // ---- the shop's deep link (Lobby_Main_links.cpp) --------------------------------------------
  /// Values of UI_STATE.
  static constexpr int kPageShop = 4;
  /// The shop page's group: 0 the packs and currencies, 1 the draws.
  int UI_STATE_4_SHOP = 0;
  /// The tab of the packs and currencies group: 0 the packs.
  int UI_STATE_4_1 = 0;
  /// The shop on its packs tab (the offer popup's shop button): the menu opens as OpenUI opens it,
  /// the page and tabs are set and redrawn whatever the gate.
  void to_Shop_Iap();

  // ---- the screen half, called by the wallet and the level-up (Lobby_Main_screen.cpp) ---------
  /// Redraws the character header (level, experience, skin icon).
  void SetUI_Infor_Char();
  /// Redraws the inventory panel of item kind `type_` 0..19.
  void SetUI_Equipments(int type_);
  /// The rest of the lobby-entry step: the deep link into a panel, else the review request.
  void Check_Start_Open_Inven();

  // ---- the way out of the lobby (Lobby_Main_scenes.cpp) ---------------------------------------
  /// The panel the lobby was asked to open on arrival ("LOBBY_INVEN", read once; 0 none).
  int Start_Open_Inven = 0;
  /// The lobby's scene flags when it is created: the input gate open, scene state 0, lobby mode and
  /// the lobby scene kind; no panel open; then the arrival panel.
  void open_lobby();
  /// While the input gate is open: click, then the selection screen.
  void toworld();
  /// Stores `type_` in "LOBBY_MODE_SELECT" (the mode panel the selection opens), then toworld().
  void toworld_with_type(int type_);
  /// Opens the panel or tab that tutorial `numb_` introduced.
  void ViewTutorial_Set(int numb_);
  /// Redraws every trainer-skill row of the hero screen.
  void SetUI_OnOff_Inven_Trainer_Skill();
  /// Redraws every ability-upgrade row of the hero screen.
  void SetUI_OnOff_Inven_Hero_Upgrade_Ability();
};

}  // namespace rvd
