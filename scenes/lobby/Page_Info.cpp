/*
 * Builds the widgets of the lobby's information and hero pages and stores references to them in
 * the components that use them. The work takes two calls: build_info_panels creates the two panel
 * components on a holder of their own, and build_info_page later hangs their widgets under pages
 * looked up in the lobby's page groups. Widget lists are filled in index order, so a position in a
 * list is the element, ability, kind or stat number itself. The item lists come last and find
 * their panels by object name, so the pages and the inventory panels must exist by then.
 */
#include "scenes/lobby/Page_Info.hpp"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "collection/info/Lobby_Infor_Data.hpp"
#include "collection/info/Lobby_Infor_Data_Property.hpp"
#include "collection/info/Lobby_Infor_Honor.hpp"
#include "collection/info/Lobby_Sp_Infor.hpp"
#include "collection/info/Lobby_Sp_Infor_Line.hpp"
#include "collection/info/Lobby_Turret_Sp_Infor.hpp"
#include "collection/info/UI_INFOR_EQUIPMENT.hpp"
#include "collection/info/UI_INFOR_HERO.hpp"
#include "collection/inventory/BTN_13.hpp"
#include "collection/inventory/BTN_15.hpp"
#include "collection/inventory/BTN_17.hpp"
#include "collection/inventory/BTN_18.hpp"
#include "collection/inventory/BTN_19.hpp"
#include "collection/inventory/BTN_Skin_Inven.hpp"
#include "collection/views/UI_Equipment_Lobby.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "engine/view/ClipPlayer.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/ItemKindModel.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"
#include "scenes/lobby/Page_Inventory.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;
using L = Lobby_Main;
using Labels = std::vector<eng::Ref<eng::ui::Label>>;

/// Widget lists reach as far as the panels index: elements 0..5, abilities 0..26, kinds 0..19,
/// conditions 0..15.
constexpr int kElementEntries = 6;
constexpr int kAbilityEntries = 27;
constexpr int kKindEntries = 20;
// One more than kConditionRows, because the turret block's lists also hold an entry 0, which lets
// a condition number index them directly.
constexpr int kConditionEntries = 16;
constexpr int kTeamSlots = 4;
// equipment_widgets takes UI_STAT_INFOR[0] and [1] unchecked, so this must stay at 2 or more. A
// third page would be created but get no widgets there.
constexpr int kStatPages = 2;
/// The condition rows of each kind: conditions 1 to 15.
constexpr int kConditionRows = 15;

/// A page of the page group whose int is `state`.
eng::Obj group_page(const L& lobby, int L::*state, int page) {
  // The group is found by comparing pointers to members. Page_Groups is then read at the position
  // of the matching row in kPageGroupRows, so the two must keep the same order. A page number past
  // the end makes at() throw instead of yielding a bad parent.
  for (std::size_t row = 0; row < L::kPageGroups; ++row)
    if (L::kPageGroupRows[row].state == state) return lobby.Page_Groups[row].pages.at(static_cast<std::size_t>(page));
  // Reached when no row holds the given member; it stops the build here rather than handing back
  // an empty parent for the widgets.
  throw std::logic_error("the lobby has no such page group");
}

/// `count` labels named by `name` under `parent`.
Labels labels(eng::SceneBuilder& b, names::Numbered name, eng::Obj parent, int count) {
  Labels out;
  // Label i is named with number i and lands at position i: six entries of kLabelElementalAtk run
  // from "Label_Elemental_ATK_0" to "Label_Elemental_ATK_5". A count of 0 gives an empty list.
  for (int i = 0; i < count; ++i) out.push_back(kit::ui_label(b, name(i), parent));
  return out;
}

/// The object made with name `name`, if any.
eng::Obj made(const eng::SceneBuilder& b, const std::string& name) {
  // A linear scan that returns the first match and skips empty entries before reading a name.
  // Child names such as "OB_ACTIVE" and "Label_Lv" repeat across the scene, so look up only names
  // that are unique.
  for (const eng::Obj& o : b.objects())
    if (o && o->name() == name) return o;
  // The empty result is what tells dedicated() to leave a slot without a target.
  return {};
}

