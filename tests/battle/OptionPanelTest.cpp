// The battle's option panel in the shipped battle scene: the zoom and its order after the manager's
// start, the quality and its plain replacements, the floating-number switch, the taming bonus and
// the egg choice, the speed button's level lock, and the stored values the panel has no place for.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "BattleScene.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/GameScript_Option_Game.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/ui/Events.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "feedback/widgets/Img_Text.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "support/ScreenDriver.hpp"

namespace rvd {
namespace {

using testing::kFrame;
using MMS = GameScript_Adv_MMS;

// Works the option panel through its buttons, and through direct calls where no button can pass
// the value, then compares preferences, widgets and battle state. Preferences are set before
// open() when the test is about what the panel reads at its start. Tests of the pause pages go
// through to_pause(), which waits for the fight before pressing pause, while the taming tests set
// the manager's or the battle's state themselves. Engine preferences and the record carry over
// when a test opens the scene again, so each case resets the values it depends on.
class OptionPanel : public testing::BattleScene, public testing::ScreenDriver {
 protected:
  // Hands the engine to the screen driver, which click() and try_click() work through.
  OptionPanel() { drive(engine); }
  GameScript_Option_Game& option() { return *GameScript_Option_Game::instance; }
  /// The fight, then its pause panel with the option pages.
  void to_pause() {
    // The scene does not start in the fight, so the pause button is pressed only once that state
    // is reached.
    ASSERT_TRUE(run_until([&] { return manager().State_UI == MMS::kStateFight; }));
    click("BTN_Pause");
    ASSERT_EQ(manager().State_UI, MMS::kStatePause);
  }
  // Fetches the wording from the language table, so expectations follow the table and not a fixed
  // text.
  std::string text(int id) { return DataTableManager::Instance->GetLanguageData(id); }
  int pref(const char* key) { return engine.prefs().get_int(key); }
};

TEST_F(OptionPanel, TheZoomPreferenceWinsOverTheStartSizeAndTheCameraButtonCyclesIt) {
  // Step 1 stands for size 28. Reading 24 here would mean that the manager's own start size had
  // overwritten the preference.
  engine.prefs().set_int("WideCam", 1);
  open(1, 1);
  EXPECT_EQ(manager().Cam_2D->ortho_size, 28.0f);  // the panel starts after the manager's 24

  engine.prefs().set_int("WideCam", 0);
  open(1, 1);
  EXPECT_EQ(manager().Cam_2D->ortho_size, 24.0f);
  EXPECT_EQ(option().Label_Cam->text, "1");
  to_pause();
  struct Step {
    float size;
    float y;
    const char* label;
  };
  // The label is the step plus one. From step 0 the presses lead to steps 1, 2 and back to 0, so
  // the third press has to restore size 24 and height 0.
  const Step steps[] = {{28, -1, "2"}, {32, -2, "3"}, {24, 0, "1"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.label);
    click("BTN_Cam");
    EXPECT_EQ(manager().Cam_2D->ortho_size, s.size);
    EXPECT_EQ(option().Pos_Cam->transform().position().y, s.y);
    EXPECT_EQ(option().Label_Cam->text, s.label);
  }
  // A stored step outside the table leaves the camera and stays.
  engine.prefs().set_int("WideCam", 9);
  click("BTN_Cam");
  EXPECT_EQ(pref("WideCam"), 9);
  EXPECT_EQ(manager().Cam_2D->ortho_size, 24.0f);
}

TEST_F(OptionPanel, QualityWritesItsEffectSwitchesAndShowsThePlainReplacements) {
  struct Case {
    int quality;
    std::array<int, 3> slash_weather_glow;
    bool weather_replaced;
    bool glow_replaced;
  };
  // A replacement shows exactly when its effect is off: quality 1 keeps slash and glow but drops
  // the weather, so only the weather is replaced. The slash switch has no replacement to check.
  const Case cases[] = {{0, {0, 0, 0}, true, true}, {1, {1, 0, 1}, true, false}, {2, {1, 1, 1}, false, false}};
  open(1, 1);
  to_pause();
  for (const Case& c : cases) {
    SCOPED_TRACE("quality " + std::to_string(c.quality));
    click("BTN_Fps_" + std::to_string(c.quality));
    EXPECT_EQ(pref("Performance"), c.quality);
    EXPECT_EQ(pref("Ef_Slash"), c.slash_weather_glow[0]);
    EXPECT_EQ(pref("Ef_Weather"), c.slash_weather_glow[1]);
    EXPECT_EQ(pref("Ef_UI_Glow"), c.slash_weather_glow[2]);
    EXPECT_EQ(option().OFF_OB_WEATHER->active_self(), c.weather_replaced);
    for (const eng::Obj& o : option().OFF_OB_UI_GLOW) EXPECT_EQ(o->active_self(), c.glow_replaced);
    // Exactly one quality sprite is lit, the one whose index equals the stored quality.
    for (std::size_t q = 0; q < option().Sprite_Performance.size(); ++q)
      EXPECT_EQ(option().Sprite_Performance[q]->color, static_cast<int>(q) == c.quality ? MMS::kColorOn : MMS::kColorOff);
  }
}

TEST_F(OptionPanel, StoredValuesThePanelHasNoPlaceForAreIgnored) {
  // The qualities run from 0 to 2, so these lie just below, just above and far beyond the range;
  // none of them may light a sprite.
  for (const int stored : {-1, 3, 70}) {
    SCOPED_TRACE("Performance " + std::to_string(stored));
    engine.prefs().set_int("Performance", stored);
    open(1, 1);
    for (const eng::Ref<eng::ui::Sprite>& s : option().Sprite_Performance) EXPECT_EQ(s->color, MMS::kColorOff);
  }
  // A tab the panel does not have keeps the open one.
  option().totap_option(5);
  EXPECT_EQ(option().State_Option, 0);
  EXPECT_TRUE(option().UI_OPTION[0]->active_self());
  option().totap_option(-1);
  EXPECT_EQ(option().State_Option, 0);
  // A valid tab still switches pages, which shows that the two calls before were refused for their
  // index.
  option().totap_option(1);
  EXPECT_EQ(option().State_Option, 1);
  EXPECT_FALSE(option().UI_OPTION[0]->active_self());
  EXPECT_TRUE(option().UI_OPTION[1]->active_self());
}

TEST_F(OptionPanel, TheNumberSwitchHidesEveryFloatingNumberOfTheFight) {
  for (const int hidden : {0, 1}) {
    SCOPED_TRACE("texton1 " + std::to_string(hidden));
    // Both cases start with numbers shown. A stored 1 means hidden, so one press takes the key
    // from 0 to 1 and the sprite to its off face.
    engine.prefs().set_int("texton1", 0);
    open(1, 1);
    to_pause();
    if (hidden) click("BTN_DamageText");
    EXPECT_EQ(pref("texton1"), hidden);
    EXPECT_EQ(option().Sprite_ONOFF_DAM_TEXT->sprite_name, hidden ? "Btn_Off" : "Btn_On");
    click("BTN_Resume");
    // The visible case shows that a number does appear within this limit, which gives the hidden
    // case its meaning: there the whole limit passes without one.
    const bool seen = run_until([&] { return engine.find_first<Img_Text>() != nullptr; }, 15);
    EXPECT_EQ(seen, !hidden);
  }
}

TEST_F(OptionPanel, TheChosenEggShowsItsBonusAndTheThrowButtonGreysWithoutOne) {
  constexpr int kElement = 3;
  struct Case {
    int egg;
    int have;
    float bonus;
    int wording;
    const char* colour;
    float alpha;
  };
  // The bonus depends on the egg and the element: the egg of element 3 gives 100, another
  // element's egg 25 and egg 0 nothing. The alpha depends on the stock alone, so egg 5 with none
  // left keeps its 25 but is drawn at half alpha.
  const Case cases[] = {{kElement, 2, 100, 914, "[99FF66]", 1.0f},
                        {2, 1, 25, 915, "[99FF66]", 1.0f},
                        {0, 4, 0, 41, "[FFFFFF]", 1.0f},
                        {5, 0, 25, 915, "[99FF66]", 0.5f}};
  open(1, 1);
  engine.step(kFrame);
  manager().State_UI = MMS::kStateTaming;  // the taming panel, before the start sequence goes on
  // The element is set before the next frame, and so before any egg is chosen, because the bonus
  // compares the two.
  battle().GET_MONSTER_ELEMENTAL = kElement;
  engine.step(kFrame);
  for (const Case& c : cases) {
    SCOPED_TRACE("egg " + std::to_string(c.egg));
    // The stock is set before the press, as choosing an egg is what draws the count and the alpha.
    manager().Now_Eggs[static_cast<std::size_t>(c.egg)] = c.have;
    click("BTN_Select_Egg_" + std::to_string(c.egg));
    EXPECT_EQ(battle().Selected_Tame_Egg, c.egg);
    EXPECT_EQ(option().Persent_up_Taming, c.bonus);
    EXPECT_EQ(option().Label_Persent_View_Taming->text, text(668) + "(" + c.colour + text(c.wording) + "[-]) ");
    EXPECT_EQ(option().Sprite_Alpha_Tame_Now->color.a, c.alpha);
    EXPECT_EQ(option().Label_Numb_Have_Egg[static_cast<std::size_t>(c.egg)]->text, std::to_string(c.have));
    // The selection mark must move: it is on for the chosen egg and off for all others.
    for (std::size_t k = 0; k < option().OB_SELECTED_RARE_EGG.size(); ++k)
      EXPECT_EQ(option().OB_SELECTED_RARE_EGG[k]->active_self(), static_cast<int>(k) == c.egg);
  }
  // While a throw is under way the choice is refused.
  battle().State_Taming = GameScript_Adv_Battle::kTamingUnderWay;
  click("BTN_Select_Egg_2");
  // 5 is the egg chosen by the last case above, so adding a case after it changes this value.
  EXPECT_EQ(battle().Selected_Tame_Egg, 5);
}

TEST_F(OptionPanel, ThrowsRedrawTheEggAndFruitCounts) {
  open(1, 1);
  engine.step(kFrame);
  manager().Now_Eggs[2] = 3;
  // The throw spends an egg of the selected kind, so the selection and the count set above must
  // name the same index: 3 becomes 2.
  battle().Selected_Tame_Egg = 2;
  battle().Fruit_Have[1] = 3;
  battle().Trainer_Throw_Egg();
  EXPECT_EQ(option().Label_Numb_Have_Egg[2]->text, "2");
  // The fruit is named by the argument and not by a selection; its count likewise goes from 3 to
  // 2.
  battle().Trainer_Throw_Fruit(1);
  EXPECT_EQ(option().Label_Numb_Have_Fruit[1]->text, "2");
}

TEST_F(OptionPanel, TheEggSwitchChoosesAnEggOnlyWhenOneIsLeft) {
  constexpr int kElement = 4;
  struct Case {
    int numb;
    int element_eggs;
    int basic_eggs;
    int selected;  ///< afterwards; 2 before
  };
  // Option 0 picks the element's egg and option 1 the basic egg, each only if one is left;
  // otherwise egg 2 stays chosen. With no element eggs, option 0 does not fall back on the basic
  // one, and the unknown option 7 picks nothing.
  const Case cases[] = {{0, 0, 1, 2}, {0, 1, 1, kElement}, {1, 1, 1, 0}, {1, 1, 0, 2}, {7, 1, 1, 2}};
  open(1, 1);
  to_pause();
  click("BTN_Tab_1");
  for (const Case& c : cases) {
    SCOPED_TRACE("EGG_USE_ON " + std::to_string(c.numb) + " with " + std::to_string(c.element_eggs) + " of the element");
    battle().GET_MONSTER_ELEMENTAL = kElement;
    // Egg 2 is neither the element's egg nor the basic one, so an unchanged choice can be told
    // from either pick.
    battle().Selected_Tame_Egg = 2;
    manager().Now_Eggs[kElement] = c.element_eggs;
    manager().Now_Eggs[0] = c.basic_eggs;
    // Only options 0 and 1 are pressed as buttons; any other value goes straight to the handler.
    if (c.numb == 0 || c.numb == 1) {
      click("BTN_AUTO_RARE_EGG_" + std::to_string(c.numb));
    } else {
      option().BTN_AUTO_RARE_EGG(c.numb);
    }
    // The option is stored in every case, also when it leads to no new choice.
    EXPECT_EQ(pref("EGG_USE_ON"), c.numb);
    EXPECT_EQ(battle().Selected_Tame_Egg, c.selected);
    EXPECT_EQ(option().ONOFF_RARE_EGG_OPTION[0]->active_self(), c.numb == 0);
  }
}

TEST_F(OptionPanel, TheSpeedButtonOpensAtItsLevelWithAHintThere) {
  const int open_at = Unlock_Lv_Manager::instance->LV_SPD_UP;
  struct Case {
    int level;
    bool open;
    bool hint;
  };
  // The hint belongs to the opening level alone: one level below the button is locked, and one
  // level above it is open without the hint.
  const Case cases[] = {{open_at - 1, false, false}, {open_at, true, true}, {open_at + 1, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    record().playerLevel = c.level;
    // Starting from 0 makes the press readable afterwards: 1 if it got through, still 0 if the
    // button was locked.
    engine.prefs().set_int("GAMESPEED", 0);
    open(1, 1);
    EXPECT_EQ(option().OB_LOCKED_SPDUP->active_self(), !c.open);
    EXPECT_EQ(option().Collider_Spdup->enabled(), c.open);
    EXPECT_EQ(option().OB_TUTORIAL_SPDUP->active_self(), c.hint);
    // Past the tutorial popup of the first levels, into the fight, where the button stands.
    ASSERT_TRUE(run_until([&] {
      // Runs again on each poll, so a tutorial of several pages is pressed through one at a time:
      // the next button while there is one, then the end button.
      if (const eng::Obj next = engine.find_by_name("BTN_NEXT")) engine.ui().click(next);
      else if (const eng::Obj end = engine.find_by_name("BTN_END")) engine.ui().click(end);
      return manager().State_UI == MMS::kStateFight;
    }));
    EXPECT_EQ(try_click("BTN_15X"), c.open) << "a locked button cannot be touched";
    EXPECT_EQ(pref("GAMESPEED"), c.open ? 1 : 0);
  }
}

TEST_F(OptionPanel, TheTamingGiveUpButtonShowsFromItsLevel) {
  const int from = Unlock_Lv_Manager::instance->LV_TAME_GIVEUP_BTN_On;
  // The level itself counts as open, so the cases are one below, exactly at and one above it.
  for (const int level : {from - 1, from, from + 1}) {
    SCOPED_TRACE("level " + std::to_string(level));
    record().playerLevel = level;
    open(1, 1);
    ASSERT_TRUE(option().UI_BTN_TAMING_GIVEUP);
    EXPECT_EQ(option().UI_BTN_TAMING_GIVEUP->active_self(), level >= from);
  }
}

}  // namespace
}  // namespace rvd
