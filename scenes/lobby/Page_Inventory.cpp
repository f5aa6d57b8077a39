/*
 * Builds one inventory panel per item kind by creating scene objects and storing handles to them
 * in the fields of the panel's component. build_inventory_page walks the kind list, puts each
 * component under a shared holder and its widgets on the lobby page of that kind, then adds the
 * skin panel. The panels share shared_detail for the item view and grid_and_views for the slots,
 * and both read the kind back from the panel's EQ_TYPE. The lobby's page groups must be filled
 * before the build, because pages are looked up there. Each panel also leaves its icon's clip
 * player in the effects script, filed by kind.
 */
#include "scenes/lobby/Page_Inventory.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "collection/inventory/BTN_Eq_Inven.hpp"
#include "collection/inventory/INVEN_UI_15_Pet.hpp"
#include "collection/inventory/INVEN_UI_EQUIPMENTS.hpp"
#include "collection/inventory/INVEN_UI_EQ_2_Skin.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "engine/view/ClipPlayer.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/ItemKindModel.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;
using L = Lobby_Main;

/// The kinds with a plain equipment panel, then the pet, in the order they are built.
constexpr std::array<int, 14> kEquipmentPanelKinds = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, EquipmentType::Pet};
/// Kinds a page of the kind selector holds (kinds 1 to 7 on the first).
constexpr int kKindsPerSelectorPage = 7;
/// The pet panel's tab pages: its level and attack, and its max-level bonus.
constexpr int kPetTabs = 2;
/// The hero panel's skin page.
constexpr int kHeroSkinPage = 1;

/// A page of the page group whose int is `state`.
eng::Obj group_page(const L& lobby, int L::*state, int page) {
  // Finds the row by comparing pointers to members, so a caller names the lobby field that selects
  // the page and needs no row number. Page_Groups is read at the same index as kPageGroupRows, so
  // the two must keep the same order.
  for (std::size_t row = 0; row < L::kPageGroups; ++row)
    if (L::kPageGroupRows[row].state == state) return lobby.Page_Groups[row].pages.at(static_cast<std::size_t>(page));
  // Reached when no row of the table names `state`. That is a mistake in the table or the call, so
  // the build stops here and no empty page is returned.
  throw std::logic_error("the lobby has no such page group");
}

/// The handler `op` of `panel`, for a button.
template <class P>
std::function<void()> run(P& panel, void (P::*op)()) {
  // The closure keeps an eng::Ref and asks it for the panel on each press, so a press does nothing
  // when the Ref gives null. The member pointer is copied in and needs no lifetime of its own.
  return [ref = eng::Ref<P>(&panel), op] {
    if (P* p = ref.get()) (p->*op)();
  };
}

/// A grid slot showing item `index` of kind `kind`, sending its pick to `panel`.
eng::Ref<BTN_Eq_Inven> grid_slot(eng::SceneBuilder& b, eng::Obj grid, int kind, int index, eng::Obj panel) {
  // The kind and index written into the slot are the ones its name is made from, so the name and
  // the item it shows agree.
  const eng::Obj o = b.object(n::inventory_slot(kind, index), grid);
  b.add<eng::ui::TouchArea>(o);
  BTN_Eq_Inven& slot = b.add<BTN_Eq_Inven>(o);
  slot.Eq_Type = kind;
  slot.Index_This = index;
  slot.target = panel;
  // The pick is sent by the handler's name, which the compiler cannot check. A rename of the
  // handler on the panel's side has to be made in this string too.
  slot.functionName = "Select_Eq";
  slot.Sprite_EQ = &b.add<eng::ui::Sprite>(o);
  slot.Sprite_Flame = {kit::ui_sprite(b, "Sprite_Flame_0", o, "frame"), kit::ui_sprite(b, "Sprite_Flame_1", o, "frame_line")};
  slot.Label_Lv = kit::ui_label(b, "Label_Lv", o);
  slot.Label_numb = kit::ui_label(b, "Label_numb", o);
  slot.UI_SELECT = b.object("UI_SELECT", o);
  slot.UI_EQUIP_Eq = b.object("UI_EQUIP_Eq", o);
  // Other kinds leave Label_Level as constructed, so code that handles slots of any kind must not
  // count on this label.
  if (kind == EquipmentType::Pet) slot.Label_Level = kit::ui_label(b, "Label_Level", o);
  return &slot;
}