/// The equipped-item cell of kind `kind`.
eng::Ref<UI_Equipment_Lobby> equipment_cell(eng::SceneBuilder& b, eng::Obj parent, int kind) {
  const eng::Obj o = b.object(n::kLobbyUiEquipment(kind), parent);
  UI_Equipment_Lobby& cell = b.add<UI_Equipment_Lobby>(o);
  // The sprites and the level hang under OB_ACTIVE rather than under the cell, so switching that
  // one object affects them together while the cell and its component stay in place.
  cell.OB_ACTIVE = b.object("OB_ACTIVE", o);
  cell.Sprite_Elemental = kit::ui_sprite(b, "Sprite_Elemental", cell.OB_ACTIVE, "ele_1");
  cell.Sprite_Round_Color = {kit::ui_sprite(b, "Sprite_Round_Color_0", cell.OB_ACTIVE, "frame"),
                             kit::ui_sprite(b, "Sprite_Round_Color_1", cell.OB_ACTIVE, "frame_line")};
  cell.Sprite_Icon_Eq = kit::ui_sprite(b, "Sprite_Icon_Eq", cell.OB_ACTIVE, "eq_1_1");
  cell.Label_Lv = kit::ui_label(b, "Label_Lv", cell.OB_ACTIVE);
  return &cell;
}

// Puts the overall figures directly on the page and the detailed ones under the two stat pages.
// The lists are appended to without being cleared, so a second call on the same panel would double
// them and break the match between position and number.
void equipment_widgets(eng::SceneBuilder& b, UI_INFOR_EQUIPMENT& p, eng::Obj page) {
  p.Label_Advanturer = kit::ui_label(b, n::kInforAdvanturer, page);
  p.LABEL_POWER = kit::ui_label(b, n::kLabelPower, page);
  p.Label_Elemental_ATK = labels(b, n::kLabelElementalAtk, page, kElementEntries);
  p.Label_Elemental_HP = labels(b, n::kLabelElementalHp, page, kElementEntries);
  p.Label_Elemental_DEF = labels(b, n::kLabelElementalDef, page, kElementEntries);
  p.Label_Elemental_AS = labels(b, n::kLabelElementalAs, page, kElementEntries);
  p.Sprite_Skin_Icon = kit::ui_sprite(b, n::kSpriteSkinIcon, page, "h1");
  // Kind k must land at position k, so kinds 0 to 19 are added without a gap; skipping one would
  // shift the cells after it.
  for (int kind = 0; kind < kKindEntries; ++kind) p.Lobby_UI_Equipment.push_back(equipment_cell(b, page, kind));
  p.Label_Pet_Level = kit::ui_label(b, n::kLabelPetLevelInfor, page);

  // The stat pages: the power, the second element table, the skin and team; the ability totals;
  // the special stats.
  for (int i = 0; i < kStatPages; ++i) p.UI_STAT_INFOR.push_back(b.object(n::kUiStatInfor(i), page));
  // The pages must already have been pushed by the loop above; from here on they serve as parents.
  const eng::Obj first = p.UI_STAT_INFOR[0];
  const eng::Obj second = p.UI_STAT_INFOR[1];
  p.Label_Infor_Power = kit::ui_label(b, n::kLabelInforPower, first);
  p.Label_Infor_Elemental_ATK = labels(b, n::kLabelInforElementalAtk, first, kElementEntries);
  p.Label_Infor_Elemental_HP = labels(b, n::kLabelInforElementalHp, first, kElementEntries);
  p.Label_Infor_Elemental_DEF = labels(b, n::kLabelInforElementalDef, first, kElementEntries);
  p.Label_Infor_Elemental_AS = labels(b, n::kLabelInforElementalAs, first, kElementEntries);
  p.Sprite_Infor_Skin = kit::ui_sprite(b, n::kSpriteInforSkin, first, "h1");
  for (int s = 0; s < kTeamSlots; ++s) p.Sprite_Infor_Mon.push_back(kit::ui_sprite(b, n::kSpriteInforMon(s), first, "m1"));
  // Ability a has its name and its total at the same position in two separate lists, so both need
  // the same length.
  p.Label_Infor_Abup_Names = labels(b, n::kLabelAbupName, first, kAbilityEntries);
  p.Label_Infor_Abup_Value = labels(b, n::kLabelAbupValue, first, kAbilityEntries);
  p.LABEL_WEIGHT = kit::ui_label(b, n::kLabelWeight, second);
  p.LABEL_REDUCTION = kit::ui_label(b, n::kLabelReduction, second);
  p.LABEL_ACCURACY = kit::ui_label(b, n::kLabelAccuracy, second);
  p.LABEL_EVADE = kit::ui_label(b, n::kLabelEvade, second);
  p.LABEL_POTION_UP = kit::ui_label(b, n::kLabelPotionUp, second);
  p.LABEL_GET_ITEM = kit::ui_label(b, n::kLabelGetItem, second);
  p.LABEL_GET_GOLD = kit::ui_label(b, n::kLabelGetGold, second);
  p.LABEL_REGIST = kit::ui_label(b, n::kLabelRegist, second);
  p.LABEL_MAGIC_HIT = kit::ui_label(b, n::kLabelMagicHit, second);
  p.LABEL_SKILL_COLDTIME = kit::ui_label(b, n::kLabelSkillColdtime, second);
  p.Label_GetExp = kit::ui_label(b, n::kLabelGetExp, second);
  p.Label_Cri_Per = kit::ui_label(b, n::kLabelCriPer, second);
  p.Label_Cri_Dam = kit::ui_label(b, n::kLabelCriDam, second);
  p.Label_Double_Per = kit::ui_label(b, n::kLabelDoublePer, second);
  const eng::Ref<UI_INFOR_EQUIPMENT> panel = &p;
  // The arrows hang on the page itself, not on a stat page, so they do not disappear with the stat
  // page they turn away from.
  scene_button(b, n::kBtnInforStatRight, page, panel, &UI_INFOR_EQUIPMENT::toright_stat_infor);
  scene_button(b, n::kBtnInforStatLeft, page, panel, &UI_INFOR_EQUIPMENT::toleft_stat_infor);
}

