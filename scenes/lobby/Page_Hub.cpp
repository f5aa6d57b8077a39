/*
 * Builds the lobby's frame: the main bar, the character header, the page groups with their tabs,
 * and the arrows of two selectors. build_hub_page puts the bar and header under the normal master
 * object, and the groups and arrows on the menu pages in UI_INVENS, so both lists must be filled
 * before it runs. The pages and tab sprites it creates are stored in the lobby's Page_Groups,
 * where the hero page's builder later looks up its parents. Clicks go to the lobby's own handlers
 * through an eng::Ref.
 */
#include "scenes/lobby/Page_Hub.hpp"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"
#include "scenes/lobby/Page_Settings.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;
using L = Lobby_Main;

/// The menu pages the main bar opens; page 14 has no button.
constexpr std::array<int, 15> kMainBarPages = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15};

/// How the scene lays out one page group: its page count (enough for every value the lobby and its
/// handlers set), the menu page it sits on, and the handler its tab buttons call with their number
/// (none for the groups without tabs).
struct GroupLayout {
  // Names the holder object and goes into the names of its pages and tabs; page_groups also
  // compares it with the lobby's own table.
  std::string_view name;
  int pages;
  // An index into the lobby's UI_INVENS.
  int menu_page;
  // Receives the tab's number, which is also its page index. It is null for UI_STATE_STAT_INFOR,
  // UI_STATE_2_0_MONSTER and UI_STATE_0.
  void (L::*select)(int);
};

/// In the order of the lobby's table of page groups.
constexpr std::array<GroupLayout, L::kPageGroups> kGroups = {{
    {"UI_STATE_STAT_INFOR", 3, L::kPageHero, nullptr},
    {"UI_STATE_0_TYPE", 3, L::kPageEquipment, &L::toset_type_0},
    {"UI_STATE_0_13_CHARM_TAP", 2, L::kPageEquipment, &L::select_tap_0_13},
    {"UI_STATE_1_HERO", 4, L::kPageHero, &L::select_tap_1},
    {"UI_STATE_1_0_HERO_TAP", 2, L::kPageHero, &L::select_tap_1_0},
    {"UI_STATE_1_1_HERO_TAP", 2, L::kPageHero, &L::select_skin_tap},
    {"UI_STATE_1_2_MERGE", 3, L::kPageHero, &L::select_tap_1_2},
    {"UI_STATE_2_MONSTER", 5, L::kPageMonster, &L::select_tap_2},
    {"UI_STATE_2_0_MONSTER", 2, L::kPageMonster, nullptr},
    {"UI_STATE_2_1_MAGICCIRCLE", 2, L::kPageMonster, &L::select_tap_2_1},
    {"UI_STATE_2_2_MAGICCIRCLE", 2, L::kPageMonster, &L::select_tap_2_2},
    {"UI_STATE_2_3_Eleup", 2, L::kPageMonster, &L::select_tap_2_3},
    {"UI_STATE_2_4_Summon", 2, L::kPageMonster, &L::select_tap_2_4},
    {"UI_STATE_3_POTION", 4, L::kPagePotionCraft, &L::select_tap_3},
    {"UI_STATE_3_1_CRAFT", 2, L::kPagePotionCraft, &L::select_tap_3_1_craft},
    {"UI_STATE_3_2_CRAFT", 2, L::kPagePotionCraft, &L::select_tap_3_2_craft},
    {"UI_STATE_4_SHOP", 4, L::kPageShop, &L::select_tap_4},
    {"UI_STATE_4_1", 5, L::kPageShop, &L::select_tap_4_1},
    {"UI_STATE_4_2", 6, L::kPageShop, &L::select_tap_4_2},
    {"UI_STATE_4_3", 2, L::kPageShop, &L::select_tap_4_3},
    {"UI_STATE_4_4", 2, L::kPageShop, &L::select_tap_4_4},
    {"UI_STATE_5_DUNGEON", 2, L::kPageDungeon, &L::select_tap_5},
    {"UI_STATE_6_OPTION", 6, L::kPageOption, &L::select_tap_6},
    {"UI_STATE_6_5", 2, L::kPageOption, &L::totap_6_5},
    {"UI_STATE_7_INFOR", 2, L::kPageInfo, &L::select_tap_7},
    {"UI_STATE_8_QUEST", 4, L::kPageQuest, &L::select_tap_8},
    {"UI_STATE_8_1", 2, L::kPageQuest, &L::select_tap_8_1},
    {"UI_STATE_9_BOOK", 2, L::kPageBook, &L::select_tap_9},
    {"UI_STATE_9_0_MON_BOOK", 6, L::kPageBook, &L::select_tap_mon_book},
    {"UI_STATE_9_0_5_MON_BOOK", 2, L::kPageBook, &L::select_tap_mon_book_in_detail},
    {"UI_STATE_10_EVENT", 2, L::kPageEvent, &L::select_tap_10},
    {"UI_STATE_10_1", 2, L::kPageEvent, &L::totap_10_1},
    {"UI_STATE_11_BAG", 2, L::kPageBag, &L::select_tap_11},
    {"UI_STATE_12_POTION", 2, L::kPagePotionShop, &L::select_tap_12},
    {"UI_STATE_13_CLT", 9, L::kPageCollection, &L::select_tap_13},
    {"UI_STATE_13_2_MONCL", 5, L::kPageCollection, &L::select_tap_13_2_moncl},
    {"UI_STATE_13_2_EQCL", 7, L::kPageCollection, &L::select_tap_13_2_eqcl},
    {"UI_STATE_13_3_EQCL", 7, L::kPageCollection, &L::select_tap_13_3_eqcl},
    {"UI_STATE_13_4_EQCL", 7, L::kPageCollection, &L::select_tap_13_4_eqcl},
    {"UI_STATE_13_5_MATCL", 6, L::kPageCollection, &L::select_tap_13_5_matcl},
    {"UI_STATE_13_SKINCL", 2, L::kPageCollection, &L::select_tap_13_skincl},
    {"UI_STATE_13_7", 7, L::kPageCollection, &L::select_tap_13_7},
    {"UI_STATE_13_8", 5, L::kPageCollection, &L::select_tap_13_8},
    {"UI_STATE_15", 4, L::kPageProficiency, &L::totap_15},
    {"UI_STATE_15_1", 5, L::kPageProficiency, &L::totap_15_1},
    {"UI_STATE_15_2", 7, L::kPageProficiency, &L::totap_15_2},
    {"UI_STATE_15_3", 7, L::kPageProficiency, &L::totap_15_3},
    {"UI_STATE_0", L::kItemKinds, L::kPageEquipment, nullptr},
}};

