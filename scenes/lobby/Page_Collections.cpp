/*
 * Fills the hub's collection and proficiency pages with rows and registers the rows in
 * Lobby_Collection. Each row builder follows the same path: it looks up the entry in the data
 * tables, derives a sub-tab from it, asks Pages for the page and height, creates the row's
 * component and widgets, and appends the row to a list. The lists are indexed by entry number, so
 * entry 0 is an empty placeholder. The hub's page groups must exist before this runs, since the
 * pages are looked up in them by name.
 */
#include "scenes/lobby/Page_Collections.hpp"

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "collection/collections/Lobby_Collection.hpp"
#include "collection/collections/SkinCL_Infor.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/RuleInputs.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"
#include "scenes/lobby/Page_Hub.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;
using eng::Obj;
using eng::SceneBuilder;

/// The collection panel's kind tabs and the proficiency panel's tabs.
constexpr int kSummaryTab = 0;
// Index into the pages of UI_STATE_15, where the damage totals go.
constexpr int kProTotalsTab = 0;
/// UI units between two rows of a page.
constexpr float kRowStep = -110.0f;

/// The pages of the page group `name` of the hub.
const std::vector<Obj>& pages_of(const Lobby_Main& lobby, std::string_view name) {
  // kPageGroupRows and Page_Groups run in parallel, so the index of the matching name is also the
  // index of its pages.
  for (std::size_t g = 0; g < Lobby_Main::kPageGroups; ++g)
    if (Lobby_Main::kPageGroupRows[g].name == name) return lobby.Page_Groups[g].pages;
  // A misspelt or renamed group stops the scene build here instead of leaving rows without a page.
  throw std::logic_error("the hub has no page group " + std::string(name));
}

/// Places rows on the sub-pages of one page group, one under the other.
class Pages {
 public:
  // Keeps a reference to the hub's own page list, not a copy, so that list must stay in place
  // while this object is in use. The row counts start empty with each new Pages, so two of them on
  // the same group would put their rows on top of each other.
  Pages(const Lobby_Main& lobby, std::string_view group) : pages_(pages_of(lobby, group)) {}
  /// The page of sub-tab `tab` (the first for one outside the group), for the next row on it.
  Obj next(int tab, float& y) {
    // Without a page even the fallback index 0 below would be out of range.
    if (pages_.empty()) throw std::logic_error("a collection page group has no pages");
    // The sign is tested before the cast, because a negative tab would turn into a huge unsigned
    // index. With 5 pages, tab 4 gives page 4, while tabs -1 and 5 both give page 0.
    const std::size_t p = tab >= 0 && static_cast<std::size_t>(tab) < pages_.size() ? static_cast<std::size_t>(tab) : 0;
    // A page not used before enters the map with count 0, so its rows land at 0, -110, -220 and so
    // on. The count is per page, which lets entries of different tabs arrive in mixed order
    // without leaving gaps.
    y = kRowStep * static_cast<float>(used_[p]++);
    return pages_[p];
  }

 private:
  // The hub's pages, indexed by sub-tab.
  const std::vector<Obj>& pages_;
  // Rows placed so far, by page index.
  std::map<std::size_t, int> used_;
};

/// A row's object under `page` at height `y`.
Obj row_object(SceneBuilder& b, const std::string& name, Obj page, float y) {
  // Only the local position is set, so y is measured from the page and a row moves along with it.
  const Obj row = b.object(name, page);
  row->transform().set_local_position({0, y, 0});
  return row;
}

/// A button under `row` whose sprite is returned; its click calls `on_click` on the row.
template <class Row>
eng::Ref<eng::ui::Sprite> row_button(SceneBuilder& b, std::string_view name, Obj row, Row& r, void (Row::*op)(),
                                     Obj& out) {
  // The button's object goes out through the parameter and its sprite through the return value,
  // because the rows keep both: the object in a BTN_ field and the sprite in a Sprite_ field. The
  // click handler gets a reference to the row, so op runs on the row that owns the button.
  out = scene_button(b, name, row, eng::Ref<Row>(&r), op);
  return &b.add<eng::ui::Sprite>(out);
}