// Builds the second info page. Neither panel keeps these blocks and rows: they carry their own
// components, which hold the references to their labels and sprites.
void blocks_and_rows(eng::SceneBuilder& b, eng::Obj page) {
  const eng::Obj data = b.object(n::kLobbyInforData, page);
  Lobby_Infor_Data& d = b.add<Lobby_Infor_Data>(data);
  d.Sprite_Hero = kit::ui_sprite(b, n::kInforSpriteHero, data, "h1");
  d.Sprite_Hero_Glow = kit::ui_sprite(b, n::kInforSpriteHeroGlow, data, "glow");
  d.Sprite_Weapon = kit::ui_sprite(b, n::kInforSpriteWeapon, data, "wp_1");
  d.Sprite_Wp_Glow = kit::ui_sprite(b, n::kInforSpriteWpGlow, data, "glow");
  d.Sprite_Pet = kit::ui_sprite(b, n::kInforSpritePet, data, "eq_15_0");
  d.Sprite_Pet_Glow = kit::ui_sprite(b, n::kInforSpritePetGlow, data, "glow");

  const eng::Obj money = b.object(n::kLobbyInforDataProperty, page);
  Lobby_Infor_Data_Property& m = b.add<Lobby_Infor_Data_Property>(money);
  m.Label_Gold = kit::ui_label(b, n::kInforLabelGold, money);
  m.Label_Gem = kit::ui_label(b, n::kInforLabelGem, money);
  m.Label_Ruby = kit::ui_label(b, n::kInforLabelRuby, money);
  m.Label_BCoin = kit::ui_label(b, n::kInforLabelBCoin, money);

  const eng::Obj honour = b.object(n::kLobbyInforHonor, page);
  Lobby_Infor_Honor& h = b.add<Lobby_Infor_Honor>(honour);
  h.Label_Hero_Lv = kit::ui_label(b, n::kInforLabelHeroLv, honour);
  h.Label_tame = kit::ui_label(b, n::kInforLabelTame, honour);
  h.Label_playtime = kit::ui_label(b, n::kInforLabelPlaytime, honour);
  h.Label_stageclear = kit::ui_label(b, n::kInforLabelStageclear, honour);
  h.Label_Book = kit::ui_label(b, n::kInforLabelBook, honour);

  // Runs from 1 to 15 inclusive, so condition 0 gets no row. A pass makes two objects with
  // different components; c = 3 gives "Lobby_Sp_Infor_3" and "Lobby_Sp_Infor_Line_3", both with
  // Sp_Index 3.
  for (int c = 1; c <= kConditionRows; ++c) {
    const eng::Obj row = b.object(n::kLobbySpInfor(c), page);
    Lobby_Sp_Infor& r = b.add<Lobby_Sp_Infor>(row);
    r.Sp_Index = c;
    r.Sprite_Icon_Sp = kit::ui_sprite(b, "Sprite_Icon_Sp", row, "sp_icon_1");
    r.Label_Sp_Name = kit::ui_label(b, "Label_Sp_Name", row);
    r.Label_Sp_Value = kit::ui_label(b, "Label_Sp_Value", row);
    const eng::Obj line = b.object(n::kLobbySpInforLine(c), page);
    Lobby_Sp_Infor_Line& l = b.add<Lobby_Sp_Infor_Line>(line);
    l.Sp_Index = c;
    l.Sprite_Icon = kit::ui_sprite(b, "Sprite_Icon", line, "sp_icon_1");
    // The child names repeat those under the row object above and those of the other conditions;
    // the parent and the stored reference tell them apart, not the name.
    l.Label_Sp_Name = kit::ui_label(b, "Label_Sp_Name", line);
    l.Label_Sp_Value = kit::ui_label(b, "Label_Sp_Value", line);
  }
  const eng::Obj turret = b.object(n::kLobbyTurretSpInfor, page);
  Lobby_Turret_Sp_Infor& t = b.add<Lobby_Turret_Sp_Infor>(turret);
  // Unlike the rows, this single block holds 16 entries, 0 to 15, with name and value at the same
  // position.
  t.Label_Sp_Name = labels(b, n::kTurretSpName, turret, kConditionEntries);
  t.Label_Sp_Value = labels(b, n::kTurretSpValue, turret, kConditionEntries);
}

