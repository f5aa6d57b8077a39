/*
 * Builds the lobby's monster side: figures standing in the world, and the panels that manage them
 * on the lobby's pages. build_monsters_page first sets up the showcase with its factory and
 * templates, then the team panel, the summon rows and the codex. Widgets are made here and their
 * handles stored in component fields, while button presses travel back through run to a handler on
 * the component or on Lobby_Main. Slot, passive and monster numbers double as list positions, so
 * the order in which things are pushed matters. Clip players and movers for icons are registered
 * in the shared effects script along the way.
 */
#include "scenes/lobby/Page_Monsters.hpp"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "battle/hud/UI_Mon_Lobby.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "battle/trainer/SetOb_Parts.hpp"
#include "battle/trainer/SetOb_Pet.hpp"
#include "collection/inventory/BTN_MonSummon.hpp"
#include "collection/inventory/BTN_Mon_Inven.hpp"
#include "collection/inventory/INVEN_UI_0_TMon.hpp"
#include "collection/inventory/Lobby_Rividudo_Book_Infor.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/ScrollSpring.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "engine/view/Animator.hpp"
#include "engine/view/ClipPlayer.hpp"
#include "engine/view/SpriteRenderer.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "feedback/timed/UI_MOVE.hpp"
#include "feedback/widgets/Set_Star_Grade.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/world/Lobby_Trainer_Monster_Manager.hpp"
#include "rules/ItemKindModel.hpp"
#include "scenes/kit/BattleFxTemplates.hpp"
#include "scenes/kit/BattleTemplates.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/EffectTemplates.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"
#include "shop/cards/Monster_Summon_Lobby.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;
using L = Lobby_Main;
using kit::ui_bar;
using kit::ui_label;
using kit::ui_sprite;

// Taken from TrainerShowcase so that the anchors, the lobby cards and the team cards here all
// count the same slots.
constexpr int kSlots = TrainerShowcase::kSlots;
constexpr int kPassives = INVEN_UI_0_TMon::kPassives;
/// The element tabs: every element, then elements 1 to 5.
constexpr int kElementTabs = 6;
/// Stars a card or a detail shows (one per rarity step).
constexpr int kStars = 7;
// Distance between neighbouring stars in a row. The seventh star, index 6, therefore stands at 6 *
// 13.25 = 79.5 from the first.
constexpr float kStarStep = 13.25f;
/// Where the showcase stands in the lobby's world: the trainer, then the four slots before it.
constexpr eng::Vec3 kTrainerAt{-1.5f, -2.5f, 0};
// Has one position per slot. If kSlots grew, the array would still compile and the added slots
// would get a default position, so new positions have to be written in by hand.
constexpr eng::Vec3 kSlotAt[kSlots] = {{1.0f, -2.5f, 0}, {2.5f, -2.0f, 0}, {4.0f, -2.5f, 0}, {5.5f, -2.0f, 0}};
/// The monster panel's tabs: the team (0) and the summon rows (4); the team page's sub-pages.
constexpr int kTeamTab = 0;
constexpr int kSummonTab = 4;
// Counts the sub-page buttons alone. The contents of pages 0 and 1 are addressed by number in
// sub_pages, so raising this adds a button but no content.
constexpr int kTeamSubPages = 2;
/// The book panel's monster detail page.
constexpr int kBookDetailPage = 5;
/// The break animations' clip.
constexpr float kShakeSeconds = 0.3f;

/// A page of the page group whose int is `state`.
eng::Obj group_page(const L& lobby, int L::*state, int page) {
  // The field's address is the key, and the row where it is found gives the group. `at` then
  // checks the page number, so a page that was not built stops the build at this point.
  for (std::size_t row = 0; row < L::kPageGroups; ++row)
    if (L::kPageGroupRows[row].state == state) return lobby.Page_Groups[row].pages.at(static_cast<std::size_t>(page));
  throw std::logic_error("the lobby has no such page group");
}

/// The handler `op` of `c`, for a button.
template <class C, class... A>
std::function<void()> run(C& c, void (C::*op)(A...), A... args) {
  // The arguments are copied into the closure, so a button made in a loop keeps the number it was
  // made with. Their types are deduced both from the handler and from the call and must match
  // exactly: an `int` handler cannot be given a std::size_t.
  return [ref = eng::Ref<C>(&c), op, args...] {
    if (C* p = ref.get()) (p->*op)(args...);
  };
}