/// The widgets every row has: its band (on the row's own object), name and bonus line.
void common_widgets(SceneBuilder& b, Obj row, CollectionRow& r) {
  // The band sprite sits on the row's object, so callers must not add a second one there for
  // another purpose.
  r.Sprite_Top_Color = &b.add<eng::ui::Sprite>(row);
  r.Label_Name = kit::ui_label(b, n::kLabelName, row);
  r.Label_SP_INDEX_VALUE = kit::ui_label(b, n::kLabelSpIndexValue, row);
}

/// The widgets of a single-item row; the buttons are the caller's.
void single_widgets(SceneBuilder& b, Obj row, SingleItemRow& r) {
  common_widgets(b, row, r);
  r.Sprite_Mon = kit::ui_sprite(b, n::kSpriteMon, row, "icon");
  // The array's size in SingleItemRow decides how many frames are made.
  for (std::size_t f = 0; f < r.Sprite_Mon_Frame.size(); ++f)
    r.Sprite_Mon_Frame[f] = kit::ui_sprite(b, n::kSpriteMonFrame(static_cast<int>(f)), row, "frame");
  r.Label_No = kit::ui_label(b, n::kLabelNo, row);
  r.Label_Lv = kit::ui_label(b, n::kLabelLv, row);
  r.Label_Kill_Numb = kit::ui_label(b, n::kLabelKillNumb, row);
  r.Sprite_Mat = kit::ui_sprite(b, "Sprite_Mat", row, "m0");
  r.Label_Price_Mat = kit::ui_label(b, n::kLabelPriceMat, row);
  r.BAR_MONCL = kit::ui_bar(b, n::kBarMoncl, row, "bar_collection");
  // Takes the sprite that the bar already uses as its foreground, so the bar has to be created
  // first.
  r.Sprite_Bar_Color = r.BAR_MONCL->foreground;
  r.BTN_MAX = b.object(n::kBtnMax, row, false);
}

/// The widgets of a multi-piece row: a cell per piece with its icon, frames, number and count.
template <std::size_t N>
void piece_widgets(SceneBuilder& b, Obj row, PieceRow<N>& r, std::vector<Obj>* cells = nullptr) {
  common_widgets(b, row, r);
  r.BTN_ON = b.object(n::kBtnOn, row, false);
  for (std::size_t i = 0; i < N; ++i) {
    const Obj cell = b.object(n::kPiece(static_cast<int>(i)), row);
    // Only a caller that passes a list gets the cells back; the materials do so, the equipment
    // does not.
    if (cells) cells->push_back(cell);
    // The icon is on the cell itself, while the frames and labels below are its children.
    r.Sprite_Items[i] = &b.add<eng::ui::Sprite>(cell);
    r.Sprite__Frame_Round[i] = kit::ui_sprite(b, "Sprite__Frame_Round", cell, "frame");
    r.Sprite__Frame_Bg[i] = kit::ui_sprite(b, n::kFrameBg, cell, "frame_bg");
    r.Label_No[i] = kit::ui_label(b, n::kLabelNo, cell);
    r.Label_Num[i] = kit::ui_label(b, n::kLabelNum, cell);
  }
}

/// The sub-tab of an entry, from the tables: its monster's element or its star (the first tab
/// without a row).
int monster_tab(int monster) {
  // Elements are numbered from 1 and tabs from 0, so element 3 gives tab 2. An element beyond the
  // group's pages is not caught here but falls back to the first page in Pages::next.
  const RefRividudo* m = rule_row(&DataTableManager::refRividudo, monster);
  return m ? m->MM_ELE - 1 : 0;
}
// Works for any table row with an S_SCO_RARE field, which the equipment, material, hero, weapon
// and skin tables share. One star gives tab 0, four stars give tab 3.
template <class Row>
int star_tab(const Row* r) {
  return r ? r->S_SCO_RARE - 1 : 0;
}

