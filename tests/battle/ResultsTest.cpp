// The result of a battle, driven to the end states in a small battle scene: the stars, the record of
// each mode and the arena's points and honor, the gold with its bonus, the drop and material cells,
// everything a clear pays and writes back, the pet's experience, the two saves of a clear, the
// defeat that records nothing outside the arena, and the statistics rows.
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "BattleScene.hpp"
#include "ShippedScene.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/results/Result_UI_Equipmnet.hpp"
#include "battle/results/Result_UI_Material.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "data/tables/Map_Csv_Manager.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "scenes/battle/Page_Result.hpp"
#include "shell/globals/Event_Analy.hpp"
#include "shell/globals/Event_Main.hpp"
#include "shell/services/GPC_SaveLoad.hpp"
#include "shell/services/ScriptedGameServices.hpp"
#include "shell/services/SocialManager.hpp"
#include "shop/potions/Shop_Battle_Manager.hpp"

namespace rvd {
namespace {

using testing::kFrame;
using MMS = GameScript_Adv_MMS;

/// The player's level in these scenes: a battle below level 4 waits for its tutorial popup, and
/// this scene has none, so no wave ever comes and each test drives the end states itself.
constexpr int kLevel = 3;

// Fixture that ends battles by hand. open() builds a new manager and controller, the test writes
// into them what the battle gathered or spent, and end_in() sets the end state and runs the frame
// that computes the result. Those values have to be written between the two calls. The record
// lives on from one open() to the next, so tests with several rounds reset it or compare with a
// value read beforehand.
class Results : public testing::ShippedScene {
 protected:
  Results() { record().playerLevel = kLevel; }

  /// The manager, the controller, the potion panel and the result's widgets, for `mode` and
  /// `stage`; the start sequence then waits (state 4).
  void open(int mode, int stage) {
    // Mode and stage reach the battle through the prefs, so they are written before the scene is
    // built.
    engine.prefs().set_int("MODE", mode);
    engine.prefs().set_int("STAGE_NUMB", stage);
    build([](eng::SceneBuilder& b) {
      MMS& m = b.add<MMS>(b.object("GameScript_Adv_MMS"));
      b.add<GameScript_Adv_Battle>(b.object("GameScript_Adv_Battle"));
      const eng::Obj ui = b.object("UI_Root");
      m.UI_CLEAR = b.object("UI_CLEAR", ui, false);
      m.UI_OVER = b.object("UI_OVER", ui, false);
      m.UI_POTION_SHOP = b.object("UI_POTION_SHOP", ui, false);
      b.add<Shop_Battle_Manager>(b.object("Shop_Battle_Manager"));
      // Hangs the result's labels, bars and cells on the manager; the tests read them from there.
      scene::build_result_page(b, m);
    });
    engine.step(kFrame);
    // A fatal assertion needs a function that returns void, so this helper hands nothing back and
    // the tests fetch the objects through the accessors below.
    ASSERT_EQ(manager().State_UI, MMS::kStateStart);
  }
  /// The battle reaches `state` (8 or 9); its result is computed on the next frame.
  void end_in(int state) {
    // Writing the state skips the fight itself, so what the result pays is what the test has put
    // into the battle.
    manager().State_UI = state;
    engine.step(kFrame);
    ASSERT_TRUE(manager().GameEnd);
  }
  /// Steps `seconds` of game time.
  void run(double seconds) {
    // The end is fixed once, and the loop stops within the clock's tolerance of it. A rounding
    // remainder therefore adds no extra frame, which matters where a test stops one frame before
    // an event.
    const double end = engine.time().now() + seconds;
    while (engine.time().now() < end - eng::Time::kTolerance) engine.step(kFrame);
  }

