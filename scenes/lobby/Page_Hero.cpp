/*
 * Builds the hero screen's rows and four inventory panels, and wires their widgets into the
 * components that use them. build_hero_page first makes the effect player's list long enough, then
 * builds the rows and the charm, soul, book and grade panels in turn. Rows and panel roots hang on
 * pages that group_page looks up in the lobby, so build_hub_page must have filled the lobby's page
 * groups before. Click handlers hold an eng::Ref and check it on each click. Lists indexed by a
 * row or item number keep index 0 empty, while the lobby's passive and orb lists are appended to
 * in call order.
 */
#include "scenes/lobby/Page_Hero.hpp"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "collection/inventory/BTN_Eq_Inven.hpp"
#include "collection/inventory/INVEN_UI_EQ_13.hpp"
#include "collection/inventory/INVEN_UI_EQ_17.hpp"
#include "collection/inventory/INVEN_UI_EQ_18.hpp"
#include "collection/inventory/INVEN_UI_EQ_19.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "engine/view/ClipPlayer.hpp"
#include "feedback/buttons/UIButtonMessageInt.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/rows/Btn_1_Ability.hpp"
#include "lobby/rows/Btn_Skill_Orbs.hpp"
#include "lobby/rows/Btn_Skill_Passive.hpp"
#include "lobby/rows/Btn_Trainer_Skill.hpp"
#include "lobby/rows/UI_Ability_Manager.hpp"
#include "rules/ItemKindModel.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"
#include "scenes/lobby/Page_Hub.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;
using L = Lobby_Main;

/// The hero screen's pages: the first (its tabs the abilities and the trainer skills) and the last
/// (the passive skills and the orbs).
constexpr int kAbilityTab = 0;
constexpr int kSkillTab = 1;
// The last of the four pages that the hub lays out for UI_STATE_1_HERO, counted from 0.
constexpr int kPassivePage = 3;
/// The orb rows show the orbs of this skill.
constexpr int kOrbSkill = 1;
/// Rows stand this far apart.
constexpr float kRowStep = 120.0f;

/// A page of the page group whose int is `state`.
eng::Obj group_page(const L& lobby, int L::*state, int page) {
  // Page_Groups and kPageGroupRows share their row order, so the row whose `state` member matches
  // also gives the pages. at() throws for a page the group does not have, which is also what
  // happens when build_hub_page has not yet filled the group.
  for (std::size_t row = 0; row < L::kPageGroups; ++row)
    if (L::kPageGroupRows[row].state == state) return lobby.Page_Groups[row].pages.at(static_cast<std::size_t>(page));
  throw std::logic_error("the lobby has no such page group");
}

/// The handler `op` of `c`, for a button.
template <class C>
std::function<void()> run(C& c, void (C::*op)()) {
  // The handler keeps a Ref and not a reference to `c`, because it runs on a click, after this
  // call has returned. A click whose Ref yields null does nothing.
  return [ref = eng::Ref<C>(&c), op] {
    if (C* p = ref.get()) (p->*op)();
  };
}

/// A button whose body is a sprite (dimmed by its screen); returns the body.
eng::Ref<eng::ui::Sprite> bodied_button(eng::SceneBuilder& b, std::string_view name, eng::Obj parent,
                                        std::function<void()> on_click, eng::Obj& button) {
  // `button` is written before the sprite is added to the same object. Callers pass a component's
  // field here, such as r.Btn_Upgrade, and can then parent a price label to it in their next
  // statement.
  button = scene_button(b, name, parent, std::move(on_click));
  return &b.add<eng::ui::Sprite>(button);
}

/// A button that carries a number ("SetNum") to an action the scene leaves unbound.
eng::Obj number_button(eng::SceneBuilder& b, std::string_view name, eng::Obj parent) {
  const eng::Obj o = b.object(name, parent);
  b.add<eng::ui::TouchArea>(o);
  // Neither a number nor a target is set here, so code that wants a click to have an effect has to
  // set them on the returned object's component.
  b.add<UIButtonMessageInt>(o);
  return o;
}

/// A row's object at place `place` of its list.
eng::Obj row_object(eng::SceneBuilder& b, const std::string& name, eng::Obj parent, int place) {
  const eng::Obj o = b.object(name, parent);
  // Places count from 0 and run downwards: place 0 stays at the parent's origin and place 3 lands
  // at y = -360. The place is separate from the row's number, so gaps in the numbers leave no gaps
  // on the screen.
  o->transform().set_local_position({0.0f, -kRowStep * static_cast<float>(place), 0.0f});
  return o;
}