/// The monster collection's and the monster-soul collection's rows (single-item rows on a monster).
void monster_rows(SceneBuilder& b, Lobby_Main& lobby, Lobby_Collection& c) {
  Pages mon(lobby, "UI_STATE_13_2_MONCL");
  // Starts the list over with the empty entry 0, so that the row of entry e, pushed below in
  // rising order, ends up at index e.
  c.UIOB_MON_1_MONCL.assign(1, {});
  for (int e = 1; e <= editor::MAX_MONCL_INDEX; ++e) {
    const RefMonCollect* r = rule_row(&DataTableManager::refMonCollect, e);
    float y = 0;
    // Takes two lookups: the collection entry names a monster, and the monster's own row gives the
    // element. If either row is absent, the entry goes to the first tab and is still built, which
    // keeps the list indices in step.
    const Obj page = mon.next(r ? monster_tab(r->S_SCO_MON_INDEX) : 0, y);
    const Obj row = row_object(b, n::kMonCL(e), page, y);
    BTN_MonCollect& m = b.add<BTN_MonCollect>(row);
    m.SCL_Numb = e;
    single_widgets(b, row, m);
    m.Sprite_btn_buy = row_button(b, n::kBtnBuy, row, m, &BTN_MonCollect::toenable_mon_collection, m.BTN_BUY);
    m.Sprite_btn_upgrade =
        row_button(b, n::kBtnUpgrade, row, m, &BTN_MonCollect::toupgrade_mon_collection, m.BTN_UPGRADE);
    c.UIOB_MON_1_MONCL.push_back(&m);
  }
}

/// The hero collection's (kind 7) or monster-soul collection's (kind 8) rows.
void copies_rows(SceneBuilder& b, Lobby_Main& lobby, Lobby_Collection& c, int kind) {
  // Both kinds use the same row component and differ in page group, list, entry count, table and
  // names; this flag picks them.
  const bool souls = kind == BTN_HeroCollect::kMonsterSoul;
  Pages pages(lobby, souls ? "UI_STATE_13_8" : "UI_STATE_13_7");
  auto& list = souls ? c.UIOB_8_MONSOUL_CL : c.UIOB_7_HERO_CL;
  list.assign(1, {});
  const int entries = souls ? editor::MAX_MONSOUL_CL_INDEX : editor::MAX_HEROCL_INDEX;
  for (int e = 1; e <= entries; ++e) {
    int tab = 0;
    // Souls are sorted by their monster's element, heroes by their own star.
    if (souls) {
      const RefMonsoulCollect* r = rule_row(&DataTableManager::refMonsoulCollect, e);
      tab = r ? monster_tab(r->S_SCO_MON_INDEX) : 0;
    } else {
      tab = star_tab(rule_row(&DataTableManager::refHeroCollect, e));
    }
    float y = 0;
    const Obj page = pages.next(tab, y);
    const Obj row = row_object(b, souls ? n::kMonsoulCL(e) : n::kHeroCL(e), page, y);
    BTN_HeroCollect& h = b.add<BTN_HeroCollect>(row);
    h.SCL_Numb = e;
    // The component serves both collections, so the kind has to be stored in the row along with
    // its number.
    h.Type_Collection = kind;
    single_widgets(b, row, h);
    h.Sprite_btn_buy = row_button(b, n::kBtnBuy, row, h, &BTN_HeroCollect::toenable_collection, h.BTN_BUY);
    h.Sprite_btn_upgrade = row_button(b, n::kBtnUpgrade, row, h, &BTN_HeroCollect::toupgrade_collection, h.BTN_UPGRADE);
    list.push_back(&h);
  }
}

