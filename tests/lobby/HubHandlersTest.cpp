// The lobby's handlers and its redraw: the gate, the main bar's toggle, the deep links, the
// tutorials' panels, the selectors and their arrows, the new-item dots, the tab looks and a state
// outside its pages.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "LobbyScene.hpp"
#include "data/store/SettingsKeys.hpp"

namespace rvd::testing {
namespace {

using L = Lobby_Main;

/// Every state int of the lobby and its selection, to compare before and after a handler.
struct Snapshot {
  // snapshot() fills this struct by position, so these three stay in the order UI_STATE_MASTER,
  // UI_STATE_ALL, UI_STATE, followed by the groups and the selection.
  int master, all, page;
  std::array<int, L::kPageGroups> groups;
  std::array<int, L::kItemKinds> selected;
  // Compares member by member, so a field added above takes part at once, but it only says
  // something once snapshot() fills it.
  bool operator==(const Snapshot&) const = default;
};

// Each test starts in a lobby with all its neighbours that has already run its first frame. The
// helpers below read `lobby` and State_Manager::instance without a null check, so they need that
// entry to have happened.
class HubHandlers : public LobbyScene {
 protected:
  void SetUp() override { enter_lobby(); }

  // Copies the values, so a snapshot taken before a handler is not altered by it. The group ints
  // start at zero and are then read one by one through page_group_state, in the order of
  // kPageGroupRows.
  Snapshot snapshot() const {
    Snapshot s{lobby->UI_STATE_MASTER, lobby->UI_STATE_ALL, lobby->UI_STATE, {}, lobby->Selected_Eq};
    for (std::size_t g = 0; g < L::kPageGroups; ++g) s.groups[g] = lobby->page_group_state(g);
    return s;
  }
  // A running total for the whole test, so tests take it before a call and compare the difference.
  // They step one frame before reading it again, which also catches a click that comes with the
  // next frame.
  std::size_t clicks() { return played("sfx_click"); }
  // Writes the gate directly on the shared state component. A test that closes it and then needs a
  // gated handler must open it again itself.
  void set_gate(bool open) { State_Manager::instance->UI_ACTIVE = open; }