// Ties labels, buttons and flashes together by stat number. The lists and the button loop take
// their length from UI_INFOR_HERO::kStats, so they change size together.
void hero_widgets(eng::SceneBuilder& b, Lobby_Main& lobby_main, UI_INFOR_HERO& p, eng::Obj page,
                  UIEF_W_Script& effects) {
  p.Sprite_Trainer_Elemental = kit::ui_sprite(b, n::kHeroSpriteElemental, page, "ele_1");
  p.Sprite_Hero = kit::ui_sprite(b, n::kHeroSpriteHero, page, "h1");
  p.Sprite_Hero_Bg = kit::ui_sprite(b, n::kHeroSpriteHeroBg, page, "hero_bg");
  p.Label_Lv = kit::ui_label(b, n::kHeroLabelLv, page);
  p.Label_Exp = kit::ui_label(b, n::kHeroLabelExp, page);
  p.Bar_Exp = kit::ui_bar(b, n::kHeroBarExp, page, "bar_exp");
  p.Label_Now_Sp = kit::ui_label(b, n::kHeroLabelNowSp, page);
  p.Label_Advanturer = kit::ui_label(b, n::kHeroLabelAdvanturer, page);
  p.Label_Status_Ability = labels(b, n::kHeroLabelStatus, page, UI_INFOR_HERO::kStats);
  p.Label_Ability_Name_0 = labels(b, n::kHeroAbilityName0, page, UI_INFOR_HERO::kStats);
  p.Label_Ability_Name_1 = labels(b, n::kHeroAbilityName1, page, UI_INFOR_HERO::kStats);
  p.Label_Ability_Stats_0 = labels(b, n::kHeroAbilityStats0, page, UI_INFOR_HERO::kStats);
  p.Label_Ability_Stats_1 = labels(b, n::kHeroAbilityStats1, page, UI_INFOR_HERO::kStats);
  // The stat-up buttons spend a point; a point spent flashes its button.
  const eng::Ref<Lobby_Main> lobby = &lobby_main;
  // Emptied first so that entry s is the player on button s, whatever the list held before.
  // BTN_Status_Up is not cleared, so it is expected to be empty on entry.
  effects.Ani_Stat_Plus.clear();
  for (int s = 0; s < UI_INFOR_HERO::kStats; ++s) {
    // The handler keeps its own copy of s and checks the lobby reference at each press, so a press
    // without a lobby does nothing. The button for stat 2 calls sp_up(2).
    const eng::Obj button = scene_button(b, n::kBtnStatusUp(s), page, [lobby, s] {
      if (Lobby_Main* l = lobby.get()) l->sp_up(s);
    });
    p.BTN_Status_Up.push_back(button);
    // The player sits on the button object itself, so the flash appears where the point was spent.
    effects.Ani_Stat_Plus.push_back(&b.add<eng::ClipPlayer>(button));
  }
}