/// The rows of equipment set `set` 1..3.
void equipment_rows(SceneBuilder& b, Lobby_Main& lobby, Lobby_Collection& c, int set) {
  // Both arrays are indexed by set - 1, so set 1 reads entry 0; a set outside 1 to 3 would read
  // past them.
  static constexpr std::string_view kGroups[] = {"UI_STATE_13_2_EQCL", "UI_STATE_13_3_EQCL", "UI_STATE_13_4_EQCL"};
  static constexpr const names::Numbered* kNames[] = {&n::kEqCL1, &n::kEqCL2, &n::kEqCL3};
  const std::size_t s = static_cast<std::size_t>(set - 1);
  Pages pages(lobby, kGroups[s]);
  // The conditional yields the member list itself, not a copy, so the rows pushed below land in
  // Lobby_Collection.
  auto& list = set == 1 ? c.UIOB_EQ_1_CL : set == 2 ? c.UIOB_EQ_2_CL : c.UIOB_EQ_3_CL;
  list.assign(1, {});
  const int entries = set == 1 ? editor::MAX_EQCL_INDEX : set == 2 ? editor::MAX_EQCL2_INDEX : editor::MAX_EQCL3_INDEX;
  for (int e = 1; e <= entries; ++e) {
    // The three sets have tables of their own, but their rows are read through the common
    // RefEqCollectLayout, so one pointer serves the rest of the loop.
    const RefEqCollectLayout* r = nullptr;
    if (set == 1) r = rule_row(&DataTableManager::refEqCollect, e);
    if (set == 2) r = rule_row(&DataTableManager::refEq2Collect, e);
    if (set == 3) r = rule_row(&DataTableManager::refEq3Collect, e);
    float y = 0;
    const Obj page = pages.next(star_tab(r), y);
    const Obj row = row_object(b, (*kNames[s])(e), page, y);
    BTN_EqCollect& q = b.add<BTN_EqCollect>(row);
    q.SCL_Numb = e;
    q.EQ_COLLECTION_TYPE = set;
    piece_widgets(b, row, q);
    q.Sprite_Btn_Buy = row_button(b, n::kBtnBuy, row, q, &BTN_EqCollect::toenable_eq_collection, q.BTN_BUY);
    q.Sprite_Btn_Upgrade = row_button(b, n::kBtnUpgrade, row, q, &BTN_EqCollect::toupgrade_eq_collection, q.BTN_UPGRADE);
    list.push_back(&q);
  }
}

// Builds the material collection's rows, sorted by star. They are multi-piece rows like the
// equipment's, but the row also keeps its piece cells.
void material_rows(SceneBuilder& b, Lobby_Main& lobby, Lobby_Collection& c) {
  Pages pages(lobby, "UI_STATE_13_5_MATCL");
  c.UIOB_MATERIAL_5_MATCL.assign(1, {});
  for (int e = 1; e <= editor::MAX_MATCL_INDEX; ++e) {
    float y = 0;
    const Obj page = pages.next(star_tab(rule_row(&DataTableManager::refMatCollect, e)), y);
    const Obj row = row_object(b, n::kMatCL(e), page, y);
    BTN_MatCollect& m = b.add<BTN_MatCollect>(row);
    m.SCL_Numb = e;
    std::vector<Obj> cells;
    piece_widgets(b, row, m, &cells);
    // piece_widgets pushes the cells in piece order, so cell i belongs to the same piece as
    // Sprite_Items[i].
    for (std::size_t i = 0; i < cells.size(); ++i) m.OB_MAT_ACTIVE[i] = cells[i];
    m.Sprite_Btn_Buy = row_button(b, n::kBtnBuy, row, m, &BTN_MatCollect::toenable_mat_collection, m.BTN_BUY);
    m.Sprite_Btn_Upgrade = row_button(b, n::kBtnUpgrade, row, m, &BTN_MatCollect::toupgrade_mat_collection, m.BTN_UPGRADE);
    c.UIOB_MATERIAL_5_MATCL.push_back(&m);
  }
}