// Makes an object and places it relative to `parent`. The showcase uses it without a parent for
// the trainer's group and under its own root for the slot anchors.
eng::Obj at(eng::SceneBuilder& b, std::string_view name, eng::Vec3 pos, eng::Obj parent = {}) {
  const eng::Obj o = b.object(name, parent);
  o->transform().set_local_position(pos);
  return o;
}

/// A star row of `kStars` sprites under `parent`.
eng::Ref<Set_Star_Grade> stars(eng::SceneBuilder& b, std::string_view name, eng::Obj parent) {
  const eng::Obj row = b.object(name, parent);
  Set_Star_Grade& s = b.add<Set_Star_Grade>(row);
  for (int i = 0; i < kStars; ++i) {
    // Stars are pushed from left to right, so entry i of Sprite_Star is star i in the row. Each
    // starts with the empty picture until a grade is set.
    const eng::Ref<eng::ui::Sprite> star = ui_sprite(b, "Star_" + std::to_string(i), row, "star_empty");
    star->obj()->transform().set_local_position({static_cast<float>(i) * kStarStep, 0, 0});
    s.Sprite_Star.push_back(star);
  }
  return &s;
}

/// A team card on the button `button`: the filled and the empty face, the rings, the portrait, the
/// element icon, the stars and the level.
eng::Ref<UI_Mon_Lobby> card(eng::SceneBuilder& b, eng::Obj button, int slot) {
  // The component goes on the button's own object, so the card and its touch target are one. The
  // lobby and the monster panel both use this builder and differ in the handler they gave the
  // button.
  UI_Mon_Lobby& c = b.add<UI_Mon_Lobby>(button);
  c.Mon_Number = slot;
  c.OB_ACTIVE = b.object("OB_ACTIVE", button);
  // The empty face starts hidden and the filled one shown. They are siblings, so switching one
  // leaves the other alone.
  c.OB_DEACTIVE = b.object("OB_DEACTIVE", button, false);
  b.add<eng::ui::Sprite>(c.OB_DEACTIVE).sprite_name = "card_empty";
  const eng::Obj face = c.OB_ACTIVE;
  c.Sprite_Round_Color = {ui_sprite(b, "Sprite_Round_Color_0", face, "card_ring_0"),
                          ui_sprite(b, "Sprite_Round_Color_1", face, "card_ring_1")};
  c.Sprite_Icon_Monster = ui_sprite(b, "Sprite_Icon_Monster", face, "");
  c.Sprite_Elemental = ui_sprite(b, "Sprite_Elemental", face, "");
  c.Grade_Star = stars(b, "Grade_Star", face);
  c.Label_Lv = ui_label(b, "Label_Lv", face);
  return &c;
}

/// A clip player with a short clip that the effects replay, and its UI_MOVE.
UI_MOVE& moving(eng::SceneBuilder& b, eng::Obj o) {
  // The clip's name and Animation_Move below must be the same word, since the mover refers to its
  // clip by name.
  b.add<eng::ClipPlayer>(o).clips = {{"shake", kShakeSeconds, false, {}, {}}};
  UI_MOVE& move = b.add<UI_MOVE>(o);
  move.Animation_Move = "shake";
  move.Bool_OnEnable = false;
  return move;
}

/// A part holder of the lobby trainer with one variant per index 0 to `count`, hidden until dressed.
eng::Ref<SetOb_Parts> parts(eng::SceneBuilder& b, eng::Obj trainer, const std::string& part, int count) {
  const eng::Obj holder = b.object("Parts_" + part, trainer);
  SetOb_Parts& p = b.add<SetOb_Parts>(holder);
  // The bound is inclusive, so a count of 3 makes four variants, 0 to 3. Variant i is entry i of
  // OB_PARTS, and the same number picks its sprite name, so none may be skipped.
  for (int i = 0; i <= count; ++i) {
    const eng::Obj variant = b.object(part + "_" + std::to_string(i), holder, false);
    b.add<eng::SpriteRenderer>(variant).sprite = {"trainer_" + part + "_" + std::to_string(i)};
    p.OB_PARTS.push_back(variant);
  }
  return &p;
}

