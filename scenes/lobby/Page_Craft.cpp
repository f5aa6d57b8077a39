/*
 * Creates the scene objects of four lobby panels and points the fields of their components at the
 * widgets it makes. Each helper finds its page through the lobby's page groups, which must be
 * filled first, then adds a component to a new object, hangs sprites, labels and buttons on it,
 * and stores references to them. Buttons get a reference to the component they act on, so a press
 * runs a method of that component. Where a component keeps widgets in a list, the build order
 * gives the index that stands for the tab, kind or item.
 */
#include "scenes/lobby/Page_Craft.hpp"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "collection/books/Lobby_Kind_Books.hpp"
#include "collection/books/Lobby_eq_Book.hpp"
#include "collection/books/UI_Book_Manager.hpp"
#include "collection/craft/Btn_Eq_Craft.hpp"
#include "collection/craft/Btn_Material.hpp"
#include "collection/craft/Btn_Material_Craft.hpp"
#include "collection/craft/Lobby_Skin_Merge.hpp"
#include "collection/craft/UI_Craft_Manager.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/RuleInputs.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;
using eng::Obj;
using eng::SceneBuilder;

/// The kinds with equipment craft rows, and the rarities each offers.
constexpr std::array<int, 11> kCraftKinds = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// With the 11 kinds above, this makes 11 x 7 = 77 equipment rows, all on one page.
constexpr int kCraftRarities = 7;
/// Materials that may have a craft row (those whose row names a source material).
constexpr int kMaterials = 200;
/// The book kinds with a summary line and a grid: 0 to 18.
constexpr int kBookKinds = UI_Book_Manager::kSummaryKinds;

/// The first page of the hub's page group `name`.
Obj first_page(const Lobby_Main& lobby, std::string_view name) {
  // kPageGroupRows and Page_Groups run in parallel: the name at index g describes the pages at
  // index g. A group that matches by name but holds no pages is passed over, so it ends in the
  // same exception as an unknown name.
  for (std::size_t g = 0; g < Lobby_Main::kPageGroups; ++g)
    if (Lobby_Main::kPageGroupRows[g].name == name && !lobby.Page_Groups[g].pages.empty())
      return lobby.Page_Groups[g].pages[0];
  throw std::logic_error("the hub has no page group " + std::string(name));
}
// p counts from 0. An index past the group's last page throws just as an unknown group does, so a
// wrong page layout stops the build here and not later in a half-filled panel.
Obj page_of(const Lobby_Main& lobby, std::string_view name, std::size_t p) {
  for (std::size_t g = 0; g < Lobby_Main::kPageGroups; ++g)
    if (Lobby_Main::kPageGroupRows[g].name == name && p < lobby.Page_Groups[g].pages.size())
      return lobby.Page_Groups[g].pages[p];
  throw std::logic_error("the hub has no page " + std::to_string(p) + " of " + std::string(name));
}