// Builds the skin collection's rows. A row has a cell per skin, and these rows get no buy or
// upgrade buttons here.
void skin_rows(SceneBuilder& b, Lobby_Main& lobby, Lobby_Collection& c) {
  Pages pages(lobby, "UI_STATE_13_SKINCL");
  c.UIOB_SKIN_6_SKINCL.assign(1, {});
  for (int e = 1; e <= editor::MAX_SKINCL_INDEX; ++e) {
    float y = 0;
    // Skins have no sub-tabs, so the rows form a single column on the first page: entry 1 at 0,
    // entry 2 at -110, entry 3 at -220.
    const Obj page = pages.next(0, y);
    const Obj row = row_object(b, n::kSkinCL(e), page, y);
    BTN_SkinCollect& s = b.add<BTN_SkinCollect>(row);
    s.SCL_Numb = e;
    s.Sprite_Top_Color = &b.add<eng::ui::Sprite>(row);
    s.Label_Name = kit::ui_label(b, n::kLabelName, row);
    s.Label_SP_INDEX_VALUE = kit::ui_label(b, n::kLabelSpIndexValue, row);
    for (std::size_t i = 0; i < s.Ob_Skin_Icon.size(); ++i) {
      const Obj cell = b.object(n::kSkinIcon(static_cast<int>(i)), row);
      SkinCollect_Icon& icon = b.add<SkinCollect_Icon>(cell);
      // The icon component sits on the same object that it is given as Ob_Active, and its sprite
      // is there too.
      icon.Ob_Active = cell;
      icon.Sprite_Icon = &b.add<eng::ui::Sprite>(cell);
      icon.Sprite_Flame = {kit::ui_sprite(b, "Sprite_Flame_0", cell, "frame"),
                           kit::ui_sprite(b, "Sprite_Flame_1", cell, "frame_bg")};
      icon.Label_No = kit::ui_label(b, n::kLabelNo, cell);
      s.Ob_Skin_Icon[i] = &icon;
    }
    c.UIOB_SKIN_6_SKINCL.push_back(&s);
  }
}

/// The proficiency rows of kind 0 (monsters by element), 1 (weapons by star) or 2 (skins by star).
void proficiency_rows(SceneBuilder& b, Lobby_Main& lobby, Lobby_Collection& c, int kind) {
  // This array, the names and the tables below are all indexed by kind, as is
  // editor::MAX_EQ_INDEX, so a new kind needs an entry in each of them.
  static constexpr std::string_view kGroups[] = {"UI_STATE_15_1", "UI_STATE_15_2", "UI_STATE_15_3"};
  static constexpr const names::Numbered* kNames[] = {&n::kProMon, &n::kProWp, &n::kProSkin};
  // These are pointers to members of DataTableManager, which lets one rule_row call read whichever
  // table the kind selects.
  static constexpr RefTable<RefEqPro> DataTableManager::*kTables[] = {
      &DataTableManager::refMonsterPro, &DataTableManager::refWpPro, &DataTableManager::refSkinPro};
  const std::size_t k = static_cast<std::size_t>(kind);
  Pages pages(lobby, kGroups[k]);
  auto& list = kind == 0 ? c.UIOB_PRO_0_MONSTER : kind == 1 ? c.UIOB_PRO_1_WP : c.UIOB_PRO_2_SKIN;
  list.assign(1, {});
  const int entries = editor::MAX_EQ_INDEX[k];
  for (int e = 1; e <= entries; ++e) {
    const RefEqPro* r = rule_row(kTables[k], e);
    // The row is tested before its monster index is read, while star_tab accepts a null row
    // itself.
    const int tab = kind == 0 ? (r ? monster_tab(r->S_SCO_MON_INDEX) : 0) : star_tab(r);
    float y = 0;
    const Obj page = pages.next(tab, y);
    const Obj row = row_object(b, (*kNames[k])(e), page, y);
    BTN_WpPro& p = b.add<BTN_WpPro>(row);
    p.Numb = e;
    // The kind is stored as Eq_Type, since entry numbers start at 1 in every kind and do not
    // identify a row alone.
    p.Eq_Type = kind;
    single_widgets(b, row, p);
    p.BTN_LOCKED = b.object(n::kBtnLocked, row, false);
    p.Sprite_btn_upgrade = row_button(b, n::kBtnUpgrade, row, p, &BTN_WpPro::toupgrade_eq, p.BTN_UPGRADE);
    list.push_back(&p);
  }
}

