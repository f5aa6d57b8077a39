// The battle HUD's cards in the battle scene: the level locks of their buttons and toggles, the
// toggles drawn from and flipped in the preference store, the fallen look, the text pop-ups and the
// pet card's level.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#include "HudScene.hpp"
#include "battle/hud/CardLook.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/Prefs.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd::testing {
namespace {

// Opens the battle scene at a chosen player level, drives it with presses and direct controller
// calls, and reads the results off the card widgets. A party slot has a card in the middle row and
// one in the bottom row, reached through middle() and bottom(), and the trainer and the pet
// likewise have one in each row. Record and preference values that a test relies on are set before
// open_at, which opens the scene and steps the frame that fills the cards. Tests that loop over
// cases open the scene again for each one, so card references must be fetched after that call.
class HudCards : public HudScene {};

TEST_F(HudCards, ButtonsAndTogglesOpenWithThePlayersLevel) {
  struct Case {
    int level;
    bool potion;       // both potion buttons
    bool auto_skill;   // the automatic-skill toggles
    bool auto_potion;  // the automatic-potion toggles
  };
  // Each level sits on a threshold: at 1 both potion buttons and all toggles are locked, at 2 the
  // potions and the automatic skill open, and at 3 the automatic potion joins them.
  for (const Case c : {Case{1, false, false, false}, Case{2, true, true, false}, Case{3, true, true, true}}) {
    SCOPED_TRACE(c.level);
    open_at(c.level);
    ASSERT_GT(middle(0).Index_Mon, 0) << "the new game's partner fills slot 0";
    // The card alone is not enough here: the slot needs a living unit whose HP can be lowered, and
    // party_unit registers one with the controller and runs past its spawn wait.
    Player_Rividudo& u = party_unit(0);
    u.Hp = u.Hp_Max * 0.1;  // low enough for the potion glow, where the glow may show
    manager().Now_Potion = 3;
    EXPECT_TRUE(try_click("BTN_Skill_Trainer")) << "the trainer skill is open from level 1";
    EXPECT_TRUE(battle().Middle_UI_Trainer->Ob_On_Use_Trainer_Skill->active_self());
    // The value try_click returns is itself the check: a press must get through exactly when the
    // level allows it, so level 1 expects false and level 2 expects true.
    EXPECT_EQ(try_click("BTN_Potion_Monster_0"), c.potion);
    EXPECT_EQ(try_click("BTN_Potion_Trainer"), c.potion);
    EXPECT_EQ(middle(0).Ob_Lock_Use_Potion->active_self(), !c.potion);
    for (const char* button : {"BTN_Auto_Skill_0", "BTN_Auto_Skill_Trainer"}) EXPECT_EQ(try_click(button), c.auto_skill) << button;
    for (const char* button : {"BTN_Auto_Potion_0", "BTN_Auto_Potion_Trainer"}) EXPECT_EQ(try_click(button), c.auto_potion) << button;
    // The lock overlays are the inverse of the toggles: at level 2 the skill lock is gone while
    // the potion lock still stands.
    EXPECT_EQ(bottom(0).Ob_Lock_Auto_Skill->active_self(), !c.auto_skill);
    EXPECT_EQ(bottom(0).Ob_Lock_Auto_Potion->active_self(), !c.auto_potion);
    // Below the potion's level the glow never shows, however low the HP.
    EXPECT_EQ(middle(0).Ob_On_Glow_Potion->active_self(), c.potion);
  }
}

TEST_F(HudCards, AToggleIsOnOnlyAtOneAndAPressFlipsItsKey) {
  // The pet card's toggle is among the cases, so a pet has to be equipped before the scene opens.
  record().Equiped_15_Pet = 1;
  struct Case {
    const char* button;
    const char* key;
    std::function<UI_Mon_Battle*()> card;  // nullptr for the pet card
    bool skill;
  };
  // The cards are given as functions because this table is built before any scene is open, and
  // each pass of the loop opens a new one.
  const Case cases[] = {
      {"BTN_Auto_Skill_0", "AUTOSKILL_0", [&] { return &bottom(0); }, true},
      {"BTN_Auto_Potion_0", "AUTOPOTION_0", [&] { return &bottom(0); }, false},
      {"BTN_Auto_Skill_Trainer", "AUTOSKILL_TRAINER", [&] { return battle().Bot_UI_Trainer.get(); }, true},
      {"BTN_Auto_Potion_Trainer", "AUTOPOTION_TRAINER", [&] { return battle().Bot_UI_Trainer.get(); }, false},
      {"BTN_Auto_Skill_Pet", "Pet_Auto", [] { return nullptr; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // 2 is neither of the values a press writes. It shows that on means exactly 1 and not merely
    // nonzero: the key goes from 2 to 0 on the first press and from 0 to 1 on the second.
    engine.prefs().set_int(c.key, 2);
    open_at(4);  // past the tutorials: the input gate is open
    // Looks the sprite up afresh on each call, so the same lambda serves before and after a press;
    // a null card selects the pet's bottom card.
    const auto face = [&] {
      UI_Mon_Battle* card = c.card();
      const eng::ui::Sprite* s = card ? (c.skill ? card->Sprite_Btn_Skill : card->Sprite_Btn_Potion).get()
                                      : battle().Bot_UI_Pet->Sprite_Btn_Skill.get();
      return s->sprite_name;
    };
    const auto icon = [&] {
      UI_Mon_Battle* card = c.card();
      const eng::ui::Sprite* s = card ? (c.skill ? card->Sprite_Icon_Skill : card->Sprite_Icon_Potion).get()
                                      : battle().Bot_UI_Pet->Sprite_Icon_Skill.get();
      return s->color;
    };
    EXPECT_EQ(face(), "Btn_Off") << "2 is not on";
    ASSERT_TRUE(try_click(c.button));
    EXPECT_EQ(engine.prefs().get_int(c.key), 0);
    EXPECT_EQ(face(), "Btn_Off");
    EXPECT_EQ(icon(), DataBaseScript::instance->Get_Color_Gray());
    ASSERT_TRUE(try_click(c.button));
    EXPECT_EQ(engine.prefs().get_int(c.key), 1);
    EXPECT_EQ(face(), "Btn_On");
    EXPECT_EQ(icon(), DataBaseScript::instance->Get_Color_Orange());
  }
}

TEST_F(HudCards, AFallenSlotIsGreyOnBothRowsUntilItComesBack) {
  open_at(3);
  // The skill marker is switched on by hand first, so that finding it off after the fall shows
  // that the fall hid it.
  for (UI_Mon_Battle* card : {&middle(0), &bottom(0)}) rvd::show(card->OB_SKILL_IN, true);
  manager().togray_screen_Monster(0);
  for (UI_Mon_Battle* card : {&middle(0), &bottom(0)}) {
    EXPECT_EQ(card->Sprite_Icon_Monster->color, card_look::kGrey);
    EXPECT_FLOAT_EQ(card->Sprite_Round_Color[0]->color.a, UI_Mon_Battle::kDeathRingAlpha);
    EXPECT_TRUE(card->OB_DEATH->active_self());
    EXPECT_FALSE(card->OB_SKILL_IN->active_self());
  }
  EXPECT_FALSE(middle(1).OB_DEATH->active_self()) << "only the slot's own cards";
  // Coming back must undo the grey portrait, the faded ring and the death overlay on both rows.
  manager().towhite_screen_Monster(0);
  for (UI_Mon_Battle* card : {&middle(0), &bottom(0)}) {
    EXPECT_EQ(card->Sprite_Icon_Monster->color, card_look::kWhite);
    EXPECT_FLOAT_EQ(card->Sprite_Round_Color[0]->color.a, 1.0f);
    EXPECT_FALSE(card->OB_DEATH->active_self());
  }
}

TEST_F(HudCards, ANewPopupReplacesTheTextAndRestartsTheTime) {
  open_at(3);
  const DataBaseScript_QEL& qel = *DataBaseScript_QEL::instance;
  UI_Mon_Battle& card = middle(0);
  battle().TOUIEFFECT_MONSTER_RED_POTION(0);
  EXPECT_EQ(card.Label_TextUp->text, qel.String_Potion_Ability[0]);
  EXPECT_TRUE(card.OB_TXTUP->active_self());
  // A pop-up lasts 1.5. The second one starts about 1 after the first, so the first would have
  // ended at first + 1.5 while the second runs on to about first + 2.5; the checks below fall on
  // either side of these two ends.
  const double first = now();
  run_to(first + 1);
  battle().TOUIEFFECT_MONSTER_HEAL(0);
  EXPECT_EQ(card.Label_TextUp->text, qel.String_Heal);
  const double second = now();
  // The two extra frames give an expiry time to take effect, so a timer left over from the first
  // pop-up would already have hidden the text here.
  run_to(first + 1.5 + 2 * kFrame);
  EXPECT_TRUE(card.OB_TXTUP->active_self()) << "the first pop-up's time no longer counts";
  run_to(second + 1.4);
  EXPECT_TRUE(card.OB_TXTUP->active_self());
  run_to(second + 1.5 + 2 * kFrame);
  EXPECT_FALSE(card.OB_TXTUP->active_self());
  EXPECT_FALSE(card.Bool_On_TextUp);

  // A trainer potion names its own ability; an empty slot's card shows nothing.
  battle().TOUIEFFECT_MONSTER_Trainer_POTION(0, 2);
  EXPECT_EQ(card.Label_TextUp->text, qel.String_Potion_Ability[2]);
  // Makes sure slot 3 really is empty, as the check on its pop-up means nothing otherwise.
  ASSERT_EQ(middle(3).Index_Mon, 0);
  battle().TOUIEFFECT_MONSTER_HEAL(3);
  EXPECT_FALSE(middle(3).OB_TXTUP->active_self());
}

TEST_F(HudCards, APetAtItsHighestLevelReadsLvMax) {
  const DataBaseScript& db = *DataBaseScript::instance;
  int pet = 0;
  // Stops at the first pet whose cap is 25; the labels below are written for that cap.
  for (int i = 1; i < static_cast<int>(record().Eq_15_Pet_Level.size()) && pet == 0; ++i)
    if (db.Get_Max_Lv_Equipment(15, i) == 25) pet = i;
  ASSERT_GT(pet, 0) << "a pet whose highest level is 25";
  struct Case {
    int level;
    const char* label;
  };
  // One case at the cap and one just below it: 25 of 25 reads as the maximum, 24 still as a
  // number.
  for (const Case c : {Case{25, "Lv.Max"}, Case{24, "Lv.24"}}) {
    SCOPED_TRACE(c.level);
    record().Equiped_15_Pet = pet;
    record().Eq_15_Pet_Level[static_cast<std::size_t>(pet)] = c.level;
    open_at(3);
    for (UI_Pet_Battle* card : {battle().Middle_UI_Pet.get(), battle().Bot_UI_Pet.get()}) {
      EXPECT_EQ(card->Label_Lv->text, c.label);
      EXPECT_TRUE(card->OB_ACTIVE->active_self());
    }
  }
  // Index 0 means no pet is equipped, so the card swaps its active part for the inactive one.
  record().Equiped_15_Pet = 0;
  open_at(3);
  EXPECT_FALSE(battle().Middle_UI_Pet->OB_ACTIVE->active_self());
  EXPECT_TRUE(battle().Middle_UI_Pet->OB_DEACTIVE->active_self());
}

}  // namespace
}  // namespace rvd::testing