  // The accessors read the current instance on each call. A reference kept from before an open()
  // would point to the previous scene's object.
  MMS& manager() { return *MMS::instance; }
  GameScript_Adv_Battle& battle() { return *GameScript_Adv_Battle::instance; }
  const DataBaseScript& db() { return *DataBaseScript::instance; }
  DataBaseScript_QEL& qel() { return *DataBaseScript_QEL::instance; }
  /// The record as it is stored.
  GameData stored() { return PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey); }
  /// The first monster of rarity `rare` from number `from` on.
  int monster(int rare, int from = 2) {
    for (int i = from; i < 500; ++i)
      if (qel().Get_Rare_by_mon_index(i) == rare) return i;
    // The failure is recorded without ending the test, so a number still has to be returned.
    ADD_FAILURE() << "no monster of rarity " << rare;
    return 2;
  }
  int stars_shown() {
    int n = 0;
    for (const eng::Obj& star : manager().OB_STAR_CLEAR) n += star->active_self() ? 1 : 0;
    return n;
  }
  /// Where result cell `cell` stands, or that it is hidden.
  static std::string place(const eng::Obj& cell) {
    // A hidden cell still has a position, so the active flag is looked at first.
    if (!cell->active_self()) return "hidden";
    // The local position is relative to the cell's parent. Whole numbers suffice for the grid:
    // (110, -110, 0) gives "110,-110".
    const eng::Vec3 p = cell->transform().local_position();
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
  }
};

// An adventure clear starts from three stars and loses one for a fight longer than 180 s and one
// for a death. The other mode tested shows three whatever happened and leaves the adventure's star
// record alone.
TEST_F(Results, StarsCountTheClearTimeAndTheDeathsOnlyInTheAdventureMode) {
  struct Case {
    int mode;
    int seconds;  ///< fought, in state 0
    int deaths;
    int stars;
  };
  // 180 s is still in time, so 180 s with a death gives 2 stars, as does 181 s without one. 181 s
  // with a death gives 1. The last case has the same 181 s and a death in mode 2 and shows 3.
  const Case cases[] = {{1, 179, 0, 3}, {1, 180, 1, 2}, {1, 181, 0, 2}, {1, 181, 1, 1}, {2, 181, 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.seconds) + " s " + std::to_string(c.deaths));
    // The earlier round's stars would hide a missing write, or look like a wrong one in mode 2.
    record().Star_Dungeon_1[1] = 0;
    open(c.mode, 1);
    manager().State_UI = MMS::kStateFight;
    while (manager().game_play_time() < static_cast<float>(c.seconds)) engine.step(kFrame);
    // Exact equality works because a frame is 1/64 s, which a float holds without rounding, so the
    // sum lands on the whole second.
    ASSERT_EQ(manager().game_play_time(), static_cast<float>(c.seconds));
    manager().DEATH_PLAYER_MONSTER_NUMB = c.deaths;
    // Read after the fight, so that only the end frame and the clear's own addition lie between
    // this value and the check.
    const double played = record().Infor_PlayTime;
    end_in(MMS::kStateCleared);
    EXPECT_EQ(stars_shown(), c.stars);
    EXPECT_EQ(record().Star_Dungeon_1[1], c.mode == 1 ? c.stars : 0);
    // The clear adds the whole seconds fought to what the record owner counts every frame.
    EXPECT_EQ(record().Infor_PlayTime, played + kFrame + c.seconds);
  }
}

// Each case clears stage 5 in another mode, with that mode's best stage set beforehand. The best
// rises only if 5 is above it, and a first clear is logged exactly in those cases where it rose.
TEST_F(Results, EachModeKeepsItsOwnRecordOfAClear) {
  struct Case {
    int mode;
    int best_before;  ///< Max_Dungeon_Clear of the mode
    int best_after;
    int tickets;      ///< TICKET_DAILY_USED of the mode afterwards
    bool first_clear_logged;
  };
  // Among these modes 2, 3 and 12 use up a daily ticket, the others do not. In mode 3 the best of
  // 9 stays although stage 5 was cleared, yet the ticket is still counted.
  const Case cases[] = {
      {1, 7, 7, 0, false},  // stage 5 again: the best stays, no first-clear hook
      {1, 4, 5, 0, true},   {2, 4, 5, 1, true}, {3, 9, 9, 1, false}, {9, 0, 5, 0, true},
      {10, 5, 5, 0, false}, {12, 0, 5, 1, true},
      {13, 0, 0, 0, false},  // no such mode: no record of it, the rest is still paid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    record().Max_Dungeon_Clear[static_cast<std::size_t>(c.mode)] = c.best_before;
    record().TICKET_DAILY_USED[static_cast<std::size_t>(c.mode)] = 0;
    // One star beforehand separates the modes: an adventure clear without deaths raises it to 3,
    // while the others must leave the 1.
    record().Star_Dungeon_1[5] = 1;
    record().Bool_Advanturer[5] = false;
    const int clears = record().Infor_ClearNumber;
    const double gold = record().gold;
    // The list of reported clears grows through the rounds, so only its growth is compared.
    const std::size_t reported = Event_Analy::instance->clears().size();
    // Emptied so that a line logged in an earlier round cannot satisfy the search below.
    engine.log().clear();
    open(c.mode, 5);
    // A little gold shows that the payment happens in any of these modes, also in 13, which keeps
    // no record of its own.
    battle().GET_MAP_GOLD = 10;
    end_in(MMS::kStateCleared);
    EXPECT_EQ(record().gold, gold + 10);
    EXPECT_EQ(record().Max_Dungeon_Clear[static_cast<std::size_t>(c.mode)], c.best_after);
    EXPECT_EQ(record().TICKET_DAILY_USED[static_cast<std::size_t>(c.mode)], c.tickets);
    EXPECT_EQ(engine.log().contains("first clear of mode " + std::to_string(c.mode) + " stage 5"), c.first_clear_logged);
    // The analytics hear of a first clear of the adventure and the first dungeon mode only.
    const std::vector<Event_Analy::Clear>& heard = Event_Analy::instance->clears();
    const bool analysed = c.first_clear_logged && (c.mode == 1 || c.mode == 2);
    // The size is asserted first because back() on an empty vector is undefined.
    ASSERT_EQ(heard.size(), reported + (analysed ? 1 : 0));
    if (analysed) {
      EXPECT_EQ(heard.back(), (Event_Analy::Clear{c.mode, 5}));
    }
    // Only the adventure mode counts stars and clears; only the trials mark the stage passed.
    EXPECT_EQ(record().Star_Dungeon_1[5], c.mode == 1 ? 3 : 1);
    EXPECT_EQ(record().Infor_ClearNumber, clears + (c.mode == 1 ? 1 : 0));
    EXPECT_EQ(record().Bool_Advanturer[5], c.mode == 9);
  }
}

