/*
 * Puts the mine, the chests, the event banner, the dummy, the item box and the badges into the
 * lobby scene. build_lobby_world_page runs one helper per group; mine, banner_and_dummy and
 * badges_and_locks hang objects on panels, tabs and buttons that Lobby_Main already holds, so the
 * hub has to be filled in first. Components receive their parts by direct assignment, and a
 * refresh such as SetUI or SetOB_Ice is called once the parts it belongs to are in place. Badges
 * start hidden, while lock covers start shown.
 */
#include "scenes/lobby/Page_World.hpp"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/ui/TouchArea.hpp"
#include "engine/view/Animator.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/hub/Lobby_UI_Script.hpp"
#include "lobby/world/Btn_Cristal_Elemental.hpp"
#include "lobby/world/Btn_Frame_Mine.hpp"
#include "lobby/world/Lobby_Enemy.hpp"
#include "lobby/world/Lobby_Event.hpp"
#include "lobby/world/Pot_Script.hpp"
#include "lobby/world/Time_Lobby.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;
using L = Lobby_Main;
using U = Lobby_UI_Script;

/// The chests, 6 to 10, in a row between the bird and the mine building and the objects below.
constexpr int kFirstChest = 6;
// Both ends are inclusive, and the pot rows on the mine panel run over the same range, so a change
// here alters the chests and the rows together.
constexpr int kLastChest = 10;
constexpr float kChestRowY = 0;
// Measured from centre to centre: with colliders 3 wide, neighbouring chests are 3 apart.
constexpr float kChestSpacing = 6;
constexpr eng::Vec2 kChestSize{3, 3};
/// The dummy below the chests, and the item box at the top of the view.
constexpr eng::Vec3 kDummyAt{0, -12, 0};
constexpr eng::Vec3 kItemboxAt{0, 14, 0};
constexpr eng::Vec2 kItemboxSize{4, 2};

eng::Obj at(eng::SceneBuilder& b, std::string_view name, eng::Vec3 p, eng::Obj parent = {}) {
  const eng::Obj o = b.object(name, parent);
  o->transform().set_position(p);
  return o;
}

/// The page group whose int is `state`.
L::PageGroup& group(L& lobby, int L::*state) {
  // kPageGroupRows and Page_Groups share their index, so the row whose member pointer equals
  // `state` gives the place of the group in this lobby.
  for (std::size_t g = 0; g < L::kPageGroups; ++g)
    if (L::kPageGroupRows[g].state == state) return lobby.Page_Groups[g];
  throw std::logic_error("the lobby has no such page group");
}

/// Tab `t` of a page group: its object and its touch area.
eng::Obj tab(L& lobby, int L::*state, int t) {
  // A tab number past the end of the group throws from at() during the build instead of reading
  // outside the list.
  return group(lobby, state).tabs.at(static_cast<std::size_t>(t))->obj();
}
// An empty object gives an empty ref, so callers can pass a tab or button without testing it
// first.
eng::Ref<eng::ui::TouchArea> touch(const eng::Obj& o) { return o ? o->find<eng::ui::TouchArea>() : nullptr; }