/// The grid of every item of the panel's kind and the two view buttons.
void grid_and_views(eng::SceneBuilder& b, InventoryPanel& panel, eng::Obj root) {
  const int kind = panel.EQ_TYPE;
  // The lookup is bounds checked, so a kind beyond the table throws before any slot is made.
  const int items = editor::MAX_EQ_INDEX.at(static_cast<std::size_t>(kind));
  const eng::Obj grid = b.object(n::of_kind(n::kGrid, kind), root);
  // One place more than there are items, so that an item's number is also its place and place 0
  // stays empty. With 3 items the list has 4 places and the loop fills 1 to 3; with 0 items it has
  // the empty place alone.
  panel.DIV_INVENS.assign(static_cast<std::size_t>(items) + 1, {});
  for (int i = 1; i <= items; ++i)
    panel.DIV_INVENS[static_cast<std::size_t>(i)] = grid_slot(b, grid, kind, i, panel.obj());
  // The position carries the meaning: index 0 is the button to the owned items, index 1 the one to
  // the full list. Swapping them would swap the two buttons for the panel.
  panel.BTN_VIEWALL = {scene_button(b, n::of_kind(n::kBtnViewOwn, kind), root, run(panel, &InventoryPanel::toview_own)),
                       scene_button(b, n::of_kind(n::kBtnViewAll, kind), root, run(panel, &InventoryPanel::toview_all))};
}

/// The detail widgets the equipment and skin panels share, under `view`; the equip and upgrade
/// buttons run `equip` and `upgrade`. Returns the clip player of the item's icon, where the lobby's
/// flashes land.
eng::ClipPlayer& shared_detail(eng::SceneBuilder& b, ItemDetailPanel& p, eng::Obj view, const std::function<void()>& equip,
                               const std::function<void()>& upgrade) {
  const int kind = p.EQ_TYPE;
  const auto name = [kind](std::string_view widget) { return n::of_kind(widget, kind); };
  p.Label_Eq_Name = kit::ui_label(b, name(n::kLabelEqName), view);
  p.Label_Eq_Rare = kit::ui_label(b, name(n::kLabelEqRare), view);
  const eng::Obj icon = b.object(name(n::kSpriteEq), view);
  p.Sprite_Eq = &b.add<eng::ui::Sprite>(icon);
  // Placed on the icon's own object and handed back to the caller, which files it under its kind,
  // since this function does not see the effects script.
  eng::ClipPlayer& flashes = b.add<eng::ClipPlayer>(icon);
  p.Sprite_Eq_Frame = {kit::ui_sprite(b, "Sprite_Eq_Frame_0", view, "frame"),
                       kit::ui_sprite(b, "Sprite_Eq_Frame_1", view, "frame_line")};
  p.Label_Eq_Have = kit::ui_label(b, name(n::kLabelEqHave), view);
  p.Label_Eq_Plus = kit::ui_label(b, name(n::kLabelEqPlus), view);
  p.Sprite_Eq_Elemental = kit::ui_sprite(b, "Sprite_Eq_Elemental", view, "ele_0");
  p.Label_Eq_Data = kit::ui_label(b, name(n::kLabelEqData), view);
  p.Label_Equip_Effect_Name = kit::ui_label(b, name(n::kLabelEquipEffectName), view);
  p.Label_Equip_Effect_Value = kit::ui_label(b, name(n::kLabelEquipEffectValue), view);
  p.Sprite_Equip_Effect_Elemental = kit::ui_sprite(b, "Sprite_Equip_Effect_Elemental", view, "ele_0");
  p.Label_Passive_Effect_Name = kit::ui_label(b, name(n::kLabelPassiveEffectName), view);
  p.Label_Passive_Effect_Value = kit::ui_label(b, name(n::kLabelPassiveEffectValue), view);
  p.Sprite_Passive_Effect_Elemental = kit::ui_sprite(b, "Sprite_Passive_Effect_Elemental", view, "ele_0");
  p.BTN_EQUIP = scene_button(b, name(n::kBtnEquip), view, equip);
  // A plain object with no handler, like BTN_UPGRADE_MAX below. Both are states to show, while the
  // equip and upgrade buttons get the actions passed in by the caller.
  p.BTN_LOCKED = b.object(name(n::kBtnLocked), view);
  p.BTN_UPGRADE = scene_button(b, name(n::kBtnUpgrade), view, upgrade);
  // This sprite sits on the button object itself and the icon and price are its children, so the
  // panel can change the body through Sprite_Alpha_Upgrade without touching them.
  eng::ui::Sprite& body = b.add<eng::ui::Sprite>(p.BTN_UPGRADE);
  body.sprite_name = "Btn_Upgrade";
  p.Sprite_Alpha_Upgrade = &body;
  p.Sprite_Icon_Upgrade = kit::ui_sprite(b, "Sprite_Icon_Upgrade", p.BTN_UPGRADE, "eq_1_1");
  p.Label_Price_Upgrade = kit::ui_label(b, name(n::kLabelPriceUpgrade), p.BTN_UPGRADE);
  p.BTN_UPGRADE_MAX = b.object(name(n::kBtnUpgradeMax), view);
  return flashes;
}

