// The trainer's dressing (parts and the pet figure), walk and summon gestures, and the paging of the
// battle tutorial popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/hud/UI_Tuto_Popup_inBattle.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "battle/trainer/SetOb_Parts.hpp"
#include "battle/trainer/SetOb_Pet.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/view/Animator.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;

// Base of the fixtures below: it owns an engine and turns a fill function into the running scene.
// What the fill stores in raw pointers belongs to that scene, so each build has to set those
// pointers anew.
class Small : public ::testing::Test {
 protected:
  Small() : engine(eng::testing::config()) {}
  void build(const std::function<void(eng::SceneBuilder&)>& fill) {
    engine.scenes().define("Fixture", fill);
    engine.scenes().load_now("Fixture");
    // One frame lets the components start, so a test can check what they set up themselves without
    // stepping the engine.
    engine.step(kFrame);
  }
  eng::Engine engine;
};

/// `n` variants under a holder on `root`.
SetOb_Parts& holder(eng::SceneBuilder& b, eng::Obj root, const std::string& name, int n) {
  SetOb_Parts& p = b.add<SetOb_Parts>(b.object(name, root));
  // The variants are created inactive, so a variant seen active later was switched on by the code
  // under test.
  for (int i = 0; i < n; ++i) p.OB_PARTS.push_back(b.object(name + std::to_string(i), p.obj(), false));
  return p;
}

// Index of the one active variant, -1 when none is active and -2 when several are. With variants 1
// and 3 active, at goes from -1 to 1 and then to -2, where it stays, so a leftover variant cannot
// pass for a correct one.
int shown(const SetOb_Parts& p) {
  int at = -1;
  for (std::size_t i = 0; i < p.OB_PARTS.size(); ++i)
    if (p.OB_PARTS[i]->active_self()) at = at == -1 ? static_cast<int>(i) : -2;
  return at;
}

class Trainer : public Small {
 protected:
  /// A trainer with five variants per part (`player` dresses itself from the record when it starts).
  void make(bool player) {
    // A test may call make twice. The part names and the indices used by the tests both come from
    // the size of this list, so it has to start empty: 0 to 5 are the body parts that a skin
    // dresses, 6 is the weapon.
    parts.clear();
    build([&](eng::SceneBuilder& b) {
      const eng::Obj root = b.object("Trainer");
      t = &b.add<Player_Trainer>(root);
      t->Bool_Player = player;
      t->Animator_Trainer = &b.add<eng::Animator>(root);
      t->On_Dust = b.object("Dust", root, false);
      for (eng::Ref<SetOb_Parts>* part : {&t->Parts_Head, &t->Parts_Body, &t->Parts_Arm_Left, &t->Parts_Arm_Right,
                                          &t->Parts_Foot_Left, &t->Parts_Foot_Right, &t->Parts_Wp})
      {
        *part = &holder(b, root, "Part" + std::to_string(parts.size()), 5);
        parts.push_back(part->get());
      }
    });
  }
  Player_Trainer* t = nullptr;
  std::vector<SetOb_Parts*> parts;
};

TEST_F(Trainer, ASkinPastTheLastVariantShowsTheLastOneOnEveryPartWithOneLineEach) {
  make(false);
  t->Set_Trainer_Skin(7);
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shown(*parts[i]), 4);
    EXPECT_EQ(parts[i]->Lenth_This, 5);
  }
  // The line carries the requested index 7 and the count 5, and appears once for each of the six
  // skin parts; the shown index is clamped to 5 - 1 = 4.
  EXPECT_EQ(engine.log().count("MAX LENTH SETOB:INDEX:7 / MAX:5"), 6u);
  EXPECT_EQ(shown(*parts[6]), -1);  // the weapon is its own
  t->Set_Trainer_Wp(2);
  EXPECT_EQ(shown(*parts[6]), 2);
  // A negative index is valid and hides every weapon variant.
  t->Set_Trainer_Wp(-1);
  EXPECT_EQ(shown(*parts[6]), -1);
}

TEST_F(Trainer, ThePlayersTrainerDressesFromTheRecordWhenItStarts) {
  make(true);  // a new record: skin 1, weapon 1
  for (const SetOb_Parts* p : parts) EXPECT_EQ(shown(*p), 1);
  // The same scene without Bool_Player stays undressed, which shows that the variants above came
  // from the trainer's own start.
  make(false);
  for (const SetOb_Parts* p : parts) EXPECT_EQ(shown(*p), -1);
}

