// What a battle shows and plays around its fights: the stage's scenery and music at the start, the
// fade and the trainer's walk between two waves, the trainers' emotes at a victory and a defeat, and
// the game-over panel's restart button.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "BattleScene.hpp"
#include "battle/scenery/Bg_Sprite_Objects.hpp"
#include "battle/scenery/SelectOb.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/view/Animator.hpp"
#include "scenes/battle/Page_Controls.hpp"
#include "support/ScreenDriver.hpp"

namespace rvd {
namespace {

using testing::kFrame;
using MMS = GameScript_Adv_MMS;

// Plays whole battles and reads what they leave in the engine: object names, animator triggers and
// audio events. A test opens a stage, steps until the fight runs and kills one side; the kill
// lands at once, so what follows is watched frame by frame inside run_until.
class StageSights : public testing::BattleScene, public testing::ScreenDriver {
 protected:
  // Both bases are fully constructed before this body runs, so the engine exists when the driver
  // receives it.
  StageSights() { drive(engine); }

  /// A hit no unit survives.
  static void kill(BattleUnit& u) {
    // Cleared first so that the hit depends neither on a dodge roll nor on a skill in progress.
    u.Dodge_Per = 0;
    u.Bool_Is_Skilling = false;
    u.GetDamage(INT_MAX, DamageText::Normal);
  }
  void kill_enemies() {
    // Slots can be empty, and the boss is held apart from this list, so it needs its own kill
    // below.
    for (const auto& e : battle().INS_OB_IN_ENEMYMM_Script)
      if (e) kill(*e);
    if (battle().INS_OB_IN_ENEMYMM_Boss_Script) kill(*battle().INS_OB_IN_ENEMYMM_Boss_Script);
  }
  void kill_party() {
    for (const auto& u : battle().INS_OB_IN_PLAYERMM_RARE_Compo)
      if (u) kill(*u);
  }
  // A failed ASSERT returns from this helper only; the calling test goes on with the failure
  // recorded.
  void to_fight() { ASSERT_TRUE(run_until([&] { return battle().InBattle; })); }
  /// The first stage of mode 2 whose wave vector names an enemy trainer (`with`) or none.
  int stage_with_trainer(bool with) {
    // An index above 0 means a trainer. With `with` false, the first stage whose index is 0 is
    // returned. The result 0 means that none of the 60 stages fits, so callers must check it.
    for (int s = 1; s <= 60; ++s)
      if ((stages().Get_Map_Enemy_Trainer_Index(2, s) > 0) == with) return s;
    return 0;
  }
  /// Distinct living objects called `name` seen by `seen` so far (call it every frame).
  static void note(const eng::Engine& e, const std::string& name, std::set<std::uint64_t>& seen) {
    // Collecting creation ids counts an object that lives for many frames once, while a second
    // object of the same name still adds an entry.
    for (const auto& o : e.objects())
      if (o->alive() && o->name() == name) seen.insert(o->creation_id());
  }
  /// Names of the shown variants of `s`.
  static std::string shown_variant(const SelectOb& s) {
    // Two variants shown together give a joined text such as "Bg_1 Bg_2", which equals no single
    // expected name; none shown gives an empty text.
    std::string out;
    for (const eng::Obj& v : s.OB_SET)
      if (v->active_self()) out += (out.empty() ? "" : " ") + v->name();
    return out;
  }
  /// Whether the music player started `clip`.
  bool music_started(const std::string& clip) {
    for (const eng::AudioEvent& e : engine.audio().events())
      if (e.kind == eng::AudioEvent::Play && e.source == "InGameBgm" && e.clip == clip) return true;
    return false;
  }
};

TEST_F(StageSights, EachStageShowsItsSceneryAndPlaysItsMusic) {
  // Two stages of the main line whose scenery and music differ.
  const int first = 1;
  // Both indices must differ, otherwise scenery or music stuck on the first stage's choice could
  // pass unnoticed on the second.
  int other = 0;
  for (int s = 2; s <= 60 && other == 0; ++s)
    if (stages().Get_Map_Bg_Index(1, s) != stages().Get_Map_Bg_Index(1, first) &&
        stages().Get_Map_Bgm_Index(1, s) != stages().Get_Map_Bgm_Index(1, first))
      other = s;
  ASSERT_GT(other, 0);
  for (const int stage : {first, other}) {
    SCOPED_TRACE(stage);
    // Has to precede open(), which starts the music; the log then holds this stage's events only.
    engine.audio().clear();
    open(1, stage);
    const Bg_Sprite_Objects& scenery = *battle().Bg_Sprite_Manager;
    EXPECT_EQ(shown_variant(*scenery.OB_BG), "Bg_" + std::to_string(stages().Get_Map_Bg_Index(1, stage)));
    EXPECT_EQ(shown_variant(*scenery.OB_WEATHER),
              "Weather_" + std::to_string(stages().Get_Map_Weather_Index(1, stage)));
    EXPECT_EQ(shown_variant(*scenery.OB_OBSTACLE),
              "Obstacle_" + std::to_string(stages().Get_Map_Obstacle_Index(1, stage)));
    EXPECT_TRUE(music_started("bgm_battle_" + std::to_string(stages().Get_Map_Bgm_Index(1, stage))));
  }
}

TEST_F(StageSights, BetweenTwoWavesTheScreenFadesOutAndInWhileTheTrainerWalks) {
  open(1, 2);  // two waves
  to_fight();
  run_to(now() + 10 * kFrame);
  const eng::Animator& walk = *battle().Trainer_Player->Animator_Trainer;
  const eng::Animator& move = *battle().Move_Ani_Trainer;
  ASSERT_FALSE(walk.get_bool("walk"));
  // Trigger counts add up over the animator's life, so the walk is measured against the values
  // before the kill.
  const std::size_t forward = move.trigger_count("toforward");
  const std::size_t backward = move.trigger_count("tobackward");
  kill_enemies();
  std::set<std::uint64_t> to_black, from_black;
  bool walked = false;
  // The predicate also does the recording, as fades and the walk come and go between frames.
  // `walked` latches once true. The limit of 8 s leaves room for the 5 s between the last kill and
  // the next wave.
  ASSERT_TRUE(run_until([&] {
    note(engine, "Fade_ToBlack", to_black);
    note(engine, "Fade_FromBlack", from_black);
    walked = walked || walk.get_bool("walk");
    return manager().GAME_Wave_Now == 1;
  }, 8));
  EXPECT_EQ(to_black.size(), 1u);
  EXPECT_EQ(from_black.size(), 1u);
  EXPECT_TRUE(walked);
  EXPECT_FALSE(walk.get_bool("walk")) << "the trainer stands again for the new wave";
  EXPECT_EQ(move.trigger_count("toforward"), forward + 1);
  EXPECT_EQ(move.trigger_count("tobackward"), backward + 1);
}

TEST_F(StageSights, TheTrainersEmoteTheOutcomeAtAVictoryAndADefeat) {
  const int with = stage_with_trainer(true);
  ASSERT_GT(with, 0);
  struct Case {
    const char* what;
    bool victory;
    const char* player, *enemy;  // the emote over each trainer
  };
  // The winning side shows Emote_1 and the losing side Emote_2, so the defeat swaps the two.
  const Case cases[] = {{"victory", true, "Emote_1", "Emote_2"}, {"defeat", false, "Emote_2", "Emote_1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(2, with);
    to_fight();
    // Killing the enemies before the boss is on the field would not clear the wave, and no victory
    // would follow.
    ASSERT_TRUE(run_until([&] { return static_cast<bool>(battle().INS_OB_IN_ENEMYMM_Boss_Script); }));
    // Read before the outcome, so the side of an emote is judged by where the trainers stood
    // during the fight.
    const float player_x = battle().Trainer_Player->transform().position().x;
    const float enemy_x = battle().Trainer_Enemy->transform().position().x;
    // With a monster to tame, the victory would lead into the taming phase instead of the result.
    battle().Bool_TAMING_VIEW_MONSTER = false;
    c.victory ? kill_enemies() : kill_party();
    std::set<std::string> emotes;  // "<name> <side>"
    // Returning false throughout makes this run its full 3 s, so a late or surplus emote is
    // collected too and breaks the set comparison.
    run_until([&] {
      for (const auto& o : engine.objects())
        if (o->alive() && o->name().rfind("Emote_", 0) == 0) {
          // The nearer trainer owns the emote: with trainers at -3 and 3, an emote at -2.5 is 0.5
          // from the player and 5.5 from the enemy, hence "player".
          const float x = o->transform().position().x;
          emotes.insert(o->name() + (std::abs(x - player_x) < std::abs(x - enemy_x) ? " player" : " enemy"));
        }
      return false;
    }, 3);
    EXPECT_EQ(emotes, (std::set<std::string>{std::string(c.player) + " player", std::string(c.enemy) + " enemy"}));
  }
}

TEST_F(StageSights, TheGameOverPanelsRestartPlaysTheStageAgain) {
  open(1, 3);
  to_fight();
  kill_party();
  // Waits for the button as well as the state, since the click needs the panel on screen.
  ASSERT_TRUE(run_until([&] { return manager().State_UI == MMS::kStateGameOver && shown(names::battle::kBtnRestartOver); }, 8));
  // Overwritten so that the 3 read after the click can only have been stored by the restart.
  settings::STAGE_NUMB.set(0);
  click(names::battle::kBtnRestartOver);
  EXPECT_EQ(settings::STAGE_NUMB.get(), 3);
  // The restarted scene needs some steps to come up before its name and manager are read.
  step(3);
  ASSERT_EQ(engine.scenes().active_name(), "Gameplay_Qel");
  EXPECT_EQ(manager().GAME_STAGE, 3);
  EXPECT_NE(manager().State_UI, MMS::kStateGameOver) << "a new battle";
}

}  // namespace
}  // namespace rvd