// ---- the rows ------------------------------------------------------------------------------------

Btn_1_Ability& ability_row(eng::SceneBuilder& b, eng::Obj page, int numb, int place) {
  // `numb` goes into the names and the component, while `place` only positions the row. Ability 11
  // is the sixth row listed, so it gets place 5 and y = -600.
  const eng::Obj o = row_object(b, n::kAbilityRow(numb), page, place);
  Btn_1_Ability& r = b.add<Btn_1_Ability>(o);
  r.Numb = numb;
  // Appends the row's number to a widget's name, so ability 12 gets "Label_Ab_Name_12". The clip
  // player's object keeps the same bare name in each row and is told apart by its parent.
  const auto name = [numb](std::string_view w) { return n::of_kind(w, numb); };
  r.Ani_Icon = &b.add<eng::ClipPlayer>(b.object("Ani_Icon", o));
  r.Label_Lv = kit::ui_label(b, name(n::kLabelAbLv), o);
  r.Label_Value = kit::ui_label(b, name(n::kLabelAbValue), o);
  r.Label_Name = kit::ui_label(b, name(n::kLabelAbName), o);
  r.Label_Infor = kit::ui_label(b, name(n::kLabelAbInfor), o);
  // This call fills r.Btn_Upgrade as well as the sprite, so it has to stay above the price label
  // and the material icon, which become children of that button.
  r.Sprite_Upgrade = bodied_button(b, name(n::kBtnAbUpgrade), o, run(r, &Btn_1_Ability::toupgrade_ability), r.Btn_Upgrade);
  r.Label_UpgradePrice = kit::ui_label(b, name(n::kLabelAbPrice), r.Btn_Upgrade);
  r.Sprite_Icon_Upgrade_Material = kit::ui_sprite(b, name(n::kSpriteAbMaterial), r.Btn_Upgrade, "m1");
  // Only a look, so it gets neither a touch area nor a handler.
  r.Btn_Max = b.object(name(n::kBtnAbMax), o);
  return r;
}

// Builds the row of trainer skill `numb`. The skills run from 1 without gaps, so the place is
// simply the number less one. The row gets the widgets for all its states side by side (upgrade,
// buy, maximum, locked, equip and equipped), and choosing between them is left to the row's
// component, which receives a reference to each.
Btn_Trainer_Skill& skill_row(eng::SceneBuilder& b, eng::Obj page, int numb) {
  const eng::Obj o = row_object(b, n::kSkillRow(numb), page, numb - 1);
  Btn_Trainer_Skill& r = b.add<Btn_Trainer_Skill>(o);
  r.Numb = numb;
  r.Bool_Lv = true;
  const auto name = [numb](std::string_view w) { return n::of_kind(w, numb); };
  r.Ani_Icon = &b.add<eng::ClipPlayer>(b.object("Ani_Icon", o));
  r.Sprite_Skill = kit::ui_sprite(b, "Sprite_Skill", o, "s_1");
  r.Label_Lv = kit::ui_label(b, name(n::kLabelSkLv), o);
  r.Label_Name = kit::ui_label(b, name(n::kLabelSkName), o);
  r.Label_Infor = kit::ui_label(b, "Label_Infor", o);
  r.Label_coldtime = kit::ui_label(b, "Label_coldtime", o);
  r.Label_Unlock_Lv = kit::ui_label(b, "Label_Unlock_Lv", o);
  r.Sprite_Upgrade = bodied_button(b, name(n::kBtnSkUpgrade), o, run(r, &Btn_Trainer_Skill::toupgrade_skill), r.Btn_Upgrade);
  r.Label_Upgrade_Price = kit::ui_label(b, name(n::kLabelSkUpgradePrice), r.Btn_Upgrade);
  // Buying and upgrading are two buttons with their own bodies and prices. As with the upgrade
  // button, r.Btn_Buy is set by this call and has to exist before its label is made.
  r.Sprite_Buy = bodied_button(b, name(n::kBtnSkBuy), o, run(r, &Btn_Trainer_Skill::tobuy_skill), r.Btn_Buy);
  r.Label_Buy_Price = kit::ui_label(b, name(n::kLabelSkBuyPrice), r.Btn_Buy);
  r.Btn_Max = b.object(name(n::kBtnSkMax), o);
  r.Btn_Locked = b.object(name(n::kBtnSkLocked), o);
  // Btn_Equip gets a click handler, while Btn_Equiped, like Btn_Max and Btn_Locked, is a bare
  // object that runs nothing.
  r.Btn_Equip = scene_button(b, name(n::kBtnSkEquip), o, run(r, &Btn_Trainer_Skill::toequip_skill));
  r.Btn_Equiped = b.object(name(n::kBtnSkEquiped), o);
  return r;
}