/// The lobby's trainer figure: dressed from the record as it starts, with its pet beside it.
Player_Trainer& trainer_figure(eng::SceneBuilder& b) {
  // Two nested objects with an animator each: the outer group carries the one for movement, the
  // inner root the one for the trainer. With separate objects, the two do not write to the same
  // transform.
  const eng::Obj group = at(b, std::string(n::kShowcaseTrainer) + "_Group", kTrainerAt);
  b.add<eng::Animator>(group);
  const eng::Obj root = b.object(n::kShowcaseTrainer, group);
  Player_Trainer& t = b.add<Player_Trainer>(root);
  // Fetches the animator just added to the group. The one for Animator_Trainer is added to `root`
  // on the next line, so the two fields refer to different components.
  t.Animator_Move = group->find<eng::Animator>();
  t.Animator_Trainer = &b.add<eng::Animator>(root);
  // The six body holders get the same number of variants, so one skin number is valid for each of
  // them. The weapon holder counts equipment instead.
  t.Parts_Head = parts(b, root, "Head", editor::kSkinCount);
  t.Parts_Body = parts(b, root, "Body", editor::kSkinCount);
  t.Parts_Arm_Left = parts(b, root, "Arm_Left", editor::kSkinCount);
  t.Parts_Arm_Right = parts(b, root, "Arm_Right", editor::kSkinCount);
  t.Parts_Foot_Left = parts(b, root, "Foot_Left", editor::kSkinCount);
  t.Parts_Foot_Right = parts(b, root, "Foot_Right", editor::kSkinCount);
  t.Parts_Wp = parts(b, root, "Wp", editor::kEquipmentCount);
  const eng::Obj pets = b.object("Parts_Pet", root);
  SetOb_Pet& pet = b.add<SetOb_Pet>(pets);
  // Entry 0 is made without a sprite so that it can stand for no pet and so that pet i is found at
  // entry i. Pet 3, for instance, is object Pet_3 with sprite eq_15_3.
  for (int i = 0; i <= editor::kEquipmentCount; ++i) {
    const eng::Obj variant = b.object("Pet_" + std::to_string(i), pets, false);
    if (i > 0) b.add<eng::SpriteRenderer>(variant).sprite = {"eq_15_" + std::to_string(i)};
    pet.OB_PARTS.push_back(variant);
  }
  // Kept out of OB_PARTS, because an extra entry there would count as another pet.
  pet.OB_SHADOW = b.object("Shadow", pets, false);
  t.Parts_Pet = &pet;
  return t;
}

/// The showcase: the figures' factory and effects, the trainer, the anchors and the lobby's cards,
/// each card opening its slot on the monster panel.
void showcase(eng::SceneBuilder& b, Lobby_Main& lobby_main) {
  // The factory first: the figures read its lists as they are made. Its level number comes before
  // the units, whose bosses' bars carry one.
  ItemManager_InBattle& factory = BattleFxTemplates::add_factory(b, b.object(n::kLobbyItemManager));
  // Fills the factory's lists. It has to run before anything makes a figure from them, which is
  // why the trainer, the anchors and the manager follow.
  BattleTemplates::set_templates(factory);
  EffectTemplates::set_templates(b.add<EffectManager_Battle>(b.object(n::kLobbyEffectManagerBattle)));
  b.add<Monster_Summon_Lobby>(b.object(n::kMonsterSummon));

  Player_Trainer& trainer = trainer_figure(b);
  const eng::Obj root = b.object(n::kShowcase);
  Lobby_Trainer_Monster_Manager& manager = b.add<Lobby_Trainer_Monster_Manager>(root);
  manager.Player_Trainer_Script = &trainer;
  // The cards hang on the lobby's normal view while the anchors stand under the showcase root, so
  // the interface and the world figures have separate parents.
  const eng::Obj normal = lobby_main.UI_MASTER.at(static_cast<std::size_t>(L::kMasterNormal));
  // One number ties the parts of a slot together: anchor s, card s and the argument the button
  // passes to Select_go_Mon_Slot. Both lists are filled in the same pass to keep them in step.
  for (int s = 0; s < kSlots; ++s) {
    manager.Pos_Rividudo.push_back(at(b, n::kPosRividudo(s), kSlotAt[s], root));
    const eng::Obj button = scene_button(b, n::kLobbyMonCard(s), normal, run(lobby_main, &L::Select_go_Mon_Slot, s));
    manager.Lobby_UI_Monster.push_back(card(b, button, s));
  }
}