  /// The row of the group whose int is `state`.
  static std::size_t row_of(int L::*state) {
    // Compares member pointers instead of using fixed indexes, so the tests keep working when rows
    // of kPageGroupRows are reordered.
    for (std::size_t g = 0; g < L::kPageGroups; ++g)
      if (L::kPageGroupRows[g].state == state) return g;
    // ADD_FAILURE fails the test without leaving it; the 0 that follows only gives the caller an
    // index that exists.
    ADD_FAILURE() << "no such group";
    return 0;
  }
  /// The indexes of the shown pages of a group.
  std::vector<int> shown_pages(std::size_t row) const {
    std::vector<int> out;
    const auto& pages = lobby->Page_Groups[row].pages;
    // Collects in ascending order, so the result can be compared directly with a list such as {0};
    // an empty list means that the group shows nothing.
    for (std::size_t p = 0; p < pages.size(); ++p)
      if (pages[p]->active_self()) out.push_back(static_cast<int>(p));
    return out;
  }
  /// Shows every page of every group, so that a redraw is seen by what it hides again.
  void spoil_pages() {
    // Only the pages are touched, not the state ints or the tabs. Without this step a redraw to an
    // unchanged state would look the same as no redraw.
    for (auto& g : lobby->Page_Groups)
      for (auto& p : g.pages) p->set_active(true);
  }
  /// Whether every group shows exactly the page its int selects.
  bool all_groups_drawn() const {
    // Comparing with a one-element list rejects a wrong page, a second page and no page alike.
    // After spoil_pages() the answer is false, because the fixture gives every group at least six
    // pages.
    for (std::size_t g = 0; g < L::kPageGroups; ++g)
      if (shown_pages(g) != std::vector<int>{lobby->page_group_state(g)}) return false;
    return true;
  }
};

// One row of a handler table: the name goes into the failure trace, and the lobby is passed in as
// an argument so that the lambdas need no capture.
struct Handler {
  const char* name;
  std::function<void(L&)> call;
};

// Covers three ways a gated handler could leak: a changed int, a click and a redraw. All handlers
// run in the same scene, one after the other.
TEST_F(HubHandlers, GatedHandlersDoNothingAtAllWhileTheGateIsClosed) {
  const Handler gated[] = {
      {"OpenUI", [](L& l) { l.OpenUI(); }},
      {"CloseUI", [](L& l) { l.CloseUI(); }},
      {"SelectBot 2", [](L& l) { l.SelectBot(2); }},
      {"SelectBot_BTN 4", [](L& l) { l.SelectBot_BTN(4); }},
      {"select_tap_2", [](L& l) { l.select_tap_2(3); }},
      {"select_tap_4", [](L& l) { l.select_tap_4(2); }},
      {"select_tap_1_2", [](L& l) { l.select_tap_1_2(1); }},
      {"select_tap_13_5_matcl", [](L& l) { l.select_tap_13_5_matcl(2); }},
      {"totap_15_3", [](L& l) { l.totap_15_3(1); }},
      {"to_Open_Base_Mine", [](L& l) { l.to_Open_Base_Mine(); }},
      {"tobook_infor_by_monster_index", [](L& l) { l.tobook_infor_by_monster_index(4); }},
      {"Select_Eq", [](L& l) { l.Select_Eq(5, 1); }},
      {"Select_go_Mon_Slot", [](L& l) { l.Select_go_Mon_Slot(1); }},
      {"toworld_with_type", [](L& l) { l.toworld_with_type(9); }},
  };
  for (const Handler& h : gated) {
    SCOPED_TRACE(h.name);
    set_gate(false);
    // Taken before the pages are spoiled; page visibility is not part of a snapshot, so spoiling
    // does not disturb the comparison.
    const Snapshot before = snapshot();
    const std::size_t clicks_before = clicks();
    spoil_pages();
    h.call(*lobby);
    engine.step(kFrame);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(clicks(), clicks_before);
    EXPECT_FALSE(all_groups_drawn());  // no redraw either
    // This setting is stored outside the lobby's ints, so the snapshot would miss a write to it.
    EXPECT_EQ(settings::LOBBY_MODE_SELECT.get(), 0);
    set_gate(true);
    // Redraws by hand to hide the spoiled pages, so that the next handler starts from a properly
    // drawn lobby.
    lobby->SetUI_ONOFF();
  }
}

// The gate decides only whether the menu opens and whether a click sounds. The page ints are set
// and the pages redrawn in both cases.
TEST_F(HubHandlers, DeepLinksOnTheMenuSetTheirPagesAndRedrawWhateverTheGate) {
  struct Case {
    const char* name;
    std::function<void(L&)> call;
    int page;
    // Pairs of a state int, given as a member pointer, and the value it must hold after the call.
    std::vector<std::pair<int L::*, int>> ints;
  };
  // For example, to_gold_shop must leave page 4 selected with UI_STATE_4_SHOP 0 and UI_STATE_4_1
  // 4, while to_item_shop_Tb must leave UI_STATE_4_SHOP 1 and UI_STATE_4_2 5.
  const Case cases[] = {
      {"to_gold_shop", [](L& l) { l.to_gold_shop(); }, 4, {{&L::UI_STATE_4_SHOP, 0}, {&L::UI_STATE_4_1, 4}}},
      {"to_gem_shop", [](L& l) { l.to_gem_shop(); }, 4, {{&L::UI_STATE_4_SHOP, 0}, {&L::UI_STATE_4_1, 2}}},
      {"to_Shop_Iap", [](L& l) { l.to_Shop_Iap(); }, 4, {{&L::UI_STATE_4_SHOP, 0}, {&L::UI_STATE_4_1, 0}}},
      {"to_item_shop_Equipment", [](L& l) { l.to_item_shop_Equipment(); }, 4, {{&L::UI_STATE_4_SHOP, 1}, {&L::UI_STATE_4_2, 1}}},
      {"to_item_shop_Tb", [](L& l) { l.to_item_shop_Tb(); }, 4, {{&L::UI_STATE_4_SHOP, 1}, {&L::UI_STATE_4_2, 5}}},
  };
  for (const bool gate : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (gate ? " gate open" : " gate closed"));
      lobby->UI_STATE_ALL = L::kAllNone;
      // These starting values differ from every value the table expects: page 0 against 4,
      // UI_STATE_4_SHOP 3 against 0 or 1, UI_STATE_4_1 1 against 4, 2 or 0, UI_STATE_4_2 3 against
      // 1 or 5. A match therefore proves that the handler wrote the int.
      lobby->UI_STATE = 0;
      lobby->UI_STATE_4_SHOP = 3;
      lobby->UI_STATE_4_1 = 1;
      lobby->UI_STATE_4_2 = 3;
      set_gate(gate);
      const std::size_t clicks_before = clicks();
      spoil_pages();
      c.call(*lobby);
      engine.step(kFrame);
      EXPECT_EQ(lobby->UI_STATE_ALL, gate ? L::kAllMenu : L::kAllNone);
      EXPECT_EQ(lobby->UI_STATE, c.page);
      for (const auto& [field, value] : c.ints) EXPECT_EQ(lobby->*field, value);
      EXPECT_TRUE(all_groups_drawn());
      EXPECT_EQ(clicks(), clicks_before + (gate ? 1 : 0));
    }
  }
}