// A scripted service records the scores instead of sending them. Each of the 12 modes is cleared
// once signed in and once signed out, and the post must name the mode's board and carry the stage
// number.
TEST_F(Results, AClearPostsItsStageToTheModesLeaderboardWhileSignedIn) {
  const auto services = std::make_shared<ScriptedGameServices>();
  services->runtime = true;
  // Installed once before the loop; the rounds only switch its sign-in flag and empty its list of
  // scores.
  GPC_SaveLoad::instance->services = services;
  const std::vector<std::string>& boards = SocialManager::instance->A_Rank;
  for (const bool signed_in : {true, false}) {
    services->signed_in = signed_in;
    for (int mode = 1; mode <= 12; ++mode) {
      SCOPED_TRACE(std::to_string(mode) + (signed_in ? " signed in" : " signed out"));
      const int board = SocialManager::stage_board_of_mode(mode);
      services->scores.clear();
      open(mode, 5);
      end_in(MMS::kStateCleared);
      // Nothing is posted when the player is signed out, when the mode has no board (a negative
      // index), or when the index lies beyond the list of board names. The last two tests also
      // guard the lookup in the other branch.
      if (!signed_in || board < 0 || static_cast<std::size_t>(board) >= boards.size()) {
        EXPECT_TRUE(services->scores.empty());
      } else {
        ASSERT_EQ(services->scores.size(), 1u);
        EXPECT_EQ(services->scores[0].first, boards[static_cast<std::size_t>(board)]);
        EXPECT_EQ(services->scores[0].second, 5);
      }
    }
  }
}

// Mode 11 is the arena, where material 172 holds the honor. Unlike the other modes, a defeat here
// counts the ticket and the battle, pays honor and is saved.
TEST_F(Results, TheArenaCountsEveryBattleAndPaysPointsAndHonorWinOrLose) {
  struct Case {
    bool win;
    int points_before;
    int points_after;
    int honor;
  };
  // A win gives 10 points and 5 honor; a loss takes 5 points and still gives 3 honor. From 3
  // points a loss would lead to -2, so the points stop at 0.
  const Case cases[] = {{true, 20, 30, 5}, {false, 20, 15, 3}, {false, 3, 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.win ? "win " : "loss ") + std::to_string(c.points_before));
    record().Arena_Point = c.points_before;
    record().Material_Have[172] = 1;
    record().TICKET_DAILY_USED[11] = 2;
    record().Max_Dungeon_Clear[11] = 40;
    open(11, 1);
    end_in(c.win ? MMS::kStateCleared : MMS::kStateGameOver);
    EXPECT_EQ(record().Arena_Point, c.points_after);
    EXPECT_EQ(record().Material_Have[172], 1 + c.honor);
    EXPECT_EQ(record().TICKET_DAILY_USED[11], 3);
    // In the arena this entry counts battles instead of keeping a best stage, so it goes from 40
    // to 41 after a loss as well.
    EXPECT_EQ(record().Max_Dungeon_Clear[11], 41);
    // Read from the stored record, which shows that the result was saved and not merely changed in
    // memory.
    EXPECT_EQ(stored().Arena_Point, c.points_after);
  }
}

// The amount comes from the stage table for mode 10, so the test follows the data. It must be
// above 0, or the checks would prove nothing.
TEST_F(Results, ATowerClearAddsTheStagesExtraItemsToMaterial171) {
  const int extra = managers.stages->Get_Map_Get_Etc_Item_Number(10, 1);
  ASSERT_GT(extra, 0);
  record().Material_Have[171] = 2;
  open(10, 1);
  end_in(MMS::kStateCleared);
  EXPECT_EQ(record().Material_Have[171], 2 + extra);
  // No other material was gathered, so the extra items take the first material cell.
  EXPECT_EQ(manager().OB_GETMATS[0]->Label_Numb->text, "+" + std::to_string(extra));
}