/// The detail of the selected monster under `view`.
void detail(eng::SceneBuilder& b, INVEN_UI_0_TMon& p, eng::Obj view) {
  // Fills the panel's detail fields with widgets that all hang under `view`, so the panel can
  // replace the whole detail with its empty view. Start pictures such as mm_1 are given before any
  // monster is selected.
  p.Label_Eq_Name = ui_label(b, n::kLabelMonName, view);
  p.Label_Eq_Rare = ui_label(b, n::kLabelMonRare, view);
  p.Label_Eq_Have = ui_label(b, n::kLabelMonHave, view);
  p.Label_Eq_Lv = ui_label(b, n::kLabelMonLv, view);
  p.Label_Eq_Max_Lv = ui_label(b, n::kLabelMonMaxLv, view);
  p.Label_Eq_Exp = ui_label(b, n::kLabelMonExp, view);
  p.Bar_Eq_Exp = ui_bar(b, n::kBarMonExp, view, "bar_exp");
  p.Sprite_Eq = ui_sprite(b, n::kSpriteMonEq, view, "mm_1");
  p.Sprite_Eq_Frame = {ui_sprite(b, "Sprite_Eq_Frame_0", view, "frame"), ui_sprite(b, "Sprite_Eq_Frame_1", view, "frame_line")};
  p.Sprite_Eq_Elemental = ui_sprite(b, "Sprite_Eq_Elemental", view, "ele_0");
  p.Grade_Script = stars(b, "Grade_Script", view);
  p.Sprite_Icon_Mon_Type = ui_sprite(b, "Sprite_Icon_Mon_Type", view, "");
  p.Sprite_Melee = ui_sprite(b, "Sprite_Melee", view, "");
  p.Sprite_P_Skill_Icon = ui_sprite(b, "Sprite_P_Skill_Icon", view, "");
  p.BTN_EQUIP = scene_button(b, n::kBtnMonEquip, view, run(p, &INVEN_UI_0_TMon::toequip_eq));
  p.BTN_UNEQUIPED = scene_button(b, n::kBtnMonUnequip, view, run(p, &INVEN_UI_0_TMon::tounequip_eq));
  // The equipped marker takes no press, because here taking a monster off has its own button,
  // BTN_UNEQUIPED.
  p.BTN_EQUIPED = b.object(n::kBtnMonEquiped, view);
  p.BTN_LVUP = scene_button(b, n::kBtnMonLvup, view, run(p, &INVEN_UI_0_TMon::tolvup_eq));
  // Added to the button's own object, as for the advance button below, so the panel can change the
  // button's look through the sprite while the price label stays separate.
  p.Sprite_Alpha_Lvup = &b.add<eng::ui::Sprite>(p.BTN_LVUP);
  p.Label_Price_Lvup = ui_label(b, n::kLabelMonPriceLvup, p.BTN_LVUP);
  p.BTN_LVUP_MAX = b.object(n::kBtnMonLvupMax, view);
  p.BTN_ADVANCE = scene_button(b, n::kBtnMonAdvance, view, run(p, &INVEN_UI_0_TMon::toadvance_eq));
  p.Sprite_Alpha_Advance = &b.add<eng::ui::Sprite>(p.BTN_ADVANCE);
  p.Sprite_Icon_Advance = ui_sprite(b, "Sprite_Icon_Advance", p.BTN_ADVANCE, "mm_1");
  p.Label_Price_Advance = ui_label(b, n::kLabelMonPriceAdvance, p.BTN_ADVANCE);
  p.BTN_ADVANCE_MAX = b.object(n::kBtnMonAdvanceMax, view);
  p.REDON_MON_ADVANCE = b.object(n::kRedonMonAdvance, view);
  // The returned object is dropped because the panel has no field for it, so the button simply
  // follows the visibility of `view`.
  scene_button(b, n::kBtnMonBook, view, run(p, &INVEN_UI_0_TMon::tobook_infor));
}