// Puts the craft manager under `holder` and the rows on the first page of their own groups, so the
// manager is not a child of either page. Equipment rows come from fixed kinds and rarities,
// material rows from the data table.
void craft_rows(SceneBuilder& b, Lobby_Main& lobby, Obj holder) {
  b.add<UI_Craft_Manager>(b.object(n::kUICraftManager, holder));
  const Obj eq_page = first_page(lobby, "UI_STATE_3_1_CRAFT");
  for (const int kind : kCraftKinds)
    for (int r = 1; r <= kCraftRarities; ++r) {
      const Obj row = b.object(n::eq_craft_row(kind, r), eq_page);
      Btn_Eq_Craft& c = b.add<Btn_Eq_Craft>(row);
      // Kind and rarity are stored on the row because its two craft buttons pass neither: their
      // handlers are bound to the row alone.
      c.EQ_TYPE = kind;
      c.Craft_Rare = r;
      c.Sprite_Icon = kit::ui_sprite(b, "Sprite_Icon", row, "eq_icon");
      for (std::size_t i = 0; i < 2; ++i) {
        c.Sprite_Need_Mat[i] = kit::ui_sprite(b, "Sprite_Need_Mat_" + std::to_string(i), row, "m0");
        c.Label_Craft_Need_Mat[i] = kit::ui_label(b, n::kLabelCraftNeedMat(static_cast<int>(i)), row);
        c.Sprite_Color_Next_Item[i] = kit::ui_sprite(b, "Sprite_Color_Next_Item_" + std::to_string(i), row, "frame");
      }
      c.Label_Craft_Price = kit::ui_label(b, n::kLabelCraftPrice, row);
      c.Label_Rare_Next_Item = kit::ui_label(b, "Label_Rare_Next_Item", row);
      const eng::Ref<Btn_Eq_Craft> ref = &c;
      // scene_button returns the button's object, and the sprite is added to that same object. The
      // field therefore refers to the button's own sprite, not to a child of it.
      c.Sprite_Btn_Craft = &b.add<eng::ui::Sprite>(scene_button(b, n::kBtnCraft, row, ref, &Btn_Eq_Craft::tocraft_eq));
      c.Sprite_Btn_Craft_11x =
          &b.add<eng::ui::Sprite>(scene_button(b, n::kBtnCraft11x, row, ref, &Btn_Eq_Craft::tocraft_eq_11x));
    }
  const Obj mat_page = first_page(lobby, "UI_STATE_3_2_CRAFT");
  // Material numbers start at 1 and the bound is exclusive, so 1 to 199 are tried.
  for (int m = 1; m < kMaterials; ++m) {
    const RefMaterial* source = rule_row(&DataTableManager::refMaterial, m);
    // A number with no table row, or one whose ITEM_CRAFT_INDEX is zero or negative, gets no craft
    // row. The rows on the page can thus skip numbers, and Craft_Index, not the position on the
    // page, tells which material a row stands for.
    if (!source || source->ITEM_CRAFT_INDEX <= 0) continue;
    const Obj row = b.object(n::kMatCraft(m), mat_page);
    Btn_Material_Craft& c = b.add<Btn_Material_Craft>(row);
    c.Craft_Index = m;
    for (std::size_t i = 0; i < 2; ++i)
      c.Sprite_Color_Next[i] = kit::ui_sprite(b, "Sprite_Color_Next_" + std::to_string(i), row, "frame");
    c.Sprite_Need_Mat = kit::ui_sprite(b, "Sprite_Need_Mat", row, "m0");
    c.Sprite_End_Mat = kit::ui_sprite(b, "Sprite_End_Mat", row, "m0");
    c.Label_Craft_Price = kit::ui_label(b, n::kLabelCraftPrice, row);
    // This row has a single ingredient, so it uses number 0 of the numbered label name that the
    // equipment rows use with 0 and 1.
    c.Label_Craft_Need_Mat = kit::ui_label(b, n::kLabelCraftNeedMat(0), row);
    c.Label_Craft_End_Mat = kit::ui_label(b, n::kLabelCraftEndMat, row);
    const eng::Ref<Btn_Material_Craft> ref = &c;
    c.Sprite_Btn_Craft =
        &b.add<eng::ui::Sprite>(scene_button(b, n::kBtnCraft, row, ref, &Btn_Material_Craft::tocraft_material));
    c.Sprite_Btn_Craft_11x =
        &b.add<eng::ui::Sprite>(scene_button(b, n::kBtnCraft11x, row, ref, &Btn_Material_Craft::tocraft_material_11x));
  }
}

/// The bag's first page: a cell per material.
void material_list(SceneBuilder& b, Lobby_Main& lobby) {
  const Obj page = page_of(lobby, "UI_STATE_11_BAG", 0);
  // Here the bound is inclusive: the last cell is material kMaterialCount itself. Unlike the craft
  // rows, each number gets a cell without a look at the data table.
  for (int m = 1; m <= editor::kMaterialCount; ++m) {
    const Obj o = b.object(n::kBagMaterial(m), page);
    Btn_Material& c = b.add<Btn_Material>(o);
    c.Numb = m;
    c.Sprite_Icon = kit::ui_sprite(b, "Sprite_Icon", o, "m0");
    for (std::size_t f = 0; f < c.Sprite_Frame.size(); ++f)
      c.Sprite_Frame[f] = kit::ui_sprite(b, "Sprite_Frame_" + std::to_string(f), o, "frame");
    c.Label_no = kit::ui_label(b, "Label_no", o);
    c.Label_num = kit::ui_label(b, "Label_num", o);
  }
}