// Time_Lobby is the controller behind the mine's three buttons, and the row on the mine panel
// holds what it shows. The two are joined at the end through Frame_UI_Mine, after the row has its
// buttons, looks and labels.
void mine(eng::SceneBuilder& b, L& lobby) {
  Time_Lobby& controller = b.add<Time_Lobby>(b.object(n::kTimeLobby));
  const eng::Ref<Time_Lobby> t = &controller;
  controller.Ani_Miner = &b.add<eng::Animator>(b.object(n::kMiner, controller.obj()));

  // The mine row and the pot rows all go on the first page of the dungeon group, so that group
  // must have its pages by now.
  const eng::Obj page = group(lobby, &L::UI_STATE_5_DUNGEON).pages.at(0);
  const eng::Obj row_object = b.object(n::kFrameMine, page);
  Btn_Frame_Mine& row = b.add<Btn_Frame_Mine>(row_object);
  row.OB_START = scene_button(b, n::kBtnMineStart, row_object, t, &Time_Lobby::Start_Mine);
  // The wait, get and working looks start hidden and the start button is the one left showing
  // until the row is refreshed.
  row.OB_WAIT = b.object(n::kMineWait, row_object, false);
  row.OB_GET = b.object(n::kMineGet, row_object, false);
  // Both claim buttons are children of OB_GET, so they appear and vanish with it and need no
  // switching of their own.
  scene_button(b, n::kBtnMineGet, row.OB_GET, t, &Time_Lobby::Get_Reward_Mine);
  scene_button(b, n::kBtnMineGetVideo, row.OB_GET, t, &Time_Lobby::Get_Reward_Mine_Video);
  row.OB_WORKING_ON = b.object(n::kMineWorking, row_object, false);
  row.Label_Max_Gold = kit::ui_label(b, n::kLabelMineMaxGold, row_object);
  row.Label_GetGold = kit::ui_label(b, n::kLabelMineGetGold, row_object);
  // This label lies inside OB_GET, unlike the two above it, and so is seen only while the claim
  // look is on.
  row.Label_GetGold_in_btn = kit::ui_label(b, n::kLabelMineGetGoldInBtn, row.OB_GET);
  controller.Frame_UI_Mine = &row;

  for (int pot = kFirstChest; pot <= kLastChest; ++pot) {
    const eng::Obj o = b.object(n::kCristalRow(pot), page);
    Btn_Cristal_Elemental& r = b.add<Btn_Cristal_Elemental>(o);
    // The pot number is set before SetUI runs below, so the row is refreshed with its own pot and
    // not a default one.
    r.Pot_Index = pot;
    r.Label_Name = kit::ui_label(b, n::kLabelPotName, o);
    r.Label_Infor = kit::ui_label(b, n::kLabelPotInfor, o);
    r.Label_Number = kit::ui_label(b, n::kLabelPotNumber, o);
    r.Label_Time = kit::ui_label(b, n::kLabelPotTime, o);
    r.Label_Gold = kit::ui_label(b, n::kLabelPotGold, o);
    r.Label_Get_Potion = kit::ui_label(b, n::kLabelPotPotion, o);
    r.SetUI();  // the labels were made after the row's first activation
  }
  // Refreshes the mine row last, when its labels exist and the controller already points to it.
  row.SetUI();
}

void chests(eng::SceneBuilder& b) {
  for (int c = kFirstChest; c <= kLastChest; ++c) {
    // Centres the row on x = 0 by taking 2 off the chest's place in it: chest 6 gives (0 - 2) * 6
    // = -12, chest 8 gives 0 and chest 10 gives 12. The 2 is half of the five chests' last index,
    // so it has to change if the range does.
    const float x = (static_cast<float>(c - kFirstChest) - 2) * kChestSpacing;
    const eng::Obj o = at(b, n::kChest(c), {x, kChestRowY, 0});
    b.tag(o, "CHEST");
    b.add<eng::BoxCollider>(o).size = kChestSize;
    Pot_Script& chest = b.add<Pot_Script>(o);
    chest.INDEX_CHEST = c;
    // The two looks are siblings under the chest, and the chest starts closed, with the open look
    // hidden.
    chest.OB_CHEST_CLOSE = b.object(n::kChestClose, o);
    chest.OB_CHEST_OPEND = b.object(n::kChestOpen, o, false);
  }
}

void banner_and_dummy(eng::SceneBuilder& b, L& lobby) {
  // The banner hangs under the normal master panel and so is hidden whenever that panel is.
  const eng::Obj normal = lobby.UI_MASTER.at(static_cast<std::size_t>(L::kMasterNormal));
  Lobby_Event& banner = b.add<Lobby_Event>(b.object(n::kLobbyEvent, normal));
  // The component sits on the parent and the visible part is a child, so hiding the child does not
  // switch off the component that has to show it again.
  banner.OB_EVENT = b.object(n::kObEvent, banner.obj(), false);
  banner.Label_Event = kit::ui_label(b, n::kLabelEvent, banner.OB_EVENT);

  const eng::Obj dummy = at(b, n::kLobbyEnemy, kDummyAt);
  const eng::Obj ice = b.object(n::kObIce, dummy, false);
  Lobby_Enemy& enemy = b.add<Lobby_Enemy>(dummy);
  // The ice cover and the animator are assigned before SetOB_Ice, the call that closes the dummy's
  // set-up.
  enemy.OB_ICE = ice;
  enemy.AniThis = &b.add<eng::Animator>(dummy);
  enemy.SetOB_Ice();
}

