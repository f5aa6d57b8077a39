/*
 * Fills the world map's Select_Map with its widgets. build_select_map_panels makes three top pages
 * under the map's object: the map page with chapter and mode buttons, the mode page with chapters
 * and dungeon panels, and the ticket shop. Taps go back to Select_Map or to the panel that owns
 * the button, through refs. Many lists here are indexed by mode, chapter or stage, so the order of
 * the push_back calls and the empty entries at their start are part of the contract with the
 * components that read them.
 */
#include "scenes/lobby/SelectMapPanels.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "collection/views/UI_EQUIPMENT_VIEW.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "feedback/buttons/BtnMsg.hpp"
#include "lobby/hub/Top_Infor_Data.hpp"
#include "lobby/map/Btn_Dg_0.hpp"
#include "lobby/map/Frame_Dg_0.hpp"
#include "lobby/map/Select_Map.hpp"
#include "lobby/map/UI_Btn_Ticket_Buy.hpp"
#include "lobby/map/UI_D_Mode.hpp"
#include "lobby/map/UI_D_Mode_Adv.hpp"
#include "lobby/map/UI_D_Mode_Arena.hpp"
#include "lobby/map/UI_D_Mode_Tower.hpp"
#include "lobby/map/Unlock_Map_Select.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "scenes/kit/SceneButton.hpp"