// Builds the row of passive skill `numb` and appends its object to the lobby's list. Unlike the
// ability and trainer-skill rows, it is not returned to hero_rows, because the lobby itself holds
// these rows.
void passive_row(eng::SceneBuilder& b, eng::Obj page, int numb, L& lobby) {
  const eng::Obj o = row_object(b, n::kPassiveRow(numb), page, numb - 1);
  Btn_Skill_Passive& r = b.add<Btn_Skill_Passive>(o);
  r.Numb = numb;
  const auto name = [numb](std::string_view w) { return n::of_kind(w, numb); };
  r.Label_Name = kit::ui_label(b, name(n::kLabelSpName), o);
  r.Label_Infor = kit::ui_label(b, "Label_Infor", o);
  r.Label_Value = kit::ui_label(b, name(n::kLabelSpValue), o);
  r.Sprite_Skill_Icon = kit::ui_sprite(b, "Sprite_Skill_Icon", o, "sk_p_1");
  r.Sprite_Round_Color = kit::ui_sprite(b, "Sprite_Round_Color", o, "round");
  // Made by number_button, so a click runs no handler of the row, unlike the upgrade buttons of
  // the other rows. The two lines below need r.Btn_Buy: the sprite is added to the button's own
  // object and the price becomes its child.
  r.Btn_Buy = number_button(b, name(n::kBtnSpBuy), o);
  r.Sprite_Upgrade = &b.add<eng::ui::Sprite>(r.Btn_Buy);
  r.Label_BuyPrice = kit::ui_label(b, name(n::kLabelSpPrice), r.Btn_Buy);
  r.Btn_Max = b.object(name(n::kBtnSpMax), o);
  // The list has no empty first entry. Starting from an empty list, passive 1 sits at index 0 and
  // passive n at n - 1, so the order of the calls in hero_rows decides the indices.
  lobby.UI_INVENS_SKILL_PASSIVE_DIVS.push_back(o);
}

// Builds the row of one orb on the page that also holds the passive rows. The orb's number goes
// into the names and the component, while `place` comes from the caller, since the orbs are listed
// after the passives. The row's object is appended to a list of its own, apart from that of the
// passive rows.
void orb_row(eng::SceneBuilder& b, eng::Obj page, int orb, int place, L& lobby) {
  const eng::Obj o = row_object(b, n::kOrbRow(orb), page, place);
  Btn_Skill_Orbs& r = b.add<Btn_Skill_Orbs>(o);
  r.Skill_Index = kOrbSkill;
  r.Orbs_Index = orb;
  r.Sprite_Orbs = kit::ui_sprite(b, "Sprite_Orbs", o, "orb");
  r.FX_GLOW_ORBS = b.object("FX_GLOW_ORBS", o);
  // A material's background, frame, icon and label share the index i in their four arrays. The
  // sprites' names carry only i, as the row's object already separates one orb from another.
  for (std::size_t i = 0; i < Btn_Skill_Orbs::kMaterials; ++i) {
    const int place_i = static_cast<int>(i);
    r.Sprite_Frame_Bg[i] = kit::ui_sprite(b, "Sprite_Frame_Bg_" + std::to_string(i), o, "frame_bg");
    r.Sprite_Frame[i] = kit::ui_sprite(b, "Sprite_Frame_" + std::to_string(i), o, "frame");
    r.Sprite_Mat[i] = kit::ui_sprite(b, "Sprite_Mat_" + std::to_string(i), o, "m1");
    // of_kind is applied twice, first for the orb and then for the material, so orb 3 and material
    // 1 give "Label_Orb_Mat_3_1". Swapping the two would make the names of different orbs and
    // materials change places.
    r.Label_Mat[i] = kit::ui_label(b, n::of_kind(n::of_kind(n::kLabelOrbMat, orb), place_i), o);
  }
  r.Btn_Upgrade = number_button(b, n::of_kind(n::kBtnOrbUpgrade, orb), o);
  r.Sprite_Btn_Upgrade = &b.add<eng::ui::Sprite>(r.Btn_Upgrade);
  r.Label_Price_Gold = kit::ui_label(b, n::of_kind(n::kLabelOrbGold, orb), r.Btn_Upgrade);
  r.Btn_Gedtted = b.object("Btn_Gedtted", o);
  lobby.UI_INVENS_SKILL_PASSIVE2_DIVS.push_back(o);
}

