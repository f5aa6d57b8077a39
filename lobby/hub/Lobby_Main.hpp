#pragma once
// Lobby_Main: the controller of the lobby scene, the hub between battles. One class in two halves:
//
// - The wallet and the hero's progression: a working copy of the player's currencies, materials,
//   potions, eggs and stat points that every lobby screen reads, spends from and grants into, and
//   then commits back into the save record (Lobby_Main_wallet.cpp, Lobby_Main_grants.cpp); the
//   hero's level-up with its gifts and popups (Lobby_Main_level.cpp); buying trainer skills and
//   ability levels and spending stat points (Lobby_Main_hero.cpp).
// - The screens: the lobby's opening (Lobby_Main_scenes.cpp), the panel state machine and its
//   redraw (Lobby_Main_screen.cpp), the character header, the inventory selection and the entry
//   link (Lobby_Main_entry.cpp), and the handlers of the lobby's buttons (Lobby_Main_handlers.cpp).
//
// Inside the lobby the wallet is authoritative for the values it mirrors: a direct write to a
// mirrored record field is overwritten by the next commit, so every lobby grant goes through here.
// Spending never checks the balance; every caller compares the Now_ value with the price first.
// Nothing is saved unless a commit (SAVE_DATA or SAVE_DATA_POWER_Change) runs.
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"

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

  // ---- the panel state (Lobby_Main_screen.cpp) ------------------------------------------------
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
  /// Pages of the lobby menu (values of UI_STATE).
  static constexpr int kPageEquipment = 0;
  static constexpr int kPageHero = 1;
  static constexpr int kPageMonster = 2;
  static constexpr int kPagePotionCraft = 3;
  static constexpr int kPageShop = 4;
  static constexpr int kPageDungeon = 5;
  static constexpr int kPageOption = 6;
  static constexpr int kPageInfo = 7;
  static constexpr int kPageQuest = 8;
  static constexpr int kPageBook = 9;
  static constexpr int kPageEvent = 10;
  static constexpr int kPageBag = 11;
  static constexpr int kPagePotionShop = 12;
  static constexpr int kPageCollection = 13;
  static constexpr int kPageProficiency = 15;
  /// Item kinds (EquipmentType) 0..19, one inventory panel each.
  static constexpr int kItemKinds = 20;

  /// The full-screen layer: 0 normal, 1 the loading curtain, 2 the quit confirmation.
  int UI_STATE_MASTER = kMasterNormal;
  /// The lobby's panel: 0 none, 1 the menu (its page UI_STATE), 2 the review request, 3 the cloud
  /// wait, 4 the cloud-save confirmation, 5 the cloud-load confirmation.
  int UI_STATE_ALL = kAllNone;
  /// The menu's page (the kPage values).
  int UI_STATE = 0;
  /// The objects shown by UI_STATE_MASTER, UI_STATE_ALL and UI_STATE, one per value (settings).
  std::vector<eng::Obj> UI_MASTER;
  std::vector<eng::Obj> UI_ALL;
  std::vector<eng::Obj> UI_INVENS;
  /// The main tab bar, one tab per value of UI_STATE; lit only while the menu is open.
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_UI_Invens_tap;

  // The sub-pages: one int per page group selects its page (the groups' table in
  // Lobby_Main_screen.cpp walks them in this order). Values the lobby sets on entry are noted.
  int UI_STATE_STAT_INFOR = 0;       ///< the stat-info pages, turned by their arrows
  int UI_STATE_0_TYPE = 0;           ///< the page of the equipment-kind selector
  int UI_STATE_0_13_CHARM_TAP = 0;   ///< the charm panel's tab
  int UI_STATE_1_HERO = 0;           ///< the hero panel's tab (1 the skins)
  int UI_STATE_1_0_HERO_TAP = 0;
  int UI_STATE_1_1_HERO_TAP = 0;     ///< the skin page's tab
  int UI_STATE_1_2_MERGE = 2;        ///< the skin merge's tab; 2 on entry
  int UI_STATE_2_MONSTER = 0;        ///< the monster panel's tab; 0 on entry
  int UI_STATE_2_0_MONSTER = 0;      ///< 0 the monster team; 0 on entry
  int UI_STATE_2_1_MAGICCIRCLE = 0;
  int UI_STATE_2_2_MAGICCIRCLE = 0;
  int UI_STATE_2_3_Eleup = 0;
  int UI_STATE_3_POTION = 0;         ///< the potion and craft panel's tab (3 the potions)
  int UI_STATE_3_1_CRAFT = 0;
  int UI_STATE_3_2_CRAFT = 0;
  int UI_STATE_4_SHOP = 0;           ///< the shop's tab; 0 on entry
  int UI_STATE_4_1 = 0;              ///< the first shop tab's page (0 paid offers, 2 gems, 4 gold)
  int UI_STATE_4_2 = 0;              ///< the draw tab's page (1 equipment, 5 secret books)
  int UI_STATE_4_3 = 0;
  int UI_STATE_4_4 = 0;
  int UI_STATE_5_DUNGEON = 0;        ///< the dungeon and mine panel's tab (0 the mine)
  int UI_STATE_6_OPTION = 0;         ///< the option panel's tab (5 the stat-point info)
  int UI_STATE_6_5 = 0;
  int UI_STATE_7_INFOR = 0;
  int UI_STATE_8_QUEST = 0;          ///< the quest panel's tab; 0 on entry
  int UI_STATE_8_1 = 1;              ///< 1 on entry
  int UI_STATE_9_BOOK = 0;           ///< the book panel's tab (0 the monster book)
  int UI_STATE_9_0_MON_BOOK = 0;     ///< the monster book: 0..4 the element tabs, 5 the detail
  int UI_STATE_9_0_5_MON_BOOK = 0;   ///< the monster detail's tab
  int UI_STATE_10_EVENT = 0;
  int UI_STATE_10_1 = 0;
  int UI_STATE_11_BAG = 0;
  int UI_STATE_12_POTION = 0;        ///< the potion shop's tab
  int UI_STATE_13_CLT = 0;
  int UI_STATE_13_2_MONCL = 0;
  int UI_STATE_13_2_EQCL = 0;
  int UI_STATE_13_3_EQCL = 0;
  int UI_STATE_13_4_EQCL = 0;
  int UI_STATE_13_SKINCL = 0;
  int UI_STATE_13_7 = 0;
  int UI_STATE_13_8 = 0;
  int UI_STATE_15 = 0;
  int UI_STATE_15_1 = 0;
  int UI_STATE_15_2 = 0;
  int UI_STATE_15_3 = 0;
  int UI_STATE_0 = 0;                ///< the equipment panel: 1..19 an item kind's page, 0 the opening page
  /// The kind last picked in the kind selector, where tochange_equipment returns.
  int UI_STATE_0_TYPE_SELECTED = 0;

  /// How a page group's tabs show the selected page: not at all, by colour (gray and orange) or by
  /// sprite ("Btn_Gray_Off" and "Btn_Green_On").
  enum class TabLook { None, Color, Sprite };
  /// A page group's objects (settings): its pages, one shown at a time, and a tab per page.
  struct PageGroup {
    std::vector<eng::Obj> pages;
    std::vector<eng::Ref<eng::ui::Sprite>> tabs;
  };
  /// One row of the groups' table: the int's name, the int, the tabs' look.
  struct PageGroupRow {
    std::string_view name;
    int Lobby_Main::*state;
    TabLook look;
  };
  static constexpr std::size_t kPageGroups = 48;
  /// The page groups in the order the redraw walks them.
  static const std::array<PageGroupRow, kPageGroups> kPageGroupRows;
  /// The page groups' objects, by row of kPageGroupRows.
  std::array<PageGroup, kPageGroups> Page_Groups;
  /// The value of the int of row `group`.
  int page_group_state(std::size_t group) const { return this->*kPageGroupRows[group].state; }

  /// The equipment-kind selector's arrows, shown only where they can turn.
  eng::Obj BTN_0_TYPE_RIGHT;
  eng::Obj BTN_0_TYPE_LEFT;
  /// Objects told "SetUI" when the passive-skill rows redraw.
  std::vector<eng::Obj> UI_INVENS_SKILL_PASSIVE_DIVS;
  std::vector<eng::Obj> UI_INVENS_SKILL_PASSIVE2_DIVS;

  /// Redraws the whole panel tree from the state ints: in each list only the object its int
  /// selects, the main bar's tab lit while the menu is open, then every page group in table order
  /// with its tabs. A value outside a group's pages shows none of them (one debug-log line).
  void SetUI_ONOFF();
  /// The loading curtain over the lobby with the input gate closed, and its end.
  void UI_TO_BLACK();
  void UI_TO_WHITE();

  // ---- the character header and the inventory selection (Lobby_Main_entry.cpp) ----------------
  /// The header: the trainer's face with its star glow, "LV." and the level, the experience.
  eng::Ref<eng::ui::Sprite> Sprite_Char_Icon;
  eng::Ref<eng::ui::Sprite> Sprite_Char_Glow_Color;
  eng::Ref<eng::ui::Label> Label_Char_Lv;
  eng::Ref<eng::ui::Label> Label_Char_Exp;
  eng::Ref<eng::ui::ProgressBar> Bar_Char_Exp;
  /// The item each kind's inventory panel shows, by kind 0..19 (0 or less: none); not saved.
  std::array<int, kItemKinds> Selected_Eq{};
  /// The skin the skin rows highlight; the equipped one on entry.
  int Selected_Skin_Index = 1;

  /// Redraws the character header.
  void SetUI_Infor_Char();
  /// Fills Selected_Eq from what is equipped and redraws every inventory panel.
  void Start_Equipment_Equiped();
  /// Redraws the inventory panel of item kind `type_` 0..19; other values nothing.
  void SetUI_Equipments(int type_);
  /// SetUI_Equipments for every kind.
  void SetUI_Equipments_Script_All();
  /// Clears kind `eq_type`'s new-item dot once the player has looked at it; a dot already off
  /// changes nothing.
  void Checked_RedOn_Off(int eq_type);
  /// The lobby trainer's pose and the showcase team.
  void Start_Trainer();
  /// Rebuilds the showcase after an equip change.
  void Chanage_Object_Trainer_Monster();
  /// The rest of the lobby-entry step: the panel "LOBBY_INVEN" 1..5 asks for (the key back to 0),
  /// else with 0 the review request; any other value nothing, the key kept.
  void Check_Start_Open_Inven();
  /// The review request, once per installation, from LV_REVIEW with stage 10 of mode 1 cleared.
  void Check_Review();
  /// The potion shop opened by the lobby's potion object.
  void Open_Potion_Craft();
  /// While the input gate is open: the monster panel's team page for team slot `slot`.
  void Select_go_Mon_Slot(int slot);
  /// The forwarders to the rows and books that redraw themselves.
  void SetUI_OnOff_Inven_Skill_Passive();
  void SetUI_OnOff_Inven_Skill_Passive2();
  void SetUI_OnOff_Inven_Hero_Upgrade_Ability();
  void SetUI_OnOff_Inven_Trainer_Skill();
  void SetUI_OnOff_Inven_Books();

  // ---- the handlers of the lobby's buttons (Lobby_Main_handlers.cpp) --------------------------
  // "Gated" handlers do nothing at all (no sound either) while a popup holds the input gate shut.
  /// Gated: the menu opens (UI_STATE_ALL 1) with a click; no redraw.
  void OpenUI();
  /// Gated: the menu closes, redrawn, with a click.
  void CloseUI();
  /// A main-bar button: the open panel's own button closes it; any other opens its page.
  void SelectBot(int numb);
  /// Gated: the menu on page `numb` (the monster panel on its team page, the equipment panel on
  /// its opening page), redrawn.
  void SelectBot_BTN(int numb);
  /// The lobby's ranking button: the platform's leaderboards through the settings page.
  void SelectBot_Rank();

  // The sub-tab setters, all gated: the argument into one int, redraw, click.
  void select_tap_0_13(int numb);
  void select_tap_top_equipment(int numb);
  void select_tap_1(int numb);
  void select_tap_1_0(int numb);
  void select_skin_tap(int numb);
  void select_tap_1_2(int numb);
  void select_tap_2(int numb);
  void select_tap_2_0(int numb);
  void select_tap_2_1(int numb);
  void select_tap_2_2(int numb);
  void select_tap_2_3(int numb);
  void select_tap_2_4(int numb);
  void select_tap_3(int numb);
  void select_tap_3_1_craft(int numb);
  void select_tap_3_2_craft(int numb);
  void select_tap_4(int numb);
  void select_tap_4_1(int numb);
  void select_tap_4_2(int numb);
  void select_tap_4_3(int numb);
  void select_tap_4_4(int numb);
  void select_tap_5(int numb);
  void select_tap_6(int numb);
  void totap_6_5(int numb);
  void select_tap_7(int numb);
  void select_tap_8(int numb);
  void select_tap_8_1(int numb);
  void select_tap_9(int numb);
  void select_tap_mon_book(int numb);
  void select_tap_mon_book_in_detail(int numb);
  void select_tap_10(int numb);
  void totap_10_1(int numb);
  void select_tap_11(int numb);
  void select_tap_12(int numb);
  void select_tap_13(int numb);
  void select_tap_13_2_moncl(int numb);
  void select_tap_13_2_eqcl(int numb);
  void select_tap_13_3_eqcl(int numb);
  void select_tap_13_4_eqcl(int numb);
  void select_tap_13_5_matcl(int numb);
  void select_tap_13_skincl(int numb);
  void select_tap_13_7(int numb);
  void select_tap_13_8(int numb);
  void totap_15(int numb);
  void totap_15_1(int numb);
  void totap_15_2(int numb);
  void totap_15_3(int numb);

  // The selectors of the equipment panel and the stat-info pages, not gated.
  /// Picks kind `numb` in the kind selector (its new-item dot cleared for a kind above 0), click.
  void toselect_type_0(int numb);
  /// Back to the kind last picked; no sound.
  void tochange_equipment();
  /// The kind selector's arrows, with a click; they rely on being hidden at the ends.
  void toright_type_0();
  void toleft_type_0();
  void toset_type_0(int index);
  /// The stat-info arrows: a page on with a click; silent at the ends.
  void toright_stat_infor();
  void toleft_stat_infor();

  // Deep links into a panel's page. Those that open the menu through OpenUI open it only while the
  // gate is open; they set their pages and redraw in any case.
  void toselect_potion_tap_open();
  void toselect_skin_tap_open();
  void to_gold_shop();
  void to_gem_shop();
  void to_Shop_Iap();
  void to_item_shop_Equipment();
  void to_item_shop_Tb();
  /// Gated: the dungeon and mine panel on the mine (the lobby's mine object).
  void to_Open_Base_Mine();
  /// The potion shop on tab `numb`, through SelectBot (so it closes an open potion shop).
  void toPotion_Shop(int numb);
  /// The option panel's stat-point info, through SelectBot.
  void toopen_sp_infor();
  /// Gated: the monster book's detail page of monster `index`.
  void tobook_infor_by_monster_index(int index);
  /// The equipment panel on the secret books (18) or the adventurer grades (19); a click for any.
  void toOpen_Equipment_Inven(int eq_type);
  /// Opens the panel that tutorial `numb_` introduced, whatever the gate.
  void ViewTutorial_Set(int numb_);

  /// Gated: an inventory slot's pick of item `eq_index` of kind `eq_type`, that panel redrawn.
  void Select_Eq(int eq_type, int eq_index);
  /// The loading curtain of a request (the gate unchanged), and its end.
  void to_Loading_Start();
  void to_Loading_End();
  /// Gated: click, then the selection screen.
  void toworld();
  /// Gated: stores `type_` in "LOBBY_MODE_SELECT" (the mode panel the selection opens), then the
  /// selection screen.
  void toworld_with_type(int type_);
  /// The short system message of a skill button (texts 15, 525 or 143, then 875).
  void Skill_Popup_Text(int skill_index);

  // ---- the book's registration rewards (Lobby_Main_books.cpp) ---------------------------------
  // None waits for the input gate. Every registration pays only for an item that is owned and not
  // yet registered, the per-kind handlers too, and only for kinds 0 to 18 (the kinds that keep a
  // registration flag); each pays once, with one save, one gem popup and the item sound.
  /// Registers item `eq_index` of kind `eq_type`.
  void togetgem_book_equipmnet(int eq_type, int eq_index);
  /// The same from a {kind, index} pair; a shorter list does nothing.
  void togetgem_book_eq(const std::vector<int>& getdata);
  /// The per-kind cells' get-gem buttons: a skin, pet, weapon or charm.
  void togetgem_book_skin(int index);
  void togetgem_book_pet(int index);
  void togetgem_book_weapon(int index);
  void togetgem_book_eq13(int index);
  /// Registers every waiting entry of a kind in one payment; nothing waiting: nothing at all.
  void togetgem_book_all(int eq_type);

  // ---- the lobby's opening (Lobby_Main_scenes.cpp) --------------------------------------------
  /// The lobby's scene flags, the wallet, the inventory selection, the panels at their entry
  /// values, the header and the showcase; the entry link waits for the first frame.
  void open_lobby();

 private:
  /// The gated sub-tab setter's shape.
  void set_tab(int Lobby_Main::*state, int numb);
  /// The deep links through OpenUI into the shop.
  void open_shop_page(int shop_tab, int Lobby_Main::*page, int value);
  /// The menu on the equipment panel on kind `eq_type` (secret books and adventurer grades).
  void open_equipment_kind(int eq_type);

  int UI_STATE_2_4_Summon = 1;   ///< the summon tab; 1 on entry
  int UI_STATE_13_5_MATCL = 5;   ///< the material collection's tab; 5 on entry
  int getdata_eq_type_ = 0;      ///< the kind of the last Select_Eq
  int getdata_eq_index_ = 0;     ///< the item of the last Select_Eq
};

}  // namespace rvd