/// Fills the cells and the sending of a dedicated slot of kind `kind` at `index` under `parent`,
/// sending its pick to `panel` (nothing without one).
template <class Slot>
Slot& dedicated(eng::SceneBuilder& b, eng::Obj parent, int kind, int index, eng::Obj panel) {
  // Kind and index together make the name unique: kind 15 with index 3 becomes "BTN_Slot_15_3".
  const eng::Obj o = b.object(n::dedicated_slot(kind, index), parent);
  b.add<eng::ui::TouchArea>(o);
  // Slot may be any class with the field names used below; one that lacks a field fails to
  // compile.
  Slot& slot = b.add<Slot>(o);
  if (panel) {
    // The pick is addressed by object and method name. "Select_Eq" is plain text, so the compiler
    // will not notice if that method is renamed in a panel class.
    slot.target = panel;
    slot.functionName = "Select_Eq";
  }
  slot.Sprite_Flame = {kit::ui_sprite(b, "Sprite_Flame_0", o, "frame"), kit::ui_sprite(b, "Sprite_Flame_1", o, "frame_line")};
  slot.Label_Lv = kit::ui_label(b, "Label_Lv", o);
  slot.UIOB_LOCK = b.object("UIOB_LOCK", o);
  slot.UI_SELECT = b.object("UI_SELECT", o);
  return slot;
}