/// The main bar: a button per menu page, toggling it, whose sprite is the page's tab.
void main_bar(eng::SceneBuilder& b, Lobby_Main& lobby_main, eng::Obj parent) {
  const eng::Ref<Lobby_Main> lobby = &lobby_main;
  const eng::Obj bar = b.object(n::kMainBar, parent);
  // One entry per menu page, so a page's number is its index even though the bar skips a page: the
  // button of page 15 is the fifteenth built but is stored at index 15, and index 14 stays empty.
  lobby_main.Sprite_UI_Invens_tap.assign(lobby_main.UI_INVENS.size(), {});
  for (const int page : kMainBarPages) {
    // The page is captured by value, so each button keeps its own number after the loop has moved
    // on.
    const eng::Obj button = scene_button(b, n::kBtnBot(page), bar, [lobby, page] {
      if (lobby) lobby->SelectBot(page);
    });
    // The sprite is added to the button's own object. at() throws if UI_INVENS has fewer than 16
    // pages.
    lobby_main.Sprite_UI_Invens_tap.at(static_cast<std::size_t>(page)) = &b.add<eng::ui::Sprite>(button);
  }
}

/// The character header.
void header(eng::SceneBuilder& b, Lobby_Main& lobby_main, eng::Obj parent) {
  const eng::Obj holder = b.object(n::kCharInfor, parent);
  // The sprite names given here are starting pictures; the lobby keeps references to all five
  // widgets so that it can update them.
  lobby_main.Sprite_Char_Icon = kit::ui_sprite(b, n::kSpriteCharIcon, holder, "c_1");
  lobby_main.Sprite_Char_Glow_Color = kit::ui_sprite(b, n::kSpriteCharGlowColor, holder, "glow");
  lobby_main.Label_Char_Lv = kit::ui_label(b, n::kLabelCharLv, holder);
  lobby_main.Label_Char_Exp = kit::ui_label(b, n::kLabelCharExp, holder);
  lobby_main.Bar_Char_Exp = kit::ui_bar(b, n::kBarCharExp, holder, "bar_exp");
}