// Creates the component that keeps the ability and trainer-skill rows, then builds the four kinds
// of rows. The first two kinds go into that component's lists, indexed by their number; the
// passive and orb rows go into the lobby's own lists, so the lobby is passed down to them.
void hero_rows(eng::SceneBuilder& b, L& lobby) {
  UI_Ability_Manager& rows = b.add<UI_Ability_Manager>(b.object(n::kHeroRows, lobby.obj()));
  const eng::Obj abilities = group_page(lobby, &L::UI_STATE_1_0_HERO_TAP, kAbilityTab);
  // Sized by the last range's end, 75, plus one, so that an ability's number is its index. Of the
  // 76 entries 60 hold rows; index 0 and the gaps 6 to 10 and 41 to 50 stay empty, so readers have
  // to expect empty entries. The range with the highest end must stay last in kAbilityRowRanges,
  // or the loop below would write past the list.
  rows.UI_INVENS_ABILITY_UPGRADE_DIV.assign(static_cast<std::size_t>(kAbilityRowRanges.back()[1]) + 1, {});
  // Counts on across the ranges and is not reset between them: ability 5 has place 4, ability 11
  // place 5, ability 40 place 34 and ability 51 place 35.
  int place = 0;
  for (const auto& [first, last] : kAbilityRowRanges)
    for (int numb = first; numb <= last; ++numb)
      rows.UI_INVENS_ABILITY_UPGRADE_DIV[static_cast<std::size_t>(numb)] = &ability_row(b, abilities, numb, place++);
  const eng::Obj skills = group_page(lobby, &L::UI_STATE_1_0_HERO_TAP, kSkillTab);
  // Ten entries for the skills 1 to 9, with index 0 left empty.
  rows.UI_INVENS_TRAINER_SKILL_DIV.assign(static_cast<std::size_t>(kTrainerSkills) + 1, {});
  for (int numb = 1; numb <= kTrainerSkills; ++numb)
    rows.UI_INVENS_TRAINER_SKILL_DIV[static_cast<std::size_t>(numb)] = &skill_row(b, skills, numb);
  // This page belongs to UI_STATE_1_HERO, a different group from the one that gives the two tabs
  // above.
  const eng::Obj passives = group_page(lobby, &L::UI_STATE_1_HERO, kPassivePage);
  for (int numb = 1; numb <= editor::MAX_P_SKILL_INDEX; ++numb) passive_row(b, passives, numb, lobby);
  // The orb rows continue below the passive rows. With P passive skills at places 0 to P - 1, orb
  // 1 gets place P and orb 5 place P + 4.
  for (int orb = 1; orb <= kOrbs; ++orb) orb_row(b, passives, orb, editor::MAX_P_SKILL_INDEX + orb - 1, lobby);
}

// ---- the panels ------------------------------------------------------------------------------------

/// A slot showing item `index` of the panel's kind, sending its pick to the panel.
eng::Ref<BTN_Eq_Inven> slot(eng::SceneBuilder& b, eng::Obj grid, InventoryPanel& panel, int index) {
  // The kind is read from the panel and not passed in, so the panel must already have its EQ_TYPE
  // when its slots are built. If it differed from the kind given to panel_on_page, the slots would
  // be named and marked for another kind than their page.
  const int kind = panel.EQ_TYPE;
  const eng::Obj o = b.object(n::inventory_slot(kind, index), grid);
  // Items count from 1 but grid positions from 0, so item 1 takes position 0.
  o->transform().set_local_position(InventoryPanel::grid_position(index - 1));
  b.add<eng::ui::TouchArea>(o);
  BTN_Eq_Inven& s = b.add<BTN_Eq_Inven>(o);
  s.Eq_Type = kind;
  s.Index_This = index;
  s.target = panel.obj();
  // The method is given by name, which the compiler does not check: renaming Select_Eq in the
  // panel needs the same change here.
  s.functionName = "Select_Eq";
  // The item's picture sits on the slot's own object, next to the touch area; the frames, labels
  // and the two markers are its children.
  s.Sprite_EQ = &b.add<eng::ui::Sprite>(o);
  s.Sprite_Flame = {kit::ui_sprite(b, "Sprite_Flame_0", o, "frame"), kit::ui_sprite(b, "Sprite_Flame_1", o, "frame_line")};
  s.Label_Lv = kit::ui_label(b, "Label_Lv", o);
  s.Label_numb = kit::ui_label(b, "Label_numb", o);
  s.UI_SELECT = b.object("UI_SELECT", o);
  s.UI_EQUIP_Eq = b.object("UI_EQUIP_Eq", o);
  return &s;
}