// The same button opens, switches or closes, depending on whether the menu is open and which page
// it shows. The inner ints are set to nonzero values first so that their reset can be seen.
TEST_F(HubHandlers, AMainBarButtonTogglesItsPanelAndResetsTheTeamAndKindPages) {
  lobby->UI_STATE_2_0_MONSTER = 1;
  lobby->SelectBot(2);
  EXPECT_EQ(lobby->UI_STATE_ALL, L::kAllMenu);
  EXPECT_EQ(lobby->UI_STATE, 2);
  EXPECT_EQ(lobby->UI_STATE_2_0_MONSTER, 0);
  lobby->UI_STATE_0 = 7;
  lobby->SelectBot(0);  // another button switches
  EXPECT_EQ(lobby->UI_STATE_ALL, L::kAllMenu);
  EXPECT_EQ(lobby->UI_STATE, 0);
  EXPECT_EQ(lobby->UI_STATE_0, 0);
  lobby->SelectBot(0);  // its own button closes
  EXPECT_EQ(lobby->UI_STATE_ALL, L::kAllNone);
  EXPECT_EQ(lobby->UI_STATE, 0);
}

TEST_F(HubHandlers, ThePotionShopAndTheStatPointInfoCloseTheirOpenPanel) {
  // The handlers and the `pages` array below are matched by index, so a row added to one needs its
  // partner in the other.
  const Handler cases[] = {{"toPotion_Shop", [](L& l) { l.toPotion_Shop(1); }},
                           {"toopen_sp_infor", [](L& l) { l.toopen_sp_infor(); }}};
  const int pages[] = {L::kPagePotionShop, L::kPageOption};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    lobby->UI_STATE_ALL = L::kAllNone;
    cases[i].call(*lobby);
    EXPECT_EQ(lobby->UI_STATE_ALL, L::kAllMenu);
    EXPECT_EQ(lobby->UI_STATE, pages[i]);
    cases[i].call(*lobby);  // on the open panel: closes it
    EXPECT_EQ(lobby->UI_STATE_ALL, L::kAllNone);
  }
  // Read after both panels have closed: the argument 1 given to toPotion_Shop is still in its int,
  // and the stat-point info has selected option page 5 with inner page 0.
  EXPECT_EQ(lobby->UI_STATE_12_POTION, 1);
  EXPECT_EQ(lobby->UI_STATE_6_OPTION, 5);
  EXPECT_EQ(lobby->UI_STATE_6_5, 0);
}