/// The panel of a plain equipment kind or of the pets, on the equipment page of its kind.
template <class Panel>
Panel& equipment_panel(eng::SceneBuilder& b, eng::Obj holder, eng::Obj page, int kind, UIEF_W_Script& effects) {
  // The component lives under the holder and not on the page, so hiding the page does not hide the
  // component's own object.
  Panel& p = b.add<Panel>(b.object(n::of_kind(n::kInvenPanel, kind), holder));
  // Must come before shared_detail and grid_and_views, which take the kind from this field for
  // their widget names and for the item count.
  p.EQ_TYPE = kind;
  const eng::Obj root = b.object(n::of_kind(n::kInven, kind), page);
  p.OB_ACTIVE = b.object(n::of_kind(n::kObActive, kind), root);
  p.OB_DEACTIVE = b.object(n::of_kind(n::kObDeactive, kind), root);
  const eng::Obj view = p.OB_ACTIVE;
  // The template argument of run is spelled out because `p` may be the pet panel. Deduction would
  // then find INVEN_UI_15_Pet from the object and INVEN_UI_EQUIPMENTS from the handler, and fail
  // to compile.
  eng::ClipPlayer& flashes =
      shared_detail(b, p, view, run<INVEN_UI_EQUIPMENTS>(p, &INVEN_UI_EQUIPMENTS::toequip_eq),
                    run<INVEN_UI_EQUIPMENTS>(p, &INVEN_UI_EQUIPMENTS::toupgrade_eq));
  // Kind is the index here, so the list must already have been grown by build_inventory_page; `at`
  // throws if it is too short.
  effects.Ani_Equip_Item.at(static_cast<std::size_t>(kind)) = &flashes;
  const auto name = [kind](std::string_view widget) { return n::of_kind(widget, kind); };
  p.Label_Eq_Data_Name = kit::ui_label(b, name(n::kLabelEqDataName), view);
  // The weapon is never taken off: the game expects an equipped weapon (its attack, the showcase).
  if (kind == EquipmentType::Weapon)
    p.BTN_EQUIPED = b.object(name(n::kBtnEquiped), view);
  else
    p.BTN_EQUIPED = scene_button(b, name(n::kBtnEquiped), view, run<INVEN_UI_EQUIPMENTS>(p, &INVEN_UI_EQUIPMENTS::tounequip_eq));
  p.BTN_TOLOCK = scene_button(b, name(n::kBtnToLock), view, run<INVEN_UI_EQUIPMENTS>(p, &INVEN_UI_EQUIPMENTS::tolock_eq));
  p.BTN_TOUNLOCK =
      scene_button(b, name(n::kBtnToUnlock), view, run<INVEN_UI_EQUIPMENTS>(p, &INVEN_UI_EQUIPMENTS::tounlock_eq));
  // A parent without an action of its own. The two break buttons and both icons hang under it, so
  // the panel can switch the whole group through one object.
  p.BTN_BREAK = b.object(name(n::kBtnBreak), view);
  const eng::Obj one = scene_button(b, name(n::kBtnBreakOne), p.BTN_BREAK, run<INVEN_UI_EQUIPMENTS>(p, &INVEN_UI_EQUIPMENTS::tobreak_eq));
  const eng::Obj all =
      scene_button(b, name(n::kBtnBreakAll), p.BTN_BREAK, run<INVEN_UI_EQUIPMENTS>(p, &INVEN_UI_EQUIPMENTS::tobreak_eq_all));
  p.Sprite_Alpha_Break = &b.add<eng::ui::Sprite>(one);
  p.Sprite_Alpha_Break_All = &b.add<eng::ui::Sprite>(all);
  p.Sprite_break_Icon_eq = kit::ui_sprite(b, "Sprite_break_Icon_eq", p.BTN_BREAK, "eq_1_1");
  p.Sprite_break_Icon_mat = kit::ui_sprite(b, name(n::kSpriteBreakIconMat), p.BTN_BREAK, "m12");
  // The grid goes under `root`, beside OB_ACTIVE and OB_DEACTIVE, so it stays in place when the
  // panel swaps one view for the other.
  grid_and_views(b, p, root);
  return p;
}