/// The panel's component on `holder` and its widgets' root on the equipment page of its kind, with
/// its slots and the kind selector's button.
template <class Panel>
Panel& panel_on_page(eng::SceneBuilder& b, L& lobby, eng::Obj holder, int kind, eng::Obj& root) {
  // The component's object goes under `holder`, not on the page. The page gets only `root`, handed
  // back through the reference, and the caller builds the detail widgets under it.
  Panel& p = b.add<Panel>(b.object(n::of_kind(n::kInvenPanel, kind), holder));
  // UI_STATE_0 is laid out with a page for each item kind, so the kind is the page index itself:
  // the charm panel, kind 13, takes page 13.
  root = b.object(n::of_kind(n::kInven, kind), group_page(lobby, &L::UI_STATE_0, kind));
  const eng::Obj grid = b.object(n::of_kind(n::kGrid, kind), root);
  const int items = editor::MAX_EQ_INDEX.at(static_cast<std::size_t>(kind));
  // One entry more than there are items, so that item i sits at DIV_INVENS[i]. Three items would
  // give four entries, with index 0 left empty.
  p.DIV_INVENS.assign(static_cast<std::size_t>(items) + 1, {});
  for (int i = 1; i <= items; ++i) p.DIV_INVENS[static_cast<std::size_t>(i)] = slot(b, grid, p, i);
  const eng::Ref<L> l = &lobby;
  // The selector's buttons are spread over the pages of another group, UI_STATE_0_TYPE, and
  // kind_selector_page picks the one for this kind. The handler copies the Ref and the kind, since
  // both locals are gone by the time of a click.
  scene_button(b, n::kBtnEqType(kind), group_page(lobby, &L::UI_STATE_0_TYPE, kind_selector_page(kind)), [l, kind] {
    if (L* lm = l.get()) lm->toselect_type_0(kind);
  });
  return p;
}

/// An icon with the clip player the lobby's flashes of the kind land on.
eng::Ref<eng::ui::Sprite> flashed_icon(eng::SceneBuilder& b, std::string_view name, eng::Obj parent, int kind,
                                       UIEF_W_Script& effects) {
  const eng::Obj o = b.object(name, parent);
  // at() throws if the list does not reach this kind, so build_hero_page lengthens it before the
  // first panel. A kind has a single entry here: a second icon built for the same kind would
  // replace the first as the one that flashes.
  effects.Ani_Equip_Item.at(static_cast<std::size_t>(kind)) = &b.add<eng::ClipPlayer>(o);
  return &b.add<eng::ui::Sprite>(o);
}