void merge_page(SceneBuilder& b, Lobby_Main& lobby) {
  // The star tabs, result previews and mode buttons hang on this object under the hero panel,
  // while the slots and the fill and merge buttons go on the three merge pages. What sits here is
  // shared by the modes.
  const Obj top = b.object(n::kLobbySkinMerge, lobby.UI_INVENS.at(Lobby_Main::kPageHero));
  Lobby_Skin_Merge& m = b.add<Lobby_Skin_Merge>(top);
  const eng::Ref<Lobby_Skin_Merge> ref = &m;
  for (int t = 0; t < Lobby_Skin_Merge::kStarTabs; ++t) {
    // The tab number is captured by value, as the loop variable is gone when the button is
    // pressed. The reference is checked on each press, so a press after the component is gone does
    // nothing.
    const Obj tab = scene_button(b, n::kBtnMergeStar(t), top, [ref, t] {
      if (Lobby_Skin_Merge* s = ref.get()) s->select_skin_top_2_skin_star(t);
    });
    m.Sprite_Rare_Tap.push_back(&b.add<eng::ui::Sprite>(tab));
  }
  for (std::size_t i = 0; i < m.Sprite_Color_Mix_4x.size(); ++i)
    m.Sprite_Color_Mix_4x[i] = kit::ui_sprite(b, "Sprite_Color_Mix_4x_" + std::to_string(i), top, "frame");
  for (std::size_t i = 0; i < m.Label_Rare_Mix_4x.size(); ++i)
    m.Label_Rare_Mix_4x[i] = kit::ui_label(b, "Label_Rare_Mix_4x_" + std::to_string(i), top);
  for (std::size_t i = 0; i < m.Sprite_Color_Mix_4x_NEXT.size(); ++i)
    m.Sprite_Color_Mix_4x_NEXT[i] = kit::ui_sprite(b, "Sprite_Color_Mix_4x_NEXT_" + std::to_string(i), top, "frame");
  for (std::size_t i = 0; i < m.Label_Rare_Mix_4x_NEXT.size(); ++i)
    m.Label_Rare_Mix_4x_NEXT[i] = kit::ui_label(b, "Label_Rare_Mix_4x_NEXT_" + std::to_string(i), top);
  // The name constant is a string_view, which has to become a std::string before the suffix can be
  // appended; index 0 gives "Label_Persent_Next_0".
  for (std::size_t i = 0; i < m.Label_Persent_Next.size(); ++i)
    m.Label_Persent_Next[i] = kit::ui_label(b, std::string(n::kLabelPersentNext) + "_" + std::to_string(i), top);
  for (int p = 0; p < 3; ++p) {
    // Changing mode goes through the lobby, looked up at the time of the press, and not through
    // the merge component. The number p passed on is also the index of the merge page.
    m.BTN_TAPS[static_cast<std::size_t>(p)] = scene_button(b, n::kBtnMergeMode(p), top, [ref, p] {
      if (Lobby_Main* l = Lobby_Main::instance.get()) l->select_tap_1_2(p);
    });
  }

  // Merge page 0 the 4x mode, 1 the 44x mode, 2 (the lobby's default) the 20x mode.
  const Obj p4 = page_of(lobby, "UI_STATE_1_2_MERGE", 0);
  for (std::size_t s = 0; s < Lobby_Skin_Merge::kSlots4x; ++s) {
    const Obj slot = b.object("Skin_Mix_4x_" + std::to_string(s), p4);
    m.Sprite_Skin_Mix_4x[s] = &b.add<eng::ui::Sprite>(slot);
    // The frames are children of their slot, so the same two names can serve each slot. The lock
    // cover is a child of the page instead and needs the slot number in its name.
    m.Sprite_Skin_Mix_4x_Frame_Back[s] = kit::ui_sprite(b, "Frame_Back", slot, "frame");
    m.Sprite_Skin_Mix_4x_Frame_Round[s] = kit::ui_sprite(b, "Frame_Round", slot, "frame");
    m.Ob_Skin_Mix_4x_Lock[s] = b.object(n::kSkinMix4xLock(static_cast<int>(s)), p4);
  }
  // These effect objects share one name under one page; the array position is what tells them
  // apart.
  for (auto& fx : m.FX_ON_Skin_Mix_4x) fx = b.object("FX_ON_Skin_Mix_4x", p4, false);
  scene_button(b, n::kBtnFill4x, p4, ref, &Lobby_Skin_Merge::to_into_skinmix);
  m.Sprite_Btn_Mix_4x = &b.add<eng::ui::Sprite>(scene_button(b, n::kBtnMix4x, p4, ref, &Lobby_Skin_Merge::tomix_skin));

  const Obj p44 = page_of(lobby, "UI_STATE_1_2_MERGE", 1);
  for (std::size_t i = 0; i < 2; ++i) {
    m.Ob_Skin_Mix_44x_On[i] = b.object("Ob_Skin_Mix_44x_On_" + std::to_string(i), p44);
    m.Sprite_Skin_Mix_44x_Frame[i] = kit::ui_sprite(b, "Sprite_Skin_Mix_44x_Frame_" + std::to_string(i), p44, "frame");
    m.FX_ON_Skin_Mix_44x[i] = b.object("FX_ON_Skin_Mix_44x", p44, false);
  }
  m.Label_numb_Mix_44x = kit::ui_label(b, n::kLabelNumbMix44x, p44);
  scene_button(b, n::kBtnFill44x, p44, ref, &Lobby_Skin_Merge::to_into_skinmix_44x);
  m.Sprite_Btn_Mix_44x =
      &b.add<eng::ui::Sprite>(scene_button(b, n::kBtnMix44x, p44, ref, &Lobby_Skin_Merge::tomix_skin_44x));

  const Obj p20 = page_of(lobby, "UI_STATE_1_2_MERGE", 2);
  for (std::size_t i = 0; i < 2; ++i) {
    m.Ob_Skin_Mix_20x_On[i] = b.object("Ob_Skin_Mix_20x_On_" + std::to_string(i), p20);
    m.Sprite_Skin_Mix_20x_Frame[i] = kit::ui_sprite(b, "Sprite_Skin_Mix_20x_Frame_" + std::to_string(i), p20, "frame");
  }
  // Only element 0 is filled for this mode, against two effect objects for the 44x mode.
  m.FX_ON_Skin_Mix_20x[0] = b.object("FX_ON_Skin_Mix_20x", p20, false);
  m.Label_numb_Mix_20x = kit::ui_label(b, n::kLabelNumbMix20x, p20);
  scene_button(b, n::kBtnFill20x, p20, ref, &Lobby_Skin_Merge::to_into_skinmix_20x);
  m.Sprite_Btn_Mix_20x =
      &b.add<eng::ui::Sprite>(scene_button(b, n::kBtnMix20x, p20, ref, &Lobby_Skin_Merge::tomix_skin_20x));
}