// The battle's 700 and 300 gold are shown as one sum of 1,000, and the bonus stands in a label of
// its own. The record receives both: 1,000 + 1,199 = 2,199.
TEST_F(Results, GoldShowsTheBattlesGoldAndTheBonusAndSavesTheirSum) {
  constexpr int kMedal = 16;
  constexpr int kGoldBonus = 10;
  struct Case {
    int bonus_percent;  ///< the gold-bonus ability total
    const char* bonus_label;
    double saved;
  };
  // The bonus is computed in single precision: 120 x 0.01 lies just below 1.2, so 1,000 gold with
  // 20 % and the gold event's 100 points give 1,199.
  const Case cases[] = {{20, "+1,199", 2199}, {0, "", 1000}};
  // The event is switched on in both rounds. With an ability total of 0 no bonus is expected even
  // so, and its label stays empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bonus_percent);
    // Starting at 0 makes the gold in the record equal to what this clear paid.
    record().gold = 0;
    // Medal 1 carries the gold bonus, 2 plus its upgrade level, as its main ability.
    qel().ToEquip_Equipment(kMedal, c.bonus_percent > 0 ? 1 : 0);
    // The medal gives 2 plus its upgrade level, so 20 % needs level 18. The call adds levels to
    // the present ones, hence the subtraction of those the medal already has.
    if (c.bonus_percent > 0) qel().ToPlus_Equipment_Level(kMedal, 1, c.bonus_percent - 2 - qel().Get_Equipment_Plus(kMedal, 1));
    // Confirms that no other source adds to the gold bonus; the expected amounts depend on this
    // exact total.
    ASSERT_EQ(db().Get_Ability_Sp_all_ab_by_ab_index(kGoldBonus), c.bonus_percent);
    open(2, 1);
    Event_Main::instance->ON_Event_Gold2x = true;
    battle().GET_MAP_GOLD = 700;
    battle().GET_MAP_DROP_GOLD = 300;
    end_in(MMS::kStateCleared);
    EXPECT_EQ(manager().Label_Get_Gold->text, "+1,000");
    EXPECT_EQ(manager().Label_Get_Gold_Plus_Passive->text, c.bonus_label);
    EXPECT_EQ(record().gold, c.saved);
  }
}

TEST_F(Results, ATamedMonsterShowsNewAndItsLevelUnlessOwnedAndIsGranted) {
  // Any monster of this rarity will do as long as the player does not own it yet, which the first
  // round asserts.
  const int m = monster(4);
  // The order matters: the first round grants the monster, and the second relies on owning it.
  for (const bool owned : {false, true}) {
    SCOPED_TRACE(owned);
    ASSERT_EQ(qel().Get_Equipment_Bool(0, m), owned);
    const int copies = record().Eq_0_Mon_Have[static_cast<std::size_t>(m)];
    const int tames = record().Infor_Tame;
    open(2, 1);
    battle().Bool_GET_MONSTER = true;
    battle().GET_MONSTER_INDEX = m;
    battle().GET_MONSTER_LEVEL = 7;
    end_in(MMS::kStateCleared);
    const Result_UI_Equipmnet& cell = *manager().OB_GETEQ_MONSTER;
    // Nothing else was gathered, so the monster's cell moves up to the first place of the grid.
    EXPECT_EQ(place(manager().OB_GETITEMS[4]), "0,0");
    EXPECT_EQ(cell.OB_NEW->active_self(), !owned);
    EXPECT_EQ(cell.Label_Set_Level->text, owned ? "" : "Lv.7");
    EXPECT_EQ(cell.Label_No->text, "no." + std::to_string(m));
    EXPECT_EQ(cell.Sprite_Equipmnet->sprite_name, qel().Get_Sprite_Name_Equipment(0, m));
    EXPECT_EQ(cell.Sprite_Frame[0]->color, db().Get_Color_Elemental_By_Numb(qel().Get_Elemental_by_mon_index(m)));
    EXPECT_TRUE(qel().Get_Equipment_Bool(0, m));
    // Level 7 comes from the first taming; the second one finds the monster at that level and adds
    // a copy instead.
    EXPECT_EQ(qel().Get_Level_by_mon_index(m), 7);
    EXPECT_EQ(record().Eq_0_Mon_Have[static_cast<std::size_t>(m)], copies + (owned ? 1 : 0));
    EXPECT_EQ(record().Infor_Tame, tames + 1);
  }
}

