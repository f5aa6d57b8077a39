// The lobby effects: what each combined entry plays and flashes, and the weapon-upgrade result's
// stages, labels, frames and close.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "EffectScene.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/ui/Events.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/view/ClipPlayer.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/lobby_fx/UIEF_Upgrade_Wp.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "feedback/timed/UI_MOVE.hpp"
#include "lobby/rows/UI_Ability_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {
namespace {

using testing::EffectScene;
using testing::expect_seated;
using testing::kFrame;
using testing::shown;

// Checks lobby effects in two scenes built in code. LobbyEffects surrounds a UIEF_W_Script with
// clip players and recorder templates, then sees which targets play and which flash was added
// last. UpgradeResult lets the real hub make the weapon-upgrade popup and follows its State_This
// as engine time advances. Both fixtures fill their pointers while the scene is built and run one
// frame before a test begins.
class LobbyEffects : public EffectScene {
 protected:
  void SetUp() override {
    build([&](eng::SceneBuilder& b) {
      const eng::Obj root = b.object("lobby");
      fx = &b.add<UIEF_W_Script>(root);
      // Thirteen entries, because the stat, ability and trainer skill upgrades flash with index
      // 12.
      fx->FX_UI_2D_UPGRADE = recorders("FX_UI_2D_UPGRADE", 13);
      // A target: an object whose clip player has the default clip "tap" and, for UI_MOVE targets,
      // the clip "pulse".
      const auto target = [&](const std::string& name) {
        const eng::Obj o = b.object(name, root);
        eng::ClipPlayer& p = b.add<eng::ClipPlayer>(o);
        p.clips = {{"tap", 1, false, {}, {}}, {"pulse", 1, false, {}, {}}};
        p.default_clip = "tap";
        // Nothing plays by itself, so a target found playing was started by the call under test.
        p.play_automatically = false;
        players.push_back(&p);
        return &p;
      };
      // Some of the effect's lists hold a UI_MOVE and not a clip player. This puts one on the same
      // object as an ordinary target and names "pulse" as its clip, so playing() sees both kinds
      // alike.
      const auto move_target = [&](const std::string& name) {
        UI_MOVE& m = b.add<UI_MOVE>(target(name)->obj());
        m.Animation_Move = "pulse";
        m.Bool_OnEnable = false;
        return eng::Ref<UI_MOVE>(&m);
      };
      for (int i = 0; i < 9; ++i) fx->Ani_Equip_Item.push_back(target("Equip_" + std::to_string(i)));
      for (int i = 0; i < 4; ++i) fx->Ani_Mon_Top_Taps.push_back(target("Tab_" + std::to_string(i)));
      for (int i = 0; i < 3; ++i) fx->Ani_Mon_Pskills.push_back(move_target("Pskill_" + std::to_string(i)));
      for (int i = 0; i < 3; ++i) fx->Ani_Stat_Plus.push_back(target("Stat_" + std::to_string(i)));
      for (int i = 0; i < 2; ++i) fx->Ani_Potion_Item.push_back(target("Potion_" + std::to_string(i)));
      for (int i = 0; i < 2; ++i) fx->Ani_Egg_Item.push_back(target("Egg_" + std::to_string(i)));
      fx->Ani_Book_Monster_Break = move_target("BookBreak");
      fx->Ani_Book_Monster_Break_Mat = move_target("BookBreakMat");
      // The rows for abilities and trainer skills hang on a separate object that is never handed
      // to `fx`; the effect script has to reach it through the scene.
      UI_Ability_Manager& hero = b.add<UI_Ability_Manager>(b.object("hero"));
      for (int i = 0; i < 3; ++i) {
        eng::ClipPlayer* icon = target("Ability_" + std::to_string(i));
        // The row sits on the icon's own object, so a flash seated on the row's icon is found
        // under the name "Ability_i".
        Btn_1_Ability& row = b.add<Btn_1_Ability>(icon->obj());
        row.Ani_Icon = icon;
        hero.UI_INVENS_ABILITY_UPGRADE_DIV.push_back(&row);
      }
      for (int i = 0; i < 3; ++i) {
        eng::ClipPlayer* icon = target("Skill_" + std::to_string(i));
        Btn_Trainer_Skill& row = b.add<Btn_Trainer_Skill>(icon->obj());
        row.Ani_Icon = icon;
        hero.UI_INVENS_TRAINER_SKILL_DIV.push_back(&row);
      }
    });
    // Lets the new components go through a first frame before a test calls them.
    frames(1);
  }

