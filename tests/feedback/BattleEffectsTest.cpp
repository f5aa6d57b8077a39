// The battle effects: which template each world entry copies, where, and which copies hear their
// depth or their egg; the fades' two entries; the death egg's hand-over; the card flashes, the tap
// effect and the battle's three timed pop-ups.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EffectScene.hpp"
#include "battle/flights/MMR_Death.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/view/Camera.hpp"
#include "engine/view/ClipPlayer.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "feedback/battle_fx/UIEF_Battle_Script.hpp"
#include "feedback/timed/UI_MOVE.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "scenes/kit/EffectTemplates.hpp"
#include "scenes/kit/FlightTemplates.hpp"

namespace rvd {
namespace {

using testing::EffectScene;
using testing::expect_seated;
using testing::kFrame;
using testing::shown;
using Notes = std::vector<std::string>;

/// Counts the shows of its object.
class ShowCounter : public eng::Component {
 public:
  // Tells a pop-up that was enabled afresh from one that merely stayed visible, which the active
  // flag alone cannot show.
  int shows = 0;
  void on_enabled() override { ++shows; }
};

class BattleEffects : public EffectScene {
 protected:
  // The default of 50 entries makes 49 the last valid index, which the bad-index test relies on
  // when it asks for 50.
  eng::TemplateList recorders(const std::string& list, int n = 50) { return EffectScene::recorders(list, n); }

  /// A scene with the world effect player, every list recording, and a drinking monster.
  void world_scene() {
    // build() loads the scene before it returns, so fx and drinker are set by the time the frame
    // below runs.
    build([&](eng::SceneBuilder& b) {
      fx = &b.add<EffectManager_Battle>(b.object("fx"));
      fx->FX_POTION = recorders("FX_POTION");
      fx->FX_POTION_DOWN = recorders("FX_POTION_DOWN");
      fx->FX_POTION_UP = recorders("FX_POTION_UP");
      fx->FX_EGG_UP = recorders("FX_EGG_UP");
      fx->FX_MONSTER_MAKE = recorders("FX_MONSTER_MAKE");
      fx->FX_MONSTER_MAKE_ENEMY = recorders("FX_MONSTER_MAKE_ENEMY");
      fx->FX_MONSTER_DEATH = recorders("FX_MONSTER_DEATH");
      // A single template, not a list. The pointer stays good because the fixture keeps its
      // templates in a deque, where adding at the back moves no element.
      fx->FX_PLAYER_MONSTER_DEATH = &recorder("FX_PLAYER_MONSTER_DEATH");
      fx->FX_ENEMY_MONSTER_DEATH = &recorder("FX_ENEMY_MONSTER_DEATH");
      fx->FX_SKILL_PING = recorders("FX_SKILL_PING");
      fx->FX_SKILL_CHARGE = recorders("FX_SKILL_CHARGE");
      fx->FX_HIT_CONDITION = recorders("FX_HIT_CONDITION");
      fx->FX_HIT_ETC = recorders("FX_HIT_ETC");
      fx->FX_Elect = recorders("FX_Elect");
      fx->FX_Dust = recorders("FX_Dust");
      fx->FX_Get = recorders("FX_Get");
      fx->FX_LVUP = recorders("FX_LVUP");
      // Two entries are enough: 0 fades to black and 1 fades back.
      fx->Effect_UI_ALPHA = recorders("Effect_UI_ALPHA", 2);
      drinker = b.object("Drinker");
      drinker->transform().set_position({-4, 0, 0});
    });
    frames(1);
  }