// The gate is closed during each call, and the pages are checked straight after it without a frame
// step, so the redraw has to happen inside the call.
TEST_F(HubHandlers, ATutorialOpensThePanelItIntroducedWhateverTheGate) {
  struct Case {
    int numb;
    int all, page;
    std::vector<std::pair<int L::*, int>> ints;
  };
  // Each row gives the tutorial number, the expected UI_STATE_ALL and UI_STATE, and the inner ints
  // worth checking. Tutorial 13, for instance, leads to page 1 with UI_STATE_1_HERO 3; an empty
  // list checks no inner int.
  const Case cases[] = {
      {1, 1, 2, {}},
      {2, 1, 12, {}},
      {3, 1, 0, {}},
      {4, 1, 0, {}},
      {5, 1, 1, {{&L::UI_STATE_1_HERO, 0}, {&L::UI_STATE_1_0_HERO_TAP, 0}}},
      {6, 1, 4, {{&L::UI_STATE_4_SHOP, 1}}},
      {7, 1, 3, {}},
      {8, 1, 2, {{&L::UI_STATE_2_MONSTER, 4}}},
      {11, 1, 8, {}},
      {12, 1, 1, {{&L::UI_STATE_1_HERO, 0}, {&L::UI_STATE_1_0_HERO_TAP, 1}}},
      {13, 1, 1, {{&L::UI_STATE_1_HERO, 3}}},
      {14, 1, 0, {{&L::UI_STATE_0, 19}, {&L::UI_STATE_0_TYPE_SELECTED, 19}}},
      {15, 1, 10, {}},
      {17, 1, 4, {{&L::UI_STATE_4_SHOP, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("tutorial " + std::to_string(c.numb));
    lobby->UI_STATE_ALL = L::kAllNone;
    // No row expects page 5, so a handler that left UI_STATE alone would fail in every case.
    lobby->UI_STATE = 5;
    set_gate(false);
    spoil_pages();
    lobby->ViewTutorial_Set(c.numb);
    EXPECT_EQ(lobby->UI_STATE_ALL, c.all);
    EXPECT_EQ(lobby->UI_STATE, c.page);
    for (const auto& [field, value] : c.ints) EXPECT_EQ(lobby->*field, value);
    EXPECT_TRUE(all_groups_drawn());
    set_gate(true);
  }
  // Numbers below, between and above those in the table. The gate is open here, so the silence
  // comes from the number itself and not from the gate.
  for (const int numb : {0, 9, 10, 16, 18, -1}) {
    SCOPED_TRACE("tutorial " + std::to_string(numb) + " changes nothing");
    lobby->UI_STATE_ALL = L::kAllNone;
    const Snapshot before = snapshot();
    const std::size_t clicks_before = clicks();
    spoil_pages();
    lobby->ViewTutorial_Set(numb);
    engine.step(kFrame);
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(all_groups_drawn());
    EXPECT_EQ(clicks(), clicks_before);  // no settings page here: 9 has no camera to move
  }
}

// Three dots are lit at the start, so clearing one too many shows up as well as clearing none.
TEST_F(HubHandlers, PickingAKindClearsOnlyThatKindsNewItemDot) {
  record().Red_On_Equipments[5] = true;
  record().Red_On_Equipments[6] = true;
  record().Red_On_Monster = true;
  std::size_t clicks_before = clicks();
  lobby->toselect_type_0(0);
  engine.step(kFrame);
  EXPECT_EQ(lobby->UI_STATE_0, 0);
  EXPECT_TRUE(record().Red_On_Monster);  // kind 0 touches no dot
  EXPECT_EQ(clicks(), clicks_before + 1);
  clicks_before = clicks();
  set_gate(false);  // the selector is not gated
  lobby->toselect_type_0(5);
  engine.step(kFrame);
  EXPECT_EQ(lobby->UI_STATE_0, 5);
  EXPECT_EQ(lobby->UI_STATE_0_TYPE_SELECTED, 5);
  EXPECT_FALSE(record().Red_On_Equipments[5]);
  EXPECT_TRUE(record().Red_On_Equipments[6]);
  EXPECT_TRUE(record().Red_On_Monster);
  EXPECT_EQ(clicks(), clicks_before + 1);
  lobby->select_tap_top_equipment(0);  // gated: stays
  // Overwrites the shown kind by hand, so the 5 that tochange_equipment brings back has to come
  // from the remembered choice and not from UI_STATE_0.
  lobby->UI_STATE_0 = 0;
  lobby->tochange_equipment();
  EXPECT_EQ(lobby->UI_STATE_0, 5);
}

TEST_F(HubHandlers, TheStatInfoArrowsAreSilentAtTheEnds) {
  // Taken from the wired pages instead of being written out; with the fixture's six pages it is 5.
  const std::size_t last = lobby->Page_Groups[row_of(&L::UI_STATE_STAT_INFOR)].pages.size() - 1;
  struct Turn {
    const char* name;
    bool right;
    int from, to;
    bool sound;
  };
  // At an end `from` equals `to` and no click is expected; a turn that moves the page expects
  // exactly one.
  const Turn turns[] = {{"left on the first page", false, 0, 0, false},
                        {"right on the first page", true, 0, 1, true},
                        {"left on the second page", false, 1, 0, true},
                        {"right on the last page", true, static_cast<int>(last), static_cast<int>(last), false}};
  for (const Turn& s : turns) {
    SCOPED_TRACE(s.name);
    lobby->UI_STATE_STAT_INFOR = s.from;
    const std::size_t clicks_before = clicks();
    if (s.right)
      lobby->toright_stat_infor();
    else
      lobby->toleft_stat_infor();
    engine.step(kFrame);
    EXPECT_EQ(lobby->UI_STATE_STAT_INFOR, s.to);
    EXPECT_EQ(clicks(), clicks_before + (s.sound ? 1 : 0));
  }
}

// With six kind pages, page 0 offers only the right arrow, page 1 both and page 5 only the left
// one. The closing steps go 0, 1, 2 and back to 1.
TEST_F(HubHandlers, TheKindSelectorsArrowsShowOnlyWhereTheyCanTurn) {
  const int last = static_cast<int>(lobby->Page_Groups[row_of(&L::UI_STATE_0_TYPE)].pages.size()) - 1;
  struct Case {
    int page;
    bool right, left;
  };
  const Case cases[] = {{0, true, false}, {1, true, true}, {last, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("kind page " + std::to_string(c.page));
    lobby->toset_type_0(c.page);
    EXPECT_EQ(lobby->BTN_0_TYPE_RIGHT->active_self(), c.right);
    EXPECT_EQ(lobby->BTN_0_TYPE_LEFT->active_self(), c.left);
  }
  lobby->toset_type_0(0);
  lobby->toright_type_0();
  lobby->toright_type_0();
  EXPECT_EQ(lobby->UI_STATE_0_TYPE, 2);
  lobby->toleft_type_0();
  EXPECT_EQ(lobby->UI_STATE_0_TYPE, 1);
}

TEST_F(HubHandlers, TabsTakeTheirLookAndTheMainBarLightsOnlyWhileTheMenuIsOpen) {
  const eng::Color gray = db->Get_Color_Btn_Off();
  // The page stays 3 through both redraws and only UI_STATE_ALL changes, so the difference in the
  // main bar comes from the menu being open.
  lobby->UI_STATE = 3;
  lobby->UI_STATE_ALL = L::kAllNone;
  lobby->SetUI_ONOFF();
  for (const auto& tab : lobby->Sprite_UI_Invens_tap) EXPECT_EQ(tab->color, gray);
  lobby->UI_STATE_ALL = L::kAllMenu;
  lobby->SetUI_ONOFF();
  for (std::size_t i = 0; i < lobby->Sprite_UI_Invens_tap.size(); ++i)
    EXPECT_EQ(lobby->Sprite_UI_Invens_tap[i]->color, i == 3 ? eng::Color::rgb255(255, 164, 0) : gray) << "tab " << i;

  lobby->select_tap_2(2);  // style C
  lobby->select_tap_4_1(3);  // style S
  const auto& colour_tabs = lobby->Page_Groups[row_of(&L::UI_STATE_2_MONSTER)].tabs;
  const auto& sprite_tabs = lobby->Page_Groups[row_of(&L::UI_STATE_4_1)].tabs;
  // One index walks both tab lists, which works because the fixture gives both groups six tabs;
  // groups of different sizes would need a loop each.
  for (std::size_t i = 0; i < colour_tabs.size(); ++i) {
    EXPECT_EQ(colour_tabs[i]->color, i == 2 ? eng::Color::rgb255(199, 119, 0) : gray) << "tab " << i;
    EXPECT_EQ(sprite_tabs[i]->sprite_name, i == 3 ? "Btn_Green_On" : "Btn_Gray_Off") << "tab " << i;
  }
}

// The group has pages 0 to 5, so 99 and -1 try both sides of the range. No page may be shown and
// no tab lit.
TEST_F(HubHandlers, AStateOutsideItsPagesShowsNoneOfThemAndSaysSo) {
  lobby->UI_STATE_2_MONSTER = 99;
  // Emptied first, so that the single line counted below belongs to this redraw.
  engine.log().clear();
  lobby->SetUI_ONOFF();
  EXPECT_TRUE(shown_pages(row_of(&L::UI_STATE_2_MONSTER)).empty());
  for (const auto& tab : lobby->Page_Groups[row_of(&L::UI_STATE_2_MONSTER)].tabs) EXPECT_EQ(tab->color, db->Get_Color_Btn_Off());
  EXPECT_EQ(engine.log().lines().size(), 1u);
  EXPECT_TRUE(engine.log().contains("UI_STATE_2_MONSTER 99 is outside its 6 pages"));
  EXPECT_EQ(shown_pages(row_of(&L::UI_STATE_4_SHOP)), std::vector<int>{0});  // the rest draws on
  lobby->UI_STATE_2_MONSTER = -1;
  lobby->SetUI_ONOFF();
  EXPECT_TRUE(shown_pages(row_of(&L::UI_STATE_2_MONSTER)).empty());
}

// The two pairs differ in the gate: UI_TO_BLACK closes it and UI_TO_WHITE opens it, while the
// loading pair only switches the full-screen layer. Layer 0 is the normal one and layer 1 the
// loading one.
TEST_F(HubHandlers, TheCurtainsAndTheLoadingOfARequest) {
  lobby->UI_TO_BLACK();
  EXPECT_FALSE(State_Manager::instance->UI_ACTIVE);
  EXPECT_EQ(lobby->UI_STATE_MASTER, L::kMasterLoading);
  EXPECT_TRUE(lobby->UI_MASTER[1]->active_self());
  lobby->UI_TO_WHITE();
  EXPECT_TRUE(State_Manager::instance->UI_ACTIVE);
  EXPECT_EQ(lobby->UI_STATE_MASTER, L::kMasterNormal);
  // Closed on purpose, since a to_Loading_End that opened the gate would go unnoticed if it were
  // open already.
  set_gate(false);
  lobby->to_Loading_Start();  // the gate stays as it is
  EXPECT_FALSE(State_Manager::instance->UI_ACTIVE);
  EXPECT_EQ(lobby->UI_STATE_MASTER, L::kMasterLoading);
  EXPECT_TRUE(lobby->UI_MASTER[1]->active_self());
  lobby->to_Loading_End();
  EXPECT_FALSE(State_Manager::instance->UI_ACTIVE);
  EXPECT_EQ(lobby->UI_STATE_MASTER, L::kMasterNormal);
  EXPECT_TRUE(lobby->UI_MASTER[0]->active_self());
}

// Select_Eq(5, 1) stores 1 at index 5 of Selected_Eq. Of the two kinds then passed to
// toOpen_Equipment_Inven, 7 leaves the menu closed and 18 opens page 0 with kind 18 selected.
TEST_F(HubHandlers, AnInventoryPickIsRemembered) {
  const std::size_t clicks_before = clicks();
  lobby->Select_Eq(5, 1);
  engine.step(kFrame);
  EXPECT_EQ(lobby->Selected_Eq[5], 1);
  EXPECT_EQ(clicks(), clicks_before + 1);
  lobby->toOpen_Equipment_Inven(7);  // only the click
  engine.step(kFrame);
  EXPECT_EQ(lobby->UI_STATE_ALL, L::kAllNone);
  EXPECT_EQ(clicks(), clicks_before + 2);
  lobby->toOpen_Equipment_Inven(18);
  EXPECT_EQ(lobby->UI_STATE_ALL, L::kAllMenu);
  EXPECT_EQ(lobby->UI_STATE, 0);
  EXPECT_EQ(lobby->UI_STATE_0, 18);
}

}  // namespace
}  // namespace rvd::testing