// The shown cells stand in rows of five, 110 apart. Items come first in a fixed order without gaps
// for hidden ones, and the materials continue at the next free place, highest number first.
TEST_F(Results, CellsShowTheItemsInOrderThenTheMaterialsFromTheHighestNumber) {
  struct Case {
    std::vector<int> materials;
    std::vector<std::string> item_places;  ///< gold, rubies, boss coins, stones
    std::vector<std::string> material_sprites;
    std::vector<std::string> material_places;
  };
  const Case cases[] = {
      {{3, 150}, {"0,0", "110,0", "hidden", "hidden"}, {"m150", "m3"}, {"220,0", "330,0"}},
      // Twelve materials: eight fit beside the two items, the lowest four are paid but not shown.
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       {"0,0", "110,0", "hidden", "hidden"},
       {"m12", "m11", "m10", "m9", "m8", "m7", "m6", "m5"},
       {"220,0", "330,0", "440,0", "0,-110", "110,-110", "220,-110", "330,-110", "440,-110"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.materials.size());
    open(2, 1);
    battle().GET_MAP_GOLD = 100;
    battle().GET_MAP_RUBY = 2;
    std::vector<double> before;
    for (const int k : c.materials) {
      // Each material gets its number plus one, so material 3 gives 4. The amounts all differ, and
      // a label on the wrong cell would be noticed.
      battle().GET_MATERIALS[static_cast<std::size_t>(k)] = k + 1;
      // Amounts in the record carry over between the cases, so the payment is measured from here.
      before.push_back(record().Material_Have[static_cast<std::size_t>(k)]);
    }
    end_in(MMS::kStateCleared);
    for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(place(manager().OB_GETITEMS[j]), c.item_places[j]) << j;
    for (std::size_t j = 4; j < manager().OB_GETITEMS.size(); ++j) EXPECT_EQ(place(manager().OB_GETITEMS[j]), "hidden");
    EXPECT_EQ(manager().Label_Get_Ruby->text, "+2");
    for (std::size_t i = 0; i < manager().OB_GETMATS.size(); ++i) {
      const Result_UI_Material& cell = *manager().OB_GETMATS[i];
      // Cells beyond the expected ones must be hidden, and their other contents do not matter.
      if (i >= c.material_sprites.size()) {
        EXPECT_EQ(place(cell.obj()), "hidden") << i;
        continue;
      }
      EXPECT_EQ(cell.Sprite_Mat->sprite_name, c.material_sprites[i]);
      EXPECT_EQ(place(cell.obj()), c.material_places[i]);
      // Uses the cell's own material number, so the label is checked against the material the cell
      // claims to show.
      EXPECT_EQ(cell.Label_Numb->text, "+" + std::to_string(cell.Index_Mat + 1));
      EXPECT_EQ(cell.Sprite_Frame[1]->color, db().Get_Color_By_Star(db().Get_Rare_Material(cell.Index_Mat)));
    }
    // Goes through the gathered list, not the cells, so materials 1 to 4 of the second case are
    // checked as well although they have no cell.
    for (std::size_t i = 0; i < c.materials.size(); ++i) {
      const auto k = static_cast<std::size_t>(c.materials[i]);
      EXPECT_EQ(record().Material_Have[k], before[i] + static_cast<double>(k + 1)) << k;
    }
  }
}

// There is one soul cell for any number of souls. The stage's boss soul takes it if there is one,
// otherwise the gathered soul with the highest monster number; with neither the cell is hidden.
TEST_F(Results, TheSoulCellShowsTheBossSoulElseTheHighestMonsterGathered) {
  struct Case {
    int boss_soul;  ///< the stage's soul monster (0 none)
    std::vector<int> gathered;
    bool shown;
    int monster;
    int count;
  };
  // In the last case boss 30 is shown with "+0", as only the soul of monster 12 was gathered. The
  // soul of 12 is paid all the same.
  const Case cases[] = {{40, {12, 40}, true, 40, 41}, {0, {12, 40}, true, 40, 41}, {0, {}, false, 0, 0}, {30, {12}, true, 30, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boss_soul);
    open(2, 1);
    battle().GET_MONSOUL_INDEX_ALL = c.boss_soul;
    std::vector<double> before;
    for (const int k : c.gathered) {
      // The number plus one again: monster 40 brings 41 souls, the count the first two cases
      // expect.
      battle().GET_MON_SOUL[static_cast<std::size_t>(k)] = k + 1;
      before.push_back(record().Mon_Soul[static_cast<std::size_t>(k)]);
    }
    end_in(MMS::kStateCleared);
    EXPECT_EQ(manager().OB_GETITEMS[7]->active_self(), c.shown);
    if (c.shown) {
      const Result_UI_Equipmnet& cell = *manager().OB_GETEQ_MONSTER_SOUL;
      EXPECT_EQ(cell.Label_Get_Soul_Numb->text, "+" + std::to_string(c.count));
      EXPECT_EQ(cell.Sprite_Icon_Soul->sprite_name, db().Get_Sprite_Monster_Soul(c.monster));
      EXPECT_EQ(cell.Label_No->text, "no." + std::to_string(c.monster));
      EXPECT_FALSE(cell.OB_NEW->active_self());
      EXPECT_EQ(cell.Sprite_Equipmnet->color, db().Get_Color_Gray());
    }
    // Checked for each gathered monster, as the cell can show no more than one of them.
    for (std::size_t i = 0; i < c.gathered.size(); ++i) {
      const auto k = static_cast<std::size_t>(c.gathered[i]);
      EXPECT_EQ(record().Mon_Soul[k], before[i] + static_cast<double>(k + 1));
    }
  }
}