/// The kinds whose cells are of a class of their own.
template <class Cell>
KindBookCell& add_cell(SceneBuilder& b, Obj o) {
  // Returning the base type gives each instantiation the same signature, which lets the table
  // below store them as plain function pointers.
  return b.add<Cell>(o);
}
struct KindCells {
  int kind;
  KindBookCell& (*add)(SceneBuilder&, Obj);
};
// A kind listed here gets its own cell class; a kind left out falls back to the generic cell. A
// new class must derive from KindBookCell to fit.
constexpr std::array<KindCells, 4> kKindCells = {{{EquipmentType::Weapon, &add_cell<Lobby_Wp_Book>},
                                                  {EquipmentType::Skin, &add_cell<Lobby_Skin_Book>},
                                                  {EquipmentType::Charm, &add_cell<Lobby_eq13_Book>},
                                                  {EquipmentType::Pet, &add_cell<Lobby_Pet_Book>}}};
// Null is a normal answer and means the kind uses the generic cell. A non-null result points into
// the constant table and stays valid.
const KindCells* kind_cells(int kind) {
  for (const KindCells& c : kKindCells)
    if (c.kind == kind) return &c;
  return nullptr;
}

/// The parts every book cell has: the number, the lock mark and the two frames.
template <class Cell>
void cell_parts(SceneBuilder& b, Obj o, Cell& c) {
  // The icon is a sprite on the cell's own object, while the other parts are children. Being a
  // template, this serves both cell families, which need only have fields of these names.
  c.Sprite_Icon = &b.add<eng::ui::Sprite>(o);
  c.Label_No_Numb = kit::ui_label(b, "Label_No_Numb", o);
  c.OB_LOCKED = b.object("OB_LOCKED", o, false);
  for (std::size_t f = 0; f < c.Sprite_Flame.size(); ++f)
    c.Sprite_Flame[f] = kit::ui_sprite(b, "Sprite_Flame_" + std::to_string(f), o, "frame");
}