// Builds the charm panel. Its widgets have two parents: those that describe or act on the selected
// charm sit under `view`, and those that concern the whole panel sit under `root`. The other three
// panels have no such split and put their details straight on `root`.
void charm_panel(eng::SceneBuilder& b, L& lobby, eng::Obj holder, UIEF_W_Script& effects) {
  const int kind = EquipmentType::Charm;
  eng::Obj root;
  INVEN_UI_EQ_13& p = panel_on_page<INVEN_UI_EQ_13>(b, lobby, holder, kind, root);
  p.S_INFOR = "every slot carries kind 13";
  const auto name = [kind](std::string_view w) { return n::of_kind(w, kind); };
  const eng::Obj view = b.object(name(n::kObActive), root);
  // Only the detail view is listed, so the equip-all pair, the two view buttons and the worn-charm
  // label, which hang on `root`, stay outside this list.
  p.ALL_DEACTIVE = {view};
  p.Label_selected_eq_Name = kit::ui_label(b, name(n::kLabelSelectedName), view);
  p.Label_selected_eq_Rare = kit::ui_label(b, name(n::kLabelSelectedRare), view);
  p.Label_selected_eq_Plus = kit::ui_label(b, name(n::kLabelSelectedPlus), view);
  p.Label_selected_eq_Have = kit::ui_label(b, name(n::kLabelSelectedHave), view);
  p.Sprite_selected_eq_Icon = flashed_icon(b, name(n::kSpriteSelectedIcon), view, kind, effects);
  p.Sprite_selected_eq_frame = {kit::ui_sprite(b, "Sprite_selected_eq_frame_0", view, "frame"),
                                kit::ui_sprite(b, "Sprite_selected_eq_frame_1", view, "frame_line")};
  p.Label_selected_eq_SP1_NAME = kit::ui_label(b, name(n::kLabelSp1Name), view);
  p.Label_selected_eq_SP1 = kit::ui_label(b, name(n::kLabelSp1), view);
  p.Sprite_Selected_sp1_ele = kit::ui_sprite(b, name(n::kSpriteSp1Ele), view, "ele_0");
  p.Label_selected_eq_SP2_NAME = kit::ui_label(b, name(n::kLabelSp2Name), view);
  p.Label_selected_eq_SP2 = kit::ui_label(b, name(n::kLabelSp2), view);
  p.Sprite_Selected_sp2_ele = kit::ui_sprite(b, name(n::kSpriteSp2Ele), view, "ele_0");
  p.OB_LOCKED = b.object(name(n::kBtnLocked), view);
  p.BTN_EQUIP = scene_button(b, name(n::kBtnEquip), view, run(p, &INVEN_UI_EQ_13::toequip_eq));
  p.BTN_UNEQUIP = scene_button(b, name(n::kBtnUnequip), view, run(p, &INVEN_UI_EQ_13::tounequip_eq));
  p.Label_Now_On_Charm = kit::ui_label(b, name(n::kLabelNowOnCharm), root);
  // The returned objects are dropped here: the panel keeps no reference to the two buttons that
  // act on all charms, only their handlers refer to the panel.
  scene_button(b, name(n::kBtnEquipAll), root, run(p, &INVEN_UI_EQ_13::toequip_eq_all));
  scene_button(b, name(n::kBtnUnequipAll), root, run(p, &INVEN_UI_EQ_13::tounequip_eq_all));
  // The template argument is spelled out because the handlers are members of the base class: from
  // `p` the compiler would deduce INVEN_UI_EQ_13 and from the handler InventoryPanel, and the two
  // would conflict. The order matters too, with the own view at index 0 and the full view at index
  // 1.
  p.BTN_VIEWALL = {scene_button(b, name(n::kBtnViewOwn), root, run<InventoryPanel>(p, &InventoryPanel::toview_own)),
                   scene_button(b, name(n::kBtnViewAll), root, run<InventoryPanel>(p, &InventoryPanel::toview_all))};
}