// One clear with something of each kind, given different amounts where it can be so that a mix-up
// shows. Gains are added to the record, while potions and eggs are overwritten with what the
// battle has left.
TEST_F(Results, AClearPaysWhatTheBattleGatheredAndWritesBackWhatItSpent) {
  record().Potion_Have[0] = 10;
  // The trainer's potion is written back to the stock of the equipped kind, so the remaining one
  // must end up in entry 4.
  record().Equiped_Potion_Trainer = 4;
  record().Potion_Have[4] = 3;
  record().Egg_Have[0] = 5;
  record().Egg_Have[2] = 1;
  // A full copy, taken before the battle opens; the checks at the end compare with it.
  const GameData before = record();
  const int partner = record().Equiped_0_Mon[0];
  ASSERT_GT(partner, 0);
  open(2, 1);
  MMS& m = manager();
  // The remaining stocks are set on the manager that open() has just made. 4 left of 10 must be
  // stored as 4, not subtracted.
  m.Now_Potion = 4;
  m.Now_Trainer_Potion = 1;
  m.Now_Eggs[0] = 2;
  m.Now_Eggs[2] = 0;
  GameScript_Adv_Battle& b = battle();
  b.GET_MAP_RUBY = 3;
  b.GET_MAP_BCOIN = 4;
  b.GET_MAP_EXPSTONE = 5;
  b.GET_EXP_PLAYER = 2;
  b.GET_EXP_MONSTER_ONE = 6;
  // The kills are kept twice: by monster number, here 3 of number 20, and as a total of normal and
  // boss kills, 3 + 1 = 4.
  b.KILL_MON_INDEX[20] = 3;
  b.KILL_MON_NORMAL = 3;
  b.KILL_MON_BOSS = 1;
  b.GET_EXP_MON_PRO[static_cast<std::size_t>(partner)] = 8;
  b.GET_EXP_ATTACK_PRO = 9;
  const int weapon = 2;
  // The weapon must not be owned yet, because its cell is expected to show the mark for new
  // equipment.
  ASSERT_FALSE(qel().Get_Equipment_Bool(1, weapon));
  b.Bool_GET_EQ1 = true;
  b.GET_EQ1_TYPE = 1;
  b.GET_EQ1_INDEX = weapon;
  end_in(MMS::kStateCleared);

  const GameData& after = record();
  EXPECT_EQ(after.ruby, before.ruby + 3);
  EXPECT_EQ(after.bcoin, before.bcoin + 4);
  EXPECT_EQ(after.exp_stone, before.exp_stone + 5);
  EXPECT_EQ(manager().Label_Get_BCoin->text, "+4");
  EXPECT_EQ(manager().Label_Get_ExpStone->text, "+5");
  EXPECT_EQ(after.Potion_Have[0], 4);
  EXPECT_EQ(after.Potion_Have[4], 1);
  EXPECT_EQ(after.Egg_Have[0], 2);
  EXPECT_EQ(after.Egg_Have[2], 0);
  EXPECT_EQ(after.KILL_MON[20], before.KILL_MON[20] + 3);
  EXPECT_EQ(after.Infor_KillMonster, before.Infor_KillMonster + 4);
  EXPECT_EQ(after.Pro_Exp_Monster[static_cast<std::size_t>(partner)], before.Pro_Exp_Monster[static_cast<std::size_t>(partner)] + 8);
  EXPECT_EQ(after.Pro_Exp_Wp[static_cast<std::size_t>(after.Equiped_1_Wp)], before.Pro_Exp_Wp[static_cast<std::size_t>(after.Equiped_1_Wp)] + 9);
  // The equipped skin gains 1 for the clear itself; nothing in the battle was set for it.
  EXPECT_EQ(after.Pro_Exp_Skin[static_cast<std::size_t>(after.Equiped_Skin)], before.Pro_Exp_Skin[static_cast<std::size_t>(after.Equiped_Skin)] + 1);
  // The trainer's experience is converted by the player's level first, so the raw 2 is not what
  // the record gains.
  EXPECT_EQ(after.playerExp, before.playerExp + db().Get_Exp_by_PlayerLv(2));
  EXPECT_TRUE(qel().Get_Equipment_Bool(1, weapon));
  EXPECT_TRUE(manager().OB_GETEQ_EQ1->OB_NEW->active_self());
  // The partner's 6 experience reach the 20 that level 1 needs only with what it had.
  EXPECT_EQ(after.Eq_0_Mon_Exp[static_cast<std::size_t>(partner)], before.Eq_0_Mon_Exp[static_cast<std::size_t>(partner)] + 6);
  // Comparing the whole record shows that the save came after the last payment, not in between.
  EXPECT_EQ(stored(), after);
}