// Kind and item are stored on the cell because one class serves many kinds and the button handlers
// are given neither.
eng::Ref<BookCell> generic_cell(SceneBuilder& b, Obj o, int kind, int item) {
  Lobby_eq_Book& c = b.add<Lobby_eq_Book>(o);
  c.Eq_Type = kind;
  c.Numb = item;
  cell_parts(b, o, c);
  const eng::Ref<Lobby_eq_Book> cell = &c;
  c.OB_BOOK_GETGEM = scene_button(b, n::kBtnBookGetGem, o, cell, &Lobby_eq_Book::togetgem_book_eq);
  c.OB_BTN_INFOR_BOOK = scene_button(b, n::kBtnBookInfor, o, cell, &Lobby_eq_Book::toinfor_book_eq);
  c.Sprite_Icon_Elemental = kit::ui_sprite(b, "Sprite_Icon_Elemental", o, "ele_1");
  return &c;
}

// Works on the base class, so one function covers the four special kinds. The gem button reads
// Numb when pressed, not when built.
eng::Ref<BookCell> kind_cell(SceneBuilder& b, Obj o, const KindCells& kind, int item) {
  KindBookCell& c = kind.add(b, o);
  c.Numb = item;
  cell_parts(b, o, c);
  // The get-gem button registers the cell's item; the info button of these kinds opens nothing.
  const eng::Ref<KindBookCell> cell = &c;
  c.OB_BOOK_GETGEM = scene_button(b, n::kBtnBookGetGem, o, [cell] {
    if (KindBookCell* k = cell.get()) k->togetgem_book(k->Numb);
  });
  c.OB_BOOK_INFOR = scene_button(b, n::kBtnBookInfor, o, [] {});
  return &c;
}

void book_panel(SceneBuilder& b, Lobby_Main& lobby) {
  // The summary sits on the book panel's second tab, the grids beside it.
  const Obj page = page_of(lobby, "UI_STATE_9_BOOK", 1);
  // The manager stays live with the lobby, so every save redraws the summary, shown or not.
  UI_Book_Manager& books = b.add<UI_Book_Manager>(b.object(n::kUIBookManager, lobby.obj()));
  const Obj top = b.object("Book_Summary", page);
  const eng::Ref<UI_Book_Manager> ref = &books;
  // Labels and get-all buttons are appended once per kind, starting at 0, so their list index
  // equals the kind. Skipping a kind would shift those after it.
  for (int k = 0; k < kBookKinds; ++k) {
    books.Label_Book_Infor_Datas.push_back(kit::ui_label(b, n::kLabelBookInfor(k), top));
    const Obj all = scene_button(b, n::kBtnGemAll(k), top, [ref, k] {
      if (UI_Book_Manager* m = ref.get()) m->togetgem_book_all(k);
    });
    books.Sprite_Btns_Gem_All.push_back(&b.add<eng::ui::Sprite>(all));
    auto& cells = books.Btns_Eq[static_cast<std::size_t>(k)];
    // The placeholder makes the index equal the item number: with a maximum of 3 the list has 4
    // elements and item 3 is cells[3]. Code that walks the list must start at 1.
    cells.emplace_back();  // element 0 is not a cell
    const Obj grid = b.object("Book_Grid_" + std::to_string(k), page);
    const KindCells* own_cells = kind_cells(k);
    // The maximum is inclusive; a kind whose maximum is 0 gets an empty grid and a list with just
    // the placeholder.
    for (int i = 1; i <= editor::MAX_EQ_INDEX.at(static_cast<std::size_t>(k)); ++i) {
      const Obj o = b.object(n::book_cell(k, i), grid);
      cells.push_back(own_cells ? kind_cell(b, o, *own_cells, i) : generic_cell(b, o, k, i));
    }
  }
}

}  // namespace

// The four parts do not use each other's results, but all need the lobby's pages. A missing page
// throws out of this function and leaves what was built before it in the scene.
void build_craft_page(SceneBuilder& b, Lobby_Main& lobby_main) {
  craft_rows(b, lobby_main, lobby_main.obj());
  material_list(b, lobby_main);
  merge_page(b, lobby_main);
  book_panel(b, lobby_main);
}

}  // namespace rvd::scene