/// The pet panel's tab pages with their buttons and its level and attack sections.
void pet_sections(eng::SceneBuilder& b, INVEN_UI_15_Pet& p) {
  // Expects a panel that has been through equipment_panel, because both EQ_TYPE and OB_ACTIVE are
  // read here.
  const int kind = p.EQ_TYPE;
  const auto name = [kind](std::string_view widget) { return n::of_kind(widget, kind); };
  for (int t = 0; t < kPetTabs; ++t) {
    // Page t is pushed as entry t, which is the number its button passes to totap. The last
    // argument lets page 0 start shown and page 1 hidden.
    p.UI_Inven.push_back(b.object(n::kPetPage(t), p.OB_ACTIVE, t == 0));
    const eng::Obj tab = scene_button(b, n::kBtnPetTap(t), p.OB_ACTIVE, [ref = eng::Ref<INVEN_UI_15_Pet>(&p), t] {
      if (INVEN_UI_15_Pet* pet = ref.get()) pet->totap(t);
    });
    p.Sprite_Tap_Inven.push_back(&b.add<eng::ui::Sprite>(tab));
  }
  // The fixed indices 0 and 1 rely on the loop above having made two pages. A smaller kPetTabs
  // would make the read of UI_Inven[1] run past the end.
  const eng::Obj numbers = p.UI_Inven[0];
  p.Label_Level = kit::ui_label(b, name(n::kLabelPetLevel), numbers);
  p.Label_Exp = kit::ui_label(b, name(n::kLabelPetExp), numbers);
  p.Label_MaxLv = kit::ui_label(b, name(n::kLabelPetMaxLv), numbers);
  p.Bar_Exp = kit::ui_bar(b, name(n::kBarPetExp), numbers, "bar_exp");
  p.Label_Equiped_Pet_Atk = kit::ui_label(b, name(n::kLabelPetAtk), numbers);
  const eng::Obj bonus = p.UI_Inven[1];
  p.Label_Passive_MaxLv_Damup = kit::ui_label(b, name(n::kLabelPetDamup), bonus);
  p.Label_Passive_MaxLv_Damup_Label = kit::ui_label(b, name(n::kLabelPetDamupCaption), bonus);
}