// Builds the sword-soul panel, with its details straight on the page's root. The same button place
// has four looks, equip, equipped, locked and buy, each kept in its own field so that the panel
// can tell them apart.
void soul_panel(eng::SceneBuilder& b, L& lobby, eng::Obj holder, UIEF_W_Script& effects) {
  const int kind = EquipmentType::SwordSoul;
  eng::Obj root;
  INVEN_UI_EQ_17& p = panel_on_page<INVEN_UI_EQ_17>(b, lobby, holder, kind, root);
  p.S_INFOR = "every slot carries kind 17, placed in five columns";
  const auto name = [kind](std::string_view w) { return n::of_kind(w, kind); };
  p.Label_selected_3_helmet_Name = kit::ui_label(b, name(n::kLabelDetailName), root);
  p.Label_selected_3_helmet_Rare = kit::ui_label(b, name(n::kLabelDetailRare), root);
  p.Label_selected_3_helmet_Plus = kit::ui_label(b, name(n::kLabelDetailPlus), root);
  p.Sprite_selected_3_helmet_Icon = flashed_icon(b, name(n::kSpriteDetailIcon), root, kind, effects);
  p.Sprite_selected_3_helmet_frame = kit::ui_sprite(b, "Sprite_selected_3_helmet_frame", root, "frame");
  p.Sprite_selected_3_helmet_bg = kit::ui_sprite(b, "Sprite_selected_3_helmet_bg", root, "frame_bg");
  p.Label_selected_3_helmet_SP1_NAME = kit::ui_label(b, name("Label_selected_3_helmet_SP1_NAME"), root);
  p.Label_selected_3_helmet_SP1 = kit::ui_label(b, name("Label_selected_3_helmet_SP1"), root);
  p.Label_selected_3_helmet_SP2_NAME = kit::ui_label(b, name("Label_selected_3_helmet_SP2_NAME"), root);
  p.Label_selected_3_helmet_SP2 = kit::ui_label(b, name("Label_selected_3_helmet_SP2"), root);
  p.BTN_3_HELMET_EQUIP = scene_button(b, name(n::kBtnEquip), root, run(p, &INVEN_UI_EQ_17::toequip_eq));
  // The equipped look is a working button here and takes the item off again; in the secret-book
  // panel the same look is a bare object.
  p.BTN_3_HELMET_EQUIPED = scene_button(b, name(n::kBtnEquiped), root, run(p, &INVEN_UI_EQ_17::tounequip_eq));
  p.BTN_3_HELMET_LOCKED = b.object(name(n::kBtnLocked), root);
  // Fills p.BTN_3_HELMET_BUY too, so it has to come before the price and the currency icon, which
  // are parented to it.
  p.Sprite_Alpha_Buy = bodied_button(b, name(n::kBtnBuy), root, run(p, &INVEN_UI_EQ_17::tobuy_eq), p.BTN_3_HELMET_BUY);
  p.Label_Price_Buy = kit::ui_label(b, name(n::kLabelPriceBuy), p.BTN_3_HELMET_BUY);
  p.Sprite_Icon_Buy = kit::ui_sprite(b, "Sprite_Icon_Buy", p.BTN_3_HELMET_BUY, "Icon_Ruby");
  p.Label_Have = kit::ui_label(b, name(n::kLabelHave), root);
  p.Label_Damup = kit::ui_label(b, name(n::kLabelDamup), root);
  scene_button(b, name(n::kBtnEquipAll), root, run(p, &INVEN_UI_EQ_17::toequip_eq_all));
  scene_button(b, name(n::kBtnUnequipAll), root, run(p, &INVEN_UI_EQ_17::tounequip_eq_all));
}

// Builds the secret-book panel. Beyond equipping it offers merge, level-up and break, each a
// button whose body sprite the panel keeps beside the button itself. There is no button that takes
// a book off and no equip-all pair.
void book_panel(eng::SceneBuilder& b, L& lobby, eng::Obj holder, UIEF_W_Script& effects) {
  const int kind = EquipmentType::SecretBook;
  eng::Obj root;
  INVEN_UI_EQ_18& p = panel_on_page<INVEN_UI_EQ_18>(b, lobby, holder, kind, root);
  p.S_INFOR = "every slot carries kind 18, placed in five columns";
  const auto name = [kind](std::string_view w) { return n::of_kind(w, kind); };
  p.Label_selected_3_helmet_Name = kit::ui_label(b, name(n::kLabelDetailName), root);
  p.Label_selected_3_helmet_Rare = kit::ui_label(b, name(n::kLabelDetailRare), root);
  p.Label_selected_3_helmet_Plus = kit::ui_label(b, name(n::kLabelDetailPlus), root);
  p.Sprite_selected_3_helmet_Icon = flashed_icon(b, name(n::kSpriteDetailIcon), root, kind, effects);
  p.Sprite_selected_3_helmet_frame = kit::ui_sprite(b, "Sprite_selected_3_helmet_frame", root, "frame");
  p.Sprite_selected_3_helmet_frame_bg = kit::ui_sprite(b, "Sprite_selected_3_helmet_frame_bg", root, "frame_bg");
  p.BTN_EQUIP = scene_button(b, name(n::kBtnEquip), root, run(p, &INVEN_UI_EQ_18::toequip_eq));
  p.BTN_EQUIPED = b.object(name(n::kBtnEquiped), root);
  p.BTN_LOCKED = b.object(name(n::kBtnLocked), root);
  p.Sprite_Alpha_Merge = bodied_button(b, name(n::kBtnMerge), root, run(p, &INVEN_UI_EQ_18::tomerge_eq), p.BTN_MERGE);
  p.Label_Price_Merge = kit::ui_label(b, name(n::kLabelPriceMerge), p.BTN_MERGE);
  // Both icons sit on the merge button, one for the book now and one for the next; the sprites
  // named here are only their starting pictures.
  p.Sprite_Icon_Merge_Now = kit::ui_sprite(b, "Sprite_Icon_Merge_Now", p.BTN_MERGE, "tb_1");
  p.Sprite_Icon_Merge_Next = kit::ui_sprite(b, "Sprite_Icon_Merge_Next", p.BTN_MERGE, "tb_2");
  p.Sprite_Alpha_Upgrade =
      bodied_button(b, name(n::kBtnUpgrade), root, run(p, &INVEN_UI_EQ_18::toupgrade_eq), p.BTN_UPGRADE);
  p.Label_Price_Upgrade = kit::ui_label(b, name(n::kLabelPriceUpgrade), p.BTN_UPGRADE);
  // Breaking has a body sprite like the other two but no price label.
  p.Sprite_Alpha_Break = bodied_button(b, name(n::kBtnBreak), root, run(p, &INVEN_UI_EQ_18::tobreak_eq), p.BTN_BREAK);
  p.Label_Have = kit::ui_label(b, name(n::kLabelHave), root);
  p.Label_Damup = kit::ui_label(b, name(n::kLabelDamup), root);
  p.Label_ATK = kit::ui_label(b, name(n::kLabelAtk), root);
  p.Label_DEF = kit::ui_label(b, name(n::kLabelDef), root);
  p.Label_HP = kit::ui_label(b, name(n::kLabelHp), root);
}