// Level 1 needs 20 experience. 15 + 1000 would be enough for several levels, but one clear raises
// the monster by one level and sets its experience to 0, so the surplus is dropped.
TEST_F(Results, APartyMonsterLevelsUpOnceWhenItsExperienceReachesTheNeed) {
  const auto partner = static_cast<std::size_t>(record().Equiped_0_Mon[0]);
  record().Eq_0_Mon_Level[partner] = 1;
  record().Eq_0_Mon_Exp[partner] = 15;
  open(2, 1);
  battle().GET_EXP_MONSTER_ONE = 1000;
  end_in(MMS::kStateCleared);
  EXPECT_EQ(record().Eq_0_Mon_Level[partner], 2);
  EXPECT_EQ(record().Eq_0_Mon_Exp[partner], 0);
}

// The need and the level cap are taken from the rules, so the cases stay at the boundaries if
// those numbers change.
TEST_F(Results, APetGainsTheRawTrainerExperienceAndOneLevelAtMost) {
  const int pet = 1;
  const int cap = db().Get_Max_Lv_Equipment(15, pet);
  struct Case {
    int level;
    int exp;
    int gain;
    int level_after;
    int exp_after;
  };
  const int need2 = DataBaseScript::Need_Exp_Pet(2);
  // The three cases at level 2 lie below, far above and exactly at the need. At the cap even the
  // experience stays at 10, since nothing is added there.
  const Case cases[] = {
      {2, 10, 50, 2, 60},               // below the need
      {2, 10, need2 * 3, 3, 0},         // far past the need: one level, and the rest is lost
      {2, need2 - 5, 5, 3, 0},          // exactly the need
      {cap, 10, need2 * 3, cap, 10},    // at the cap nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.exp) + " + " + std::to_string(c.gain));
    // Pet, level and experience are set anew in each round, because the clear before has changed
    // them.
    record().Equiped_15_Pet = pet;
    record().Eq_15_Pet_Level[pet] = c.level;
    record().Eq_15_Pet_Exp[pet] = c.exp;
    open(2, 1);
    // The pet receives this number as it stands, without the conversion by player level that the
    // trainer's own experience goes through.
    battle().GET_EXP_PLAYER = c.gain;
    end_in(MMS::kStateCleared);
    EXPECT_EQ(record().Eq_15_Pet_Level[pet], c.level_after);
    EXPECT_EQ(record().Eq_15_Pet_Exp[pet], c.exp_after);
  }
}

// The first save happens in the end frame and holds what the battle used up. Two seconds later the
// potions and eggs are refilled and the record is saved once more, and only then is the result
// finished.
TEST_F(Results, AClearIsSavedAndSavedAgainTwoSecondsLaterWithThePotionsRefilled) {
  // Potion 6 is emptied in the record and not touched by the battle, so its refill shows that the
  // second save does not only replace what was spent.
  record().Potion_Have[6] = 0;
  open(1, 1);
  manager().Now_Potion = 0;
  manager().Now_Eggs[0] = 0;
  battle().GET_MAP_GOLD = 40;
  end_in(MMS::kStateCleared);
  EXPECT_EQ(manager().result_saves(), 1);
  EXPECT_FALSE(manager().result_finished());
  EXPECT_EQ(stored().Potion_Have[0], 0);  // what the battle spent
  EXPECT_EQ(stored().gold, record().gold);
  // Stops one frame before the 2 s are over; the single step below must then bring the second
  // save.
  run(2 - kFrame);
  EXPECT_EQ(manager().result_saves(), 1);
  EXPECT_EQ(stored().Potion_Have[0], 0);
  engine.step(kFrame);
  EXPECT_EQ(manager().result_saves(), 2);
  EXPECT_TRUE(manager().result_finished());
  const GameData refilled = stored();
  EXPECT_EQ(refilled.Potion_Have[0], db().Get_Can_Have_Full_Potion_Number(0));
  EXPECT_EQ(refilled.Potion_Have[6], db().Get_Can_Have_Full_Potion_Number(6));
  EXPECT_EQ(refilled.Egg_Have[0], db().Get_Can_Have_Full_Egg_Number(0));
  // A longer wait shows that the refill and its save do not repeat.
  run(5);
  EXPECT_EQ(manager().result_saves(), 2);
}

// The battle is given gold, materials, kills and spent potions, and none of it may reach the
// record or the store after a defeat. Mode 11 is left out because the arena records its losses.
TEST_F(Results, ADefeatOutsideTheArenaLeavesTheRecordUntouched) {
  for (const int mode : {1, 2, 10}) {
    SCOPED_TRACE(mode);
    open(mode, 1);
    // Copied after open(), so that changes made while the battle starts are not taken for effects
    // of the defeat.
    const GameData before = record();
    const GameData saved = stored();
    manager().Now_Potion = 0;
    manager().Now_Eggs[0] = 0;
    battle().GET_MAP_GOLD = 500;
    battle().GET_MATERIALS[3] = 4;
    battle().KILL_MON_INDEX[20] = 2;
    end_in(MMS::kStateGameOver);
    // A defeat has nothing to refill, so it is finished in the end frame.
    EXPECT_TRUE(manager().result_finished());
    // Longer than the 2 s after which a clear saves again, so a late save would be caught here.
    run(3);
    EXPECT_EQ(manager().result_saves(), 0);
    GameData expected = before;  // only the clocks the record owner runs every frame went on
    // These four values run with time, so they are taken over from the live record before the
    // comparison.
    expected.Delay_Stream_7Day = record().Delay_Stream_7Day;
    expected.Delay_Stream_Mine = record().Delay_Stream_Mine;
    expected.Delay_Stream_Cloud = record().Delay_Stream_Cloud;
    expected.Infor_PlayTime = record().Infor_PlayTime;
    EXPECT_EQ(first_difference(record(), expected), "");
    // The stored copy is compared without exceptions: with no save, even the clocks in it must
    // stand still.
    EXPECT_EQ(first_difference(stored(), saved), "");
  }
}