  /// Names of the targets whose animation plays now, in scene order.
  std::vector<std::string> playing() const {
    std::vector<std::string> out;
    for (const eng::ClipPlayer* p : players)
      if (p->is_playing()) out.push_back(p->object().name());
    return out;
  }

  // Points into the built scene, which owns the component; the fixture never deletes it.
  UIEF_W_Script* fx = nullptr;
  std::vector<eng::ClipPlayer*> players;
};

// The flag decides whether the target's clip plays, not whether the flash appears: with false the
// line-up and advance entries still flash. Select has no flash at all, so with false it leaves no
// trace.
TEST_F(LobbyEffects, CombinedEntriesPlayTheTargetWhenAskedThenFlashIt) {
  struct Case {
    const char* what;
    std::function<void(UIEF_W_Script&)> call;
    std::vector<std::string> played;
    // With nullptr the row also demands that no object is created.
    const char* flash;   ///< template name of the flash, or nullptr
    const char* target;  ///< where the flash sits
  };
  // Mind two irregular calls. TOEFFECT_MONSTER_PSKILL_UPGRADE takes the flag first and the index
  // second, while the other indexed entries take the index first.
  // Play_Animation_UI_Monster_Book_Break(false) still plays the first icon and leaves out just
  // BookBreakMat. The combined book break plays both icons but flashes on BookBreak alone.
  const Case cases[] = {
      {"monster joins the line-up", [](auto& f) { f.TOEFFECT_MONSTER_TAP_EQUIP(1, true); }, {"Tab_1"},
       "FX_UI_2D_UPGRADE[0]", "Tab_1"},
      {"line-up without the animation", [](auto& f) { f.TOEFFECT_MONSTER_TAP_EQUIP(2, false); }, {},
       "FX_UI_2D_UPGRADE[0]", "Tab_2"},
      {"passive skill levelled", [](auto& f) { f.TOEFFECT_MONSTER_PSKILL_UPGRADE(true, 1); }, {"Pskill_1"},
       "FX_UI_2D_UPGRADE[2]", "Pskill_1"},
      {"select", [](auto& f) { f.TOEFFECT_EQUIPMENT_SELECT(1, true); }, {"Equip_1"}, nullptr, nullptr},
      {"select without the animation does nothing", [](auto& f) { f.TOEFFECT_EQUIPMENT_SELECT(2, false); }, {},
       nullptr, nullptr},
      {"upgrade", [](auto& f) { f.TOEFFECT_EQUIPMENT_UPGRADE(0, true); }, {"Equip_0"}, "FX_UI_2D_UPGRADE[2]",
       "Equip_0"},
      {"advance without the animation", [](auto& f) { f.TOEFFECT_EQUIPMENT_ADVANCE(3, false); }, {},
       "FX_UI_2D_UPGRADE[3]", "Equip_3"},
      {"break", [](auto& f) { f.TOEFFECT_EQUIPMENT_BREAK(4, true); }, {"Equip_4"}, "FX_UI_2D_UPGRADE[4]", "Equip_4"},
      {"equip", [](auto& f) { f.TOEFFECT_EQUIPMENT_EQUIP(5, true); }, {"Equip_5"}, "FX_UI_2D_UPGRADE[0]", "Equip_5"},
      {"unequip", [](auto& f) { f.TOEFFECT_EQUIPMENT_UNEQUIP(6, true); }, {"Equip_6"}, "FX_UI_2D_UPGRADE[1]",
       "Equip_6"},
      {"buy", [](auto& f) { f.TOEFFECT_EQUIPMENT_BUY(7, true); }, {"Equip_7"}, "FX_UI_2D_UPGRADE[5]", "Equip_7"},
      {"craft", [](auto& f) { f.TOEFFECT_EQUIPMENT_CRAFT(8, true); }, {"Equip_8"}, "FX_UI_2D_UPGRADE[6]", "Equip_8"},
      {"stat point", [](auto& f) { f.TOEFFECT_STAT_UPGRADE(2, true); }, {"Stat_2"}, "FX_UI_2D_UPGRADE[12]", "Stat_2"},
      {"ability", [](auto& f) { f.TOEFFECT_ABILITY_UPGRADE(1, true); }, {"Ability_1"}, "FX_UI_2D_UPGRADE[12]",
       "Ability_1"},
      {"trainer skill upgrade", [](auto& f) { f.TOEFFECT_Trainer_Skill_UPGRADE(2, true); }, {"Skill_2"},
       "FX_UI_2D_UPGRADE[12]", "Skill_2"},
      {"trainer skill bought", [](auto& f) { f.TOEFFECT_Trainer_Skill_BUY(0, true); }, {"Skill_0"},
       "FX_UI_2D_UPGRADE[11]", "Skill_0"},
      {"book break plays both icons", [](auto& f) { f.TOEFFECT_MONSTER_Book_Break(true); },
       {"BookBreak", "BookBreakMat"}, "FX_UI_2D_UPGRADE[4]", "BookBreak"},
      {"book break icon alone", [](auto& f) { f.Play_Animation_UI_Monster_Book_Break(false); }, {"BookBreak"},
       nullptr, nullptr},
      {"potions bought", [](auto& f) { f.Play_Animation_UI_Potion(1); }, {"Potion_1"}, nullptr, nullptr},
      {"eggs bought", [](auto& f) { f.Play_Animation_UI_Egg(0); }, {"Egg_0"}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No frame passes between rows, so clips started by the row before would still be running and
    // be counted again.
    for (eng::ClipPlayer* p : players) p->stop();
    const std::size_t objects = engine.objects().size();
    c.call(*fx);
    EXPECT_EQ(playing(), c.played);
    // A flash adds exactly one object. This is an ASSERT because newest() would otherwise return
    // an unrelated object and the next check would mislead.
    ASSERT_EQ(engine.objects().size(), objects + (c.flash ? 1 : 0));
    if (c.flash) expect_seated(newest(), c.flash, c.target);
  }
}

// There are nine equipment targets and three ability rows, so 20 and 7 are both out of range. The
// whole effect is dropped, flash included, and the log names the list that was too short.
TEST_F(LobbyEffects, ATargetTheSceneLacksDoesNothing) {
  const std::size_t objects = engine.objects().size();
  fx->TOEFFECT_EQUIPMENT_UPGRADE(20, true);
  fx->TOEFFECT_ABILITY_UPGRADE(7, true);
  EXPECT_EQ(engine.objects().size(), objects);
  EXPECT_TRUE(playing().empty());
  EXPECT_TRUE(engine.log().contains("no entry 20 in Ani_Equip_Item"));
  EXPECT_TRUE(engine.log().contains("no entry 7 in UI_INVENS_ABILITY_UPGRADE_DIV"));
}

// ---- the weapon-upgrade result ------------------------------------------------------------------

class UpgradeResult : public EffectScene {
 protected:
  void SetUp() override {
    build([&](eng::SceneBuilder& b) {
      const eng::Obj managers = b.object("managers");
      state = &b.add<State_Manager>(managers);
      b.add<DataTableManager>(managers);
      rules = &b.add<DataBaseScript>(managers);
      hub = &FeedbackTemplates::add_hub(b, b.object("hub"));
    });
    frames(1);
  }

  /// The popup as the hub makes it for weapon 2 at level `plus_`.
  UIEF_Upgrade_Wp& open(int plus_, bool success_) {
    // The 0 selects the weapon kind and the 2 is the weapon, the same argument order as in the
    // hub's own test.
    hub->Make_UIEF_Upgrade(plus_, success_, 0, 2);
    // Read straight after the copy with no frame in between, so stage times can be given relative
    // to the popup's creation.
    opened_at = engine.time().now();
    return *living("Upgrade_Wp").at(0)->find<UIEF_Upgrade_Wp>();
  }

  /// The stages whose objects show.
  static std::vector<int> stages_shown(const UIEF_Upgrade_Wp& p) {
    std::vector<int> out;
    for (std::size_t i = 0; i < p.UI_STATE_OB.size(); ++i)
      if (shown(p.UI_STATE_OB[i])) out.push_back(static_cast<int>(i));
    return out;
  }

  /// The button called `name` inside the popup.
  eng::Obj button(const char* name) const { return living(name).at(0); }

  State_Manager* state = nullptr;
  DataBaseScript* rules = nullptr;
  EffectManager* hub = nullptr;
  double opened_at = 0;
};

// State_This and the visible objects must change together: at each moment exactly the object of
// the current stage shows.
TEST_F(UpgradeResult, StagesFollowAtTheirTimesFromTheCopy) {
  UIEF_Upgrade_Wp& popup = open(5, true);
  struct Case {
    const char* when;
    double t;
    int stage;
  };
  // The stages last 0.5 s, 2 s and 1 s, which puts the changes at 0.5, 2.5 and 3.5 s. Each change
  // is checked on its own frame and one frame before. The row at 10 s shows that stage 3 does not
  // move on by itself. Rows must stay in rising order, since the clock only runs forward.
  const Case cases[] = {
      {"made", 0, 0},         {"a frame before 0.5 s", 0.5 - kFrame, 0}, {"0.5 s", 0.5, 1},
      {"a frame before 2.5 s", 2.5 - kFrame, 1}, {"2.5 s", 2.5, 2},       {"a frame before 3.5 s", 3.5 - kFrame, 2},
      {"3.5 s", 3.5, 3},      {"10 s", 10, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    run_to(opened_at + c.t);
    EXPECT_EQ(popup.State_This, c.stage);
    EXPECT_EQ(stages_shown(popup), std::vector<int>{c.stage});
  }
}

TEST_F(UpgradeResult, TheCheckShowsTheLevelsAfterSuccessAndFailureAndTheCloseGivesInputBack) {
  struct Case {
    bool success;
    const char* after;
    const char* success_mark;
  };
  // From level 5 a success leads to "+6", while a failure keeps "+5" as the level afterwards.
  const Case cases[] = {{true, "+6", "Success"}, {false, "+5", "Fail"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.success ? "success" : "failure");
    UIEF_Upgrade_Wp& popup = open(5, c.success);
    EXPECT_EQ(popup.Label_Plus->text, "+5");
    // Just one of the two result marks may show, and it is already chosen when the popup opens.
    EXPECT_TRUE(shown(living(c.success_mark).at(0)));
    EXPECT_FALSE(shown(living(c.success ? "Fail" : "Success").at(0)));
    // Weapon 2 is of rarity 5: both frames take its grade colour; its icon shows, the second hides.
    for (const auto& frame : popup.Sprite_Frame) EXPECT_EQ(frame->color, rules->Get_Color_Star(5));
    EXPECT_EQ(popup.Sprite_Icon_WP->sprite_name, "wp_2");
    EXPECT_FALSE(shown(popup.Sprite_Icon_SD->obj()));

    // Brings the popup to stage 3, where the automatic stages end, before the check button is
    // tapped.
    run_to(opened_at + 3.5);
    engine.ui().click(button("Btn_Check"));
    frames(1);
    EXPECT_EQ(popup.State_This, 4);
    // The single level label gives way to the pairs that show the level before and after.
    EXPECT_FALSE(shown(popup.Label_Plus->obj()));
    EXPECT_EQ(popup.Label_Plus_Next->text, c.after);
    EXPECT_EQ(popup.Label_Plus_SUCCESS->text, "+5");
    EXPECT_EQ(popup.Label_Plus_Next_SUCCESS->text, c.after);
    // Stage 4 lasts one second and then becomes stage 5.
    run_to(engine.time().now() + 1.0);
    EXPECT_EQ(popup.State_This, 5);

    // Shut by hand, so that finding it open after the close proves the popup opened it.
    state->UI_ACTIVE = false;
    engine.ui().click(button("Btn_End"));
    frames(1);
    EXPECT_TRUE(state->UI_ACTIVE);
    // This also matters for the next row, because open() picks the first living popup.
    EXPECT_TRUE(living("Upgrade_Wp").empty());
  }
}

// Checking early does not cancel the opening sequence; both then write State_This and the latest
// write wins. With the check at 1.0 s the stage goes to 4, then to 5 at 2.0 s, and the opening
// sequence still sets 2 at 2.5 s and 3 at 3.5 s.
TEST_F(UpgradeResult, AnEarlyCheckRunsBesideTheFirstShow) {
  UIEF_Upgrade_Wp& popup = open(1, true);
  run_to(opened_at + 1.0);
  // Called directly and not through a tap, so stage 4 must be set before the call returns, with no
  // frame in between.
  popup.tocheck_btn();
  EXPECT_EQ(popup.State_This, 4);
  run_to(opened_at + 2.0);
  EXPECT_EQ(popup.State_This, 5);
  run_to(opened_at + 2.5);
  EXPECT_EQ(popup.State_This, 2);
  run_to(opened_at + 3.5);
  EXPECT_EQ(popup.State_This, 3);
}

}  // namespace
}  // namespace rvd
