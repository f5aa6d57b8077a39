// Every registered scene, built headless on the shipped content after the first scene has brought
// up the carried managers: every button has a handler and a touch area; the names the pages' names
// headers give exist in their scene, and a name that the autoplay, a runner or a component finds by
// name is the only one of its kind; every template list that a component of the scene reads holds
// a template.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/flights/MMR_T_Success_Move.hpp"
#include "battle/pickups/Pickup.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Template.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/TouchArea.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "feedback/battle_fx/UIEF_Battle_Script.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "lobby/hub/UI_Tuto_Popup.hpp"
#include "rules/ItemKindModel.hpp"
#include "scenes/Managers.hpp"
#include "scenes/SceneRegistry.hpp"
#include "scenes/battle/Page_Controls.hpp"
#include "scenes/battle/Page_Field.hpp"
#include "scenes/battle/Page_Hud.hpp"
#include "scenes/battle/Page_PotionShop.hpp"
#include "scenes/battle/Page_Result.hpp"
#include "scenes/battle/Page_Taming.hpp"
#include "scenes/battle/Page_Tutorials.hpp"
#include "scenes/kit/BattleTemplates.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/launch/Page_AD.hpp"
#include "scenes/launch/Page_Consent.hpp"
#include "scenes/launch/Page_SelectMon.hpp"
#include "scenes/lobby/Page_CheckIn.hpp"
#include "scenes/lobby/Page_Collections.hpp"
#include "scenes/lobby/Page_Craft.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Currency.hpp"
#include "scenes/lobby/Page_Effects.hpp"
#include "scenes/lobby/Page_Input.hpp"
#include "scenes/lobby/Page_Hero.hpp"
#include "scenes/lobby/Page_Info.hpp"
#include "scenes/lobby/Page_Inventory.hpp"
#include "scenes/lobby/Page_Lobby.hpp"
#include "scenes/lobby/Page_Quests.hpp"
#include "scenes/lobby/Page_Monsters.hpp"
#include "scenes/lobby/Page_Rank.hpp"
#include "scenes/lobby/Page_SelectMap.hpp"
#include "scenes/lobby/SelectMapPanels.hpp"
#include "scenes/lobby/Page_Settings.hpp"
#include "scenes/lobby/Page_Shop.hpp"
#include "scenes/lobby/Page_ShopDraws.hpp"
#include "scenes/lobby/Page_ShopPacks.hpp"
#include "scenes/lobby/Page_Tutorials.hpp"
#include "scenes/lobby/Page_World.hpp"
#include "scenes/world/Page_World.hpp"