/// The team page's two sub-pages: the stats and skill, and the passives; with their buttons.
void sub_pages(eng::SceneBuilder& b, INVEN_UI_0_TMon& p, Lobby_Main& lobby_main, eng::Obj root, UIEF_W_Script& fx) {
  // These buttons call the lobby and not the panel, since the lobby holds the int that selects the
  // page. They sit on `root`, outside both sub-pages, so they remain when the page changes.
  for (int page = 0; page < kTeamSubPages; ++page)
    scene_button(b, n::kBtnMonPage(page), root, run(lobby_main, &L::select_tap_2_0, page));
  const eng::Obj stats = group_page(lobby_main, &L::UI_STATE_2_0_MONSTER, 0);
  p.Label_Power = ui_label(b, n::kLabelMonPower, stats);
  p.Label_ATK = ui_label(b, n::kLabelMonAtk, stats);
  p.Label_HP = ui_label(b, n::kLabelMonHp, stats);
  p.Label_DEF = ui_label(b, n::kLabelMonDef, stats);
  p.Label_SKILL_NAME = ui_label(b, n::kLabelMonSkillName, stats);
  p.Label_SKILL_CD = ui_label(b, n::kLabelMonSkillCd, stats);
  const eng::Obj passives = group_page(lobby_main, &L::UI_STATE_2_0_MONSTER, 1);
  // Passive k is entry k in each of the panel's arrays and the argument its upgrade button passes
  // to tolvup_pskill. The mover is appended to the effects list in the same order, so its position
  // matches only if that list was empty before the build.
  for (int k = 0; k < kPassives; ++k) {
    const auto i = static_cast<std::size_t>(k);
    p.Label_Passive_Level[i] = ui_label(b, n::kLabelMonPassiveLv(k), passives);
    p.Label_Passive_Data[i] = ui_label(b, n::kLabelMonPassiveData(k), passives);
    p.Btn_Passive_Upgrade[i] = scene_button(b, n::kBtnMonPassiveUp(k), passives, run(p, &INVEN_UI_0_TMon::tolvup_pskill, k));
    p.Sprite_Passive_Upgrade[i] = &b.add<eng::ui::Sprite>(p.Btn_Passive_Upgrade[i]);
    // The marker for the highest level is a separate object beside the upgrade button, so the
    // panel can show one in place of the other.
    p.Btn_Passive_MaxLv[i] = b.object(n::kBtnMonPassiveMax(k), passives);
    // The passive's icon, which shakes when no point is left and flashes on an upgrade.
    fx.Ani_Mon_Pskills.push_back(&moving(b, b.object("Icon_Passive_" + std::to_string(k), passives)));
  }
  p.Label_Passive_Sp = ui_label(b, n::kLabelMonPassiveSp, passives);
  p.Label_Passive_Reset_Sp = ui_label(b, n::kLabelMonPassiveResetSp, passives);
  scene_button(b, n::kBtnMonPassiveReset, passives, run(p, &INVEN_UI_0_TMon::toreset));
  // Hangs on the team page's root and not on the passives page, so it can be seen while the stats
  // are open.
  p.REDON_MON_PSKILL = b.object(n::kRedonMonPSkill, root);
}

/// A grid slot showing monster `index`, sending its pick to `panel`.
eng::Ref<BTN_Eq_Inven> grid_slot(eng::SceneBuilder& b, eng::Obj grid, int index, eng::Obj panel) {
  // Builds a BTN_Mon_Inven but returns it as BTN_Eq_Inven, the type the panel's slot list holds.
  // The monster's extra widgets are set here, while the concrete type is still known.
  const eng::Obj o = b.object(n::kBtnMonInven(index), grid);
  b.add<eng::ui::TouchArea>(o);
  BTN_Mon_Inven& slot = b.add<BTN_Mon_Inven>(o);
  slot.Index_This = index;
  slot.target = panel;
  // The panel's handler is named by text, so this string must follow any rename of it.
  slot.functionName = "Select_Eq";
  slot.Sprite_EQ = &b.add<eng::ui::Sprite>(o);
  slot.Sprite_Flame = {ui_sprite(b, "Sprite_Flame_0", o, "frame"), ui_sprite(b, "Sprite_Flame_1", o, "frame_line")};
  slot.Label_Lv = ui_label(b, "Label_Lv", o);
  slot.Label_numb = ui_label(b, "Label_numb", o);
  slot.UIOB_LOCK = b.object("UIOB_LOCK", o);
  slot.UI_SELECT = b.object("UI_SELECT", o);
  slot.UI_EQUIP_Eq = b.object("UI_EQUIP_Eq", o);
  // A child of the equipped mark, so the team slot number disappears together with the mark. The
  // element icon below depends on Elemental_Ob in the same way.
  slot.Label_Number_Slot = ui_label(b, "Label_Number_Slot", slot.UI_EQUIP_Eq);
  slot.Elemental_Ob = b.object("Elemental_Ob", o);
  slot.Sprite_Elemental = ui_sprite(b, "Sprite_Elemental", slot.Elemental_Ob, "ele_0");
  slot.Grade_Ob = stars(b, "Grade_Ob", o);
  return &slot;
}