namespace rvd::scene {

namespace {

namespace n = names::map;

// UI_ALL gets this many pages, and Select_Map's kPageMap, kPageMode and kPageTicketShop have to
// stay below it, as they index that list.
constexpr int kTopPages = 3;
/// The dungeon list's pages: 0 closed, 1 open.
constexpr int kDungeonListPages = 2;
/// The world strips' pages (the adventurer trial lies on page 2 of the first).
constexpr int kWorldPages = 3;
constexpr int kWorld2Pages = 2;
/// The mode page holds entries 0 to 12.
constexpr int kLastMode = 12;
constexpr int kStarObjects = 4;
// These three modes have panel classes of their own; the other dungeon modes share UI_D_Mode.
constexpr int kTrialMode = 9;
constexpr int kTowerMode = 10;
constexpr int kArenaMode = 11;
/// The modes whose panels show a soul or a material drop.
constexpr bool with_soul(int mode) { return mode == 4 || mode == 6 || mode == 7 || mode == 8 || mode == 12; }
// The trial is the one exception, since its panel gets an egg and an equipment sprite of its own
// instead.
constexpr bool with_material(int mode) { return mode != kTrialMode; }

// The component sits on a fresh child object, so the label can be moved or hidden without touching
// the parent.
eng::Ref<eng::ui::Label> label(eng::SceneBuilder& b, std::string_view name, eng::Obj parent) {
  return &b.add<eng::ui::Label>(b.object(name, parent));
}

eng::Ref<eng::ui::Sprite> sprite(eng::SceneBuilder& b, std::string_view name, eng::Obj parent) {
  return &b.add<eng::ui::Sprite>(b.object(name, parent));
}

/// A button whose sprite and touch area the screen tints and switches.
struct LockableButton {
  eng::Obj object;
  eng::Ref<eng::ui::Sprite> sprite;
  eng::Ref<eng::ui::TouchArea> area;
};

// The touch area is looked up and not added, because scene_button has already put one on the
// object; the sprite is added here so that callers can tint it.
LockableButton lockable_button(eng::SceneBuilder& b, std::string_view name, eng::Obj parent,
                               std::function<void()> on_click) {
  LockableButton l;
  l.object = scene_button(b, name, parent, std::move(on_click));
  l.sprite = &b.add<eng::ui::Sprite>(l.object);
  l.area = l.object->find<eng::ui::TouchArea>();
  return l;
}

/// An item cell of a stage's drop preview.
eng::Obj drop_cell(eng::SceneBuilder& b, std::string_view name, eng::Obj parent) {
  const eng::Obj cell = b.object(name, parent);
  UI_EQUIPMENT_VIEW& view = b.add<UI_EQUIPMENT_VIEW>(cell);
  view.Label_No = label(b, "Label_No", cell);
  view.Sprite_Equipment = sprite(b, "Sprite_Equipment", cell);
  view.Sprite_Monster = sprite(b, "Sprite_Monster", cell);
  // The loop takes its length from the view's own array, so each background slot is filled
  // whatever its size.
  for (std::size_t k = 0; k < view.Sprite_Color_Bg.size(); ++k)
    view.Sprite_Color_Bg[k] = sprite(b, "Sprite_Color_Bg_" + std::to_string(k), cell);
  view.OB_GETTED = b.object("OB_GETTED", cell, false);
  return cell;
}

// Adds one stage to a chapter page. `stage` is the running number across all chapters, used for
// the object names and the run, while the page finds the button by its place in its lists.
void stage_button(eng::SceneBuilder& b, Frame_Dg_0& page, eng::Obj parent, int stage) {
  const eng::Obj o = b.object(n::kBtnStage(stage), parent);
  Btn_Dg_0* button = &b.add<Btn_Dg_0>(o);
  const eng::Ref<Btn_Dg_0> ref = button;
  // The tap starts the run; the button's number message stays unset.
  b.add<eng::ui::TouchArea>(o);
  // The tap holds a ref and tests it when it fires, so a tap on a button that is gone does
  // nothing.
  b.add<eng::ui::Button>(o).on_click.push_back([ref] {
    if (Btn_Dg_0* s = ref.get()) s->togo_dungeon();
  });
  button->Game_Mode = 1;
  button->stage = stage;
  // Found on the object because the touch area was added above; this line has to stay after it.
  button->Collider_EnterBtn = o->find<eng::ui::TouchArea>();
  button->OB_LOCK = b.object(n::kLockStage(stage), o, false);
  button->OB_STARS = b.object(n::kStarsStage(stage), o);
  // The stars are children of OB_STARS and start hidden, so hiding that one object hides the whole
  // set.
  for (int s = 0; s < kStarObjects; ++s) button->OB_STAR.push_back(b.object(n::star_name(stage, s), button->OB_STARS, false));
  button->OB_NOW_ON = b.object(n::kNowStage(stage), o, false);
  button->OB_ARROW = b.object(n::kArrowStage(stage), o, false);
  button->Label_Stage_Name = label(b, n::kLabelStage(stage), o);
  button->Label_Lv = label(b, n::kLabelStageLv(stage), o);
  page.Btns_Stage.push_back(ref);
  // The three drop cells hang under the chapter page, beside the button and not inside it. They
  // are pushed together with the button, so one index reaches a stage's button and all its drops.
  page.DROP_ITEM_MON.push_back(drop_cell(b, n::kDropMon(stage), parent));
  page.DROP_ITEM_EQ1.push_back(drop_cell(b, n::kDropEq1(stage), parent));
  page.DROP_ITEM_EQ2.push_back(drop_cell(b, n::kDropEq2(stage), parent));
}

eng::Obj chapter_page(eng::SceneBuilder& b, eng::Obj parent, int chapter) {
  // Chapter pages start hidden, since they all lie on the same mode page.
  const eng::Obj root = b.object(n::kChapter(chapter), parent, false);
  Frame_Dg_0& page = b.add<Frame_Dg_0>(root);
  page.Chapter = chapter;
  page.Label_Chapter_Name = label(b, n::kLabelChapterName(chapter), root);
  page.Bar_Star = &b.add<eng::ui::ProgressBar>(b.object(n::kBarStar(chapter), root));
  // Entry 0 of the per-stage lists is not used.
  page.Btns_Stage.push_back({});
  page.DROP_ITEM_MON.push_back({});
  page.DROP_ITEM_EQ1.push_back({});
  page.DROP_ITEM_EQ2.push_back({});
  // Stage numbers run on from chapter to chapter: chapter 1 starts at 1 and chapter 2 at kStages +
  // 1. With the empty entry 0, list index i is the stage's place within its chapter.
  for (int i = 1; i <= Frame_Dg_0::kStages; ++i)
    stage_button(b, page, root, Frame_Dg_0::kStages * (chapter - 1) + i);

  const eng::Ref<Frame_Dg_0> frame = &page;
  using Claim = void (Frame_Dg_0::*)();
  // The order must follow the tiers, as claims[k] is bound to the button, mark and reward widgets
  // of tier k below.
  const Claim claims[Frame_Dg_0::kTiers] = {&Frame_Dg_0::reward_star_10, &Frame_Dg_0::reward_star_20,
                                            &Frame_Dg_0::reward_star_30};
  for (int k = 0; k < Frame_Dg_0::kTiers; ++k) {
    const eng::Obj claim = scene_button(b, n::reward_claim(chapter, k), root, frame, claims[k]);
    b.add<BtnMsg>(claim);  // takes the chapter number the page hands its claim buttons
    // Hidden at first, as is the claimed mark below, so a fresh page offers no reward until it has
    // been refreshed.
    claim->set_active(false);
    page.OB_BTN_GET_REWARD.push_back(claim);
    page.OB_GETED_REWARD.push_back(b.object(n::reward_claimed(chapter, k), root, false));
    page.Sprite_GET_REWARD.push_back(sprite(b, n::reward_part("Reward_Frame_", chapter, k), root));
    page.Sprite_GET_REWARD_Round.push_back(sprite(b, n::reward_part("Reward_Ring_", chapter, k), root));
    page.Sprite_Get_Reward_Box.push_back(sprite(b, n::reward_part("Reward_Icon_", chapter, k), root));
    page.Label_Get_Reward_Box.push_back(label(b, n::reward_part("Label_Reward_", chapter, k), root));
  }
  return root;
}

/// The parts every panel has; `mode` names its objects.
void panel_parts(eng::SceneBuilder& b, DungeonPanel& p, eng::Obj root, int mode, bool paging, bool long_paging) {
  // The ref is to the base class, so the buttons below call the shared DungeonPanel methods
  // whichever panel type was passed in.
  const eng::Ref<DungeonPanel> panel = &p;
  p.MODE = mode;
  p.Label_Name = label(b, n::kPanelName(mode), root);
  p.Label_Dungeon_Name = label(b, n::kPanelStageName(mode), root);
  // The arena's Label_Stage stays an empty ref.
  if (mode != kArenaMode) p.Label_Stage = label(b, n::kPanelStage(mode), root);
  p.Label_Key = label(b, n::kPanelKey(mode), root);
  p.BTN_GO = scene_button(b, n::kPanelGo(mode), root, panel, &DungeonPanel::togo_mode);
  // The sprite goes on the button's own object, next to its touch area, so that the button can be
  // tinted as a whole.
  p.Sprite_Go_Btn = &b.add<eng::ui::Sprite>(p.BTN_GO);
  p.BTN_LOCK = b.object(n::kPanelLock(mode), root, false);
  if (paging) {
    p.BTN_LEFT = scene_button(b, n::kPanelLeft(mode), root, panel, &DungeonPanel::toleft_mode);
    p.BTN_RIGHT = scene_button(b, n::kPanelRight(mode), root, panel, &DungeonPanel::toright_mode);
  }
  // The ten-step arrows are not kept in any field of the panel; nothing here can hide them later
  // by ref.
  if (long_paging) {
    scene_button(b, n::kPanelLeft10(mode), root, panel, &DungeonPanel::toleft_mode_10);
    scene_button(b, n::kPanelRight10(mode), root, panel, &DungeonPanel::toright_mode_10);
  }
  // From here the names carry no mode number and repeat in each panel, so a lookup by name alone
  // is ambiguous and has to start from the panel's root.
  p.Sprite_Drop_Color_Bg.push_back(sprite(b, "Drop_Color_Bg", root));
  p.Sprite_Key = sprite(b, "Sprite_Key", root);
  p.Sprite_Boss = sprite(b, "Sprite_Boss", root);
  // The flag is set together with its widgets: where it is false, the soul refs stay empty and
  // must not be used. The same holds for the material flag. Mode 4 gets both sets, mode 9 neither,
  // and mode 2 just the material.
  p.Bool_With_Soul = with_soul(mode);
  if (p.Bool_With_Soul) {
    p.Sprite_Icon_Soul = sprite(b, "Sprite_Icon_Soul", root);
    p.Label_Soul_No = label(b, "Label_Soul_No", root);
    p.Sprite_Frame_Soul_Color.push_back(sprite(b, "Soul_Frame", root));
  }
  p.Bool_With_Material = with_material(mode);
  if (p.Bool_With_Material) {
    p.Sprite_Icon_Material = sprite(b, "Sprite_Icon_Material", root);
    p.Sprite_Frame_Material_Color.push_back(sprite(b, "Material_Frame", root));
  }
}

// Makes the hidden panel of one mode, stores it in the Select_Map field for that mode and returns
// its root for UI_MODE. It is called for the modes from 2 to 12.
eng::Obj dungeon_panel(eng::SceneBuilder& b, Select_Map& map, eng::Obj parent, int mode) {
  const eng::Obj root = b.object(n::kPanel(mode), parent, false);
  switch (mode) {
    case kTrialMode: {
      UI_D_Mode_Adv& p = b.add<UI_D_Mode_Adv>(root);
      // The shared parts come first; the trial's flags are both false, so its reward is shown by
      // the egg, number and equipment widgets added here.
      panel_parts(b, p, root, mode, true, true);
      p.Sprite_Egg = sprite(b, "Sprite_Egg", root);
      p.Label_No = label(b, "Label_No", root);
      p.Sprite_Drop_Equipment = sprite(b, "Sprite_Drop_Equipment", root);
      map.Mode_9_Adv = &p;
      break;
    }
    case kTowerMode: {
      UI_D_Mode_Tower& p = b.add<UI_D_Mode_Tower>(root);
      panel_parts(b, p, root, mode, true, true);
      // An extra look that starts hidden, beside the go button and the lock from the shared parts.
      p.BTN_CLEARED = b.object(n::kPanelCleared(mode), root, false);
      map.Mode_10_Tower = &p;
      break;
    }
    case kArenaMode: {
      UI_D_Mode_Arena& p = b.add<UI_D_Mode_Arena>(root);
      // The last argument leaves out the ten-step arrows, so the arena moves one step at a time.
      panel_parts(b, p, root, mode, true, false);
      map.Mode_11_Arena = &p;
      break;
    }
    default: {
      UI_D_Mode& p = b.add<UI_D_Mode>(root);
      panel_parts(b, p, root, mode, true, true);
      const eng::Ref<UI_D_Mode> panel = &p;
      // The second go button belongs to UI_D_Mode alone and so is bound through a ref of that type
      // and not of the base.
      p.BTN_GO_Pass = scene_button(b, n::kPanelPass(mode), root, panel, &UI_D_Mode::togo_mode_pass);
      p.Sprite_Go_Pass_Btn = &b.add<eng::ui::Sprite>(p.BTN_GO_Pass);
      // Maps a mode to its field: slots[5] is Mode_5. Entries 0 and 1 are null because those modes
      // do not reach this function, and 12 is handled apart since the table ends at 8. A new mode
      // that falls to this branch needs a slot or a case of its own.
      eng::Ref<UI_D_Mode>* slots[] = {nullptr,     nullptr,     &map.Mode_2, &map.Mode_3, &map.Mode_4,
                                      &map.Mode_5, &map.Mode_6, &map.Mode_7, &map.Mode_8};
      if (mode == kLastMode) map.Mode_12 = &p;
      else *slots[mode] = &p;
      break;
    }
  }
  return root;
}

// Ticket_Btns follows the order of kTicketModes, so an index into it is not a mode number; the
// row's MODE says which mode it sells for.
void ticket_row(eng::SceneBuilder& b, Select_Map& map, eng::Obj parent, int mode) {
  const eng::Obj root = b.object(n::kTicketRow(mode), parent);
  UI_Btn_Ticket_Buy& row = b.add<UI_Btn_Ticket_Buy>(root);
  row.MODE = mode;
  row.Label_Name = label(b, n::kTicketName(mode), root);
  row.Sprite_Key = sprite(b, "Sprite_Key", root);
  row.Label_Now_Ticket = label(b, n::kTicketNow(mode), root);
  row.Label_Today_Buyed = label(b, n::kTicketBought(mode), root);
  row.Label_Price = label(b, n::kTicketPrice(mode), root);
  const eng::Ref<UI_Btn_Ticket_Buy> ref = &row;
  row.BTN_BUY = scene_button(b, n::kBtnBuyTicket(mode), root, ref, &UI_Btn_Ticket_Buy::tobuy_ticket);
  row.Sprite_Buy_Btn = &b.add<eng::ui::Sprite>(row.BTN_BUY);
  row.BTN_MAX = b.object(n::kTicketMax(mode), root, false);
  map.Ticket_Btns.push_back(ref);
}

/// The map page: chapter buttons, mode buttons with their locks, the special buttons, the world
/// strips, the dungeon list and mode 3's gold sweep.
void map_page(eng::SceneBuilder& b, Select_Map& map, eng::Obj page) {
  const eng::Ref<Select_Map> m = &map;
  // Chapters count from 1, so an empty entry 0 lets chapter c be found at index c in all three
  // lists.
  map.Sprite_Chapter_Map.push_back({});
  map.Collider_Chapter_Map.push_back({});
  map.OB_LOCKIMG_Chapter.push_back({});
  for (int c = 1; c <= editor::MAX_CHAPTER; ++c) {
    // The chapter is captured by value: the tap comes long after the loop variable is gone.
    const LockableButton button = lockable_button(b, n::kBtnChapter(c), page, [m, c] {
      if (Select_Map* s = m.get()) s->toselect_chapter(c);
    });
    map.Sprite_Chapter_Map.push_back(button.sprite);
    map.Collider_Chapter_Map.push_back(button.area);
    // The lock is a child of the button and starts hidden, so it moves and hides with it.
    map.OB_LOCKIMG_Chapter.push_back(b.object(n::kLockChapter(c), button.object, false));
  }

  const eng::Obj locks_root = b.object(n::kUnlockMapSelect, page);
  Unlock_Map_Select& locks = b.add<Unlock_Map_Select>(locks_root);
  // Five lists indexed by mode grow in step here. Modes 0 and 1 have no button and push empty
  // entries, so whoever walks the lists has to start at 2 or test the refs.
  for (int mode = 0; mode <= kLastMode; ++mode) {
    if (mode < 2) {
      locks.Sprite_Map_Mode_Icon_Gray.push_back({});
      locks.Label_Unlock_Lv_Mode.push_back({});
      locks.RedIcon_Map_Mode.push_back({});
      locks.OB_LOCK_BTN_Map_Mode.push_back({});
      locks.Collider_BTN_Map_Mode.push_back({});
      continue;
    }
    // This covers modes 2 to 12, so the trial, the tower and the arena get a button here too.
    const LockableButton button = lockable_button(b, n::kBtnMode(mode), page, [m, mode] {
      if (Select_Map* s = m.get()) s->toselect_mode(mode);
    });
    locks.Sprite_Map_Mode_Icon_Gray.push_back(button.sprite);
    locks.Collider_BTN_Map_Mode.push_back(button.area);
    locks.Label_Unlock_Lv_Mode.push_back(label(b, n::kLabelModeLv(mode), button.object));
    locks.RedIcon_Map_Mode.push_back(b.object(n::kRedMode(mode), button.object, false));
    locks.OB_LOCK_BTN_Map_Mode.push_back(b.object(n::kLockMode(mode), button.object, false));
  }
  // This button opens no mode panel; it calls toworld_mode, and its lock parts go to single fields
  // instead of the lists by mode.
  const LockableButton dungeons = lockable_button(b, n::kBtnSpDungeon, page, [m] {
    if (Select_Map* s = m.get()) s->toworld_mode(1);
  });
  locks.Sprite_Icon_Sp1_Btn = dungeons.sprite;
  locks.Collider_Sp1_Btn = dungeons.area;
  locks.OB_LOCK_Sp1_Btn = b.object(n::kLockSpDungeon, dungeons.object, false);
  locks.Label_Lv_Sp1 = label(b, n::kLabelSpDungeonLv, dungeons.object);
  locks.RedIcon_Sp_Dungeon = b.object(n::kRedSpDungeon, dungeons.object, false);
  // A second way into the trial: it makes the same toselect_mode(9) call as the trial's button
  // from the loop, but has its own lock, level label and badge.
  const LockableButton trial = lockable_button(b, n::kBtnSpTrial, page, [m] {
    if (Select_Map* s = m.get()) s->toselect_mode(kTrialMode);
  });
  locks.Sprite_Icon_Sp2_Btn = trial.sprite;
  locks.Collider_Sp2_Btn = trial.area;
  locks.OB_LOCK_Sp2_Btn = b.object(n::kLockSpTrial, trial.object, false);
  locks.Label_Lv_Sp2 = label(b, n::kLabelSpTrialLv, trial.object);
  locks.RedIcon_Sp2_Dungeon = b.object(n::kRedSpTrial, trial.object, false);

  // All list and world pages start hidden, so none of them is seen until one is switched on.
  for (int i = 0; i < kDungeonListPages; ++i) map.UI_ALL_DUNGEON.push_back(b.object(n::kDungeonList(i), page, false));
  for (int i = 0; i < kWorldPages; ++i) map.UI_WORLD.push_back(b.object(n::kWorldPage(i), page, false));
  for (int i = 0; i < kWorld2Pages; ++i) map.UI_WORLD_2.push_back(b.object(n::kWorld2Page(i), page, false));
  map.Label_Wolrd = label(b, n::kLabelWorld, page);
  map.Sprite_World_Color = sprite(b, "World_Color", page);
  map.Label_Wolrd_2 = label(b, n::kLabelWorld2, page);
  map.Sprite_World_2_Color = sprite(b, "World_2_Color", page);
  map.Label_Wolrd_3 = label(b, n::kLabelWorld3, page);
  map.Sprite_World_3_Color = sprite(b, "World_3_Color", page);
  scene_button(b, n::kBtnWorldLeft, page, m, &Select_Map::toleft_world);
  scene_button(b, n::kBtnWorldRight, page, m, &Select_Map::toright_world);
  scene_button(b, n::kBtnSpLeft, page, m, &Select_Map::toleft_sp);
  scene_button(b, n::kBtnSpRight, page, m, &Select_Map::toright_sp);
  // The sweep button sits on the map page itself and calls Select_Map directly, without going
  // through mode 3's panel.
  scene_button(b, n::kBtnMode3Pass, page, m, &Select_Map::togo_mode_3_pass);
  // The ticket shop is reached from two pages; the page number in the name keeps the two buttons
  // apart.
  scene_button(b, n::kBtnTicketShop(Select_Map::kPageMap), page, m, &Select_Map::toticketshop);
}

/// The bar of the record's gold, gems, rubies, material 147 and potions.
void currency_bar(eng::SceneBuilder& b, Select_Map& map, eng::Obj parent) {
  const eng::Obj root = b.object(n::kTopInforData, parent);
  Top_Infor_Data& bar = b.add<Top_Infor_Data>(root);
  bar.Label_Gold = label(b, n::kTopGold, root);
  bar.Label_Gem = label(b, n::kTopGem, root);
  bar.Label_Ruby = label(b, n::kTopRuby, root);
  bar.Label_M147 = label(b, n::kTopM147, root);
  // The place in Label_Potion is the potion kind, so the labels must be pushed in kind order.
  for (int k = 0; k < Top_Infor_Data::kPotionKinds; ++k) bar.Label_Potion.push_back(label(b, n::kTopPotion(k), root));
  map.TOP_INFOR_DATA = &bar;
}

}  // namespace

// Expects a Select_Map that already sits on an object, and appends to its lists without clearing
// them, so it may run just once for each map.
void build_select_map_panels(eng::SceneBuilder& b, Select_Map& map) {
  const eng::Obj root = map.obj();
  const eng::Ref<Select_Map> m = &map;
  // Just the map page starts shown. The pages have to exist before the steps below, which take
  // them from UI_ALL by index.
  for (int p = 0; p < kTopPages; ++p) map.UI_ALL.push_back(b.object(n::kPage(p), root, p == Select_Map::kPageMap));
  map_page(b, map, map.UI_ALL[Select_Map::kPageMap]);

  const eng::Obj mode_page = map.UI_ALL[Select_Map::kPageMode];
  scene_button(b, n::kBtnCloseMode, mode_page, m, &Select_Map::CloseUI);
  scene_button(b, n::kBtnTicketShop(Select_Map::kPageMode), mode_page, m, &Select_Map::toticketshop);
  // Each pass pushes exactly one entry to UI_MODE, whichever branch it takes, so UI_MODE[mode] is
  // the page of that mode. Skipping a mode would shift all those after it.
  for (int mode = 0; mode <= kLastMode; ++mode) {
    if (mode == Select_Map::kModeAdventure) {
      const eng::Obj chapters = b.object(n::kModePage(mode), mode_page, false);
      map.UI_MODE.push_back(chapters);
      // Entry 0 is a real but empty hidden object here, unlike the empty refs used elsewhere, so
      // chapter c is at index c and switching the whole list on or off meets no gap.
      map.UI_CHAPTER.push_back(b.object(n::kChapter(0), chapters, false));
      for (int c = 1; c <= editor::MAX_CHAPTER; ++c) map.UI_CHAPTER.push_back(chapter_page(b, chapters, c));
    } else if (mode < 2) {
      map.UI_MODE.push_back(b.object(n::kModePage(mode), mode_page, false));
    } else {
      map.UI_MODE.push_back(dungeon_panel(b, map, mode_page, mode));
    }
  }

  const eng::Obj shop = map.UI_ALL[Select_Map::kPageTicketShop];
  scene_button(b, n::kBtnCloseTicketShop, shop, m, &Select_Map::CloseUI_ticketshop);
  // Two ways out of the shop: the button above calls CloseUI_ticketshop, while this one calls the
  // same CloseUI as the mode page's close button.
  scene_button(b, n::kBtnCloseAll, shop, m, &Select_Map::CloseUI);
  for (const int mode : kTicketModes) ticket_row(b, map, shop, mode);

  currency_bar(b, map, root);
  // The feedback hub and the click player stand on objects without a parent, so hiding the map's
  // pages does not switch them off.
  FeedbackTemplates::add_hub(b, b.object(n::kEffectManager));
  FeedbackTemplates::add_click_player(b, b.object(n::kEffectManagerClick));
}

}  // namespace rvd::scene