void itembox(eng::SceneBuilder& b) {
  const eng::Obj box = at(b, n::kLobbyItembox, kItemboxAt);
  b.tag(box, "Itembox");
  eng::BoxCollider& trigger = b.add<eng::BoxCollider>(box);
  // As a trigger the box reports overlaps without pushing bodies away, so what flies into it is
  // not stopped at its edge.
  trigger.is_trigger = true;
  trigger.size = kItemboxSize;
  b.object("GoldFormPos", box);
}

/// Badge list `objects` named "<name>_<i>" for i below `count`, under `parent`; a list longer than
/// its entries is a scene fault.
template <std::size_t N>
void badges(eng::SceneBuilder& b, U::Objs& objects, const std::array<bool, N>&, std::string_view name, int count,
            eng::Obj parent) {
  // N comes from the flag array passed beside the list; the array's values are not read. The check
  // keeps each badge index inside its flags: with 12 flags, a count of 12 passes and 13 throws
  // before any badge is made.
  if (static_cast<std::size_t>(count) > N)
    throw std::logic_error("the badge list " + std::string(name) + " is longer than its entries");
  // Entry i is named after i, so a badge's place in the list and the number in its name agree, as
  // in "RedIcon_Shop_Tap_0" to "RedIcon_Shop_Tap_3".
  for (int i = 0; i < count; ++i) objects.push_back(b.object(std::string(name) + "_" + std::to_string(i), parent, false));
}

