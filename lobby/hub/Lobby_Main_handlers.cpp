// The handlers of the lobby's buttons: the main tab bar, the sub-tab setters, the selectors of the
// equipment panel and the stat-info pages, the deep links into a panel's page, the tutorial's
// panel, the inventory pick, the loading curtain of a request, the ways to the selection screen
// and the skill buttons' message. Each writes the panel state and redraws; none keeps state of its
// own. While a popup holds the input gate shut the gated ones do nothing at all, not even a sound.
#include <string>

#include "collection/craft/Lobby_Skin_Merge.hpp"
#include "collection/inventory/Lobby_Rividudo_Book_Infor.hpp"
#include "data/store/SettingsKeys.hpp"
#include "data/tables/DataTableManager.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "shell/flow/Scene_Manager.hpp"
#include "shell/settings/Game_Option.hpp"

namespace rvd {

namespace {

// The common button sound. It is skipped when no click manager exists, so handlers call it without
// a check.
void click() {
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}

/// Shop tabs and pages the deep links open.
constexpr int kShopTabOffers = 0;
constexpr int kShopTabDraws = 1;
constexpr int kShopTabMagic = 3;
constexpr int kOffersPaid = 0;
constexpr int kOffersGems = 2;
constexpr int kOffersGold = 4;
constexpr int kDrawsEquipment = 1;
constexpr int kDrawsSecretBooks = 5;
/// The hero panel's skin page, the potion panel's potion page, the monster book's detail page and
/// the monster panel's summon tab.
constexpr int kHeroSkins = 1;
constexpr int kHeroSkills = 3;
constexpr int kPotionPotions = 3;
constexpr int kMonsterBookDetail = 5;
constexpr int kMonsterSummon = 4;
/// The option panel's stat-point info.
constexpr int kOptionStatPoints = 5;
/// The equipment kinds toOpen_Equipment_Inven opens: secret books and adventurer grades.
constexpr int kSecretBookKind = 18;
constexpr int kAdventurerKind = 19;

/// The skill buttons' message texts by skill 1..5, then the text that follows each.
constexpr int kSkillTexts[] = {15, 15, 525, 143, 143};
// Joined after the skill's own text with a space between, whichever of the five skills was
// pressed.
constexpr int kSkillTextTail = 875;
/// The system message's style for the skill texts.
constexpr int kSkillMessageStyle = 1;

}  // namespace

// ---- the main tab bar ----------------------------------------------------------------------------

void Lobby_Main::OpenUI() {
  // Raises the menu layer and plays the sound but does not redraw. A caller must choose its panel
  // and then call SetUI_ONOFF itself, or the screen keeps showing the old state.
  if (!input_gate_open()) return;
  UI_STATE_ALL = kAllMenu;
  click();
}

// Only the layer is lowered. UI_STATE keeps the last panel, which is why SelectBot can't judge
// from UI_STATE alone whether a panel is open.
void Lobby_Main::CloseUI() {
  if (!input_gate_open()) return;
  UI_STATE_ALL = kAllNone;
  SetUI_ONOFF();
  click();
}

// Makes a tab button a toggle. Pressing the tab of the open panel closes it; the same number after
// a close fails the layer test and opens the panel again.
void Lobby_Main::SelectBot(int numb) {
  if (numb == UI_STATE && UI_STATE_ALL == kAllMenu)
    CloseUI();
  else
    SelectBot_BTN(numb);
}

// Opens a panel without the toggle, so it never closes one. The gate is asked here as well as in
// OpenUI because a return inside OpenUI would not stop the writes below it. The monster and
// equipment panels go back to their first inner page, while other panels keep the page they were
// left on.
void Lobby_Main::SelectBot_BTN(int numb) {
  if (!input_gate_open()) return;
  OpenUI();
  UI_STATE = numb;
  if (numb == kPageMonster) UI_STATE_2_0_MONSTER = 0;
  if (numb == kPageEquipment) UI_STATE_0 = 0;
  SetUI_ONOFF();
}

void Lobby_Main::SelectBot_Rank() {
  if (Game_Option* option = Game_Option::instance.get()) option->toleader();
}

// ---- the sub-tab setters -------------------------------------------------------------------------

void Lobby_Main::set_tab(int Lobby_Main::*state, int numb) {
  // The shared body of the sub-tab setters. The member pointer names the state to write, so a new
  // setter needs only its own field. The value is stored before the redraw because SetUI_ONOFF is
  // handed no arguments and works from the state. The number is not range-checked, so callers must
  // pass a page that exists.
  if (!input_gate_open()) return;
  this->*state = numb;
  SetUI_ONOFF();
  click();
}

void Lobby_Main::select_tap_0_13(int numb) { set_tab(&Lobby_Main::UI_STATE_0_13_CHARM_TAP, numb); }
void Lobby_Main::select_tap_top_equipment(int numb) { set_tab(&Lobby_Main::UI_STATE_0, numb); }

void Lobby_Main::select_tap_1(int numb) {
  // Opening the skin merge starts from an empty selection.
  if (numb == 1)
    if (Lobby_Skin_Merge* merge = Lobby_Skin_Merge::instance.get()) merge->toreset_skin_mix();
  set_tab(&Lobby_Main::UI_STATE_1_HERO, numb);
}

void Lobby_Main::select_tap_1_0(int numb) { set_tab(&Lobby_Main::UI_STATE_1_0_HERO_TAP, numb); }
void Lobby_Main::select_skin_tap(int numb) { set_tab(&Lobby_Main::UI_STATE_1_1_HERO_TAP, numb); }

void Lobby_Main::select_tap_1_2(int numb) {
  set_tab(&Lobby_Main::UI_STATE_1_2_MERGE, numb);
  // set_tab returns nothing, so its caller can't tell whether the gate stopped it. Asking again
  // keeps the merge selection intact when the page did not change.
  if (!input_gate_open()) return;
  // A change of merge page starts from an empty selection.
  if (Lobby_Skin_Merge* merge = Lobby_Skin_Merge::instance.get()) merge->toreset_skin_mix();
}

// Choosing a monster tab also resets its inner page. That write comes before set_tab so one redraw
// shows both, and it needs its own gate check, since set_tab would only guard the tab.
void Lobby_Main::select_tap_2(int numb) {
  if (!input_gate_open()) return;
  UI_STATE_2_0_MONSTER = 0;
  set_tab(&Lobby_Main::UI_STATE_2_MONSTER, numb);
}

void Lobby_Main::select_tap_2_0(int numb) { set_tab(&Lobby_Main::UI_STATE_2_0_MONSTER, numb); }
void Lobby_Main::select_tap_2_1(int numb) { set_tab(&Lobby_Main::UI_STATE_2_1_MAGICCIRCLE, numb); }
void Lobby_Main::select_tap_2_2(int numb) { set_tab(&Lobby_Main::UI_STATE_2_2_MAGICCIRCLE, numb); }
void Lobby_Main::select_tap_2_3(int numb) { set_tab(&Lobby_Main::UI_STATE_2_3_Eleup, numb); }
void Lobby_Main::select_tap_2_4(int numb) { set_tab(&Lobby_Main::UI_STATE_2_4_Summon, numb); }
void Lobby_Main::select_tap_3(int numb) { set_tab(&Lobby_Main::UI_STATE_3_POTION, numb); }
void Lobby_Main::select_tap_3_1_craft(int numb) { set_tab(&Lobby_Main::UI_STATE_3_1_CRAFT, numb); }
void Lobby_Main::select_tap_3_2_craft(int numb) { set_tab(&Lobby_Main::UI_STATE_3_2_CRAFT, numb); }

// Returning to the offers tab lands on the paid page, whatever page was open before: 0 sets
// UI_STATE_4_1 to 0, while 1 or 3 leaves it alone. The gate is asked first for the same reason as
// in select_tap_2.
void Lobby_Main::select_tap_4(int numb) {
  if (!input_gate_open()) return;
  if (numb == kShopTabOffers) UI_STATE_4_1 = kOffersPaid;
  set_tab(&Lobby_Main::UI_STATE_4_SHOP, numb);
}

void Lobby_Main::select_tap_4_1(int numb) { set_tab(&Lobby_Main::UI_STATE_4_1, numb); }
void Lobby_Main::select_tap_4_2(int numb) { set_tab(&Lobby_Main::UI_STATE_4_2, numb); }
void Lobby_Main::select_tap_4_3(int numb) { set_tab(&Lobby_Main::UI_STATE_4_3, numb); }
void Lobby_Main::select_tap_4_4(int numb) { set_tab(&Lobby_Main::UI_STATE_4_4, numb); }
void Lobby_Main::select_tap_5(int numb) { set_tab(&Lobby_Main::UI_STATE_5_DUNGEON, numb); }
void Lobby_Main::select_tap_6(int numb) { set_tab(&Lobby_Main::UI_STATE_6_OPTION, numb); }
void Lobby_Main::totap_6_5(int numb) { set_tab(&Lobby_Main::UI_STATE_6_5, numb); }
void Lobby_Main::select_tap_7(int numb) { set_tab(&Lobby_Main::UI_STATE_7_INFOR, numb); }
void Lobby_Main::select_tap_8(int numb) { set_tab(&Lobby_Main::UI_STATE_8_QUEST, numb); }
void Lobby_Main::select_tap_8_1(int numb) { set_tab(&Lobby_Main::UI_STATE_8_1, numb); }
void Lobby_Main::select_tap_9(int numb) { set_tab(&Lobby_Main::UI_STATE_9_BOOK, numb); }
void Lobby_Main::select_tap_mon_book(int numb) { set_tab(&Lobby_Main::UI_STATE_9_0_MON_BOOK, numb); }
void Lobby_Main::select_tap_mon_book_in_detail(int numb) { set_tab(&Lobby_Main::UI_STATE_9_0_5_MON_BOOK, numb); }
void Lobby_Main::select_tap_10(int numb) { set_tab(&Lobby_Main::UI_STATE_10_EVENT, numb); }
void Lobby_Main::totap_10_1(int numb) { set_tab(&Lobby_Main::UI_STATE_10_1, numb); }
void Lobby_Main::select_tap_11(int numb) { set_tab(&Lobby_Main::UI_STATE_11_BAG, numb); }
void Lobby_Main::select_tap_12(int numb) { set_tab(&Lobby_Main::UI_STATE_12_POTION, numb); }
void Lobby_Main::select_tap_13(int numb) { set_tab(&Lobby_Main::UI_STATE_13_CLT, numb); }
void Lobby_Main::select_tap_13_2_moncl(int numb) { set_tab(&Lobby_Main::UI_STATE_13_2_MONCL, numb); }
void Lobby_Main::select_tap_13_2_eqcl(int numb) { set_tab(&Lobby_Main::UI_STATE_13_2_EQCL, numb); }
void Lobby_Main::select_tap_13_3_eqcl(int numb) { set_tab(&Lobby_Main::UI_STATE_13_3_EQCL, numb); }
void Lobby_Main::select_tap_13_4_eqcl(int numb) { set_tab(&Lobby_Main::UI_STATE_13_4_EQCL, numb); }
void Lobby_Main::select_tap_13_5_matcl(int numb) { set_tab(&Lobby_Main::UI_STATE_13_5_MATCL, numb); }
void Lobby_Main::select_tap_13_skincl(int numb) { set_tab(&Lobby_Main::UI_STATE_13_SKINCL, numb); }
void Lobby_Main::select_tap_13_7(int numb) { set_tab(&Lobby_Main::UI_STATE_13_7, numb); }
void Lobby_Main::select_tap_13_8(int numb) { set_tab(&Lobby_Main::UI_STATE_13_8, numb); }
void Lobby_Main::totap_15(int numb) { set_tab(&Lobby_Main::UI_STATE_15, numb); }
void Lobby_Main::totap_15_1(int numb) { set_tab(&Lobby_Main::UI_STATE_15_1, numb); }
void Lobby_Main::totap_15_2(int numb) { set_tab(&Lobby_Main::UI_STATE_15_2, numb); }
void Lobby_Main::totap_15_3(int numb) { set_tab(&Lobby_Main::UI_STATE_15_3, numb); }

// ---- the selectors of the equipment panel and the stat-info pages (not gated) --------------------

void Lobby_Main::toselect_type_0(int numb) {
  // The kind is written twice: UI_STATE_0 is the page on show, and UI_STATE_0_TYPE_SELECTED
  // remembers the kind so that tochange_equipment can come back to it. Kind 0 skips the new-item
  // dot; for the others the dot is cleared once the panel has been drawn.
  UI_STATE_0_TYPE_SELECTED = numb;
  UI_STATE_0 = numb;
  SetUI_ONOFF();
  if (numb > 0) Checked_RedOn_Off(numb);
  click();
}

// Goes back to the kind last remembered by toselect_type_0 or open_equipment_kind, without a
// sound.
void Lobby_Main::tochange_equipment() {
  UI_STATE_0 = UI_STATE_0_TYPE_SELECTED;
  SetUI_ONOFF();
}

void Lobby_Main::toright_type_0() {
  UI_STATE_0_TYPE += 1;
  SetUI_ONOFF();
  click();
}

void Lobby_Main::toleft_type_0() {
  UI_STATE_0_TYPE -= 1;
  SetUI_ONOFF();
  click();
}

void Lobby_Main::toset_type_0(int index) {
  UI_STATE_0_TYPE = index;
  SetUI_ONOFF();
  click();
}

// The page count comes from the first page group, so pages can be added without touching this
// code. With 4 pages the index stops at 3, and a press there is silent. The cast to int matters
// for an empty group: 0 - 1 gives -1 and the press is refused, where an unsigned size would wrap
// to a huge number.
void Lobby_Main::toright_stat_infor() {
  const int pages = static_cast<int>(Page_Groups[0].pages.size());
  if (UI_STATE_STAT_INFOR >= pages - 1) return;
  UI_STATE_STAT_INFOR += 1;
  SetUI_ONOFF();
  click();
}

// The lower end is page 0, and a press there changes nothing and makes no sound.
void Lobby_Main::toleft_stat_infor() {
  if (UI_STATE_STAT_INFOR <= 0) return;
  UI_STATE_STAT_INFOR -= 1;
  SetUI_ONOFF();
  click();
}

// ---- deep links ----------------------------------------------------------------------------------

void Lobby_Main::toselect_potion_tap_open() {
  // Switches the panel and its page but leaves UI_STATE_ALL as it is, unlike the shop links, which
  // raise the menu layer through OpenUI. The skin link below works the same way.
  UI_STATE = kPagePotionCraft;
  UI_STATE_3_POTION = kPotionPotions;
  SetUI_ONOFF();
  click();
}

void Lobby_Main::toselect_skin_tap_open() {
  UI_STATE = kPageHero;
  UI_STATE_1_HERO = kHeroSkins;
  SetUI_ONOFF();
  click();
}

// The shop has a separate page state for each tab, so the caller passes the one that belongs to
// its tab. to_gold_shop, for example, sets tab 0 and UI_STATE_4_1 to 4, while to_item_shop_Tb sets
// tab 1 and UI_STATE_4_2 to 5. All states are in place before the one redraw, and the sound comes
// from OpenUI.
void Lobby_Main::open_shop_page(int shop_tab, int Lobby_Main::*page, int value) {
  OpenUI();
  UI_STATE_4_SHOP = shop_tab;
  UI_STATE = kPageShop;
  this->*page = value;
  SetUI_ONOFF();
}

void Lobby_Main::to_gold_shop() { open_shop_page(kShopTabOffers, &Lobby_Main::UI_STATE_4_1, kOffersGold); }
void Lobby_Main::to_gem_shop() { open_shop_page(kShopTabOffers, &Lobby_Main::UI_STATE_4_1, kOffersGems); }
void Lobby_Main::to_Shop_Iap() { open_shop_page(kShopTabOffers, &Lobby_Main::UI_STATE_4_1, kOffersPaid); }
void Lobby_Main::to_item_shop_Equipment() { open_shop_page(kShopTabDraws, &Lobby_Main::UI_STATE_4_2, kDrawsEquipment); }
void Lobby_Main::to_item_shop_Tb() { open_shop_page(kShopTabDraws, &Lobby_Main::UI_STATE_4_2, kDrawsSecretBooks); }

void Lobby_Main::to_Open_Base_Mine() {
  if (!input_gate_open()) return;
  OpenUI();
  UI_STATE = kPageDungeon;
  UI_STATE_5_DUNGEON = 0;
  SetUI_ONOFF();
}

// The page is stored before SelectBot because SelectBot redraws. It also brings the toggle: a call
// while the potion shop is already open closes it. toopen_sp_infor follows the same pattern with
// the option panel.
void Lobby_Main::toPotion_Shop(int numb) {
  UI_STATE_12_POTION = numb;
  SelectBot(kPagePotionShop);
}

void Lobby_Main::toopen_sp_infor() {
  UI_STATE_6_OPTION = kOptionStatPoints;
  UI_STATE_6_5 = 0;
  SelectBot(kPageOption);
}

// Monster and grade are handed to the book before SetUI_Enable, so it is enabled with the new
// choice. Each call starts again from grade 1. Without a book object the panel still opens on the
// detail page.
void Lobby_Main::tobook_infor_by_monster_index(int index) {
  if (!input_gate_open()) return;
  if (Lobby_Rividudo_Book_Infor* book = Lobby_Rividudo_Book_Infor::instance.get()) {
    book->Selected_Rividudo_Book_Index = index;
    book->Selected_Rividudo_Grade = 1;
    book->SetUI_Enable();
  }
  UI_STATE_9_BOOK = 0;
  UI_STATE = kPageBook;
  UI_STATE_9_0_MON_BOOK = kMonsterBookDetail;
  SetUI_ONOFF();
  click();
}

// Redraws twice: first with the equipment panel in front, then with the wanted kind on it. It
// neither asks the gate nor plays a sound, which lets the tutorial use it directly and leaves the
// sound to toOpen_Equipment_Inven.
void Lobby_Main::open_equipment_kind(int eq_type) {
  UI_STATE_ALL = kAllMenu;
  UI_STATE = kPageEquipment;
  SetUI_ONOFF();
  UI_STATE_0_TYPE_SELECTED = eq_type;
  UI_STATE_0 = eq_type;
  SetUI_ONOFF();
}

// Kinds other than 18 and 19 open nothing, but the press is still heard.
void Lobby_Main::toOpen_Equipment_Inven(int eq_type) {
  if (eq_type == kSecretBookKind || eq_type == kAdventurerKind) open_equipment_kind(eq_type);
  click();
}

// Cases that break share the redraw at the end; those that return have either drawn already or
// have nothing to draw. Steps 5 and 12 open the same hero tab and differ only in its inner page, 0
// against 1.
void Lobby_Main::ViewTutorial_Set(int numb_) {
  // The panel each tutorial opens, written straight (not through OpenUI) so it opens whatever the gate.
  const auto open = [this](int page) {
    UI_STATE_ALL = kAllMenu;
    UI_STATE = page;
  };
  switch (numb_) {
    case 1: open(kPageMonster); break;
    case 2: open(kPagePotionShop); break;
    case 3:
    case 4: open(kPageEquipment); break;
    case 5:
      open(kPageHero);
      UI_STATE_1_HERO = 0;
      UI_STATE_1_0_HERO_TAP = 0;
      break;
    case 6:
      open(kPageShop);
      UI_STATE_4_SHOP = kShopTabDraws;
      break;
    case 7: open(kPagePotionCraft); break;
    case 8:
      open(kPageMonster);
      UI_STATE_2_MONSTER = kMonsterSummon;
      break;
    case 9:  // the left view: the camera pans there, nothing redraws
      if (Game_Option* option = Game_Option::instance.get()) option->toleft_cam();
      return;
    case 11: open(kPageQuest); break;
    case 12:
      open(kPageHero);
      UI_STATE_1_HERO = 0;
      UI_STATE_1_0_HERO_TAP = 1;
      break;
    case 13:
      open(kPageHero);
      UI_STATE_1_HERO = kHeroSkills;
      break;
    // Returns instead of breaking because open_equipment_kind has already redrawn.
    case 14: open_equipment_kind(kAdventurerKind); return;
    case 15: open(kPageEvent); break;
    case 17:
      open(kPageShop);
      UI_STATE_4_SHOP = kShopTabMagic;
      break;
    default: return;  // 10, 16 and any other: nothing at all
  }
  SetUI_ONOFF();
}

// ---- the inventory pick and the loading curtain --------------------------------------------------

void Lobby_Main::Select_Eq(int eq_type, int eq_index) {
  if (!input_gate_open()) return;
  getdata_eq_type_ = eq_type;
  getdata_eq_index_ = eq_index;
  // The bounds check protects the array, since the kind is used directly as its index. A kind of
  // -1 is still noted in the two getdata fields, but no selection changes and SetUI_Equipments
  // ignores it.
  if (eq_type >= 0 && eq_type < kItemKinds) Selected_Eq[static_cast<std::size_t>(eq_type)] = eq_index;
  SetUI_Equipments(eq_type);
  click();
}

// The curtain has its own state, so the open layer and panel are untouched and reappear when
// to_Loading_End sets it back. Neither call asks the gate, so a shut gate can't leave the curtain
// up.
void Lobby_Main::to_Loading_Start() {
  UI_STATE_MASTER = kMasterLoading;
  SetUI_ONOFF();
}

void Lobby_Main::to_Loading_End() {
  UI_STATE_MASTER = kMasterNormal;
  SetUI_ONOFF();
}

// ---- the ways to the selection screen and the skill buttons' message -----------------------------

void Lobby_Main::toworld() {
  if (!input_gate_open()) return;
  click();
  if (Scene_Manager* m = Scene_Manager::instance.get()) m->toLoadScene_SelectMap();
}

// The mode is stored before toworld starts the scene change, so it is already set by then. The
// gate is asked before the write so that a blocked press does not alter the stored mode.
void Lobby_Main::toworld_with_type(int type_) {
  if (!input_gate_open()) return;
  settings::LOBBY_MODE_SELECT.set(type_);
  toworld();
}

// Skills count from 1 and the table from 0, hence the minus one: skill 3 reads text 525 and adds
// text 875 after a space. For a number outside 1 to 5, or without the tables, the text stays empty
// and the message call is still made.
void Lobby_Main::Skill_Popup_Text(int skill_index) {
  std::string text;
  if (skill_index >= 1 && skill_index <= static_cast<int>(std::size(kSkillTexts)))
    if (const DataTableManager* tables = DataTableManager::Instance.get())
      text = tables->GetLanguageData(kSkillTexts[skill_index - 1]) + " " + tables->GetLanguageData(kSkillTextTail);
  if (EffectManager* hub = EffectManager::instance.get()) hub->SystemMessage(text, kSkillMessageStyle);
}

}  // namespace rvd