  EffectManager_Battle* fx = nullptr;
  eng::Obj drinker;
};

// Both differ from the recording templates' own placement, (0,0,5) without a turn, so a copy's
// placement shows whether the caller's values or the template's were used.
const eng::Vec3 kPos{1, 2, 3};
const eng::Quat kRot = eng::Quat::euler_deg(0, 0, 30);

TEST_F(BattleEffects, EachWorldEntryCopiesItsTemplateAndSendsDepthOnlyWhereAsked) {
  world_scene();
  struct Case {
    const char* what;
    std::function<void(EffectManager_Battle&)> call;
    // The full expected record in order: "+<name>" when the copy is made, then each message it
    // hears. The lists are compared whole, so a depth that is sent unasked fails the case just as
    // a missing one does.
    Notes notes;
    bool at_caller = true;  ///< placed at the position and rotation passed, else at its own placement
  };
  // The calls without depth still pass a depth number, such as 9 for the pet level-up. Its absence
  // from the notes shows that the flag decides, not the value.
  const Case cases[] = {
      {"unit level-up with depth", [](auto& f) { f.MAKE_EFFECT_LVUP(1, kPos, kRot, true, 7); },
       {"+FX_LVUP[1]", "Set_Depth(7)"}},
      {"pet level-up without depth", [](auto& f) { f.MAKE_EFFECT_LVUP(2, kPos, kRot, false, 9); }, {"+FX_LVUP[2]"}},
      {"ball explosion", [](auto& f) { f.MAKE_EFFECT_ELECT(0, kPos, kRot); }, {"+FX_Elect[0]"}},
      {"potion received", [](auto& f) { f.MAKE_EFFECT_POTION_DOWN(3, kPos, kRot); }, {"+FX_POTION_DOWN[3]"}},
      {"potion used", [](auto& f) { f.MAKE_EFFECT_POTION_UP(1, kPos, kRot); }, {"+FX_POTION_UP[1]"}},
      {"egg burst", [](auto& f) { f.MAKE_EFFECT_EGG_UP(4, kPos, kRot); }, {"+FX_EGG_UP[4]"}},
      {"arrival", [](auto& f) { f.MAKE_EFFECT_MAKE_MONSTER(0, kPos, kRot); }, {"+FX_MONSTER_MAKE[0]"}},
      {"boss arrival", [](auto& f) { f.MAKE_EFFECT_MAKE_ENEMY_MONSTER(0, kPos, kRot); }, {"+FX_MONSTER_MAKE_ENEMY[0]"}},
      {"boss death", [](auto& f) { f.MAKE_EFFECT_DEATH_MONSTER(1, kPos, kRot); }, {"+FX_MONSTER_DEATH[1]"}},
      {"dust", [](auto& f) { f.MAKE_EFFECT_DUST(0, kPos, kRot); }, {"+FX_Dust[0]"}},
      {"pickup", [](auto& f) { f.MAKE_EFFECT_GET(0, kPos, kRot); }, {"+FX_Get[0]"}},
      {"skill ping", [](auto& f) { f.MAKE_FX_Ping(0, kPos, kRot); }, {"+FX_SKILL_PING[0]"}},
      {"pet charge always has depth", [](auto& f) { f.MAKE_FX_Charge(3, -6, kPos, kRot); },
       {"+FX_SKILL_CHARGE[3]", "Set_Depth(-6)"}},
      {"condition with depth", [](auto& f) { f.MAKE_FX_Hit_Condition(30, true, 5, kPos, kRot); },
       {"+FX_HIT_CONDITION[30]", "Set_Depth(5)"}},
      {"condition without depth", [](auto& f) { f.MAKE_FX_Hit_Condition(4, false, 5, kPos, kRot); },
       {"+FX_HIT_CONDITION[4]"}},
      {"block with depth", [](auto& f) { f.MAKE_FX_Hit_Etc(1, true, 4, kPos, kRot, false); },
       {"+FX_HIT_ETC[1]", "Set_Depth(4)"}},
      {"block without depth", [](auto& f) { f.MAKE_FX_Hit_Etc(1, false, 4, kPos, kRot, false); }, {"+FX_HIT_ETC[1]"}},
      {"player monster's egg", [](auto& f) { f.MAKE_EFFECT_TRAINER_MONSTER_DEATH(true, kPos, kRot, 3); },
       {"+FX_PLAYER_MONSTER_DEATH", "SetEgg(3)"}},
      {"enemy's egg", [](auto& f) { f.MAKE_EFFECT_TRAINER_MONSTER_DEATH(false, kPos, kRot, 5); },
       {"+FX_ENEMY_MONSTER_DEATH", "SetEgg(5)"}},
      {"fade to black", [](auto& f) { f.ToScreen_Black(false); }, {"+Effect_UI_ALPHA[0]"}, false},
      {"fade back from black", [](auto& f) { f.ToScreen_Black(true); }, {"+Effect_UI_ALPHA[1]"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Notes pile up over the whole test, so each case has to start from an empty list.
    notes.clear();
    c.call(*fx);
    EXPECT_EQ(notes, c.notes);
    // The newest object is the copy just made, as long as nothing else is created between the call
    // and this line.
    const eng::Transform& t = newest().transform();
    EXPECT_FALSE(newest().parent());
    if (c.at_caller) {
      EXPECT_EQ(t.position(), kPos);
      EXPECT_NEAR(t.rotation().z_deg(), 30.0f, 1e-3f);
    } else {
      // The fades take no placement from the caller, so the copy keeps the one its template
      // carries.
      EXPECT_EQ(t.position(), kTemplatePos);
      EXPECT_EQ(t.rotation(), eng::Quat{});
    }
  }
}

TEST_F(BattleEffects, AnEnemysBlockMarkIsScaledToExactlyMinusOneZeroZero) {
  world_scene();
  // The flag is run both ways because the scale has to come out the same whether or not a depth is
  // sent.
  for (bool bool_depth : {true, false}) {
    SCOPED_TRACE(bool_depth ? "with depth" : "without depth");
    fx->MAKE_FX_Hit_Etc(1, bool_depth, 4, kPos, kRot, true);
    // The value replaces the template's scale of 2; multiplied into it, x would come out as -2.
    EXPECT_EQ(newest().transform().local_scale(), (eng::Vec3{-1, 0, 0}));
    fx->MAKE_FX_Hit_Etc(1, bool_depth, 4, kPos, kRot, false);
    EXPECT_EQ(newest().transform().local_scale(), kTemplateScale);
  }
}

TEST_F(BattleEffects, APotionDrinkFollowsTheDrinkerAndABadIndexMakesNothing) {
  world_scene();
  fx->MAKE_EFFECT_POTION_EAT(2, kPos, kRot, drinker);
  eng::SceneObject& potion = newest();
  EXPECT_EQ(potion.name(), "FX_POTION[2]");
  EXPECT_EQ(potion.parent(), drinker);
  // The position passed is a world position: the copy stands at (1,2,3) although its parent is at
  // (-4,0,0), which leaves it an offset of (5,2,3).
  EXPECT_EQ(potion.transform().position(), kPos);
  drinker->transform().set_position({-2, 0, 0});
  // The drinker moved by 2 in x and the copy went along: -2 + 5 = 3.
  EXPECT_EQ(potion.transform().position(), (eng::Vec3{3, 2, 3}));

  // Counted before the bad calls, so that even an empty object left behind by a refused call would
  // be noticed.
  const std::size_t objects = engine.objects().size();
  notes.clear();
  // The first index past the end of a list of 50; the next call tries the other side with -1.
  fx->MAKE_FX_Hit_Condition(50, true, 1, kPos, kRot);
  fx->MAKE_EFFECT_LVUP(-1, kPos, kRot, true, 1);
  EXPECT_EQ(engine.objects().size(), objects);
  EXPECT_TRUE(notes.empty());
  EXPECT_TRUE(engine.log().contains("template index 50 is outside a list of 50"));
}

TEST_F(BattleEffects, AFallenMonstersEggHandsOverToItsFlyingEggWithItsElement) {
  build([&](eng::SceneBuilder& b) {
    fx = &b.add<EffectManager_Battle>(b.object("fx"));
    // Uses the game's own templates instead of recorders, since the hand-over is done by the
    // components on the copies.
    EffectTemplates::set_templates(*fx);
  });
  frames(1);
  fx->MAKE_EFFECT_TRAINER_MONSTER_DEATH(true, kPos, kRot, 4);
  fx->MAKE_EFFECT_TRAINER_MONSTER_DEATH(false, kPos, kRot, 9);
  ASSERT_EQ(living("Egg_Player").size(), 1u);
  EXPECT_EQ(living("Egg_Player")[0]->find<MMR_Death>()->element(), 4);
  // Waits the egg's full time from now plus one more frame. By then the first egg must be gone and
  // the flying one must stand in its place.
  run_to(engine.time().now() + kFrame + FlightTemplates::kDeathEggSeconds);
  EXPECT_TRUE(living("Egg_Player").empty());
  const std::vector<eng::Obj> flight = living("Egg_Flight_Player");
  ASSERT_EQ(flight.size(), 1u);
  EXPECT_EQ(flight[0]->transform().position(), kPos);
  // Reads each figure's own flag in child order, so the position in the list is the element: with
  // element 4, only the fifth of six is on.
  std::vector<bool> eggs;
  for (const eng::Obj& egg : flight[0]->children()) eggs.push_back(egg->active_self());
  EXPECT_EQ(eggs, (std::vector<bool>{false, false, false, false, true, false}));
  // An element without an egg figure shows none, and says so.
  ASSERT_EQ(living("Egg_Flight_Enemy").size(), 1u);
  for (const eng::Obj& egg : living("Egg_Flight_Enemy")[0]->children()) EXPECT_FALSE(egg->active_self());
  EXPECT_TRUE(engine.log().contains("no egg figure 9"));
}

// ---- the battle's UI layer ----------------------------------------------------------------------

class BattleUi : public BattleEffects {
 protected:
  // Only loads the scene; each test runs its own frames. The pop-up test depends on this, because
  // it checks the state right after loading and counts its times from 0. The world effect player
  // is not built here, so fx stays null.
  void SetUp() override {
    build([&](eng::SceneBuilder& b) {
      const eng::Obj managers = b.object("managers");
      b.add<DataTableManager>(managers);
      b.add<DataBaseScript_QEL>(managers);
      camera = &b.add<eng::Camera>(b.object("UiCamera"));
      camera->is_ui = true;
      camera->ortho_size = 640;
      const eng::Obj root = b.object("ui");
      ui = &b.add<UIEF_Battle_Script>(root);
      ui->FX_UI_2D_UPGRADE = recorders("FX_UI_2D_UPGRADE", 13);
      ui->FX_UI_2D_POTION_EAT = recorders("FX_UI_2D_POTION_EAT", 10);
      ui->UI_EFFECT = recorders("UI_EFFECT", 1);
      // Four cards give the slots 0 to 3, so slot 4 is the first one missing.
      for (int i = 0; i < 4; ++i) {
        ui->Pos_Monster_Ui.push_back(b.object("Card_" + std::to_string(i), root));
        ui->Pos_Monster_Ui.back()->transform().set_position({100.0f * i, -500, 0});
      }
      ui->Pos_Trainer_Ui = b.object("Trainer", root);
      ui->POS_EFFECT = b.object("TapAnchor", root);
      ui->POS_UP = b.object("TapLayer", root);
      const eng::Obj icon = b.object("TamingIcon", root);
      b.add<eng::ClipPlayer>(icon).clips = {{"spin", 1, false, {}, {}}};
      UI_MOVE& spin = b.add<UI_MOVE>(icon);
      // Has to match the name of the clip given to the ClipPlayer above, which the tap test asks
      // for by the same name.
      spin.Animation_Move = "spin";
      spin.Bool_OnEnable = false;
      ui->UI_MOVE_TAMING_ICON = &spin;
      // Each pop-up gets its own counter. The flag is the state the scene gives it, which the UI
      // may change while loading, as it does for the trainer line.
      const auto popup = [&](const char* name, bool active) {
        const eng::Obj o = b.object(name, root, active);
        b.add<ShowCounter>(o);
        return o;
      };
      ui->OB_InforText_Up_Text = popup("Info", false);
      ui->Label_Infor_up_Text = &b.add<eng::ui::Label>(ui->OB_InforText_Up_Text);
      ui->OB_InforText_Up_tr = popup("TrainerLine", true);
      ui->Label_Infor_up_tr = &b.add<eng::ui::Label>(ui->OB_InforText_Up_tr);
      ui->OB_Get_Mat = popup("Gain", true);
      // Label and sprite sit on the pop-up object itself, so hiding that one object hides both.
      // Material and soul gains share them.
      ui->Label_Get_Mat = &b.add<eng::ui::Label>(ui->OB_Get_Mat);
      ui->Sprite_Get_Mat = &b.add<eng::ui::Sprite>(ui->OB_Get_Mat);
    });
  }

  eng::Camera* camera = nullptr;
  UIEF_Battle_Script* ui = nullptr;
};

TEST_F(BattleUi, CardFlashesSitOnTheirCardAtItsOrigin) {
  frames(1);
  struct Case {
    const char* what;
    std::function<void(UIEF_Battle_Script&)> call;
    const char* copy;
    const char* card;
  };
  // Mind the argument order: the potion call takes the slot first, so (1, 3) is potion 3 on
  // Card_1, while MAKE_UI_EF_Monster takes the effect first, so (0, 3) is effect 0 on Card_3.
  // Monster and trainer skills share entry 8 and differ only in the parent.
  const Case cases[] = {
      {"monster skill", [](auto& u) { u.TOEFFECT_MONSTER_SKILL_UI(2); }, "FX_UI_2D_UPGRADE[8]", "Card_2"},
      {"monster potion (slot, then potion)", [](auto& u) { u.TOEFFECT_MONSTER_POTION_UI(1, 3); },
       "FX_UI_2D_POTION_EAT[3]", "Card_1"},
      {"trainer skill", [](auto& u) { u.TOEFFECT_TRAINER_SKILL_UI(); }, "FX_UI_2D_UPGRADE[8]", "Trainer"},
      {"trainer potion", [](auto& u) { u.TOEFFECT_TRAINER_POTION_UI(); }, "FX_UI_2D_UPGRADE[7]", "Trainer"},
      {"any flash", [](auto& u) { u.MAKE_UI_EF_Monster(0, 3); }, "FX_UI_2D_UPGRADE[0]", "Card_3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.call(*ui);
    // The templates sit at (0,0,5) with scale 2, so finding the copy at its card's origin with
    // scale 1 proves that its placement was reset after copying.
    expect_seated(newest(), c.copy, c.card);
  }
  const std::size_t objects = engine.objects().size();
  ui->TOEFFECT_MONSTER_SKILL_UI(4);
  EXPECT_EQ(engine.objects().size(), objects);
  EXPECT_TRUE(engine.log().contains("no entry 4 in Pos_Monster_Ui"));
}

TEST_F(BattleUi, ATapEffectAppearsUnderThePointerAndStaysWhereItWasMade) {
  // Taps and makes one effect, then returns the world place expected for it. The pointer event is
  // only queued, so a frame has to run before Make_UI_Effect can find the pointer there.
  const auto tap_at = [&](eng::Vec2 px) {
    engine.input().queue_pointer_down(px);
    frames(1);
    ui->Make_UI_Effect(0);
    return camera->screen_to_world(px);
  };
  const eng::Vec3 first_place = tap_at({200, 300});
  eng::SceneObject& first = newest();
  EXPECT_EQ(first.name(), "UI_EFFECT[0]");
  // The effect is placed at the anchor POS_EFFECT but parented to POS_UP. That split is what lets
  // the anchor move on without taking older effects along.
  EXPECT_EQ(first.parent(), ui->POS_UP);
  EXPECT_EQ(ui->POS_EFFECT->transform().position(), first_place);
  EXPECT_EQ(first.transform().position(), first_place);
  const eng::Vec3 second_place = tap_at({900, 1500});
  EXPECT_EQ(newest().transform().position(), second_place);
  // The second tap has moved the anchor by now; an effect parented to it would have been dragged
  // to the new place.
  EXPECT_EQ(first.transform().position(), first_place);

  ui->Play_Ani_Taming_Icon();
  EXPECT_TRUE(ui->UI_MOVE_TAMING_ICON->object().find<eng::ClipPlayer>()->is_playing("spin"));
}

TEST_F(BattleUi, APopUpShownAgainMidwayLastsItsFullTimeFromTheReshow) {
  // The trainer pop-up starts hidden; the others keep what the scene gave them.
  EXPECT_FALSE(shown(ui->OB_InforText_Up_tr));
  EXPECT_FALSE(shown(ui->OB_InforText_Up_Text));
  EXPECT_TRUE(shown(ui->OB_Get_Mat));
  ShowCounter& gain_shows = *ui->OB_Get_Mat->find<ShowCounter>();
  // The gain pop-up is active from the start, so loading may already have counted a show. Only the
  // difference is compared.
  const int shows_before = gain_shows.shows;

  ui->TextUP_Get_Mat(151, 20);
  EXPECT_EQ(ui->Label_Get_Mat->text, "+20");
  EXPECT_EQ(ui->Sprite_Get_Mat->sprite_name, "m151");
  run_to(1.5);
  ui->TextUP_Get_Soul(7, 3);
  // The object was already visible at both calls, yet each adds one show, so a re-show has to
  // enable it afresh.
  EXPECT_EQ(gain_shows.shows, shows_before + 2);
  EXPECT_EQ(ui->Label_Get_Mat->text, "+3");
  // The two threes have different sources: "+3" is the amount passed, while the icon's 3 is the
  // rarity that the fixture table holds for monster 7.
  EXPECT_EQ(ui->Sprite_Get_Mat->sprite_name, "Icon_Soul_3");
  EXPECT_EQ(ui->soul_rarity(), 3);
  // Two seconds from the re-show, plus the frame that finds the time spent.
  run_to(3.5);
  // The first show, made at 0, would have run out at 2. Still being visible at 3.5 means the
  // second call at 1.5 restarted the countdown.
  EXPECT_TRUE(shown(ui->OB_Get_Mat));
  frames(1);
  EXPECT_FALSE(shown(ui->OB_Get_Mat));

  // No time at all: up until the next frame's countdown.
  ui->TextUP_Text("t218", 0);
  EXPECT_TRUE(shown(ui->OB_InforText_Up_Text));
  EXPECT_EQ(ui->Label_Infor_up_Text->text, "t218");
  frames(1);
  EXPECT_FALSE(shown(ui->OB_InforText_Up_Text));

  ui->TextUP_Trainer("Go!");
  // The clock is well past 0 here, so the end is reckoned from the moment of showing.
  const double shown_at = engine.time().now();
  run_to(shown_at + UIEF_Battle_Script::kShortPopup);
  // As with the gain pop-up, the time is only just spent at this frame, and the next one hides it.
  EXPECT_TRUE(shown(ui->OB_InforText_Up_tr));
  frames(1);
  EXPECT_FALSE(shown(ui->OB_InforText_Up_tr));
}

}  // namespace
}  // namespace rvd