/// The monster panel on the monster page's team tab.
void monster_panel(eng::SceneBuilder& b, Lobby_Main& lobby_main, eng::Obj holder, UIEF_W_Script& fx) {
  // The component is put on the holder and its widgets on the team tab, so switching tabs hides
  // the widgets without hiding the component's object.
  INVEN_UI_0_TMon& p = b.add<INVEN_UI_0_TMon>(b.object(n::kMonPanel, holder));
  const eng::Obj root = b.object(n::kMonInven, group_page(lobby_main, &L::UI_STATE_2_MONSTER, kTeamTab));
  for (int s = 0; s < kSlots; ++s) {
    // Same card as in the showcase, but the press goes to the panel's totap_slot with the slot
    // number and does not open another page. Card, clip player and marker are pushed once per
    // slot, which keeps their positions equal.
    const eng::Obj button = scene_button(b, n::kMonTeamCard(s), root, run(p, &INVEN_UI_0_TMon::totap_slot, s));
    p.UI_MON_LOBBY_SCRIPT.push_back(card(b, button, s));
    // The card's icon replays and flashes when its slot changes.
    fx.Ani_Mon_Top_Taps.push_back(&b.add<eng::ClipPlayer>(button));
    p.UI_SELECTED_TAP.push_back(b.object(n::kMonSlotMarker(s), button));
  }
  for (int e = 0; e < kElementTabs; ++e) {
    const eng::Obj tab = scene_button(b, n::kBtnMonEle(e), root, run(p, &INVEN_UI_0_TMon::select_tap_ele, e));
    p.Sprite_Tap_Elemental.push_back(&b.add<eng::ui::Sprite>(tab));
  }
  scene_button(b, n::kBtnMonAutoSelect, root, run(p, &INVEN_UI_0_TMon::toautoselect));
  p.OB_ACTIVE = b.object(n::kMonDetail, root);
  p.OB_DEACTIVE = b.object(n::kMonEmpty, root);
  detail(b, p, p.OB_ACTIVE);
  // Has to follow detail(), which creates Sprite_Eq; before that there is no icon object to put
  // the clip player on. The `at` call also needs the list to have been sized by
  // build_monsters_page.
  fx.Ani_Equip_Item.at(static_cast<std::size_t>(EquipmentType::Monster)) = &b.add<eng::ClipPlayer>(p.Sprite_Eq->obj());
  sub_pages(b, p, lobby_main, root, fx);

  const eng::Obj grid = b.object(n::kMonGrid, root);
  // Goes on the grid object that also parents the slots, so the panel can move the list through
  // Spring_UI.
  p.Spring_UI = &b.add<eng::ui::ScrollSpring>(grid);
  const int monsters = editor::MAX_EQ_INDEX[EquipmentType::Monster];
  // Place 0 is left empty so that monster i sits at place i. With 20 monsters the list has 21
  // places and the loop fills 1 to 20.
  p.DIV_INVENS.assign(static_cast<std::size_t>(monsters) + 1, {});
  for (int i = 1; i <= monsters; ++i) p.DIV_INVENS[static_cast<std::size_t>(i)] = grid_slot(b, grid, i, p.obj());
  p.BTN_VIEWALL = {scene_button(b, n::kBtnMonViewOwn, root, run(p, &INVEN_UI_0_TMon::toview_own)),
                   scene_button(b, n::kBtnMonViewAll, root, run(p, &INVEN_UI_0_TMon::toview_all))};
}

/// A summon row per monster on the monster page's summon tab.
void summon_rows(eng::SceneBuilder& b, Lobby_Main& lobby_main) {
  // A tab of the same page group as the team panel, so the lobby's UI_STATE_2_MONSTER decides
  // which of the two is open.
  const eng::Obj page = group_page(lobby_main, &L::UI_STATE_2_MONSTER, kSummonTab);
  const int monsters = editor::MAX_EQ_INDEX[EquipmentType::Monster];
  for (int m = 1; m <= monsters; ++m) {
    const eng::Obj o = b.object(n::kMonSummonRow(m), page);
    BTN_MonSummon& row = b.add<BTN_MonSummon>(o);
    // SCL_Numb is zero in each row and Plus_Numb alone tells the rows apart. It starts at 1, like
    // the monster numbers.
    row.SCL_Numb = 0;
    row.Plus_Numb = m;
    row.Label_Name = ui_label(b, "Label_Name", o);
    row.Label_No = ui_label(b, "Label_No", o);
    row.Label_Fragment = ui_label(b, "Label_Fragment", o);
    row.Sprite_Mon = ui_sprite(b, "Sprite_Mon", o, "");
    row.Sprite_Mon_Frame = {ui_sprite(b, "Sprite_Mon_Frame_0", o, "frame"), ui_sprite(b, "Sprite_Mon_Frame_1", o, "frame_line")};
    row.Sprite_Elemental = ui_sprite(b, "Sprite_Elemental", o, "ele_0");
    row.Sprite_Icon_Monster = ui_sprite(b, "Sprite_Icon_Monster", o, "");
    row.Sprite_Icon_Monster_Piece = ui_sprite(b, "Sprite_Icon_Monster_Piece", o, "");
    row.Label_Fragment_Numb = ui_label(b, n::kLabelMonFragmentNumb(m), o);
    // The handler is bound to this row's own component, which knows its monster, so no number is
    // passed along.
    row.BTN_SUMMON = scene_button(b, n::kBtnMonSummon(m), o, run(row, &BTN_MonSummon::tosummon));
    row.Sprite_btn_Summon = &b.add<eng::ui::Sprite>(row.BTN_SUMMON);
    // The upgrade and lock objects start hidden and have no handler here, leaving the summon
    // button as the state the row begins with.
    row.BTN_UPGRADE = b.object("BTN_UPGRADE", o, false);
    row.BTN_LOCK = b.object("BTN_LOCK", o, false);
    row.BAR_MON = ui_bar(b, n::kBarMonSummon(m), o, "bar_soul");
  }
}