// Fills the badge and lock controller. Its lists are read by index, so each one is filled in page
// or tab order, and a cover and its touch area go in together to keep their two lists in step.
void badges_and_locks(eng::SceneBuilder& b, L& lobby) {
  const eng::Obj root = b.object(n::kLobbyUiScript);
  U& u = b.add<U>(root);
  // The main buttons 0..13 with their covers, colliders, level labels and badges (page 14 has no
  // button; its badge waits under the controller).
  for (int page = 0; page <= L::kPageProficiency; ++page) {
    // A page without a tab sprite falls back to the controller's own object, so the badge list
    // still gets an entry for it and later pages keep their index.
    const eng::Ref<eng::ui::Sprite>& sprite = lobby.Sprite_UI_Invens_tap.at(static_cast<std::size_t>(page));
    const eng::Obj button = sprite ? sprite->obj() : root;
    // Covers and colliders stop before page 14, while RedIcon_Btn below takes an entry on every
    // pass and so ends up one longer than OB_LOCk_BTN.
    if (page < U::kMainButtons) {
      const eng::Obj cover = b.object(n::kLockBtn(page), button);
      u.OB_LOCk_BTN.push_back(cover);
      u.Collideer_Btn.push_back(touch(button));
      // The label is a child of the cover and so disappears when the button is unlocked and its
      // cover is hidden.
      if (page < U::kLevelLabels) u.Label_Locklv_Btn.push_back(kit::ui_label(b, n::kLabelLockLvBtn(page), cover));
    }
    u.RedIcon_Btn.push_back(b.object(n::kRedIconBtn(page), button, false));
  }
  for (int t = 0; t < 4; ++t) {
    // The Trainer lists belong to the four tabs of UI_STATE_1_HERO; cover t and collider t both
    // come from tab t.
    const eng::Obj o = tab(lobby, &L::UI_STATE_1_HERO, t);
    u.OB_LOCK_TAP_2_Trainer.push_back(b.object(n::kLockTrainerTap(t), o));
    u.Collider_TAP_2_Trainer.push_back(touch(o));
  }
  // This cover lies on the hero panel itself and not on a tab, and no collider is stored with it.
  u.OB_LOCK_TAP_1_0_TrainingManual = b.object(n::kLockTrainingManual, lobby.UI_INVENS.at(L::kPageHero));
  for (int t = 0; t < 5; ++t) {
    const eng::Obj o = tab(lobby, &L::UI_STATE_2_MONSTER, t);
    u.OB_LOCK_TAP_2_Monster.push_back(b.object(n::kLockMonsterTap(t), o));
    u.Collider_TAP_2_Monster.push_back(touch(o));
  }
  // The shop's tab 3 is a single case, so its cover, collider and label are plain fields and not
  // lists.
  const eng::Obj magic = tab(lobby, &L::UI_STATE_4_SHOP, 3);
  u.OB_LOCK_TAP_5_3_Magicshop = b.object(n::kLockMagicshop, magic);
  u.Collider_TAP_5_3_Magicshop = touch(magic);
  u.Label_Locklv_Magicshop = kit::ui_label(b, n::kLabelLockLvMagicshop, u.OB_LOCK_TAP_5_3_Magicshop);
  // These two are lists on the controller, though the scene puts just one object in each.
  u.OB_POTION.push_back(b.object(n::kObPotion, root, false));
  u.OB_PLUS_SHOP.push_back(b.object(n::kObPlusShop, root, false));
  for (int a = 0; a < 2; ++a) u.BTN_RIGHT_LEFT_MINE.push_back(b.object(n::kBtnRightLeftMine(a), root, false));

  // From here on the badges hang under the controller's object and not on the tabs they are named
  // for. The count given for each list must not exceed its flag array, or the build throws.
  badges(b, u.RedIcon_Equipment_Tap, u.Bool_RedIcon_Equipment_Tap, "RedIcon_Equipment_Tap", L::kItemKinds, root);
  badges(b, u.RedIcon_1_Trainer_Tap, u.Bool_RedIcon_1_Trainer_Tap, "RedIcon_1_Trainer_Tap", 4, root);
  badges(b, u.RedIcon_1_0_Stat_Tap, u.Bool_RedIcon_1_0_Stat_Tap, "RedIcon_1_0_Stat_Tap", 2, root);
  badges(b, u.RedIcon_2_Monster_Tap, u.Bool_RedIcon_2_Monster_Tap, "RedIcon_2_Monster_Tap", 5, root);
  badges(b, u.RedIcon_2_0_Monster_Slot, u.Bool_RedIcon_2_0_Monster_Slot, "RedIcon_2_0_Monster_Slot", 4, root);
  badges(b, u.RedIcon_2_4_Monster_Summon, u.Bool_RedIcon_2_4_Monster_Summon, "RedIcon_2_4_Monster_Summon", 6, root);
  badges(b, u.RedIcon_3_Craft_Tap, u.Bool_RedIcon_3_Craft_Tap, "RedIcon_3_Craft_Tap", 4, root);
  badges(b, u.RedIcon_3_0_Craft_Eq_Tap, u.Bool_RedIcon_3_0_Craft_Eq_Tap, "RedIcon_3_0_Craft_Eq_Tap", 11, root);
  badges(b, u.RedIcon_Shop_Tap, u.Bool_RI_Shop_Tap, "RedIcon_Shop_Tap", 4, root);
  badges(b, u.RedIcon_Shop_0_Gemshop_Tap, u.Bool_RI_Shop_0_Tap, "RedIcon_Shop_0_Gemshop_Tap", 6, root);
  badges(b, u.RedIcon_Shop_1_Summon_Tap, u.Bool_RI_Shop_1_Tap, "RedIcon_Shop_1_Summon_Tap", 6, root);
  badges(b, u.RedIcon_Shop_3_Magicshop_Tap, u.Bool_RI_Shop_3_Tap, "RedIcon_Shop_3_Magicshop_Tap", 2, root);
  badges(b, u.RedIcon_8_Quest_Tap, u.Bool_RedIcon_8_Quest_Tap, "RedIcon_8_Quest_Tap", 4, root);
  badges(b, u.RedIcon_8_0_Quest_Normal_Tap, u.Bool_RedIcon_8_0_Quest_Noraml_Tap, "RedIcon_8_0_Quest_Normal_Tap", 2, root);
  badges(b, u.RedIcon_9_Book_Tap, u.Bool_RI_9_Book_Tap, "RedIcon_9_Book_Tap", 12, root);
  badges(b, u.RedIcon_9_0_Monster_Book_Tap, u.Bool_RI_9_0_Monster_Book_Tap, "RedIcon_9_0_Monster_Book_Tap", 6, root);
  badges(b, u.RedIcon_10_Event_Tap, u.Bool_RI_10_Event_Tap, "RedIcon_10_Event_Tap", 2, root);
  badges(b, u.RedIcon_10_1_Tap, u.Bool_RI_10_1_Tap, "RedIcon_10_1_Tap", 2, root);
  badges(b, u.RedIcon_12_Potion_Tap, u.Bool_RI_12_Potion_Tap, "RedIcon_12_Potion_Tap", 3, root);
  badges(b, u.RedIcon_Collection_Tap, u.Bool_RI_13_Colletion_Tap, "RedIcon_Collection_Tap", 9, root);
  badges(b, u.RedIcon_Collection_Tap0_Moncl, u.Bool_RI_13_Colletion_1_moncl_Tap, "RedIcon_Collection_Tap0_Moncl", 5, root);
  badges(b, u.RedIcon_Collection_Tap2_Eqcl, u.Bool_RI_13_Colletion_2_eq1cl_Tap, "RedIcon_Collection_Tap2_Eqcl", 5, root);
  badges(b, u.RedIcon_Collection_Tap2_Eqcl_2, u.Bool_RI_13_Colletion_3_eq2cl_Tap, "RedIcon_Collection_Tap2_Eqcl_2", 5, root);
  badges(b, u.RedIcon_Collection_Tap2_Eqcl_3, u.Bool_RI_13_Colletion_4_eq3cl_Tap, "RedIcon_Collection_Tap2_Eqcl_3", 5, root);
  badges(b, u.RedIcon_Collection_Tap3_Matcl, u.Bool_RI_13_Colletion_5_matcl_Tap, "RedIcon_Collection_Tap3_Matcl", 6, root);
  badges(b, u.RedIcon_Collection_Tap7, u.Bool_RI_13_Colletion_7_Tap, "RedIcon_Collection_Tap7", 5, root);
  badges(b, u.RedIcon_Collection_Tap8, u.Bool_RI_13_Colletion_8_Tap, "RedIcon_Collection_Tap8", 5, root);
  badges(b, u.RedIcon_15_Pro_Tap, u.Bool_RI_15_Pro_Tap, "RedIcon_15_Pro_Tap", 4, root);
  badges(b, u.RedIcon_15_1, u.Bool_RI_15_1, "RedIcon_15_1", 5, root);
  badges(b, u.RedIcon_15_2, u.Bool_RI_15_2, "RedIcon_15_2", 7, root);
  badges(b, u.RedIcon_15_3, u.Bool_RI_15_3, "RedIcon_15_3", 5, root);
  // The arrows' badges sit on the kind selector's buttons when the hub has them, and otherwise
  // wait under the controller so that the refs are filled either way.
  u.RedIcon_Equipment_Btn_Left = b.object(n::kRedIconEquipmentLeft, lobby.BTN_0_TYPE_LEFT ? lobby.BTN_0_TYPE_LEFT : root, false);
  u.RedIcon_Equipment_Btn_Right = b.object(n::kRedIconEquipmentRight, lobby.BTN_0_TYPE_RIGHT ? lobby.BTN_0_TYPE_RIGHT : root, false);
  u.RedIcon_Hero_Stat_Icon = b.object(n::kRedIconHeroStat, root, false);
  u.RedIcon_Not_Enough_Red_Potion = b.object(n::kRedIconNoRedPotion, root, false);
  u.RedIcon_Not_Enough_Trainer_Potion = b.object(n::kRedIconNoTrainerPotion, root, false);
  u.RedIcon_Not_Enough_Red_Egg = b.object(n::kRedIconNoEgg, root, false);
  u.RedIcon_Left_Mine_Btn = b.object(n::kRedIconLeftMine, root, false);
  u.OB_ARROW_AUTOSELECT = b.object(n::kArrowAutoSelect, root, false);
}

}  // namespace

// The badges go last, after the mine, the chests and the other objects exist.
void build_lobby_world_page(eng::SceneBuilder& b, Lobby_Main& lobby_main) {
  mine(b, lobby_main);
  chests(b);
  banner_and_dummy(b, lobby_main);
  itembox(b);
  badges_and_locks(b, lobby_main);
}

}  // namespace rvd::scene