// A slot's share is its amount divided by the sum over the fighting slots, and it is shown as a
// bar and as a percentage. Both ends of a battle must fill the rows in the same way.
TEST_F(Results, TheStatisticsShowEachSlotsShareOfTheTeam) {
  for (const int state : {MMS::kStateCleared, MMS::kStateGameOver}) {
    SCOPED_TRACE(state);
    open(2, 1);
    GameScript_Adv_Battle& b = battle();
    // The team's sum is 1000 + 3000 = 4000, so slot 0 has 25 %. If the 500 of slot 4 counted, it
    // would be 1000 of 4500, about 22 %.
    b.Player_Infor_Attack_Damage = {1000, 3000, 0, 0, 500, 0};  // slot 4 does not fight
    b.Player_Infor_Hit_Damage = {1, 1, 1, 0, 0, 0};
    end_in(state);
    const MMS& m = manager();
    EXPECT_EQ(m.Label_Infor_Attack_Damage[1]->text, "3,000");
    EXPECT_EQ(m.Label_Infor_Attack_Damage[2]->text, "0");
    EXPECT_FLOAT_EQ(m.Bar_Infor_Attack_Damage[0]->value(), 0.25f);
    EXPECT_EQ(m.Label_Infor_Attack_Damage_Persent[0]->text, "25%");
    EXPECT_EQ(m.Label_Infor_Attack_Damage_Persent[1]->text, "75%");
    // One hit of three gives 33.33 %: up to two decimals are shown, and whole shares carry none.
    EXPECT_EQ(m.Label_Infor_Hitted_Damage_Persent[0]->text, "33.33%");
    EXPECT_EQ(m.Label_Infor_Hitted_Damage_Persent[3]->text, "0%");
    // No healing at all: every share is 0.
    EXPECT_EQ(m.Bar_IInfor_Heal[0]->value(), 0.0f);
    EXPECT_EQ(m.Label_Infor_Heal_Persent[0]->text, "0%");
    EXPECT_EQ(m.Label_Infor_Heal[0]->text, "0");
  }
}

/// The whole battle scene, fought to its end.
class FoughtResult : public testing::BattleScene {};

// Runs a real fight instead of setting the end state, and so checks that fight, taming and result
// work together. Amounts that depend on the fight are compared loosely, the rest exactly.
TEST_F(FoughtResult, AWonFirstStageTamesItsMonsterAtLevelOneAndPaysTheRest) {
  const int stage_monster = managers.stages->Get_Map_Drop_Monster(1, 1);
  // With the monster already owned, the later check of ownership would prove nothing.
  ASSERT_FALSE(DataBaseScript_QEL::instance->Get_Equipment_Bool(0, stage_monster));
  const double gold = record().gold;
  engine.prefs().set_int("AUTO_TAME", 1);  // the taming throws the egg without input
  open(1, 1);
  // The limit keeps a battle that never ends from hanging the test.
  ASSERT_TRUE(run_until([&] { return manager().GameEnd; }, 120));
  ASSERT_EQ(manager().State_UI, MMS::kStateCleared);
  // The first stage always brings its monster for a new player, and its taming always succeeds.
  EXPECT_TRUE(battle().Bool_TAMING_VIEW_MONSTER);
  EXPECT_TRUE(battle().Bool_GET_MONSTER);
  EXPECT_TRUE(manager().OB_GETITEMS[4]->active_self());
  EXPECT_TRUE(DataBaseScript_QEL::instance->Get_Equipment_Bool(0, stage_monster));
  EXPECT_EQ(record().Eq_0_Mon_Level[static_cast<std::size_t>(stage_monster)], 1);
  EXPECT_EQ(record().Max_Dungeon_Clear[1], 1);
  EXPECT_GT(record().gold, gold);
  EXPECT_EQ(manager().result_saves(), 1);
  // The second save of a clear follows after 2 s, so 3 s are enough to see it.
  EXPECT_TRUE(run_until([&] { return manager().result_finished(); }, 3));
  EXPECT_EQ(manager().result_saves(), 2);
}

}  // namespace
}  // namespace rvd