// Builds the adventurer-grade panel. It reuses the charm panel's names for the selected item,
// which stay distinct because they end in this kind's number, and like the sword-soul panel it
// lets the equipped look take the item off.
void grade_panel(eng::SceneBuilder& b, L& lobby, eng::Obj holder, UIEF_W_Script& effects) {
  const int kind = EquipmentType::AdventurerGrade;
  eng::Obj root;
  INVEN_UI_EQ_19& p = panel_on_page<INVEN_UI_EQ_19>(b, lobby, holder, kind, root);
  p.S_INFOR = "every slot carries kind 19, placed in five columns";
  const auto name = [kind](std::string_view w) { return n::of_kind(w, kind); };
  p.Label_selected_eq_Name = kit::ui_label(b, name(n::kLabelSelectedName), root);
  p.Sprite_selected_eq_Icon = flashed_icon(b, name(n::kSpriteSelectedIcon), root, kind, effects);
  p.Sprite_selected_eq_frame = {kit::ui_sprite(b, "Sprite_selected_eq_frame_0", root, "frame"),
                                kit::ui_sprite(b, "Sprite_selected_eq_frame_1", root, "frame_line")};
  p.BTN_EQUIP = scene_button(b, name(n::kBtnEquip), root, run(p, &INVEN_UI_EQ_19::toequip_eq));
  p.BTN_EQUIPED = scene_button(b, name(n::kBtnEquiped), root, run(p, &INVEN_UI_EQ_19::tounequip_eq));
  p.BTN_LOCKED = b.object(name(n::kBtnLocked), root);
  p.Label_Damup = kit::ui_label(b, name(n::kLabelDamup), root);
  p.Label_Hpup = kit::ui_label(b, name(n::kLabelHpup), root);
  p.Label_Potionup = kit::ui_label(b, name(n::kLabelPotionup), root);
}

}  // namespace

// Needs the lobby's page groups filled, so it has to run after build_hub_page. The four panels'
// components share one holder under the lobby, while their widgets go to the pages of their kinds.
void build_hero_page(eng::SceneBuilder& b, Lobby_Main& lobby_main, UIEF_W_Script& effects) {
  // Must come before the panels, whose icons write into this list by kind. It only lengthens the
  // list, so a longer one and the entries already in it are kept.
  if (effects.Ani_Equip_Item.size() < static_cast<std::size_t>(L::kItemKinds))
    effects.Ani_Equip_Item.resize(static_cast<std::size_t>(L::kItemKinds));
  hero_rows(b, lobby_main);
  const eng::Obj holder = b.object("Hero_Inventory_Panels", lobby_main.obj());
  charm_panel(b, lobby_main, holder, effects);
  soul_panel(b, lobby_main, holder, effects);
  book_panel(b, lobby_main, holder, effects);
  grade_panel(b, lobby_main, holder, effects);
}

}  // namespace rvd::scene