/// Every page group on its menu page: the pages (the first shown, as the scene is saved) and, for
/// the groups with tabs, a tab button per page.
void page_groups(eng::SceneBuilder& b, Lobby_Main& lobby_main) {
  const eng::Ref<Lobby_Main> lobby = &lobby_main;
  for (std::size_t row = 0; row < L::kPageGroups; ++row) {
    const GroupLayout& g = kGroups[row];
    // The same `row` indexes kGroups, kPageGroupRows and Page_Groups. Without this check, an entry
    // added or moved in only one table would attach pages and handlers to the wrong group with no
    // sign of it; now the build stops and names the first row that differs.
    if (g.name != L::kPageGroupRows[row].name)
      throw std::logic_error("the hub's page groups are out of the lobby's order at " + std::string(g.name));
    const eng::Obj holder = b.object(g.name, lobby_main.UI_INVENS.at(static_cast<std::size_t>(g.menu_page)));
    L::PageGroup& group = lobby_main.Page_Groups[row];
    // Pages are appended, so building the hub twice on one lobby would double them. Only page 0
    // starts active.
    for (int p = 0; p < g.pages; ++p) group.pages.push_back(b.object(n::group_page(g.name, p), holder, p == 0));
    // Without a handler the group keeps its pages but its tab list stays empty.
    if (!g.select) continue;
    for (int p = 0; p < g.pages; ++p) {
      const auto select = g.select;
      // The member pointer and the tab's number are copied into the handler. Tab 2 of
      // UI_STATE_8_QUEST, for example, calls select_tap_8(2).
      const eng::Obj tab = scene_button(b, n::group_tab(g.name, p), holder, [lobby, select, p] {
        if (L* l = lobby.get()) (l->*select)(p);
      });
      // Tabs are appended in page order, so tabs[p] belongs to pages[p].
      group.tabs.push_back(&b.add<eng::ui::Sprite>(tab));
    }
  }
}

/// The arrows of the equipment-kind selector and of the stat-info pages.
void arrows(eng::SceneBuilder& b, Lobby_Main& lobby_main) {
  const eng::Ref<Lobby_Main> lobby = &lobby_main;
  const eng::Obj equipment = lobby_main.UI_INVENS.at(static_cast<std::size_t>(L::kPageEquipment));
  // The lobby keeps these two arrows in fields, while the objects of the stat-info arrows below
  // are dropped after their handlers are bound.
  lobby_main.BTN_0_TYPE_RIGHT = scene_button(b, n::kBtn0TypeRight, equipment, lobby, &L::toright_type_0);
  lobby_main.BTN_0_TYPE_LEFT = scene_button(b, n::kBtn0TypeLeft, equipment, lobby, &L::toleft_type_0);
  const eng::Obj hero = lobby_main.UI_INVENS.at(static_cast<std::size_t>(L::kPageHero));
  scene_button(b, n::kBtnStatInforRight, hero, lobby, &L::toright_stat_infor);
  scene_button(b, n::kBtnStatInforLeft, hero, lobby, &L::toleft_stat_infor);
}

}  // namespace

// Has to run before build_hero_page, which takes its parents from the page groups filled here.
void build_hub_page(eng::SceneBuilder& b, Lobby_Main& lobby_main) {
  const eng::Obj normal = lobby_main.UI_MASTER.at(static_cast<std::size_t>(L::kMasterNormal));
  main_bar(b, lobby_main, normal);
  header(b, lobby_main, normal);
  page_groups(b, lobby_main);
  arrows(b, lobby_main);
}

}  // namespace rvd::scene