/// The summary page on the collection panel's first kind tab.
void summary(SceneBuilder& b, Lobby_Main& lobby) {
  // The at() call throws if the group has no such page, so a missing summary page shows up while
  // the scene is built.
  const Obj page = pages_of(lobby, "UI_STATE_13_CLT").at(kSummaryTab);
  const Obj root = b.object(n::kSkinCLInfor, page);
  SkinCL_Infor& s = b.add<SkinCL_Infor>(root);
  // One slot more than the last listed number, so that label a sits at index a; slot 0 stays
  // unset.
  s.Label_Datas.assign(SkinCL_Infor::kLastListed + 1, {});
  for (int a = 1; a <= SkinCL_Infor::kLastListed; ++a)
    s.Label_Datas[static_cast<std::size_t>(a)] = kit::ui_label(b, n::kLabelDatas(a), root);
  s.Bar_Collection = kit::ui_bar(b, n::kBarCollection, root, "bar_collection");
  s.Label_Collection_Numb = kit::ui_label(b, n::kLabelCollectionNumb, root);
  s.Label_Collection_Persent = kit::ui_label(b, n::kLabelCollectionPersent, root);
  const eng::Ref<SkinCL_Infor> infor = &s;
  for (int t = 0; t < SkinCL_Infor::kTabs; ++t) {
    // The tab number is captured by value, so each button keeps its own t after the loop has moved
    // on.
    const Obj tab = scene_button(b, n::kSummaryTap(t), root, [infor, t] {
      if (SkinCL_Infor* i = infor.get()) i->totap(t);
    });
    s.Sprite_Tap.push_back(&b.add<eng::ui::Sprite>(tab));
  }
}

}  // namespace

// The Lobby_Collection component has to come first, because the row builders push into its lists.
// The proficiency kinds run from 0, while the equipment sets run from 1.
void build_collections_page(SceneBuilder& b, Lobby_Main& lobby_main) {
  Lobby_Collection& c = b.add<Lobby_Collection>(b.object(n::kLobbyCollection, lobby_main.obj()));
  monster_rows(b, lobby_main, c);
  for (int set = 1; set <= 3; ++set) equipment_rows(b, lobby_main, c, set);
  material_rows(b, lobby_main, c);
  skin_rows(b, lobby_main, c);
  copies_rows(b, lobby_main, c, BTN_HeroCollect::kHero);
  copies_rows(b, lobby_main, c, BTN_HeroCollect::kMonsterSoul);
  for (int kind = 0; kind < Lobby_Collection::kProficiencyKinds; ++kind) proficiency_rows(b, lobby_main, c, kind);
  summary(b, lobby_main);
  // The totals go on a page of UI_STATE_15 itself, not on the UI_STATE_15_1 to UI_STATE_15_3
  // groups that hold the rows.
  const Obj totals = pages_of(lobby_main, "UI_STATE_15").at(kProTotalsTab);
  for (std::size_t k = 0; k < c.Label_Pro_Damup_Total.size(); ++k)
    c.Label_Pro_Damup_Total[k] = kit::ui_label(b, n::kLabelProDamupTotal(static_cast<int>(k)), totals);
}

}  // namespace rvd::scene