/// The skin panel on the hero's skin page.
void skin_panel(eng::SceneBuilder& b, eng::Obj holder, eng::Obj page, UIEF_W_Script& effects) {
  const int kind = EquipmentType::Skin;
  INVEN_UI_EQ_2_Skin& p = b.add<INVEN_UI_EQ_2_Skin>(b.object(n::of_kind(n::kInvenPanel, kind), holder));
  p.S_INFOR = "every slot carries kind 2";
  const eng::Obj root = b.object(n::of_kind(n::kInven, kind), page);
  // The page root serves as the detail view, so the widgets hang directly under it with no
  // separate active and empty views. The names come from the component's own EQ_TYPE, which is not
  // assigned here and has to equal `kind` for them to match the rest of the panel.
  eng::ClipPlayer& flashes = shared_detail(b, p, root, run(p, &INVEN_UI_EQ_2_Skin::toequip_eq),
                                           run(p, &INVEN_UI_EQ_2_Skin::toupgrade_eq));
  effects.Ani_Equip_Item.at(static_cast<std::size_t>(kind)) = &flashes;
  // A marker without a handler, so this panel offers no button to take a skin off; equipping
  // another one is the action it has.
  p.BTN_EQUIPED = b.object(n::of_kind(n::kBtnEquiped, kind), root);
  grid_and_views(b, p, root);
}

}  // namespace

// Kinds count from 1, hence the subtraction before the whole-number division. Kind 7 gives 6 / 7 =
// 0, kind 8 gives 7 / 7 = 1, and kind 16 gives 15 / 7 = 2.
int kind_selector_page(int kind) { return (kind - 1) / kKindsPerSelectorPage; }

void build_inventory_page(eng::SceneBuilder& b, Lobby_Main& lobby_main, UIEF_W_Script& effects) {
  // The list is only ever grown, so entries that another page builder stored earlier survive and
  // the builders can run in either order.
  if (effects.Ani_Equip_Item.size() < static_cast<std::size_t>(L::kItemKinds))
    effects.Ani_Equip_Item.resize(static_cast<std::size_t>(L::kItemKinds));
  const eng::Obj holder = b.object(n::kInventoryPanels, lobby_main.obj());
  const eng::Ref<Lobby_Main> lobby = &lobby_main;
  for (const int kind : kEquipmentPanelKinds) {
    const eng::Obj page = group_page(lobby_main, &L::UI_STATE_0, kind);
    // The pet goes through the same builder as the plain kinds first, and its tab pages are then
    // added to the finished panel.
    if (kind == EquipmentType::Pet)
      pet_sections(b, equipment_panel<INVEN_UI_15_Pet>(b, holder, page, kind, effects));
    else
      equipment_panel<INVEN_UI_EQUIPMENTS>(b, holder, page, kind, effects);
    // The button goes on the selector's page, a different group from the panel's own page. Kind 8,
    // for example, has its panel on page 8 of UI_STATE_0 and its button on page 1 of
    // UI_STATE_0_TYPE.
    scene_button(b, n::kBtnEqType(kind), group_page(lobby_main, &L::UI_STATE_0_TYPE, kind_selector_page(kind)),
                 [lobby, kind] {
                   if (Lobby_Main* l = lobby.get()) l->toselect_type_0(kind);
                 });
  }
  // Skins are missing from the kind list, so this panel gets no selector button here and is
  // reached through the hero's page group.
  skin_panel(b, holder, group_page(lobby_main, &L::UI_STATE_1_HERO, kHeroSkinPage), effects);
}

}  // namespace rvd::scene