namespace rvd::testing {
namespace {

using eng::testing::kFrame;

/// A name a scene holds. `looked_up`: the autoplay, a runner, a component or a builder finds the
/// object by its name, so it must be the only object of that name.
struct Named {
  // The text is owned, not viewed. Many names are composed by a call such as row(i) or
  // of_kind(name, kind) and reach found() and built() as views, so a stored view would depend on
  // the life of the argument it came from.
  std::string name;
  // Sets how strict the count in the names test is: true asks for exactly one living object of the
  // name, false for at least one. The default suits names that a row of similar widgets may share.
  bool looked_up = false;
};

/// `name`, found by name.
Named found(std::string_view name) { return {std::string(name), true}; }
/// `name`, only built.
Named built(std::string_view name) { return {std::string(name), false}; }
/// The names `row(first)` to `row(last)`.
std::vector<Named> row(const names::Numbered& row, int first, int last, bool looked_up = false) {
  // Both ends are included, so row(lobby::kBtnFps, 0, 2) gives three names, and a first greater
  // than last gives an empty vector, which checks nothing. The looked_up flag holds for the whole
  // row; a row with mixed needs has to be split into several calls.
  std::vector<Named> out;
  // The braces fill Named in the order of its fields, name first and looked_up second, so
  // reordering the struct would break this line.
  for (int i = first; i <= last; ++i) out.push_back({row(i), looked_up});
  return out;
}

/// Every page group of the lobby's hub: its holder, its pages and, where it has tabs, its tabs.
std::vector<Named> group_names() {
  // The names come from the hub's own table, not from a list written out here, so a group added to
  // kPageGroupRows is checked without a change to this test. All of them are only built: a count
  // of one or more is enough.
  std::vector<Named> out;
  // A reference, so the table is read in place. Its type is left to auto because the loop below
  // needs just three fields of a row: name, state and look.
  const auto& rows = Lobby_Main::kPageGroupRows;
  for (std::size_t g = 0; g < Lobby_Main::kPageGroups; ++g) {
    out.push_back(built(rows[g].name));
    // The page count isn't stored in the row. It follows from the state member the row points at:
    // the group driven by UI_STATE_0 has a page for each item kind, and the others have two. A new
    // group with another number of pages needs a case here, or its further pages go unchecked.
    const int pages = rows[g].state == &Lobby_Main::UI_STATE_0 ? Lobby_Main::kItemKinds : 2;
    for (int p = 0; p < pages; ++p) {
      // Pages are numbered from 0 and named after their group. A two-page group without tabs adds
      // three names in all, its holder and two pages; with tabs it adds five.
      out.push_back(built(names::lobby::group_page(rows[g].name, p)));
      // A group whose look is None has no tab objects, so asking for their names would fail the
      // test. Where tabs exist there is one for each page, under the same number.
      if (rows[g].look != Lobby_Main::TabLook::None) out.push_back(built(names::lobby::group_tab(rows[g].name, p)));
    }
  }
  return out;
}

/// The tier rows of level passes 3 and 4, every part of each row by pass and tier.
std::vector<Named> pass_row_names() {
  namespace n = names::lobby;
  // Two passes of ten tiers with eight parts each make 160 names. Pass, part and tier all go into
  // the name, so a part of tier 0 in pass 3 can't be mistaken for the same part in pass 4.
  std::vector<Named> out;
  for (const int pass : {3, 4})
    for (int tier = 0; tier < 10; ++tier) {
      // The row itself, its texts, items and received marks have to exist but may share a name
      // with another object, unlike the two buttons added next.
      for (const std::string_view part : {n::kPassRow, n::kPassRowName, n::kPassRowItemFree, n::kPassRowItemBuy,
                                          n::kPassRowGetted, n::kPassRowGettedFree})
        out.push_back(built(n::pass_row(pass, part, tier)));
      // The two claim buttons of a tier are looked up, so each of these 40 names must belong to
      // exactly one object. A second object of the same name could be the one the lookup returns.
      for (const std::string_view part : {n::kPassRowGet, n::kPassRowGetFree}) out.push_back(found(n::pass_row(pass, part, tier)));
    }
  return out;
}

/// The lobby's inventory panels: the kind selector's buttons, each panel's widgets, slots and view
/// buttons (the pet panel's sections and tabs too), all of them named by kind.
/// The info panels, the blocks and rows, the hero panel and the hero's item lists.
std::vector<Named> info_names() {
  namespace n = names::lobby;
  // The three holders of the panels start the list as built names. What follows in this function
  // is added as found, either directly or through the rows lambda.
  std::vector<Named> out{built(n::kInfoPanels), built(n::kUiInforEquipment), built(n::kUiInforHero)};
  // These widgets occur once in the lobby, so their names are fixed and carry no number. A panel
  // copied within the scene would double them and fail the exact count.
  for (const std::string_view name :
       {n::kInforAdvanturer, n::kLabelPower, n::kLabelInforPower, n::kLabelWeight, n::kLabelReduction,
        n::kLabelAccuracy, n::kLabelEvade, n::kLabelPotionUp, n::kLabelGetItem, n::kLabelGetGold, n::kLabelRegist,
        n::kLabelMagicHit, n::kLabelSkillColdtime, n::kLabelGetExp, n::kLabelCriPer, n::kLabelCriDam,
        n::kLabelDoublePer, n::kSpriteSkinIcon, n::kSpriteInforSkin, n::kLabelPetLevelInfor, n::kBtnInforStatRight,
        n::kBtnInforStatLeft, n::kLobbyInforData, n::kInforSpriteHero, n::kInforSpriteHeroGlow,
        n::kInforSpriteWeapon, n::kInforSpriteWpGlow, n::kInforSpritePet, n::kInforSpritePetGlow,
        n::kLobbyInforDataProperty, n::kInforLabelGold, n::kInforLabelGem, n::kInforLabelRuby, n::kInforLabelBCoin,
        n::kLobbyInforHonor, n::kInforLabelHeroLv, n::kInforLabelTame, n::kInforLabelPlaytime,
        n::kInforLabelStageclear, n::kInforLabelBook, n::kLobbyTurretSpInfor, n::kHeroSpriteElemental,
        n::kHeroSpriteHero, n::kHeroSpriteHeroBg, n::kHeroLabelLv, n::kHeroLabelExp, n::kHeroBarExp,
        n::kHeroLabelNowSp, n::kHeroLabelAdvanturer, n::kHeroItemSlots})
    out.push_back(found(name));
  // Appends a numbered family straight to out, with looked_up set to true. The row() helper
  // returns a new vector with looked_up false by default, so calling it directly for these
  // families would weaken their check to at least one.
  const auto rows = [&out](const names::Numbered& family, int first, int last) {
    const std::vector<Named> r = row(family, first, last, true);
    out.insert(out.end(), r.begin(), r.end());
  };
  // Eight families with the numbers 0 to 5 make 48 labels: attack, hp, defence and as, each once
  // in the plain family and once in the Infor family.
  for (const names::Numbered& family : {n::kLabelElementalAtk, n::kLabelElementalHp, n::kLabelElementalDef,
                                        n::kLabelElementalAs, n::kLabelInforElementalAtk, n::kLabelInforElementalHp,
                                        n::kLabelInforElementalDef, n::kLabelInforElementalAs})
    rows(family, 0, 5);
  // The last number is included, so this family and the value family on the next line have 27
  // labels each. Names and values are paired by number, so the two ranges have to change together.
  rows(n::kLabelAbupName, 0, 26);
  rows(n::kLabelAbupValue, 0, 26);
  rows(n::kSpriteInforMon, 0, 3);
  rows(n::kLobbyUiEquipment, 0, 19);
  rows(n::kUiStatInfor, 0, 1);
  // This family and its lines are numbered from 1 and have 15 members each, while the turret names
  // and values below start at 0 and have 16. Giving them all the same range would either ask for
  // an object 0 that isn't expected here or leave one of the turret's out.
  rows(n::kLobbySpInfor, 1, 15);
  rows(n::kLobbySpInforLine, 1, 15);
  rows(n::kTurretSpName, 0, 15);
  rows(n::kTurretSpValue, 0, 15);
  // Six families with the numbers 0 to 3 make 24 names: the status label, its button, and two sets
  // of ability names and stats.
  for (const names::Numbered& family : {n::kHeroLabelStatus, n::kBtnStatusUp, n::kHeroAbilityName0,
                                        n::kHeroAbilityName1, n::kHeroAbilityStats0, n::kHeroAbilityStats1})
    rows(family, 0, 3);
  // These kinds have slots named by dedicated_slot(). Kinds 2 and 15 also appear in
  // inventory_names(), where their slots are named by inventory_slot(), so both sets are expected
  // in the lobby. Slots count from 1 up to and including the kind's entry in MAX_EQ_INDEX, and a
  // kind whose entry is 0 adds none.
  for (const int kind : {2, 13, 15, 17, 18, 19})
    for (int i = 1; i <= editor::MAX_EQ_INDEX[static_cast<std::size_t>(kind)]; ++i)
      out.push_back(found(n::dedicated_slot(kind, i)));
  return out;
}

// Gives the names of the item panels, one set for each kind in its list. The charm, sword-soul,
// secret-book and adventurer panels have other widgets and come from hero_names(). Kind 2 gets a
// reduced set, and the pet panel a few names of its own at the end.
std::vector<Named> inventory_names() {
  namespace n = names::lobby;
  // The common holder of the panels is listed once, ahead of the loop, because its name has no
  // kind in it.
  std::vector<Named> out{built(n::kInventoryPanels)};
  // Puts a kind into a widget's name. The panels share the same base names, so without the kind a
  // name such as kBtnEquip would stand for a button in each panel, and the exact count of one
  // could not hold.
  const auto of = [](std::string_view name, int kind) { return n::of_kind(name, kind); };
  // The list is written out because the kinds have a gap: 13 is left out between 12 and 14. A
  // plain loop from 1 to 16 would ask for a panel of kind 13 as well.
  for (const int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16}) {
    // Kind 2 is skipped here and again below: no selector button, lock, break or active-state
    // widgets are expected for it.
    if (kind != 2) out.push_back(found(n::kBtnEqType(kind)));
    // These five are the widgets of a panel that must be unique: the name, the plus label, the
    // equip and upgrade buttons and the upgrade price. The remaining widgets of the panel are only
    // required to exist.
    for (const std::string_view name : {n::kLabelEqName, n::kLabelEqPlus, n::kBtnEquip, n::kBtnUpgrade,
                                        n::kLabelPriceUpgrade})
      out.push_back(found(of(name, kind)));
    // Widgets of this list may occur more than once under their name. They are asked of all the
    // kinds in the loop, kind 2 included, which is why they stand apart from the list after it.
    for (const std::string_view name :
         {n::kInvenPanel, n::kInven, n::kLabelEqRare, n::kSpriteEq, n::kLabelEqHave, n::kLabelEqData,
          n::kLabelEquipEffectName, n::kLabelEquipEffectValue, n::kLabelPassiveEffectName,
          n::kLabelPassiveEffectValue, n::kBtnEquiped, n::kBtnLocked, n::kBtnUpgradeMax, n::kBtnViewOwn,
          n::kBtnViewAll, n::kGrid})
      out.push_back(built(of(name, kind)));
    if (kind != 2)
      for (const std::string_view name : {n::kObActive, n::kObDeactive, n::kLabelEqDataName, n::kBtnToLock,
                                          n::kBtnToUnlock, n::kBtnBreak, n::kBtnBreakOne, n::kBtnBreakAll,
                                          n::kSpriteBreakIconMat})
        out.push_back(built(of(name, kind)));
    // One slot for each item of the kind, numbered from 1 to the kind's entry in MAX_EQ_INDEX
    // inclusive. The kind serves as the array index, so a kind added to the list above needs an
    // entry there. A larger maximum makes the test ask for more slots without a change here.
    for (int i = 1; i <= editor::MAX_EQ_INDEX[static_cast<std::size_t>(kind)]; ++i)
      out.push_back(found(n::inventory_slot(kind, i)));
  }
  // Level, experience and attack fields that only the pet panel is asked for. They are named by
  // kind like the shared widgets, but stand outside the loop so that the other kinds aren't asked
  // for them.
  for (const std::string_view name : {n::kLabelPetLevel, n::kLabelPetExp, n::kLabelPetMaxLv, n::kBarPetExp,
                                      n::kLabelPetAtk, n::kLabelPetDamup, n::kLabelPetDamupCaption})
    out.push_back(built(of(name, EquipmentType::Pet)));
  // The tabs and pages have plain numbers 0 and 1 instead of a kind. As row() is called without
  // the flag, they are only required to exist.
  for (const Named& tab : row(n::kBtnPetTap, 0, 1)) out.push_back(tab);
  for (const Named& page : row(n::kPetPage, 0, 1)) out.push_back(page);
  return out;
}

/// The draw counter's gem and box buttons with their price labels; the autoplay presses the weapon
/// batch of 11.
std::vector<Named> draw_button_names() {
  namespace n = names::lobby;
  // Each size adds four gem names and eleven box buttons, so the three sizes make 45 names.
  std::vector<Named> out;
  for (const int size : {1, 11, 55}) {
    // Of the weapon buttons only the one for 11 is looked up, so it alone must be unique. The
    // buttons for 1 and 55 have to exist and no more. A lookup of another size would need its own
    // case here.
    out.push_back(size == 11 ? found(n::kBtnWeaponGem(size)) : built(n::kBtnWeaponGem(size)));
    out.push_back(built(n::kBtnSkinGem(size)));
    out.push_back(built(n::kLabelPriceWeaponGem(size)));
    out.push_back(built(n::kLabelPriceSkinGem(size)));
    // Box numbers run from 151 to 161, both included, so each size has eleven box buttons. The
    // size is part of the name as well, which keeps the three buttons of one box apart.
    for (int box = 151; box <= 161; ++box) out.push_back(built(n::btn_box(box, size)));
  }
  return out;
}

/// The quest screen's rows with the widgets each family's rows have, and the fast-quest panel.
std::vector<Named> quest_names() {
  namespace n = names::lobby;
  // The script's object is only built, while the parts of the fast-quest panel are looked up and
  // have to be unique. The numbered quest rows are added below.
  std::vector<Named> out = {built(n::kQuestScript), found(n::kFastQuest),  found(n::kFqOpen),
                            found(n::kFqClosed),   found(n::kFqLabelName), found(n::kFqLabelReward),
                            found(n::kFqIcon),      found(n::kFqRedIcon),   found(n::kFqBtnReward),
                            found(n::kFqRewardOff), found(n::kFqBtnCollapse), found(n::kFqBtnOpen)};
  // Adds the rows of one quest family and, for each row, the listed parts. The parts differ
  // between families, so each call brings its own list; naming a part that a family's rows don't
  // have would fail the test.
  const auto rows = [&out](const names::Numbered& family, int first, int last, int step,
                           std::initializer_list<std::string_view> parts) {
    // The last number is included when the step lands on it. With first 1 and step 1 this visits
    // each number, and with first equal to the step it visits the multiples of the step.
    for (int q = first; q <= last; q += step) {
      out.push_back(found(family(q)));
      // A part's name is built from its row's full name, so the claim button of one row differs
      // from that of the next and each can be held to a count of one.
      for (std::string_view part : parts) out.push_back(found(n::quest_part(family(q), part)));
    }
  };
  // The gift rows are the only ones with a cell and a locked part, so their list can't be shared
  // with the other families.
  rows(n::kQuestGift, 1, n::kQuestGifts, 1,
       {n::kPartName, n::kPartValue, n::kPartBar, n::kPartCell, n::kPartClaim, n::kPartRewarded, n::kPartLocked,
        n::kPartGotReward});
  // Level quests are numbered by the level they ask for, not by position: they begin at
  // kQuestLevelStep and go up by it to kQuestLastLevel. Using a step of 1 here would ask for rows
  // between those levels.
  rows(n::kQuestLevel, n::kQuestLevelStep, n::kQuestLastLevel, n::kQuestLevelStep,
       {n::kPartLv, n::kPartName, n::kPartValue, n::kPartRewardNumb, n::kPartBar, n::kPartClaim, n::kPartRewardEnd,
        n::kPartRewardGot});
  rows(n::kQuestDaily, 1, n::kQuestDailies, 1,
       {n::kPartName, n::kPartValue, n::kPartGetGem, n::kPartBar, n::kPartIconReward, n::kPartReward, n::kPartClaim,
        n::kPartClaimVideo, n::kPartAllClear});
  // Dungeon rows take the parts of the daily rows without the reward icon, and the repeat rows
  // below also do without kPartReward.
  rows(n::kQuestDungeon, 1, n::kQuestDungeons, 1,
       {n::kPartName, n::kPartValue, n::kPartGetGem, n::kPartBar, n::kPartReward, n::kPartClaim, n::kPartClaimVideo,
        n::kPartAllClear});
  rows(n::kQuestRepeat, 1, n::kQuestRepeats, 1,
       {n::kPartName, n::kPartValue, n::kPartGetGem, n::kPartBar, n::kPartClaim, n::kPartClaimVideo,
        n::kPartAllClear});
  return out;
}

/// The lobby's monsters: the showcase with its anchors and cards, the monster panel with its cards,
/// tabs, buttons, passive page and grid, the summon rows and the codex page.
std::vector<Named> monster_names() {
  namespace n = names::lobby;
  // Holders, anchors and managers are only built, while the detail view, the empty view, the grid
  // and the book's root, sprite and material icon are looked up. The single widgets and the
  // numbered rows follow.
  std::vector<Named> out{built(n::kShowcase), built(n::kShowcaseTrainer), built(n::kLobbyItemManager),
                         built(n::kLobbyEffectManagerBattle), built(n::kMonsterSummon), built(n::kMonsterPanels),
                         built(n::kMonPanel), built(n::kMonInven), found(n::kMonDetail), found(n::kMonEmpty),
                         found(n::kMonGrid), built(n::kBook), found(n::kBookRoot), found(n::kBookSprite),
                         found(n::kBookMaterialIcon)};
  // Widgets of the monster panel and the codex page that occur once in the scene. They have no
  // number in their names, so a second copy of either page would double them and fail the exact
  // count.
  for (const std::string_view name :
       {n::kLabelMonName, n::kLabelMonRare, n::kLabelMonHave, n::kLabelMonLv, n::kLabelMonMaxLv, n::kLabelMonExp,
        n::kBarMonExp, n::kLabelMonPower, n::kLabelMonAtk, n::kLabelMonHp, n::kLabelMonDef, n::kLabelMonSkillName,
        n::kLabelMonSkillCd, n::kSpriteMonEq, n::kBtnMonEquip, n::kBtnMonUnequip, n::kBtnMonEquiped,
        n::kBtnMonAutoSelect, n::kBtnMonLvup, n::kLabelMonPriceLvup, n::kBtnMonLvupMax, n::kBtnMonAdvance,
        n::kLabelMonPriceAdvance, n::kBtnMonAdvanceMax, n::kBtnMonBook, n::kBtnMonViewOwn, n::kBtnMonViewAll,
        n::kLabelMonPassiveSp, n::kLabelMonPassiveResetSp, n::kBtnMonPassiveReset, n::kRedonMonPSkill,
        n::kRedonMonAdvance, n::kBookRight, n::kBookLeft, n::kBookGradeRight, n::kBookGradeLeft, n::kBookClose,
        n::kBookLabelNo, n::kBookLabelName, n::kBookLabelRare, n::kBookLabelMaxLevel, n::kBookLabelDamage,
        n::kBookLabelHp, n::kBookLabelDefense, n::kBookLabelOwnedEffect, n::kBookLabelHave, n::kBookLabelHaveBreak,
        n::kBookLabelBreakMat, n::kBookLock, n::kBookBreak, n::kBookBreakOne, n::kBookBreakAll, n::kBookBreakLock})
    out.push_back(found(name));
  // Entry 0 of MAX_EQ_INDEX belongs to the monsters. It bounds the five families below that have
  // one object for each monster: the inventory buttons, the summon rows and their buttons,
  // fragment labels and bars.
  const int monsters = editor::MAX_EQ_INDEX[0];
  // The temporary list of vectors lives until the loop ends, so the rows can be built in place.
  // Rows passed with true have to be unique, those without it only present: the showcase anchors,
  // slot markers, maxed passive buttons and summon rows. Monsters are numbered from 1, cards and
  // tabs from 0.
  for (const auto& rows : {row(n::kPosRividudo, 0, 3), row(n::kLobbyMonCard, 0, 3, true), row(n::kMonTeamCard, 0, 3, true),
                           row(n::kMonSlotMarker, 0, 3), row(n::kBtnMonEle, 0, 5, true), row(n::kBtnMonPage, 0, 1, true),
                           row(n::kLabelMonPassiveLv, 0, 3, true), row(n::kLabelMonPassiveData, 0, 3, true),
                           row(n::kBtnMonPassiveUp, 0, 3, true), row(n::kBtnMonPassiveMax, 0, 3),
                           row(n::kBtnMonInven, 1, monsters, true), row(n::kMonSummonRow, 1, monsters),
                           row(n::kBtnMonSummon, 1, monsters, true), row(n::kLabelMonFragmentNumb, 1, monsters, true),
                           row(n::kBarMonSummon, 1, monsters, true)})
    out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

/// The craft rows, the bag's material cells, the skin merge and the book panel; the autoplay finds
/// the rows, the merge's buttons and the get-all buttons by name.
std::vector<Named> craft_names() {
  namespace n = names::lobby;
  // Only the 4x fill and mix buttons are looked up. Their 44x and 20x counterparts just have to
  // exist, together with the count labels.
  std::vector<Named> out{built(n::kUICraftManager), found(n::kLobbySkinMerge), found(n::kBtnFill4x),
                         found(n::kBtnMix4x),       built(n::kBtnFill44x),    built(n::kBtnMix44x),
                         built(n::kBtnFill20x),     built(n::kBtnMix20x),     built(n::kLabelNumbMix44x),
                         built(n::kLabelNumbMix20x), found(n::kUIBookManager)};
  // Eleven kinds with seven rows each make 77 craft rows, each looked up. Kind 2 is left out of
  // the list, so no craft rows are expected for it.
  for (const int kind : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
    for (int r = 1; r <= 7; ++r) out.push_back(found(n::eq_craft_row(kind, r)));
  for (const auto& rows : {row(n::kBtnMergeStar, 0, 5, true), row(n::kBtnMergeMode, 0, 2, true),
                           row(n::kSkinMix4xLock, 0, 3, true), row(n::kLabelBookInfor, 0, 18, true),
                           row(n::kBtnGemAll, 0, 18, true)})
    out.insert(out.end(), rows.begin(), rows.end());
  // Book cells cover the kinds 0 to 18 without a gap, monsters at 0 included, unlike the craft
  // rows above. Each kind has cells from 1 to its maximum, so a raised maximum in MAX_EQ_INDEX
  // asks for a cell more, and a kind with a maximum of 0 has none.
  for (int kind = 0; kind <= 18; ++kind)
    for (int i = 1; i <= editor::MAX_EQ_INDEX[static_cast<std::size_t>(kind)]; ++i)
      out.push_back(found(n::book_cell(kind, i)));
  // Kept in a variable because the insert needs begin and end of the same vector; two separate
  // calls of row() would give iterators into different ones. The cells are numbered from 1 and
  // only have to exist.
  const auto bag = row(n::kBagMaterial, 1, editor::kMaterialCount);
  out.insert(out.end(), bag.begin(), bag.end());
  return out;
}

/// The hero screen's rows (each widget named by its row's number) and the charm, sword-soul,
/// secret-book and adventurer panels (named by kind), with their slots and selector buttons.
std::vector<Named> hero_names() {
  namespace n = names::lobby;
  // The ability, skill, passive and orb rows come first and the four kind panels after them. The
  // rows put their own number where the panels put their kind, so both go through the same naming
  // call.
  std::vector<Named> out{built(n::kHeroRows)};
  const auto of = [](std::string_view name, int k) { return n::of_kind(name, k); };
  // Ability numbers come as pairs of first and last, both included, taken from the range table of
  // the scene code. The test follows that table, so a range added there is checked here without a
  // change.
  for (const auto& [first, last] : scene::kAbilityRowRanges)
    for (int a = first; a <= last; ++a) {
      out.push_back(built(n::kAbilityRow(a)));
      // The level, value, price and the two buttons of a row are looked up and must be unique
      // under the row's number.
      for (const std::string_view name : {n::kLabelAbLv, n::kLabelAbValue, n::kLabelAbPrice, n::kBtnAbUpgrade, n::kBtnAbMax})
        out.push_back(found(of(name, a)));
      // The caption, the description and the material icon only have to exist, so they are kept
      // out of the list above.
      for (const std::string_view name : {n::kLabelAbName, n::kLabelAbInfor, n::kSpriteAbMaterial})
        out.push_back(built(of(name, a)));
    }
  // Skills are numbered from 1. Each row adds its own name and ten widgets, among them six buttons
  // for the states a skill can be in: upgrade, maxed, buy, locked, equip and equipped. All six are
  // expected to exist together, whether or not they are shown.
  for (int s = 1; s <= scene::kTrainerSkills; ++s) {
    out.push_back(built(n::kSkillRow(s)));
    for (const std::string_view name : {n::kLabelSkLv, n::kLabelSkName, n::kLabelSkUpgradePrice, n::kLabelSkBuyPrice,
                                        n::kBtnSkUpgrade, n::kBtnSkMax, n::kBtnSkBuy, n::kBtnSkLocked, n::kBtnSkEquip,
                                        n::kBtnSkEquiped})
      out.push_back(found(of(name, s)));
  }
  // The upper bound is the passive count of the editor values, so rows for skills beyond it aren't
  // asked for. Each row adds six names: itself, three labels and the buy and maxed buttons.
  for (int p = 1; p <= editor::MAX_P_SKILL_INDEX; ++p) {
    out.push_back(built(n::kPassiveRow(p)));
    for (const std::string_view name : {n::kLabelSpName, n::kLabelSpValue, n::kLabelSpPrice, n::kBtnSpBuy, n::kBtnSpMax})
      out.push_back(found(of(name, p)));
  }
  // Each orb row adds six names: the row, its upgrade button, its gold label and three material
  // labels.
  for (int o = 1; o <= scene::kOrbs; ++o) {
    out.push_back(built(n::kOrbRow(o)));
    for (const std::string_view name : {n::kBtnOrbUpgrade, n::kLabelOrbGold}) out.push_back(found(of(name, o)));
    // The name is composed twice, with the orb first and the material 0 to 2 after it. The order
    // matters: swapped, the calls would ask for other names, such as material 1 of orb 2 in place
    // of material 2 of orb 1.
    for (int m = 0; m < 3; ++m) out.push_back(found(of(of(n::kLabelOrbMat, o), m)));
  }
  // Adds one kind's panel: the selector button, three holders that only have to exist, the kind's
  // own widgets and its slots. Inside the lambda the parameter hides the namespace called names,
  // so the fixed names are reached through the alias n.
  const auto panel = [&](int kind, std::initializer_list<std::string_view> names) {
    out.push_back(found(n::kBtnEqType(kind)));
    for (const std::string_view name : {n::kInvenPanel, n::kInven, n::kGrid}) out.push_back(built(of(name, kind)));
    // Widgets handed in for a kind are looked up and have to be unique. Some base names, such as
    // kBtnEquip, recur between the panels and in inventory_names(); the kind in the composed name
    // keeps them apart.
    for (const std::string_view name : names) out.push_back(found(of(name, kind)));
    // Slots are numbered as in inventory_names(), from 1 to the kind's maximum, and named by the
    // same function, so the lists of the two functions must not share a kind without meaning the
    // same object.
    for (int i = 1; i <= editor::MAX_EQ_INDEX[static_cast<std::size_t>(kind)]; ++i)
      out.push_back(found(n::inventory_slot(kind, i)));
  };
  // Of the four panels the charm's list alone asks for the own and all view buttons, and for two
  // special-effect lines, each with a name, a value and an element icon.
  panel(EquipmentType::Charm,
        {n::kLabelSelectedName, n::kLabelSelectedRare, n::kLabelSelectedPlus, n::kLabelSelectedHave,
         n::kSpriteSelectedIcon, n::kLabelSp1Name, n::kLabelSp1, n::kSpriteSp1Ele, n::kLabelSp2Name, n::kLabelSp2,
         n::kSpriteSp2Ele, n::kLabelNowOnCharm, n::kBtnLocked, n::kBtnEquip, n::kBtnUnequip, n::kBtnEquipAll,
         n::kBtnUnequipAll, n::kBtnViewOwn, n::kBtnViewAll, n::kObActive});
  panel(EquipmentType::SwordSoul,
        {n::kLabelDetailName, n::kLabelDetailRare, n::kLabelDetailPlus, n::kSpriteDetailIcon, n::kBtnEquip,
         n::kBtnEquiped, n::kBtnLocked, n::kBtnBuy, n::kLabelPriceBuy, n::kLabelHave, n::kLabelDamup,
         n::kBtnEquipAll, n::kBtnUnequipAll});
  // The secret-book panel adds merge, upgrade and break buttons to the detail fields it shares
  // with the sword-soul panel, which has a buy button and equip-all buttons instead.
  panel(EquipmentType::SecretBook,
        {n::kLabelDetailName, n::kLabelDetailRare, n::kLabelDetailPlus, n::kSpriteDetailIcon, n::kBtnEquip,
         n::kBtnEquiped, n::kBtnLocked, n::kBtnMerge, n::kLabelPriceMerge, n::kBtnUpgrade, n::kLabelPriceUpgrade,
         n::kBtnBreak, n::kLabelHave, n::kLabelDamup, n::kLabelAtk, n::kLabelDef, n::kLabelHp});
  panel(EquipmentType::AdventurerGrade,
        {n::kLabelSelectedName, n::kSpriteSelectedIcon, n::kBtnEquip, n::kBtnEquiped, n::kBtnLocked, n::kLabelDamup,
         n::kLabelHpup, n::kLabelPotionup});
  return out;
}

/// The names one scene must hold.
struct SceneNames {
  // A view is enough here, since the table in the names test fills it from string literals, which
  // outlive the table.
  std::string_view scene;
  // Groups exist only to join lists of different origin: braces written in the table, results of
  // row() and of the name functions. The test treats them as one long list, and an empty group
  // checks nothing.
  std::vector<std::vector<Named>> groups;
};

/// Every registered scene built in turn on one engine.
class Builders : public ::testing::Test {
 protected:
  // The order matters: scenes have to be defined before one can be loaded, and the first scene has
  // to run a frame before a test opens another, because loading alone wakes components without
  // starting them. Every test of the fixture begins from this state.
  Builders() : engine(config()) {
    SceneRegistry::define_all(engine.scenes());
    engine.scenes().load_now(SceneRegistry::first_scene());
    engine.step(kFrame);  // the carried managers start: a new game
  }

  // Static because it is called in the member initializer, when the engine it configures doesn't
  // exist yet.
  static eng::Config config() {
    eng::Config c = eng::testing::config();
    // Replaces the asset directory of the shared test configuration by the one in the source tree,
    // so the scenes are built on the shipped content whatever directory the test is started from.
    c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
    return c;
  }

  /// Builds `scene` (its components wake but do not start).
  void open(std::string_view scene) { engine.scenes().load_now(std::string(scene)); }

  /// Living objects named `name`.
  int count(std::string_view name) const {
    // Adds 0 or 1 for each object. Objects no longer alive are left out, so a destroyed one still
    // in the list can't make a unique name look doubled. Visibility isn't considered: a hidden
    // panel's widgets count like shown ones, which the tests need because many pages start hidden.
    int n = 0;
    for (const auto& o : engine.objects()) n += o->alive() && o->name() == name;
    return n;
  }

  // One engine serves all the scenes a test opens, so managers carried from the first scene stay
  // with it. Each test gets a new engine, as the test framework makes a new fixture object for
  // each.
  eng::Engine engine;
};

// Walks the registry itself, so a newly registered scene is covered at once. The buttons are
// examined right after the build, without a frame, so a handler that is bound later than that
// would be reported as absent. Hidden buttons are examined too.
TEST_F(Builders, EveryButtonOfEverySceneHasAHandlerAndATouchArea) {
  // The checks in this loop are of the kind that lets the test go on, so one run reports each
  // button at fault, with the scene and the object's name from the two traces.
  for (const std::string& scene : SceneRegistry::names()) {
    SCOPED_TRACE(scene);
    open(scene);
    for (const auto& o : engine.objects()) {
      if (!o->alive()) continue;
      // Most scene objects have no button, and a null result just passes on to the next object.
      const auto* button = o->find<eng::ui::Button>();
      if (!button) continue;
      SCOPED_TRACE(o->name());
      // A list without entries would make the loop below pass with nothing checked, so it is ruled
      // out first.
      EXPECT_FALSE(button->on_click.empty());
      // A binding can be present in the list and still hold no function. Calling such an empty
      // std::function throws, so each is tested for a target without being called.
      for (const std::function<void()>& binding : button->on_click) EXPECT_TRUE(binding);
      // The touch area is expected on the button's own object; one on a child wouldn't be found
      // here.
      EXPECT_TRUE(o->find<eng::ui::TouchArea>()) << "a button no press reaches";
    }
  }
}

// Opens each scene of the table and counts the living objects of each listed name. A scene without
// an entry gets no name check, and a name removed from a page has to be removed from its list too.
// The count is taken straight after the build, so objects spawned in later frames can't satisfy
// it.
TEST_F(Builders, TheNamesOfThePagesExistInTheirScenesAndTheOnesFoundByNameAreUnique) {
  namespace launch = names::launch;
  namespace lobby = names::lobby;
  namespace map = names::map;
  namespace world = names::world;
  namespace battle = names::battle;
  // Shared by the two launch scenes that show the same quit dialog, GDPR_TAVRIN and 3_SelectMon,
  // so a change to the dialog's names is made once.
  const std::vector<Named> quit_confirmation = {built(launch::kUi0All), built(launch::kBtnExit),
                                                built(launch::kUi1Exit), built(launch::kBtnX),
                                                built(launch::kBtnQuit)};
  // Stays empty unless TestMode is set. The empty group then sits in the lobby's entry without
  // checking anything, so the table needs no second form for the two settings.
  std::vector<Named> test_builds;
  if (editor::TestMode) test_builds = {built(lobby::kToreset), built(lobby::kTotest)};
  // All names are composed before the first scene opens, which works because they follow from
  // constants and not from living objects. A group is either written in braces or produced by a
  // helper; within one, row() needs true as its last argument where something finds the objects by
  // name.
  const SceneNames scenes[] = {
      {"GDPR_TAVRIN",
       {quit_confirmation,
        {built(launch::kPolicyMain), built(launch::kUiNone), built(launch::kUiCheckimgKorea),
         built(launch::kUiCheckingGdpr), built(launch::kBtnGdprSite), found(launch::kBtnGdprAccept),
         built(launch::kBtnMoreGames)},
        row(launch::kBtnKoreaCheck, 0, 1, true),
        row(launch::kCheckKorea, 0, 1, true)}},
      {"1_AD",
       {{built(launch::kGDriver), built(launch::kAdOb), built(launch::kImgTexture), built(launch::kBtnX)}}},
      {"3_SelectMon",
       {quit_confirmation,
        {built(launch::kScriptSelectMon), built(launch::kSounds), built(launch::kUi0Normal),
         built(launch::kLabelNameSelected), found(launch::kBtnGo), built(launch::kGlowGo),
         built(launch::kPopupMonsterInfor), built(launch::kLabelName), built(launch::kSpriteFrameName),
         built(launch::kLabelEle), built(launch::kLabelType), built(launch::kLabelSkill),
         built(launch::kSpriteIconType), built(launch::kUi1Wait)},
        row(launch::kBtnArea, 1, 5, true),
        row(launch::kSelectArea, 0, 5),
        row(launch::kSelectedMark, 0, 5)}},
      {"Gameplay_Lobby",
       {{built(lobby::kLobbyMain), found(lobby::kBtnWorld), built(lobby::kGoogleLogin),
         built(lobby::kFullAdIngame), built(lobby::kTutorials), built(lobby::kArrowLv0World),
         built(lobby::kArrowMonsterBtn), built(lobby::kArrowPotionBtn), built(lobby::kArrowEquipmentBtn),
         built(lobby::kArrowTrainerBtn), built(lobby::kArrowShopBtn), built(lobby::kArrowCraftBtn),
         built(lobby::kArrowMineBtn), built(lobby::kArrowQuestBtn), built(lobby::kEffectManager),
         built(lobby::kEffectManagerClick), built(lobby::kBgmManager)},
        {built(lobby::kCamRig), built(lobby::kCam2D), built(lobby::kObWeather), built(lobby::kBird),
         built(lobby::kMine), built(lobby::kPotionObject), built(lobby::kAutoAttackObject)},
        {built(lobby::kUiMasterNormal), built(lobby::kUiMasterLoading), built(lobby::kUiMasterExit),
         built(lobby::kUiAllNone),      built(lobby::kUiAllMenu),       built(lobby::kUiAllReview),
         built(lobby::kUiAllCloudWait), built(lobby::kUiAllCloudSave),  built(lobby::kUiAllCloudLoad),
         built(lobby::kGameOption),     found(lobby::kBtnOption),       built(lobby::kBtnRank),
         built(lobby::kCamBtnLeft),     built(lobby::kCamBtnRight),     found(lobby::kToxClose),
         built(lobby::kReviewToreview), built(lobby::kReviewToxClose),  found(lobby::kTosave),
         built(lobby::kCloudSaveTox),   found(lobby::kToloadBtn),       built(lobby::kCloudLoadTox),
         built(lobby::kToxExit),        built(lobby::kToexit)},
        row(lobby::kUiPage, 0, 15),
        row(lobby::kBtnFps, 0, 2),
        {built(lobby::kBtnText1), built(lobby::kBtnText2), built(lobby::kBtnPopupPower),
         built(lobby::kBtnEffect2d), built(lobby::kBtnBgm), built(lobby::kBtnEffectsound),
         built(lobby::kBtnLAutoattack), built(lobby::kBtnWide)},
        row(lobby::kBtnWideType, 0, 2),
        row(lobby::kBtnLanguage, 0, 9),
        {built(lobby::kTofacebook),
         built(lobby::kTocommunity),
         built(lobby::kToreview),
         built(lobby::kTomoregame),
         built(lobby::kToyoutube),
         built(lobby::kBtnSocialLogin),
         built(lobby::kBtnSocialLogined),
         built(lobby::kToachieve),
         built(lobby::kToleader),
         found(lobby::kUiCloudLive),
         found(lobby::kUiCloudLocked),
         found(lobby::kToSSave),
         found(lobby::kToSLoad),
         built(lobby::kLabelPlayerName),
         built(lobby::kLabelUserId),
         built(lobby::kLabelVersion),
         found(lobby::kLabelCloudDelayTime),
         found(lobby::kLabelSavedTime),
         built(lobby::kLabelPowerRank),
         built(lobby::kLabelPlayerAdvanturer)},
        test_builds,
        {built(lobby::kRankManager), built(lobby::kBtnTopRank), built(lobby::kRankActive),
         built(lobby::kRankDeactive)},
        row(lobby::kRankNumb, 0, 10),
        row(lobby::kRankId, 0, 10),
        row(lobby::kRankValue, 0, 10),
        row(lobby::kBtnBot, 0, 13, true),
        {found(lobby::kBtnBot(15)), built(lobby::kMainBar), built(lobby::kCharInfor),
         built(lobby::kSpriteCharIcon), found(lobby::kLabelCharLv), found(lobby::kLabelCharExp),
         built(lobby::kSpriteCharGlowColor), built(lobby::kBarCharExp), built(lobby::kBtn0TypeRight),
         built(lobby::kBtn0TypeLeft), built(lobby::kBtnStatInforRight), built(lobby::kBtnStatInforLeft)},
        group_names(),
        {built(lobby::kItemViews), found(lobby::kLabelMGold), found(lobby::kLabelMGem),
         found(lobby::kLabelMRuby), built(lobby::kLabelMMileage), built(lobby::kLabelMSp),
         built(lobby::kLabelMBosscoin), built(lobby::kLabelMExpStone), built(lobby::kLabelM147),
         built(lobby::kLabelMSRuby), built(lobby::kLabelMSBCoin), built(lobby::kLabelMSm147),
         built(lobby::kLabelMSm171), built(lobby::kLabelMSm172), built(lobby::kLabelMSm150),
         built(lobby::kLabelEQ17Ruby), built(lobby::kLabelEQ17BCoin)},
        row(lobby::kLabelMMaterial, 111, 120),
        row(lobby::kLabelMMaterial, 151, 161),
        row(lobby::kLabelMSMaterial, 116, 120),
        {built(lobby::kTopInforData), found(lobby::kTopGold), found(lobby::kTopGem), found(lobby::kTopRuby),
         found(lobby::kTopM147)},
        row(lobby::kTopPotion, 0, 3, true),
        {built(lobby::kUiefWScript), built(lobby::kPosUp), built(lobby::kPosEffect)},
        inventory_names(),
        info_names(),
        hero_names(),
        // The potion shop, the shop counter and the check-in.
        {built(lobby::kShopPotionManager), built(lobby::kShopScript), built(lobby::kPotionSummary),
         built(lobby::kLabelMonsterPotionLobby), built(lobby::kLabelTrainerPotionLobby),
         built(lobby::kSpriteTrainerPotionLobby), built(lobby::kLabelTrainerEgg0Lobby),
         found(lobby::kLabelTrainerWeight), built(lobby::kSpriteIconPotion), built(lobby::kSpriteFramePotion),
         built(lobby::kBtnPotionFullCharge), built(lobby::kBtnPotionFullChargedEnd),
         built(lobby::kLabelPricePotionFullCharge), found(lobby::kBtnPotionFullGem), found(lobby::kBtnPotionFullAds),
         built(lobby::kBtnEggFullCharge), built(lobby::kBtnEggFullChargedEnd), built(lobby::kLabelPriceEggFullCharge),
         found(lobby::kBtnEggFullGem), found(lobby::kBtnEggFullAds)},
        row(lobby::kPotionRow, 0, 6),
        row(lobby::kLabelPotionHave, 0, 6, true),
        row(lobby::kLabelPotionPrice, 0, 6, true),
        row(lobby::kLabelPotionWeight, 0, 6),
        row(lobby::kLabelPotionAbility, 0, 6),
        row(lobby::kBtnBuyPotion, 0, 6, true),
        row(lobby::kBtnMaxPotion, 0, 6),
        row(lobby::kEggRow, 0, 5),
        row(lobby::kLabelEggHave, 0, 5, true),
        row(lobby::kLabelEggPrice, 0, 5, true),
        row(lobby::kLabelEggWeight, 0, 5),
        row(lobby::kLabelEggInfor, 0, 5),
        row(lobby::kBtnBuyEgg, 0, 5, true),
        row(lobby::kBtnMaxEgg, 0, 5),
        row(lobby::kLabelEquipPotionNumber, 0, 6, true),
        row(lobby::kLabelNowEggs, 0, 5, true),
        row(lobby::kBtnEquipPotion, 1, 6, true),
        row(lobby::kBtnEquipedPotion, 1, 6),
        row(lobby::kLabelNameEquipedPotion, 0, 1),
        row(lobby::kLabelInforEquipedPotion, 0, 1),
        row(lobby::kSpriteIconEquipedPotion, 0, 1),
        {found(lobby::kBtnFreeGift), built(lobby::kFreeGiftWait), found(lobby::kLabelTimeFree15),
         found(lobby::kBtnGemVideo), built(lobby::kGemVideoWait), found(lobby::kLabelTimeAdsGem16),
         found(lobby::kBtnRubyVideo), built(lobby::kRubyVideoWait), found(lobby::kLabelTimeAdsRuby17),
         found(lobby::kBtnMagicShopReset), built(lobby::kMagicShopResetWait), found(lobby::kLabelMagicShopReset),
         found(lobby::kBtnMagicShopResetGem), found(lobby::kBtnResetStat), built(lobby::kResetStatOff),
         built(lobby::kLabelPriceStatReset)},
        row(lobby::kBtnGoldPack, 0, 3, true),
        row(lobby::kLabelBuyGold, 0, 3),
        row(lobby::kValueBuyGold, 0, 3),
        {built(lobby::kCheck7), found(lobby::kBtnCheckInGet), built(lobby::kCheckInLock),
         built(lobby::kCheckInNotConnect), found(lobby::kLabelCheckInLastTime)},
        row(lobby::kCheckInDayEnd, 0, 6),
        {built(lobby::kShopDraw), built(lobby::kUiTbView), built(lobby::kLabelDrawLv), built(lobby::kLabelDrawExp),
         built(lobby::kBarDrawExp), built(lobby::kLabelNowHaveM148)},
        draw_button_names(),
        row(lobby::kBtnAds, 1, 2, true), row(lobby::kBtnAds, 4, 5, true), row(lobby::kBtnAds, 11, 14, true),
        row(lobby::kBtnAdsLocked, 1, 2), row(lobby::kBtnAdsLocked, 4, 5), row(lobby::kBtnAdsLocked, 11, 14),
        row(lobby::kLabelLastTimeAds, 1, 2, true), row(lobby::kLabelLastTimeAds, 4, 5, true),
        row(lobby::kLabelLastTimeAds, 11, 14, true),
        row(lobby::kBtnMileage, 1, 10), row(lobby::kLabelPriceMileage, 1, 10),
        row(lobby::kBtnTbGem, 1, 3), row(lobby::kLabelPriceTb, 1, 3), row(lobby::kBtnTbMat, 1, 3),
        row(lobby::kLabelPriceTbMat, 1, 3),
        row(lobby::kLabelTbNo, 1, 6), row(lobby::kLabelTbPersent, 1, 6), row(lobby::kSpriteTbBg, 1, 6),
        row(lobby::kSpriteTbRound, 1, 6), row(lobby::kSpriteTbIcon, 1, 6),
        quest_names(),
        // The collection and proficiency panels: the autoplay finds each row and the summary by name.
        {built(lobby::kLobbyCollection), found(lobby::kSkinCLInfor), found(lobby::kLabelCollectionNumb),
         found(lobby::kLabelCollectionPersent), built(lobby::kBarCollection)},
        row(lobby::kSummaryTap, 0, 8, true),
        row(lobby::kLabelDatas, 1, 29),
        row(lobby::kLabelProDamupTotal, 0, 2, true),
        row(lobby::kMonCL, 1, editor::MAX_MONCL_INDEX, true),
        row(lobby::kEqCL1, 1, editor::MAX_EQCL_INDEX, true),
        row(lobby::kEqCL2, 1, editor::MAX_EQCL2_INDEX, true),
        row(lobby::kEqCL3, 1, editor::MAX_EQCL3_INDEX, true),
        row(lobby::kMatCL, 1, editor::MAX_MATCL_INDEX, true),
        row(lobby::kSkinCL, 1, editor::MAX_SKINCL_INDEX, true),
        row(lobby::kHeroCL, 1, editor::MAX_HEROCL_INDEX, true),
        row(lobby::kMonsoulCL, 1, editor::MAX_MONSOUL_CL_INDEX, true),
        row(lobby::kProMon, 1, editor::MAX_EQ_INDEX[0], true),
        row(lobby::kProWp, 1, editor::MAX_EQ_INDEX[1], true),
        row(lobby::kProSkin, 1, editor::MAX_EQ_INDEX[2], true),
        monster_names(),
        craft_names(),
        // The level passes, the magic shop's rows and the coupon panel.
        row(lobby::kBtnGoalPackGet, 0, 4, true),
        row(lobby::kGoalPackGetEnd, 0, 4, true),
        row(lobby::kGoalPackLocked, 0, 4, true),
        row(lobby::kBtnGoalPack2Get, 0, 4, true),
        row(lobby::kGoalPack2GetEnd, 0, 4, true),
        row(lobby::kGoalPack2Locked, 0, 4, true),
        pass_row_names(),
        row(lobby::kMagicShopRow, 1, 20),
        row(lobby::kLabelMagicShopNo, 1, 20, true),
        row(lobby::kSpriteMagicShopMaterial, 1, 20, true),
        row(lobby::kSpriteMagicShopMonster, 1, 20, true),
        row(lobby::kSpriteMagicShopSoul, 1, 20),
        row(lobby::kLabelMagicShopNumb, 1, 20, true),
        row(lobby::kLabelMagicShopPrice, 1, 20, true),
        row(lobby::kSpriteMagicShopPriceIcon, 1, 20),
        row(lobby::kBtnMagicShopBuy, 1, 20, true),
        row(lobby::kMagicShopBought, 1, 20, true),
        {built(lobby::kSpriteMagicShopFrame), built(lobby::kCouponTavrin), built(lobby::kInputCoupon),
         built(lobby::kLabelTextCoupon), found(lobby::kBtnCouponSend), built(lobby::kCouponManager),
         built(lobby::kConnectManager)},
        // The mine, the chests, the banner, the dummy, the item box, the badges and the locks.
        {found(lobby::kTimeLobby), built(lobby::kMiner), found(lobby::kFrameMine), found(lobby::kBtnMineStart),
         built(lobby::kMineWait), built(lobby::kMineGet), found(lobby::kBtnMineGet), found(lobby::kBtnMineGetVideo),
         built(lobby::kMineWorking), built(lobby::kLabelMineMaxGold), found(lobby::kLabelMineGetGold),
         found(lobby::kLabelMineGetGoldInBtn), built(lobby::kChestClose), built(lobby::kChestOpen),
         found(lobby::kLobbyEvent), found(lobby::kObEvent), found(lobby::kLabelEvent), found(lobby::kLobbyEnemy),
         built(lobby::kObIce), found(lobby::kLobbyItembox), found(lobby::kLobbyUiScript),
         found(lobby::kLockTrainingManual), found(lobby::kLockMagicshop), found(lobby::kLabelLockLvMagicshop),
         built(lobby::kObPotion), built(lobby::kObPlusShop), found(lobby::kRedIconEquipmentLeft),
         found(lobby::kRedIconEquipmentRight), found(lobby::kRedIconHeroStat), found(lobby::kRedIconNoRedPotion),
         found(lobby::kRedIconNoTrainerPotion), found(lobby::kRedIconNoEgg), found(lobby::kRedIconLeftMine),
         found(lobby::kArrowAutoSelect)},
        row(lobby::kCristalRow, 6, 10),
        row(lobby::kChest, 6, 10, true),
        row(lobby::kLockBtn, 0, 13, true),
        row(lobby::kLabelLockLvBtn, 0, 5, true),
        row(lobby::kRedIconBtn, 0, 15, true),
        row(lobby::kLockTrainerTap, 0, 3, true),
        row(lobby::kLockMonsterTap, 0, 4, true),
        row(lobby::kBtnRightLeftMine, 0, 1)}},
      {"SelectMap",
       {{built(map::kSelectMap), found(map::kBtnWorld), found(map::kBtnMode1Stage1), built(map::kBtnBack),
         built(map::kTutorials), built(map::kLockWorld), built(map::kArrowWorld), built(map::kArrowSpDungeon),
         built(map::kArrowSpChallenge)},
        row(map::kHighlightMode, 1, 5),
        // The map's pages: the chapter and mode buttons with their locks and dots, the world strips,
        // the chapter pages with their stage buttons and rewards, the panels and the ticket rows.
        row(map::kPage, 0, 2),
        row(map::kBtnChapter, 1, editor::MAX_CHAPTER, true),
        row(map::kLockChapter, 1, editor::MAX_CHAPTER, true),
        row(map::kBtnMode, 2, 12, true),
        row(map::kLockMode, 2, 12),
        row(map::kLabelModeLv, 2, 12),
        row(map::kRedMode, 2, 12, true),
        {found(map::kBtnSpDungeon), built(map::kLockSpDungeon), built(map::kLabelSpDungeonLv),
         built(map::kRedSpDungeon), found(map::kBtnSpTrial), built(map::kLockSpTrial), built(map::kLabelSpTrialLv),
         built(map::kRedSpTrial), built(map::kLabelWorld), built(map::kLabelWorld2), built(map::kLabelWorld3),
         built(map::kBtnWorldLeft), built(map::kBtnWorldRight), built(map::kBtnSpLeft), built(map::kBtnSpRight),
         found(map::kBtnMode3Pass), found(map::kBtnCloseTicketShop), found(map::kBtnCloseAll),
         found(map::kBtnCloseMode), built(map::kTopInforData), found(map::kTopGold), found(map::kTopGem),
         found(map::kTopRuby), found(map::kTopM147), built(map::kEffectManager), built(map::kEffectManagerClick),
         built(map::kUnlockMapSelect)},
        row(map::kTopPotion, 0, 3, true),
        row(map::kBtnTicketShop, 0, 1, true),
        row(map::kDungeonList, 0, 1),
        row(map::kWorldPage, 0, 2),
        row(map::kWorld2Page, 0, 1),
        row(map::kModePage, 0, 1),
        row(map::kChapter, 0, editor::MAX_CHAPTER, true),
        row(map::kLabelChapterName, 1, editor::MAX_CHAPTER, true),
        row(map::kBarStar, 1, editor::MAX_CHAPTER),
        row(map::kBtnStage, 1, editor::MAX_MODE_1_STAGE, true),
        row(map::kLockStage, 1, editor::MAX_MODE_1_STAGE, true),
        row(map::kNowStage, 1, editor::MAX_MODE_1_STAGE, true),
        row(map::kStarsStage, 1, editor::MAX_MODE_1_STAGE),
        row(map::kLabelStage, 1, editor::MAX_MODE_1_STAGE, true),
        row(map::kDropMon, 1, editor::MAX_MODE_1_STAGE),
        row(map::kDropEq1, 1, editor::MAX_MODE_1_STAGE),
        row(map::kDropEq2, 1, editor::MAX_MODE_1_STAGE),
        {found(map::reward_claim(1, 0)), found(map::reward_claim(editor::MAX_CHAPTER, 2)),
         built(map::reward_claimed(1, 0)), found(map::star_name(1, 0)), found(map::star_name(1, 3))},
        row(map::kPanel, 2, 12, true),
        row(map::kPanelName, 2, 12, true),
        row(map::kPanelStageName, 2, 12, true),
        row(map::kPanelKey, 2, 12, true),
        row(map::kPanelGo, 2, 12, true),
        row(map::kPanelLock, 2, 12),
        row(map::kPanelLeft, 2, 12, true),
        row(map::kPanelRight, 2, 12, true),
        row(map::kPanelPass, 2, 8, true),
        row(map::kPanelLeft10, 2, 10, true),
        {found(map::kPanelPass(12)), found(map::kPanelStage(12)), built(map::kPanelCleared(10))},
        row(map::kTicketRow, 2, 8),
        row(map::kTicketNow, 2, 8, true),
        row(map::kTicketBought, 2, 8, true),
        row(map::kTicketPrice, 2, 8, true),
        row(map::kBtnBuyTicket, 2, 8, true),
        row(map::kTicketMax, 2, 8, true),
        {found(map::kTicketNow(11)), found(map::kTicketNow(12)), found(map::kBtnBuyTicket(12))}}},
      {"GamePlay_World",
       {{built(world::kToBackBtn), built(world::kPlayerTrainer), built(world::kPosStart),
         found(world::kJoystick), built(world::kTopViewPlayer), built(world::kGlowRight),
         built(world::kGlowLeft), built(world::kGlowUp), built(world::kGlowDown), built(world::kWorldScript),
         found(world::kLabelPos), built(world::kCam2D), built(world::kGameScriptOptionWorld),
         built(world::kTocam), built(world::kLabelCam)}}},
      {"Gameplay_Qel",
       {// The field, with the names the taming flight and the pickups look up.
        {built(battle::kGround), built(battle::kItembox), found(Pickup::kCollector), built(battle::kPosPMm),
         built(battle::kPosEMm), built(battle::kPosEMmTower), built(battle::kPosETaming),
         built(battle::kTrainerPlayer), built(battle::kTrainerEnemy), found(MMR_T_Success_Move::kPlayerHand),
         built(battle::kHandEnemy)},
        // The manager's panels and the HUD.
        {built(battle::kUiStart),
         built(battle::kUiGame),
         built(battle::kUiGameMonsterInfor),
         built(battle::kUiPause),
         built(battle::kUiClearWait),
         built(battle::kUiOverWait),
         built(battle::kUiClear),
         built(battle::kUiOver),
         built(battle::kUiTaming),
         built(battle::kUiPotionShop),
         built(battle::kLabelModeStage),
         built(battle::kSpriteColorModeStage),
         built(battle::kLabelModeStageOption),
         built(battle::kLabelModeStageClear),
         built(battle::kLabelModeStageOver),
         built(battle::kLabelWaveNumber),
         built(battle::kPosWaveUi),
         built(battle::kLabelPotion),
         built(battle::kSpriteGreenPotion),
         built(battle::kSpriteGreenPotionBtn),
         built(battle::kLabelGreenPotion),
         built(battle::kLabelEgg0)},
        row(battle::kTab, 0, 1),
        {built(battle::kBarPlayer),
         built(battle::kLabelPlayerHp),
         built(battle::kBarEnemy),
         built(battle::kLabelEnemyHp),
         built(battle::kBtnYelloPotion),
         built(battle::kBtnYoutube),
         built(battle::kCardMiddleTrainer),
         built(battle::kCardMiddlePet),
         built(battle::kCardBotTrainer),
         built(battle::kCardBotPet),
         built(battle::kBtnSkillTrainer),
         built(battle::kBtnPotionTrainer),
         built(battle::kBtnSkillPet),
         built(battle::kBtnAutoSkillTrainer),
         built(battle::kBtnAutoPotionTrainer),
         built(battle::kBtnAutoSkillPet),
         built(battle::kUiefBattleScript),
         built(battle::kPopupInfor),
         built(battle::kPopupTrainer),
         built(battle::kPopupGetMat)},
        row(battle::kCardMiddleMonster, 0, 5),
        row(battle::kCardBotMonster, 0, 5),
        row(battle::kBtnSkillMonster, 0, 5),
        row(battle::kBtnPotionMonster, 0, 5),
        row(battle::kBtnAutoSkill, 0, 5),
        row(battle::kBtnAutoPotion, 0, 5),
        // The taming panel; the HUD's pulse and the option panel find three of its buttons by name.
        {built(battle::kBtnTameBtns), built(battle::kBtnTameChoose), built(battle::kBtnTameWait),
         found(battle::kBtnEgg), found(battle::kBtnGiveup), found(battle::kBtnTamingIcon),
         built(battle::kUiViewTameMon), built(battle::kLabelViewTamePersent)},
        row(battle::kBtnFruit, 1, 2),
        // The potion panel and the result.
        {built(battle::kShopBattleManager), built(battle::kLabelPotionMonster),
         built(battle::kLabelPotionTrainer), built(battle::kLabelEgg),
         built(battle::kSpriteIconTrainerPotion), built(battle::kLabelGem),
         built(battle::kBtnPotionFullCharge), built(battle::kBtnPotionFullChargedEnd),
         built(battle::kSpriteAlphaPotionFullCharge), built(battle::kLabelPricePotionFullCharge),
         built(battle::kBtnPotionBuyGem), built(battle::kBtnPotionBuyLock), built(battle::kPotionShopOpen),
         built(battle::kPotionShopFolded), found(battle::kBtnPotionShopFold), found(battle::kBtnPotionShopUnfold),
         found(battle::kBtnPotionFullAds)},
        {built(battle::kStars), built(battle::kGetItems), built(battle::kItemGold), built(battle::kItemRuby),
         built(battle::kItemBCoin), built(battle::kItemExpStone), built(battle::kItemMonster),
         built(battle::kItemEq1), built(battle::kItemEq2), built(battle::kItemSoul),
         built(battle::kResultCards), built(battle::kResultUiTrainer), built(battle::kResultInfor)},
        row(battle::kMaterial, 0, 9),
        row(battle::kResultUiMonster, 0, 3),
        row(battle::kRow, 0, 3),
        // The controls.
        {built(battle::kGameScriptOptionGame),
         built(battle::kBtnPause),
         built(battle::kBtn15X),
         built(battle::kObLockedSpdup),
         built(battle::kObTutorialSpdup),
         built(battle::kBtnSkAuto),
         built(battle::kUiRepeatsDropItem),
         built(battle::kUiRepeatsTop),
         built(battle::kLabelRepeatsTop),
         built(battle::kBtnRepeatOnOff),
         built(battle::kBtnResume),
         built(battle::kBtnExitPause),
         built(battle::kUiRepeatsDropItemOption),
         built(battle::kBtnCam),
         built(battle::kLabelCam),
         built(battle::kBtnDamageText),
         built(battle::kBtnAutoskill),
         built(battle::kBtnBgm),
         built(battle::kBtnEffectsound),
         built(battle::kBarRedPotion),
         built(battle::kLabelPersentViewTaming),
         built(battle::kUiBtnsClear),
         found(battle::kBtnExitClear),
         built(battle::kBtnNextRestartAll),
         built(battle::kBtnRestartClear),
         built(battle::kBtnNextClear),
         built(battle::kBtnRepeat10x),
         built(battle::kBtnNextRestartAllEtcMode),
         built(battle::kBtnRestartEtc),
         built(battle::kBtnNextEtc),
         built(battle::kObTicketEtc),
         built(battle::kUiRepeatsClear),
         built(battle::kLabelRepeatsClear),
         found(battle::kBtnExitOver),
         built(battle::kBtnRestartOver)},
        row(battle::kDropItem, 0, 2),
        row(battle::kBtnTab, 0, 1),
        row(battle::kUiOption, 0, 1),
        row(battle::kBtnFps, 0, 2),
        row(battle::kBtnAutoTamingOption, 0, 1),
        row(battle::kBtnAutoRareEgg, 0, 1),
        row(battle::kBtnAutoTaming, 0, 1),
        row(battle::kBtnSelectEgg, 0, 9),
        // The tutorial arrows.
        {built(battle::kTutorials), built(battle::kArrowTaming), built(battle::kArrowMonsterSkill),
         built(battle::kArrowTrainerSkill)},
        row(battle::kArrowPotion, 0, 3)}},
  };
  // Scenes are opened one after another on the same engine, so the table's order is also a walk
  // through the game with the carried managers in place.
  for (const SceneNames& s : scenes) {
    SCOPED_TRACE(s.scene);
    // Loading replaces the previous scene. The count on the next check then shows that the carried
    // root survived the change and that the new scene didn't bring a second one.
    open(s.scene);
    // The carried managers' root is found by name in every scene.
    EXPECT_EQ(count(Managers::kObjectName), 1);
    // The grouping is dropped here: a failed name is reported with its scene and its own text, not
    // with its group.
    for (const std::vector<Named>& group : s.groups) {
      for (const Named& n : group) {
        SCOPED_TRACE(n.name);
        // Two objects of one name pass as built but fail as found, since a lookup by name could
        // return either of them. No object at all fails both ways.
        if (n.looked_up) {
          EXPECT_EQ(count(n.name), 1);
        } else {
          EXPECT_GE(count(n.name), 1);
        }
      }
    }
  }
}

// The popups aren't part of the scene after its build; they exist as templates in the hub. Each
// has to be spawned before its buttons can be counted, which is why the names test above can't
// cover them.
TEST_F(Builders, TheBattleTutorialPopupsHoldTheButtonsTheAutoplayPresses) {
  open("Gameplay_Qel");
  // The first hub of the scene is taken. The pointer belongs to the scene, so it is used only
  // while this scene stays open.
  const EffectManager* hub = engine.find_first<EffectManager>();
  ASSERT_TRUE(hub);
  // Without this, a hub with no tutorial templates would skip the loop and pass. The assertion
  // ends the test, as does a template that is unset or can't be spawned.
  ASSERT_FALSE(hub->SMSG_TUTO_INGAME.empty());
  for (const eng::TemplateRef t : hub->SMSG_TUTO_INGAME) {
    ASSERT_TRUE(t);
    SCOPED_TRACE(t->name);
    // The copy is left in the scene. That doesn't disturb the next round, because the buttons are
    // counted among the children of one copy and not in the whole scene.
    const eng::Obj copy = eng::spawn_in_place(t);
    ASSERT_TRUE(copy);
    for (const std::string_view button : {names::battle::kBtnNext, names::battle::kBtnEnd}) {
      // This counter hides the function found() inside the loop, so the function can't be called
      // here.
      int found = 0;
      // Looks at direct children only. A button moved into a panel inside the popup would count as
      // 0 and fail.
      for (const eng::Obj& child : copy->children()) found += child->name() == button;
      EXPECT_EQ(found, 1) << button;
    }
  }
}

/// A template list a component of a scene reads, with its templates (none without the component).
struct ReadList {
  // Names the scene that has to be open when templates is called; the test compares it with the
  // scene of the entry before to decide whether to load.
  std::string_view scene;
  // Serves the failure message only. Nothing links it to the member that is read, so both have to
  // be edited together.
  std::string_view list;
  // A function and not a list, because the table is made before its scenes are opened and the
  // component doesn't exist then. It returns a copy, so the result doesn't depend on the
  // component's life.
  std::function<eng::TemplateList(const eng::Engine&)> templates;
};

/// The list `member` of the first component `C` of the scene.
template <class C>
std::function<eng::TemplateList(const eng::Engine&)> list_of(eng::TemplateList C::*member) {
  // Only the member pointer is captured; the component is searched for on each call, in whatever
  // scene is open at that time. The compiler deduces C from the member, so a call such as
  // list_of(&EffectManager::SMSG_Gem) needs no template argument.
  return [member](const eng::Engine& e) {
    const C* c = e.find_first<C>();
    // A missing component gives an empty list, which filled() rejects. The entry fails under its
    // own name instead of crashing on a null pointer.
    return c ? c->*member : eng::TemplateList{};
  };
}
/// The single template `member` of the first component `C` of the scene, as a list of one.
template <class C>
std::function<eng::TemplateList(const eng::Engine&)> list_of(eng::TemplateRef C::*member) {
  // This overload is chosen when the member is a single reference, so the table writes both kinds
  // of member alike. An unset reference becomes a list with one empty entry, and filled() returns
  // false for it just as for a missing component.
  return [member](const eng::Engine& e) {
    const C* c = e.find_first<C>();
    return c ? eng::TemplateList{c->*member} : eng::TemplateList{};
  };
}

/// The battle's player trainer (the enemy's throws nothing), or none.
const Player_Trainer* player_trainer(const eng::Engine& e) {
  // Goes through the battle script because the scene has two trainers, and a search for the first
  // one of the type could return the enemy's. The result is null both when there is no battle
  // script and when its player trainer isn't set, so callers have to test it.
  const GameScript_Adv_Battle* battle = e.find_first<GameScript_Adv_Battle>();
  return battle ? battle->Trainer_Player.get() : nullptr;
}

/// Whether `list` holds at least one template (lists by monster or by index leave entry 0 unset).
bool filled(const eng::TemplateList& list) {
  // One set entry is enough. A list of an unset entry 0 and a template at 1 gives true; an empty
  // list, or one with nothing but unset entries, gives false. Gaps in a list therefore go
  // unnoticed here.
  for (const eng::TemplateRef t : list)
    if (t) return true;
  return false;
}

// Checks the wiring between scenes and components: a list left empty by a scene builder would
// otherwise show only when the component tries to spawn from it.
TEST_F(Builders, EveryTemplateListAComponentOfTheSceneReadsHoldsATemplate) {
  using IM = ItemManager_InBattle;
  using FX = EffectManager_Battle;
  using UI = UIEF_Battle_Script;
  // One entry for each list to be checked. The order matters for the running time alone, since a
  // change of scene between neighbouring entries costs a load.
  const std::vector<ReadList> lists = {
      // The lobby's hub: its system messages, the wallet's toasts, the grants' popups, the level-up
      // popup and the power notice.
      {"Gameplay_Lobby", "EffectManager::SystemMessageOb", list_of(&EffectManager::SystemMessageOb)},
      {"Gameplay_Lobby", "EffectManager::SMSG_Material", list_of(&EffectManager::SMSG_Material)},
      {"Gameplay_Lobby", "EffectManager::SMSG_Material_3", list_of(&EffectManager::SMSG_Material_3)},
      {"Gameplay_Lobby", "EffectManager::SMSG_Gem", list_of(&EffectManager::SMSG_Gem)},
      {"Gameplay_Lobby", "EffectManager::SMSG_Gold", list_of(&EffectManager::SMSG_Gold)},
      {"Gameplay_Lobby", "EffectManager::SMSG_GET_ITEMS", list_of(&EffectManager::SMSG_GET_ITEMS)},
      {"Gameplay_Lobby", "EffectManager::SMSG_GETEQ_1X", list_of(&EffectManager::SMSG_GETEQ_1X)},
      {"Gameplay_Lobby", "EffectManager::SMSG_LVUP", list_of(&EffectManager::SMSG_LVUP)},
      {"Gameplay_Lobby", "EffectManager::SMSG_POWER_UPDOWN", list_of(&EffectManager::SMSG_POWER_UPDOWN)},
      {"Gameplay_Lobby", "EffectManager::SMSG_GETMON_ADVANCE", list_of(&EffectManager::SMSG_GETMON_ADVANCE)},
      {"Gameplay_Lobby", "EffectManager::SMSG_SELECTMAP_GET_ITEM", list_of(&EffectManager::SMSG_SELECTMAP_GET_ITEM)},
      // The shop counter's notices: the ruby toast and the stat reset's.
      {"Gameplay_Lobby", "EffectManager::SystemMessageOb_Ruby", list_of(&EffectManager::SystemMessageOb_Ruby)},
      {"Gameplay_Lobby", "EffectManager::SMSG_Sp", list_of(&EffectManager::SMSG_Sp)},
      // The map's hub: the sweep's reward list, the gold and material notices and the ticket's
      // system message.
      {"SelectMap", "EffectManager::SMSG_SELECTMAP_GET_ITEM", list_of(&EffectManager::SMSG_SELECTMAP_GET_ITEM)},
      {"SelectMap", "EffectManager::SMSG_Gold", list_of(&EffectManager::SMSG_Gold)},
      {"SelectMap", "EffectManager::SMSG_Material", list_of(&EffectManager::SMSG_Material)},
      {"SelectMap", "EffectManager::SystemMessageOb", list_of(&EffectManager::SystemMessageOb)},
      // The tutorial after a level-up, and the lobby's effect player.
      {"Gameplay_Lobby", "EffectManager::SMSG_TUTO", list_of(&EffectManager::SMSG_TUTO)},
      {"Gameplay_Lobby", "UIEF_W_Script::FX_UI_2D_UPGRADE", list_of(&UIEF_W_Script::FX_UI_2D_UPGRADE)},
      {"Gameplay_Lobby", "UIEF_W_Script::UI_EFFECT", list_of(&UIEF_W_Script::UI_EFFECT)},
      {"Gameplay_Lobby", "UIEF_W_Script::UI2D_EFFECT", list_of(&UIEF_W_Script::UI2D_EFFECT)},
      // The showcase's figures and their eggs and spawn effects.
      {"Gameplay_Lobby", "ItemManager_InBattle::OB_PLAYER_RIVIDUDO", list_of(&IM::OB_PLAYER_RIVIDUDO)},
      {"Gameplay_Lobby", "ItemManager_InBattle::OB_LEVEL", list_of(&IM::OB_LEVEL)},
      {"Gameplay_Lobby", "EffectManager_Battle::FX_EGG_UP", list_of(&FX::FX_EGG_UP)},
      {"Gameplay_Lobby", "EffectManager_Battle::FX_MONSTER_MAKE", list_of(&FX::FX_MONSTER_MAKE)},
      // The battle's hub: its system messages and the tutorial popups.
      {"Gameplay_Qel", "EffectManager::SystemMessageOb", list_of(&EffectManager::SystemMessageOb)},
      {"Gameplay_Qel", "EffectManager::SMSG_TUTO_INGAME", list_of(&EffectManager::SMSG_TUTO_INGAME)},
      // The spawn factory.
      {"Gameplay_Qel", "ItemManager_InBattle::OB_PLAYER_RIVIDUDO", list_of(&IM::OB_PLAYER_RIVIDUDO)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_PLAYER_RIVIDUDO_ATTACK_0",
       list_of(&IM::OB_PLAYER_RIVIDUDO_ATTACK_0)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_PLAYER_RIVIDUDO_ATTACK_1",
       list_of(&IM::OB_PLAYER_RIVIDUDO_ATTACK_1)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_PLAYER_RIVIDUDO_ATTACK_Melee_Elementa",
       list_of(&IM::OB_PLAYER_RIVIDUDO_ATTACK_Melee_Elementa)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_RIVIDUDO_SKILL", list_of(&IM::OB_RIVIDUDO_SKILL)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_RIVIDUDO_SKILL_High", list_of(&IM::OB_RIVIDUDO_SKILL_High)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_ENEMY_RIVIDUDO", list_of(&IM::OB_ENEMY_RIVIDUDO)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_BOSS_ENEMY_RIVIDUDO", list_of(&IM::OB_BOSS_ENEMY_RIVIDUDO)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_BOSS_ENEMY_CUSTOM", list_of(&IM::OB_BOSS_ENEMY_CUSTOM)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_BOSS_ENEMY_ANCIENT", list_of(&IM::OB_BOSS_ENEMY_ANCIENT)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_BOSS_ENEMY_ANCIENT_Small",
       list_of(&IM::OB_BOSS_ENEMY_ANCIENT_Small)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_MONSTER_TAMING", list_of(&IM::OB_MONSTER_TAMING)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_MONSTER_TAMING_BYE", list_of(&IM::OB_MONSTER_TAMING_BYE)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_HPBAR_NORMAL", list_of(&IM::OB_HPBAR_NORMAL)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_HPBAR_BOSS", list_of(&IM::OB_HPBAR_BOSS)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_CONDITION", list_of(&IM::OB_CONDITION)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_CONDITION_POTION", list_of(&IM::OB_CONDITION_POTION)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_LEVEL", list_of(&IM::OB_LEVEL)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_TRAINER_SKILL", list_of(&IM::OB_TRAINER_SKILL)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_ITEM_MATERIAL", list_of(&IM::OB_ITEM_MATERIAL)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_ITEM_GOLD", list_of(&IM::OB_ITEM_GOLD)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_ITEM_ITEMS", list_of(&IM::OB_ITEM_ITEMS)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_ITEM_ITEMS_BIG", list_of(&IM::OB_ITEM_ITEMS_BIG)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_ITEM_MON_SOUL", list_of(&IM::OB_ITEM_MON_SOUL)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_ITEM_EQUIPMENT", list_of(&IM::OB_ITEM_EQUIPMENT)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_EMOTE", list_of(&IM::OB_EMOTE)},
      {"Gameplay_Qel", "ItemManager_InBattle::Sprite_Number_Damage", list_of(&IM::Sprite_Number_Damage)},
      {"Gameplay_Qel", "ItemManager_InBattle::Sprite_Number_Damage_Color",
       list_of(&IM::Sprite_Number_Damage_Color)},
      {"Gameplay_Qel", "ItemManager_InBattle::Sprite_Number_Heal", list_of(&IM::Sprite_Number_Heal)},
      {"Gameplay_Qel", "ItemManager_InBattle::Sprite_TxT_Etc", list_of(&IM::Sprite_TxT_Etc)},
      {"Gameplay_Qel", "ItemManager_InBattle::FX_SLASH_MONSTER", list_of(&IM::FX_SLASH_MONSTER)},
      {"Gameplay_Qel", "ItemManager_InBattle::FX_SLASH_PET", list_of(&IM::FX_SLASH_PET)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_ATTACK_PET", list_of(&IM::OB_ATTACK_PET)},
      {"Gameplay_Qel", "ItemManager_InBattle::FX_SLASH_TRAINER", list_of(&IM::FX_SLASH_TRAINER)},
      {"Gameplay_Qel", "ItemManager_InBattle::OB_ATTACK_TRAINER", list_of(&IM::OB_ATTACK_TRAINER)},
      // The battle's effect players.
      {"Gameplay_Qel", "EffectManager_Battle::FX_POTION", list_of(&FX::FX_POTION)},
      {"Gameplay_Qel", "EffectManager_Battle::FX_POTION_DOWN", list_of(&FX::FX_POTION_DOWN)},
      {"Gameplay_Qel", "EffectManager_Battle::FX_POTION_UP", list_of(&FX::FX_POTION_UP)},
      {"Gameplay_Qel", "EffectManager_Battle::FX_EGG_UP", list_of(&FX::FX_EGG_UP)},
      {"Gameplay_Qel", "EffectManager_Battle::FX_MONSTER_MAKE", list_of(&FX::FX_MONSTER_MAKE)},
      {"Gameplay_Qel", "EffectManager_Battle::FX_MONSTER_MAKE_ENEMY", list_of(&FX::FX_MONSTER_MAKE_ENEMY)},
      {"Gameplay_Qel", "EffectManager_Battle::FX_MONSTER_DEATH", list_of(&FX::FX_MONSTER_DEATH)},
      {"Gameplay_Qel", "EffectManager_Battle::FX_SKILL_PING", list_of(&FX::FX_SKILL_PING)},
      {"Gameplay_Qel", "EffectManager_Battle::FX_SKILL_CHARGE", list_of(&FX::FX_SKILL_CHARGE)},
      {"Gameplay_Qel", "EffectManager_Battle::FX_HIT_CONDITION", list_of(&FX::FX_HIT_CONDITION)},
      {"Gameplay_Qel", "EffectManager_Battle::FX_HIT_ETC", list_of(&FX::FX_HIT_ETC)},
      {"Gameplay_Qel", "EffectManager_Battle::FX_Elect", list_of(&FX::FX_Elect)},
      {"Gameplay_Qel", "EffectManager_Battle::FX_Dust", list_of(&FX::FX_Dust)},
      {"Gameplay_Qel", "EffectManager_Battle::FX_Get", list_of(&FX::FX_Get)},
      {"Gameplay_Qel", "EffectManager_Battle::FX_LVUP", list_of(&FX::FX_LVUP)},
      {"Gameplay_Qel", "EffectManager_Battle::Effect_UI_ALPHA", list_of(&FX::Effect_UI_ALPHA)},
      {"Gameplay_Qel", "UIEF_Battle_Script::FX_UI_2D_UPGRADE", list_of(&UI::FX_UI_2D_UPGRADE)},
      {"Gameplay_Qel", "UIEF_Battle_Script::FX_UI_2D_POTION_EAT", list_of(&UI::FX_UI_2D_POTION_EAT)},
      {"Gameplay_Qel", "UIEF_Battle_Script::UI_EFFECT", list_of(&UI::UI_EFFECT)},
      // The player's trainer throws the taming ball and the fruit.
      {"Gameplay_Qel", "Player_Trainer::OB_TAMING_EGG",
       [](const eng::Engine& e) {
         // Written as its own lambda because list_of() takes the first component of a type, which
         // needn't be the player's trainer.
         const Player_Trainer* t = player_trainer(e);
         // The braces wrap the egg in the list type the table asks for; the fruit in the next
         // entry is passed on as it stands. A missing trainer gives an empty list and fails the
         // entry.
         return t ? eng::TemplateList{t->OB_TAMING_EGG} : eng::TemplateList{};
       }},
      {"Gameplay_Qel", "Player_Trainer::OB_THROW_FRUIT",
       [](const eng::Engine& e) {
         // Looked up anew, as in the entry before: each function has to work alone, with nothing
         // but the engine it is given.
         const Player_Trainer* t = player_trainer(e);
         return t ? t->OB_THROW_FRUIT : eng::TemplateList{};
       }},
  };
  // Holds the scene opened last and hides the function built() in this test. It starts empty, so
  // the first entry differs from it and opens its scene.
  std::string_view built;
  for (const ReadList& r : lists) {
    SCOPED_TRACE(std::string(r.scene) + " " + std::string(r.list));
    // Loads only when the scene differs from that of the entry before. The table goes from the
    // lobby to the map, back to the lobby and on to the battle, which makes four loads for all its
    // entries.
    if (r.scene != built) {
      open(r.scene);  // the table holds each scene's lists together
      built = r.scene;
    }
    // The function runs after the load, so it finds the components of the scene just opened. A
    // failure doesn't stop the loop, and the remaining lists are still checked.
    EXPECT_TRUE(filled(r.templates(engine)));
  }
}

// The battle's notices, and the lobby's tutorial pages, which stay empty until the screens that bring
// their templates land (that test then checks them like the one above).

TEST_F(Builders, TheBattleNoticeTemplatesAreFilled) {
  // The notices live in the battle's own hub, so the lobby's hub, although of the same type, would
  // not do for this check.
  open("Gameplay_Qel");
  const EffectManager* hub = engine.find_first<EffectManager>();
  ASSERT_TRUE(hub);
  // Entry 0 shows a monster, entry 1 any other kind.
  ASSERT_GE(hub->SMSG_INGAME_GET_EQ.size(), 2u);
  // Stricter than filled(): each entry has to be set, because the index stands for the kind of
  // thing shown and a gap would leave one kind without its notice.
  for (const eng::TemplateRef t : hub->SMSG_INGAME_GET_EQ) EXPECT_TRUE(t);
  // The discovery and failure notices are single references, tested directly without being wrapped
  // in a list.
  EXPECT_TRUE(hub->SMSG_INGAME_DISCOVER_MON);
  EXPECT_TRUE(hub->SMSG_INGAME_FAIL);
}

// Follows the list of tutorial numbers in the scene code and not the length of SMSG_TUTO, so a
// number added there without a popup fails here.
TEST_F(Builders, TheLobbyTutorialPagesAreFilled) {
  open("Gameplay_Lobby");
  const EffectManager* hub = engine.find_first<EffectManager>();
  ASSERT_TRUE(hub);
  // Every tutorial a level-up names has its popup, which hands its own number to the lobby and
  // holds the two buttons a player presses.
  for (const int number : scene::kLobbyTutorials) {
    SCOPED_TRACE(number);
    // The tutorial's number chooses the template. The assertion after it stops the test when there
    // is none, before anything is spawned.
    const eng::TemplateRef t = eng::pick(hub->SMSG_TUTO, number);
    ASSERT_TRUE(t);
    // A template can't be asked for its popup component as a living object can, so a copy is made
    // and examined. The component is expected on the copy's own object.
    const eng::Obj copy = engine.spawn_in_place(t);
    const UI_Tuto_Popup* popup = copy->find<UI_Tuto_Popup>();
    ASSERT_TRUE(popup);
    // The popup has to carry the number it was chosen by. If two templates were swapped in the
    // list, both would still be set, and this comparison is what would show it.
    EXPECT_EQ(popup->Type_This, number);
    EXPECT_EQ(copy->name(), names::lobby::kTutoPopup(number));
    // Both references are asserted before their names are read, since the lines below follow them
    // without a further test.
    ASSERT_TRUE(popup->BTN_NEXT && popup->BTN_END);
    EXPECT_EQ(popup->BTN_NEXT->name(), names::lobby::kBtnTutoNext);
    EXPECT_EQ(popup->BTN_END->name(), names::lobby::kBtnTutoEnd);
    // The popup's page list has to match the page count shared by all lobby tutorials, so one page
    // too few or too many fails.
    EXPECT_EQ(popup->OB_INVENS.size(), static_cast<std::size_t>(scene::kLobbyTutorialPages));
    // Removes the copy before the next number is spawned, so the popups don't pile up in the
    // lobby. A failed assertion leaves the test before this line, and the copy then goes with the
    // engine.
    eng::destroy(copy);
  }
}

}  // namespace
}  // namespace rvd::testing