TEST_F(Trainer, WalkingShowsTheDustAndASummonIsTheSwingGesture) {
  make(false);
  t->toWalk(true);
  EXPECT_TRUE(t->Animator_Trainer->get_bool("walk"));
  EXPECT_TRUE(t->On_Dust->active_self());
  t->toWalk(false);
  EXPECT_FALSE(t->Animator_Trainer->get_bool("walk"));
  EXPECT_FALSE(t->On_Dust->active_self());
  // A value other than 0 beforehand proves that toSummon writes the swing's 0 itself.
  t->Animator_Trainer->set_float("attackType", 2);
  t->toSummon();
  EXPECT_EQ(t->Animator_Trainer->get_float("attackType"), 0.0f);
  EXPECT_EQ(t->Animator_Trainer->trigger_log(), (std::deque<std::string>{"attack"}));
}

TEST_F(Trainer, APetShowsItsFigureWithAShadowAndPetZeroHidesTheShadow) {
  SetOb_Pet* pet = nullptr;
  build([&](eng::SceneBuilder& b) {
    const eng::Obj root = b.object("Trainer");
    t = &b.add<Player_Trainer>(root);
    t->Bool_Player = false;
    pet = &b.add<SetOb_Pet>(b.object("Pet", root));
    for (int i = 0; i < 3; ++i) pet->OB_PARTS.push_back(b.object("Pet" + std::to_string(i), pet->obj(), false));
    pet->OB_SHADOW = b.object("Shadow", pet->obj(), false);
    t->Parts_Pet = pet;
  });
  // The order switches the shadow on, off and on again. Index 0 still shows figure 0; only its
  // shadow is hidden.
  for (const int index : {2, 0, 1}) {
    SCOPED_TRACE(index);
    t->Set_Trainer_Pet(index);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pet->OB_PARTS[static_cast<std::size_t>(i)]->active_self(), i == index);
    EXPECT_EQ(pet->OB_SHADOW->active_self(), index != 0);
  }
}

class Popup : public Small {
 protected:
  void make(int pages) {
    build([&](eng::SceneBuilder& b) {
      const eng::Obj root = b.object("Popup");
      p = &b.add<UI_Tuto_Popup_inBattle>(root);
      for (int i = 0; i < pages; ++i) p->OB_INVENS.push_back(b.object("Page" + std::to_string(i), root));
      p->BTN_NEXT = b.object("Next", root);
      p->BTN_END = b.object("End", root);
    });
  }
  // Index of the last active page, or -1. A result of 0 therefore also means that every later page
  // is hidden.
  int page_shown() {
    int at = -1;
    for (std::size_t i = 0; i < p->OB_INVENS.size(); ++i)
      if (p->OB_INVENS[i]->active_self()) at = static_cast<int>(i);
    return at;
  }
  UI_Tuto_Popup_inBattle* p = nullptr;
};

TEST_F(Popup, OnePageShowsTheClosingButtonAtOnce) {
  make(1);
  EXPECT_TRUE(p->BTN_END->active_self());
  EXPECT_FALSE(p->BTN_NEXT->active_self());
  // The only page is also the last, so turning right leaves the index at 0.
  p->toright();
  EXPECT_EQ(p->page(), 0);
}

TEST_F(Popup, PagesTurnWithinTheirCount) {
  make(3);
  EXPECT_EQ(page_shown(), 0);
  p->toleft();  // nothing before the first page
  EXPECT_EQ(p->page(), 0);
  // Both calls advance by one page, from 0 through 1 to 2, where the closing button replaces the
  // next button.
  p->tonext();
  p->toright();
  EXPECT_EQ(page_shown(), 2);
  EXPECT_TRUE(p->BTN_END->active_self());
  EXPECT_FALSE(p->BTN_NEXT->active_self());
  p->toright();
  EXPECT_EQ(p->page(), 2);
  // Leaving the last page brings the next button back.
  p->toleft();
  EXPECT_EQ(page_shown(), 1);
  EXPECT_TRUE(p->BTN_NEXT->active_self());
}

}  // namespace
}  // namespace rvd