/// The codex page on the book's monster detail page; its component on the shown holder.
void codex_page(eng::SceneBuilder& b, Lobby_Main& lobby_main, eng::Obj holder, UIEF_W_Script& fx) {
  // The component stands under the holder with the monster panel's, so it exists apart from the
  // detail page that shows its widgets.
  Lobby_Rividudo_Book_Infor& p = b.add<Lobby_Rividudo_Book_Infor>(b.object(n::kBook, holder));
  const eng::Obj root = b.object(n::kBookRoot, group_page(lobby_main, &L::UI_STATE_9_0_MON_BOOK, kBookDetailPage));
  p.BTN_RIGHT = scene_button(b, n::kBookRight, root, run(p, &Lobby_Rividudo_Book_Infor::toright_book_mm));
  p.BTN_LEFT = scene_button(b, n::kBookLeft, root, run(p, &Lobby_Rividudo_Book_Infor::toleft_book_mm));
  // The grade and close buttons are not stored, unlike the left and right ones above, which the
  // component can reach through BTN_LEFT and BTN_RIGHT.
  scene_button(b, n::kBookGradeRight, root, run(p, &Lobby_Rividudo_Book_Infor::toright_grade_mm));
  scene_button(b, n::kBookGradeLeft, root, run(p, &Lobby_Rividudo_Book_Infor::toleft_grade_mm));
  scene_button(b, n::kBookClose, root, run(p, &Lobby_Rividudo_Book_Infor::tox_book_mm));
  p.Label_No = ui_label(b, n::kBookLabelNo, root);
  p.Label_T_Name = ui_label(b, n::kBookLabelName, root);
  p.Sprite_T_Name_Glow = ui_sprite(b, "Sprite_T_Name_Glow", root, "glow");
  p.Label_Rare = ui_label(b, n::kBookLabelRare, root);
  p.OB_Grade_Star = stars(b, "OB_Grade_Star", root);
  p.OB_LOCK = b.object(n::kBookLock, root);
  // The portrait's object carries the sprite as well as the clip player and mover from moving(),
  // so a shake acts on the picture itself and not on its frame.
  const eng::Obj image = b.object(n::kBookSprite, root);
  p.Sprite_Rividudo = &b.add<eng::ui::Sprite>(image);
  p.UI_MOVE_MONIMG = &moving(b, image);
  p.Frame_Rividudo = {ui_sprite(b, "Frame_Rividudo_0", root, "frame"), ui_sprite(b, "Frame_Rividudo_1", root, "frame_line")};
  p.Label_Mon_Max_Level = ui_label(b, n::kBookLabelMaxLevel, root);
  p.Label_Damage = ui_label(b, n::kBookLabelDamage, root);
  p.Label_Hp = ui_label(b, n::kBookLabelHp, root);
  p.Label_Defense = ui_label(b, n::kBookLabelDefense, root);
  p.Label_Type = ui_label(b, "Label_Type", root);
  p.Label_Elemental = ui_label(b, "Label_Elemental", root);
  p.Sprite_Icon_Elemental = ui_sprite(b, "Sprite_Icon_Elemental", root, "ele_0");
  p.Sprite_Icon_Mon_Type = ui_sprite(b, "Sprite_Icon_Mon_Type", root, "");
  p.Sprite_Icon_Mon_Attack_Type = ui_sprite(b, "Sprite_Icon_Mon_Attack_Type", root, "");
  p.Sprite_Icon_Egg_This = ui_sprite(b, "Sprite_Icon_Egg_This", root, "");
  p.Label_Skill_Name = ui_label(b, "Label_Skill_Name", root);
  p.Label_Skill_Coldtime = ui_label(b, "Label_Skill_Coldtime", root);
  p.Label_Skill_Sp_Name = ui_label(b, "Label_Skill_Sp_Name", root);
  p.Sprite_Icon_Skill_Sp = ui_sprite(b, "Sprite_Icon_Skill_Sp", root, "");
  p.Label_Melee_Sp_Name = ui_label(b, "Label_Melee_Sp_Name", root);
  p.Label_Melee_Sp_Persent = ui_label(b, "Label_Melee_Sp_Persent", root);
  p.Sprite_Icon_Melee_Sp = ui_sprite(b, "Sprite_Icon_Melee_Sp", root, "");
  p.Label_Owned_Effect = ui_label(b, n::kBookLabelOwnedEffect, root);
  p.Label_Mon_Have = ui_label(b, n::kBookLabelHave, root);
  p.Label_Mon_Have_Break = ui_label(b, n::kBookLabelHaveBreak, root);
  p.Sprite_Frame_Monster_Break = {ui_sprite(b, "Sprite_Frame_Monster_Break_0", root, "frame"),
                                  ui_sprite(b, "Sprite_Frame_Monster_Break_1", root, "frame_line")};
  // The component needs the sprite to set the picture and the effects script needs the mover to
  // play it, so one object serves both. The material icon below is built the same way.
  const eng::Obj break_icon = b.object("Sprite_Icon_Monster_Break", root);
  p.Sprite_Icon_Monster_Break = &b.add<eng::ui::Sprite>(break_icon);
  fx.Ani_Book_Monster_Break = &moving(b, break_icon);
  p.Sprite_Frame_Material_Break = {ui_sprite(b, "Sprite_Frame_Material_Break_0", root, "frame"),
                                   ui_sprite(b, "Sprite_Frame_Material_Break_1", root, "frame_line")};
  const eng::Obj material = b.object(n::kBookMaterialIcon, root);
  p.Sprite_Icon_Material_Break = &b.add<eng::ui::Sprite>(material);
  fx.Ani_Book_Monster_Break_Mat = &moving(b, material);
  p.Label_Break_Mat_Number = ui_label(b, n::kBookLabelBreakMat, root);
  // Groups the two break buttons under one object. BTN_BREAK_LOCK is made beside it and not
  // inside, so it can still be shown when the group is hidden.
  p.BTN_BREAK = b.object(n::kBookBreak, root);
  const eng::Obj one = scene_button(b, n::kBookBreakOne, p.BTN_BREAK, run(p, &Lobby_Rividudo_Book_Infor::tobreak_mon));
  const eng::Obj all = scene_button(b, n::kBookBreakAll, p.BTN_BREAK, run(p, &Lobby_Rividudo_Book_Infor::tobreak_all_mon));
  p.Sprite_Btn_Break = &b.add<eng::ui::Sprite>(one);
  p.Sprite_Btn_Break_All = &b.add<eng::ui::Sprite>(all);
  p.BTN_BREAK_LOCK = b.object(n::kBookBreakLock, root);
}

}  // namespace

// Needs the lobby's page groups and UI_MASTER filled beforehand, as the builders below look their
// pages up there.
void build_monsters_page(eng::SceneBuilder& b, Lobby_Main& lobby_main, UIEF_W_Script& effects) {
  // Must precede monster_panel, which writes its entry with a checked index. Growing only when too
  // short keeps the entries the inventory page may already have stored.
  if (effects.Ani_Equip_Item.size() < static_cast<std::size_t>(L::kItemKinds))
    effects.Ani_Equip_Item.resize(static_cast<std::size_t>(L::kItemKinds));
  // Runs first so that the factory, the effect templates and the slot anchors are in place before
  // the panels that manage the team are built.
  showcase(b, lobby_main);
  const eng::Obj holder = b.object(n::kMonsterPanels, lobby_main.obj());
  monster_panel(b, lobby_main, holder, effects);
  summon_rows(b, lobby_main);
  codex_page(b, lobby_main, holder, effects);
}

}  // namespace rvd::scene