/// The hero's item lists: one dedicated slot per item of kinds 15, 13, 17, 18, 19 and 2; each picks
/// in its kind's panel where the scene has one.
void item_lists(eng::SceneBuilder& b, eng::Obj page) {
  const eng::Obj holder = b.object(n::kHeroItemSlots, page);
  // The table holds the last index, not one past it, so the loops below start at 1 and include the
  // count: a value of 3 makes slots 1, 2 and 3, and 0 makes none. at() throws for a kind outside
  // the table.
  const auto count = [](int kind) { return editor::MAX_EQ_INDEX.at(static_cast<std::size_t>(kind)); };
  // Searches the objects built so far. A panel built later is not found, and its slots silently
  // get no target. The search runs again for each slot, as the call sits inside the loops.
  const auto panel = [&b](int kind) { return made(b, n::of_kind(n::kInvenPanel, kind)); };
  const auto list = [&b, holder](int kind) { return b.object("Hero_Items_" + std::to_string(kind), holder); };
  // Takes the slot as auto& because five different slot classes share these field names. The
  // sprite goes on the slot's own object, while the equipped mark is a child of it.
  const auto cells = [&b](auto& slot, eng::Obj o) {
    slot.Sprite_EQ = &b.add<eng::ui::Sprite>(o);
    slot.UI_EQUIP_Eq = b.object("UI_EQUIP_Eq", o);
  };

  const eng::Obj pets = list(EquipmentType::Pet);
  for (int i = 1; i <= count(EquipmentType::Pet); ++i) {
    BTN_15& s = dedicated<BTN_15>(b, pets, EquipmentType::Pet, i, panel(EquipmentType::Pet));
    // dedicated() uses the index for the object's name but does not store it, so the loop must set
    // it on the component, here and in the lists below.
    s.Index_This = i;
    cells(s, s.obj());
    s.Label_numb = kit::ui_label(b, "Label_numb", s.obj());
  }
  const eng::Obj charms = list(EquipmentType::Charm);
  for (int i = 1; i <= count(EquipmentType::Charm); ++i) {
    BTN_13& s = dedicated<BTN_13>(b, charms, EquipmentType::Charm, i, panel(EquipmentType::Charm));
    s.Index_This = i;
    cells(s, s.obj());
  }
  const eng::Obj souls = list(EquipmentType::SwordSoul);
  for (int i = 1; i <= count(EquipmentType::SwordSoul); ++i) {
    BTN_17& s = dedicated<BTN_17>(b, souls, EquipmentType::SwordSoul, i, panel(EquipmentType::SwordSoul));
    s.Index_This = i;
    cells(s, s.obj());
  }
  const eng::Obj books = list(EquipmentType::SecretBook);
  for (int i = 1; i <= count(EquipmentType::SecretBook); ++i) {
    BTN_18& s = dedicated<BTN_18>(b, books, EquipmentType::SecretBook, i, panel(EquipmentType::SecretBook));
    s.Index_This = i;
    cells(s, s.obj());
    // Book and grade slots get a Label_Have; the pet slots above have Label_numb instead, and
    // charms and souls have neither.
    s.Label_Have = kit::ui_label(b, "Label_Have", s.obj());
  }
  const eng::Obj grades = list(EquipmentType::AdventurerGrade);
  for (int i = 1; i <= count(EquipmentType::AdventurerGrade); ++i) {
    BTN_19& s = dedicated<BTN_19>(b, grades, EquipmentType::AdventurerGrade, i, panel(EquipmentType::AdventurerGrade));
    s.Index_This = i;
    cells(s, s.obj());
    s.Label_Have = kit::ui_label(b, "Label_Have", s.obj());
  }
  const eng::Obj skins = list(EquipmentType::Skin);
  for (int i = 1; i <= count(EquipmentType::Skin); ++i) {
    // The skin slot names its fields differently (skin_index, Sprite_skin, UI_EQUIP_Wp), so
    // cells() does not fit and its steps are written out here.
    BTN_Skin_Inven& s = dedicated<BTN_Skin_Inven>(b, skins, EquipmentType::Skin, i, panel(EquipmentType::Skin));
    s.skin_index = i;
    s.Sprite_skin = &b.add<eng::ui::Sprite>(s.obj());
    s.UI_EQUIP_Wp = b.object("UI_EQUIP_Wp", s.obj());
  }
}

}  // namespace

// The holder is created without a parent, which keeps both components apart from the menu pages
// that will carry their widgets. No widget field is assigned until the returned references are
// passed to build_info_page.
InfoPanels build_info_panels(eng::SceneBuilder& b) {
  const eng::Obj holder = b.object(n::kInfoPanels);
  // The two entries must follow the field order of InfoPanels; braces evaluate them left to right,
  // so the equipment panel is created first.
  return {b.add<UI_INFOR_EQUIPMENT>(b.object(n::kUiInforEquipment, holder)),
          b.add<UI_INFOR_HERO>(b.object(n::kUiInforHero, holder))};
}

// Needs lobby_main's page groups to be filled already, since the parents come from group_page,
// which throws if it cannot find the group.
void build_info_page(eng::SceneBuilder& b, Lobby_Main& lobby_main, const InfoPanels& panels, UIEF_W_Script& effects) {
  equipment_widgets(b, panels.equipment, group_page(lobby_main, &L::UI_STATE_7_INFOR, 0));
  blocks_and_rows(b, group_page(lobby_main, &L::UI_STATE_7_INFOR, 1));
  // Looked up once because the hero widgets and the item lists share this page.
  const eng::Obj hero = group_page(lobby_main, &L::UI_STATE_1_HERO, 0);
  hero_widgets(b, lobby_main, panels.hero, hero, effects);
  item_lists(b, hero);
}

}  // namespace rvd::scene
