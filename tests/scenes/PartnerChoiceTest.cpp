// The first-partner choice "3_SelectMon" as its builder makes it, on a new game, driven by its
// buttons and the back key at 1/64 s: the area view and information panel, what the go button
// writes and saves, the wait into the lobby's loading scene, and the presses it must ignore.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/App.hpp"
#include "engine/ui/Events.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/launch/Page_SelectMon.hpp"
#include "shell/launch/Script_Select_Mon.hpp"
#include "tests/scenes/LaunchRun.hpp"

namespace rvd {
namespace {

using testing::LaunchRun;
using testing::StoreDir;

// Drives the partner choice through its named buttons and reads the outcome from the widgets, the
// in-memory record and the stored text. A choice takes two steps: an area fills the panel and arms
// the go button, then go writes the record, saves it and starts the wait before kNext loads. The
// audio log serves as a counter: an accepted area plays sfx_click and an accepted go plays
// sfx_success, so a count that does not move shows an ignored press.
constexpr const char* kChoice = "3_SelectMon";
constexpr const char* kNext = "Loading_tolobby_main";
/// Frames of the 4 s wait at 1/64 s, counted from the frame of the go button.
constexpr int kWaitFrames = 256;

GameData& record() { return DataManager::Instance()->gameData; }

// Areas 1 to 5 index the table directly, so the expected monster comes from the editor values and
// not from a number repeated in each test.
int monster_of(int area) { return editor::Selected_Monster_Index[static_cast<std::size_t>(area)]; }

std::size_t successes(LaunchRun& run) {
  return run.engine().audio().count(eng::AudioEvent::OneShot, "sfx_success");
}
std::size_t clicks(LaunchRun& run) {
  return run.engine().audio().count(eng::AudioEvent::OneShot, "sfx_click");
}

template <class W>
W& widget(LaunchRun& run, std::string_view name) {
  const eng::Obj o = run.engine().find_by_name(name);
  // The throw puts the widget's name into the failure; without it an empty handle would be
  // dereferenced on the next line.
  if (!o) throw std::runtime_error(std::string(name) + " is not shown");
  return *o->find<W>();
}

TEST(PartnerChoice, GoBeforeAnyAreaDoesNothingAndTheButtonShowsFaded) {
  LaunchRun run;
  run.open(kChoice);
  // Taken before the press and kept as an optional, so the later comparison holds whether or not
  // the new game has already stored a record.
  const std::optional<std::string> stored = RecordKeeper::text_of(RecordKeeper::kRecord);
  EXPECT_FLOAT_EQ(widget<eng::ui::Sprite>(run, names::launch::kBtnGo).color.a, 0.3f);
  EXPECT_FALSE(run.shown(names::launch::kGlowGo));
  EXPECT_FALSE(run.shown(names::launch::kPopupMonsterInfor));
  EXPECT_TRUE(run.shown(names::launch::kSelectArea(0)));
  run.click(names::launch::kBtnGo);
  EXPECT_EQ(successes(run), 0u);
  EXPECT_EQ(RecordKeeper::text_of(RecordKeeper::kRecord), stored);  // nothing saved
  EXPECT_EQ(record().Selected_Partner_Monster, 0);
  EXPECT_EQ(record().Equiped_1_Wp, 1);
  EXPECT_TRUE(run.shown(names::launch::kUi0Normal));
  // A result of 0 means the scene did not arrive within the limit, which runs 8 frames past the
  // full wait to catch a load that the press had started.
  EXPECT_EQ(run.frames_until(kNext, kWaitFrames + 8), 0);
}

TEST(PartnerChoice, AnAreaShowsItsMonsterInTheColourOfTheArea) {
  LaunchRun run;
  run.open(kChoice);
  run.click(names::launch::kBtnArea(3));
  const int m = monster_of(3);
  const DataBaseScript& rules = *DataBaseScript::instance;
  const eng::Color area_colour = rules.Get_Color_Elemental_By_Numb(3);
  const std::string name = DataBaseScript_QEL::instance->Get_String_Monster_Name(m);
  EXPECT_FALSE(name.empty());
  for (std::string_view label : {names::launch::kLabelName, names::launch::kLabelNameSelected}) {
    SCOPED_TRACE(label);
    EXPECT_EQ(widget<eng::ui::Label>(run, label).text, name);
    EXPECT_EQ(widget<eng::ui::Label>(run, label).color, area_colour);
  }
  EXPECT_EQ(widget<eng::ui::Label>(run, names::launch::kLabelEle).text, rules.Get_String_Name_Elemental(3));
  EXPECT_EQ(widget<eng::ui::Label>(run, names::launch::kLabelEle).color, area_colour);
  EXPECT_EQ(widget<eng::ui::Sprite>(run, names::launch::kSpriteFrameName).color, area_colour);
  EXPECT_FALSE(widget<eng::ui::Label>(run, names::launch::kLabelType).text.empty());
  EXPECT_FALSE(widget<eng::ui::Label>(run, names::launch::kLabelSkill).text.empty());
  EXPECT_FALSE(widget<eng::ui::Sprite>(run, names::launch::kSpriteIconType).sprite_name.empty());
  EXPECT_TRUE(run.shown(names::launch::kSelectArea(3)));
  EXPECT_TRUE(run.shown(names::launch::kSelectedMark(3)));
  // Area 0 is the view shown before any choice, so it must give way once area 3 is chosen.
  EXPECT_FALSE(run.shown(names::launch::kSelectArea(0)));
  EXPECT_TRUE(run.shown(names::launch::kGlowGo));
  EXPECT_FLOAT_EQ(widget<eng::ui::Sprite>(run, names::launch::kBtnGo).color.a, 1.0f);
  EXPECT_EQ(clicks(run), 1u);
}

TEST(PartnerChoice, GoWritesTheAreasMonsterAndWeaponSavesAndLeavesAfterFourSeconds) {
  LaunchRun run;
  run.open(kChoice);
  run.click(names::launch::kBtnArea(3));
  run.click(names::launch::kBtnGo);
  const int m = monster_of(3);
  const auto mi = static_cast<std::size_t>(m);
  EXPECT_EQ(successes(run), 1u);
  // Decoding the stored text proves that go saved the choice and did not only change memory; the
  // loop then puts both copies through the same checks.
  const GameData stored = RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
  const GameData& in_memory = record();
  for (const GameData* g : {&in_memory, &stored}) {
    SCOPED_TRACE(g == &stored ? "stored" : "in memory");
    EXPECT_EQ(g->Selected_Partner_Monster, m);
    EXPECT_TRUE(g->Eq_0_Mon_Bool[mi]);
    EXPECT_TRUE(g->Eq_0_Mon_Book[mi]);
    EXPECT_EQ(g->Eq_0_Mon_Level[mi], 5);
    EXPECT_EQ(g->Equiped_0_Mon[0], m);
    // The weapon carries the area's own number. A new game has weapon 1 equipped, so area 3 makes
    // the write visible where area 1 would not.
    EXPECT_EQ(g->Equiped_1_Wp, 3);
    EXPECT_TRUE(g->Eq_1_Wp_Bool[3]);
  }
  EXPECT_TRUE(run.shown(names::launch::kUi1Wait));
  EXPECT_FALSE(run.shown(names::launch::kUi0Normal));
  EXPECT_EQ(run.frames_until(kNext, kWaitFrames + 8), kWaitFrames);
}

TEST(PartnerChoice, ThePartnerReachesLevelFiveButALevelAboveStays) {
  struct Case {
    int before;
    int after;
  };
  // The level becomes the greater of 5 and its old value: 2 and 4 rise to 5, while 7 stays. Each
  // case opens its own run, because go ends the choice.
  for (const Case& c : {Case{2, 5}, Case{4, 5}, Case{5, 5}, Case{7, 7}}) {
    SCOPED_TRACE(c.before);
    LaunchRun run;
    run.open(kChoice);
    const auto mi = static_cast<std::size_t>(monster_of(1));
    record().Eq_0_Mon_Level[mi] = c.before;
    run.click(names::launch::kBtnArea(1));
    run.click(names::launch::kBtnGo);
    EXPECT_EQ(record().Eq_0_Mon_Level[mi], c.after);
  }
}

TEST(PartnerChoice, OnlyTheLastAreaChosenIsWritten) {
  LaunchRun run;
  run.open(kChoice);
  run.click(names::launch::kBtnArea(2));
  run.click(names::launch::kBtnArea(4));
  EXPECT_FALSE(run.shown(names::launch::kSelectArea(2)));
  run.click(names::launch::kBtnGo);
  const GameData& g = record();
  EXPECT_EQ(g.Selected_Partner_Monster, monster_of(4));
  EXPECT_EQ(g.Equiped_1_Wp, 4);
  // Choosing area 2 only changed the view; its flags must still be false, because the record is
  // written at go.
  EXPECT_FALSE(g.Eq_1_Wp_Bool[2]);
  EXPECT_FALSE(g.Eq_0_Mon_Bool[static_cast<std::size_t>(monster_of(2))]);
  EXPECT_TRUE(g.Eq_0_Mon_Bool[static_cast<std::size_t>(monster_of(4))]);
}

TEST(PartnerChoice, AnAreaOutsideOneToFiveIsIgnored) {
  LaunchRun run;
  run.open(kChoice);
  run.click(names::launch::kBtnArea(5));
  Script_Select_Mon& choice = *run.engine().find_first<Script_Select_Mon>();
  // 0 and 6 lie just outside the range. With area 5 chosen beforehand, an ignored call can be told
  // from one that clears or replaces the selection.
  for (const int area : {0, -1, 6, 1000}) {
    SCOPED_TRACE(area);
    choice.Select_Area(area);
    EXPECT_EQ(choice.selected_area(), 5);
    EXPECT_EQ(choice.selected_monster(), monster_of(5));
  }
  EXPECT_EQ(clicks(run), 1u);
}

TEST(PartnerChoice, TheChoiceSurvivesReopeningTheStoreAndTheChainThenSkipsIt) {
  // Declared outside the block, so the store outlives the first run and the second one opens what
  // it left.
  StoreDir store;
  {
    LaunchRun first("English", "", &store);
    first.open(kChoice);
    first.click(names::launch::kBtnArea(2));
    first.click(names::launch::kBtnGo);
  }  // the player closes the game during the wait
  LaunchRun next("English", "", &store);
  EXPECT_EQ(record().Selected_Partner_Monster, monster_of(2));
  EXPECT_TRUE(record().Eq_1_Wp_Bool[2]);
  next.open("2_Main");
  // The loading scene comes 63 frames after "2_Main", just under a second, and without a go press:
  // the stored partner makes the choice unnecessary.
  EXPECT_EQ(next.frames_until(kNext, 200), 63);
}

TEST(PartnerChoice, TheBackKeyOpensTheConfirmationOnlyBeforeGo) {
  LaunchRun run;
  run.open(kChoice);
  run.back();
  EXPECT_TRUE(run.shown(names::launch::kUi1Exit));
  run.click(names::launch::kBtnX);
  EXPECT_FALSE(run.shown(names::launch::kUi1Exit));
  run.click(names::launch::kBtnArea(1));
  run.click(names::launch::kBtnGo);
  run.back();
  EXPECT_FALSE(run.shown(names::launch::kUi1Exit));
  EXPECT_TRUE(run.shown(names::launch::kUi1Wait));
  EXPECT_EQ(run.engine().find_first<Script_Select_Mon>()->State_All, 0);
  // The back key used up one frame of the wait, so 256 - 1 = 255 remain; the key neither stops nor
  // restarts it.
  EXPECT_EQ(run.frames_until(kNext, kWaitFrames), kWaitFrames - 1);
}

TEST(PartnerChoice, TheQuitConfirmationQuits) {
  LaunchRun run;
  run.open(kChoice);
  run.click(names::launch::kBtnExit);
  run.click(names::launch::kBtnQuit);
  EXPECT_TRUE(run.engine().app().quit_requested());
}

TEST(PartnerChoice, ASecondPressOfGoDuringTheWaitReachesNothing) {
  LaunchRun run;
  run.open(kChoice);
  run.click(names::launch::kBtnArea(3));
  // The handle is taken while the button is shown. The clicks go straight to the UI and the test
  // steps the frames itself, so that two presses can share one.
  const eng::Obj go = run.engine().find_by_name(names::launch::kBtnGo);
  run.engine().ui().click(go);
  run.engine().ui().click(go);  // both in one frame: the first hides the view before the second
  run.engine().step(testing::kFrame);
  record().Equiped_1_Wp = 1;  // a later write would show here
  run.engine().ui().click(go);
  run.engine().step(testing::kFrame);
  EXPECT_EQ(successes(run), 1u);
  EXPECT_EQ(record().Equiped_1_Wp, 1);
  // The dropped presses are the second one of the first frame and the one made a frame later.
  EXPECT_EQ(run.engine().ui().dropped(), 2);
  EXPECT_EQ(run.frames_until(kNext, kWaitFrames), kWaitFrames - 1);
}

TEST(PartnerChoice, TheFrameRateFollowsTheSettingWhenTheSceneStarts) {
  LaunchRun run;
  // Must be set before open, because the rate is taken when the scene starts; setting 2 gives 30.
  settings::fps.set(2);
  run.open(kChoice);
  EXPECT_EQ(run.engine().app().target_frame_rate(), 30);
}

}  // namespace
}  // namespace rvd
