// The hero screen's rows in the lobby: an ability row's price, material and value texts, its
// maximum look and its purchase that redraws every row through the wallet; a trainer-skill row's
// states, upgrade to the maximum look and purchases; a skill-orb row's costs against the record.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "LobbyScene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/TouchArea.hpp"
#include "lobby/rows/Btn_1_Ability.hpp"
#include "lobby/rows/Btn_Skill_Orbs.hpp"
#include "lobby/rows/Btn_Trainer_Skill.hpp"
#include "lobby/rows/UI_Ability_Manager.hpp"
#include "scenes/kit/SceneButton.hpp"

namespace rvd::testing {
namespace {

/// The fixture's rows: abilities 1 (gold), 11 (material 111) and 26 (rubies); skills 1 to 3; the
/// orb rows of skill 1, orbs 1 and 2. Each row's widgets are named by what they show and the row.
class HeroRows : public LobbyScene {
 protected:
  // Only stores the building step. The rows exist once a test has entered the lobby, so
  // ability_row() and skill_row() are for use after enter_lobby().
  HeroRows() {
    after_lobby = [this](eng::SceneBuilder& b) {
      UI_Ability_Manager& rows = b.add<UI_Ability_Manager>(b.object("rows"));
      // Indexed by ability number, so 27 slots reach number 26. The numbers without a row here
      // keep an empty slot.
      rows.UI_INVENS_ABILITY_UPGRADE_DIV.assign(27, {});
      for (const int a : {1, 11, 26}) rows.UI_INVENS_ABILITY_UPGRADE_DIV[static_cast<std::size_t>(a)] = &ability(b, a);
      // Indexed by skill number as well: slot 0 stays empty and 1 to 3 are filled.
      rows.UI_INVENS_TRAINER_SKILL_DIV.assign(4, {});
      for (int s = 1; s <= 3; ++s) rows.UI_INVENS_TRAINER_SKILL_DIV[static_cast<std::size_t>(s)] = &skill(b, s);
      // Orb rows are not entered in the manager's lists, so a test finds them by object name and
      // redraws them with a message.
      for (int o = 1; o <= 2; ++o) orb(b, o);
    };
  }

  // Can be nested for a widget that needs two numbers: named(named("orb_mat", 1), 0) gives
  // "orb_mat_1_0".
  static std::string named(const std::string& what, int n) { return what + "_" + std::to_string(n); }
  // Takes only the numbers built above, 1, 11 and 26. A number past the list throws from at(), but
  // one in between reaches an empty slot that is dereferenced unchecked.
  Btn_1_Ability& ability_row(int a) { return *UI_Ability_Manager::instance->UI_INVENS_ABILITY_UPGRADE_DIV.at(static_cast<std::size_t>(a)); }
  Btn_Trainer_Skill& skill_row(int s) { return *UI_Ability_Manager::instance->UI_INVENS_TRAINER_SKILL_DIV.at(static_cast<std::size_t>(s)); }
  /// Whether the object is shown.
  bool visible(const std::string& name) const { return static_cast<bool>(engine.find_by_name(name)); }
  std::string any_text(const std::string& what, int n) { return label(named(what, n)); }
  // Walks the objects itself instead of using find_by_name, which visible() relies on to tell
  // shown from hidden, so a reading does not depend on the widget being on show. A missing name is
  // reported as a failure, and the -1 matches no alpha expected here.
  float alpha(const std::string& what, int n) const {
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == named(what, n)) return o->find<eng::ui::Sprite>()->color.a;
    ADD_FAILURE() << "no " << named(what, n);
    return -1;
  }
  // A missing widget gives "(none)", which is no sprite name expected here, so the comparison
  // fails and prints the reason.
  std::string face(const std::string& what, int n) const {
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == named(what, n)) return o->find<eng::ui::Sprite>()->sprite_name;
    return "(none)";
  }
  // Reads the colour of the text, from the object's Label, where alpha() reads the Sprite.
  eng::Color colour(const std::string& what, int n) const {
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == named(what, n)) return o->find<eng::ui::Label>()->color;
    return {};
  }

 private:
  template <class R>
  static eng::Obj button(eng::SceneBuilder& b, const std::string& name, eng::Obj parent, R& row, void (R::*op)()) {
    // The click holds a Ref to the row and not a bare pointer, so a click that comes after the row
    // is gone does nothing. The operation is passed as a member pointer, which lets one helper
    // serve both kinds of row.
    const eng::Obj o = scene::scene_button(b, name, parent, [ref = eng::Ref<R>(&row), op] {
      if (R* r = ref.get()) (r->*op)();
    });
    // The row dims its button through this sprite's alpha, and alpha() reads it back, so the
    // button needs one of its own.
    b.add<eng::ui::Sprite>(o);
    return o;
  }
  static eng::Ref<eng::ui::Label> label_of(eng::SceneBuilder& b, const std::string& name, eng::Obj parent) {
    return &b.add<eng::ui::Label>(b.object(name, parent));
  }

  static Btn_1_Ability& ability(eng::SceneBuilder& b, int a) {
    const eng::Obj o = b.object(named("ability", a));
    // The row is added before its widgets because the button's click needs a reference to it.
    Btn_1_Ability& r = b.add<Btn_1_Ability>(o);
    r.Numb = a;
    r.Label_Lv = label_of(b, named("lv", a), o);
    r.Label_Value = label_of(b, named("value", a), o);
    // A click runs the row's own operation, as in the game, so the tests cover the whole way from
    // the button to the record. The button must be made before the next lines, which take its
    // sprite and use it as the parent of the price and the icon.
    r.Btn_Upgrade = button(b, named("upgrade", a), o, r, &Btn_1_Ability::toupgrade_ability);
    r.Sprite_Upgrade = r.Btn_Upgrade->find<eng::ui::Sprite>();
    r.Label_UpgradePrice = label_of(b, named("price", a), r.Btn_Upgrade);
    r.Sprite_Icon_Upgrade_Material = &b.add<eng::ui::Sprite>(b.object(named("material", a), r.Btn_Upgrade));
    r.Btn_Max = b.object(named("max", a), o);
    return r;
  }

  static Btn_Trainer_Skill& skill(eng::SceneBuilder& b, int s) {
    const eng::Obj o = b.object(named("skill", s));
    Btn_Trainer_Skill& r = b.add<Btn_Trainer_Skill>(o);
    r.Numb = s;
    r.Bool_Lv = true;
    r.Label_Lv = label_of(b, named("skill_lv", s), o);
    // The upgrade and buy buttons also hand their sprites to the row, which dims them when the
    // price cannot be met. The equip button costs nothing, so its sprite is not handed over.
    r.Btn_Upgrade = button(b, named("skill_upgrade", s), o, r, &Btn_Trainer_Skill::toupgrade_skill);
    r.Sprite_Upgrade = r.Btn_Upgrade->find<eng::ui::Sprite>();
    r.Btn_Buy = button(b, named("skill_buy", s), o, r, &Btn_Trainer_Skill::tobuy_skill);
    r.Sprite_Buy = r.Btn_Buy->find<eng::ui::Sprite>();
    r.Btn_Equip = button(b, named("skill_equip", s), o, r, &Btn_Trainer_Skill::toequip_skill);
    // The maximum, locked and equipped looks are plain objects: the row shows or hides them, and
    // they take no click.
    r.Btn_Max = b.object(named("skill_max", s), o);
    r.Btn_Locked = b.object(named("skill_locked", s), o);
    r.Btn_Equiped = b.object(named("skill_equiped", s), o);
    return r;
  }

  static void orb(eng::SceneBuilder& b, int orb_index) {
    const eng::Obj o = b.object(named("orb", orb_index));
    Btn_Skill_Orbs& r = b.add<Btn_Skill_Orbs>(o);
    r.Orbs_Index = orb_index;
    // One label for each material the row can ask for, named by orb and position, such as
    // "orb_mat_1_2" for the third material of orb 1.
    for (std::size_t i = 0; i < Btn_Skill_Orbs::kMaterials; ++i)
      r.Label_Mat[i] = label_of(b, named(named("orb_mat", orb_index), static_cast<int>(i)), o);
    r.Label_Price_Gold = label_of(b, named("orb_gold", orb_index), o);
    // A plain sprite without a click: the orb test checks how the row shows its costs and makes no
    // purchase.
    r.Sprite_Btn_Upgrade = &b.add<eng::ui::Sprite>(b.object(named("orb_upgrade", orb_index), o));
    r.Btn_Upgrade = r.Sprite_Btn_Upgrade.object();
  }
};

// ---- ability rows ---------------------------------------------------------------------------------

TEST_F(HeroRows, AnAbilityRowPricesItsNextLevel) {
  enter_lobby();
  struct Case {
    int level;
    std::string price, lv;
  };
  // The step between levels is not constant: 5,000 at level 0, 6,000 at level 1, as a later test
  // shows, and 13,000 at level 2.
  const Case cases[] = {{0, "5,000", "+0"}, {2, "13,000", "+2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    record().Ability_Lv[1] = c.level;
    // The level is written straight into the record, with no purchase to redraw the row, so the
    // test has to ask for the redraw.
    ability_row(1).SetUI();
    EXPECT_EQ(any_text("price", 1), c.price);
    EXPECT_EQ(any_text("lv", 1), c.lv);
  }
}

TEST_F(HeroRows, AMaterialPaidAbilityMovesToTheMaterialFiveHigherFromLevelTen) {
  record().Ability_Lv[11] = 9;
  // Covers the 406 asked at level 9, so the button starts at full alpha, and leaves 94 after the
  // purchase.
  record().Material_Have[111] = 500;
  enter_lobby();
  EXPECT_EQ(face("material", 11), "m111");
  EXPECT_FLOAT_EQ(alpha("upgrade", 11), 1.0f);
  click(named("upgrade", 11));  // 5 x 81 + 1 = 406 of material 111
  EXPECT_EQ(record().Ability_Lv[11], 10);
  EXPECT_EQ(face("material", 11), "m116");
  // The 94 left of material 111 no longer count: from level 10 the row is paid in 116 alone.
  EXPECT_FLOAT_EQ(alpha("upgrade", 11), Btn_1_Ability::kShortAlpha) << "none of material 116 is held";
  // This row gives 50% a level, so level 10 stands at 500% and level 11 would give 550%.
  EXPECT_EQ(any_text("value", 11), "+500% -> [99ff00]+550%");
}

TEST_F(HeroRows, AnAbilityAtItsHighestLevelShowsTheMaximumLookWithItsValueAlone) {
  record().Ability_Lv[11] = 30;  // the fixture row's highest level
  enter_lobby();
  EXPECT_FALSE(visible(named("upgrade", 11)));
  EXPECT_TRUE(visible(named("max", 11)));
  // 30 levels of 50% each. With no next level to offer, the arrow and the second value are gone.
  EXPECT_EQ(any_text("value", 11), "[99ff00]+1500%");
}

TEST_F(HeroRows, AnAbilityBoughtThroughItsRowsButtonRedrawsEveryRowThroughTheWallet) {
  // Exactly the price of the first level, so the purchase passes at the limit and leaves 0.
  record().gold = 5000;
  enter_lobby();
  // Row 26 has been drawn at +0, so the +3 found after the click cannot be left over from its
  // first drawing.
  EXPECT_EQ(any_text("lv", 26), "+0");
  record().Ability_Lv[26] = 3;  // changed elsewhere: only a redraw of the list shows it
  click(named("upgrade", 1));
  EXPECT_EQ(record().Ability_Lv[1], 1);
  EXPECT_DOUBLE_EQ(lobby->Now_Gold(), 0);
  EXPECT_EQ(any_text("lv", 1), "+1");
  EXPECT_EQ(any_text("lv", 26), "+3");
  EXPECT_FLOAT_EQ(alpha("upgrade", 1), Btn_1_Ability::kShortAlpha) << "the next level costs 6,000";
}

// ---- trainer-skill rows -----------------------------------------------------------------------------

TEST_F(HeroRows, ASkillRowShowsTheButtonsOfItsState) {
  struct Case {
    const char* what;
    int level;  // the hero's
    bool owned;
    int skill_level;
    bool equipped;
    bool locked, buy, upgrade, max, equip, equiped;
  };
  // The unlock level of skill 2 is 1 and the highest skill level 25. Being worn and being at the
  // maximum are independent: the maximum look replaces only the upgrade button, while equip or
  // equipped still shows beside it.
  const Case cases[] = {
      {"below the unlock level", 0, false, 0, false, true, false, false, false, false, false},
      {"unlocked, not owned", 1, false, 0, false, false, true, false, false, false, false},
      {"owned, not worn", 1, true, 3, false, false, false, true, false, true, false},
      {"owned, worn", 1, true, 3, true, false, false, true, false, false, true},
      {"at the highest level, not worn", 1, true, 25, false, false, false, false, true, true, false},
      {"at the highest level, worn", 1, true, 25, true, false, false, false, true, false, true},
  };
  enter_lobby();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The record is not reset between cases, so each one sets all four inputs of the row.
    record().playerLevel = c.level;
    record().Skill_Bool[2] = c.owned;
    record().Skill_Level[2] = c.skill_level;
    // When skill 2 is not worn, skill 1 is, so the row must compare the number with its own and
    // not just see that something is equipped.
    record().Equiped_Skill = c.equipped ? 2 : 1;
    skill_row(2).SetUI();
    EXPECT_EQ(visible(named("skill_locked", 2)), c.locked);
    EXPECT_EQ(visible(named("skill_buy", 2)), c.buy);
    EXPECT_EQ(visible(named("skill_upgrade", 2)), c.upgrade);
    EXPECT_EQ(visible(named("skill_max", 2)), c.max);
    EXPECT_EQ(visible(named("skill_equip", 2)), c.equip);
    EXPECT_EQ(visible(named("skill_equiped", 2)), c.equiped);
  }
}

TEST_F(HeroRows, ASkillAtLevelTwentyFourUpgradesToTheMaximumLook) {
  record().playerLevel = 1;
  record().Skill_Bool[2] = true;
  // The last level that can still be raised: 25 is the highest.
  record().Skill_Level[2] = 24;
  record().Material_Have[147] = 28900;  // 50 x 24^2 + 100
  enter_lobby();
  EXPECT_TRUE(visible(named("skill_upgrade", 2)));
  // Holding exactly the price counts as enough, so the button is not dimmed.
  EXPECT_FLOAT_EQ(alpha("skill_upgrade", 2), 1.0f);
  click(named("skill_upgrade", 2));
  EXPECT_EQ(record().Skill_Level[2], 25);
  // No SetUI() is called here: the purchase itself has to bring the row to its new look.
  EXPECT_EQ(any_text("skill_lv", 2), "Lv.25");
  EXPECT_FALSE(visible(named("skill_upgrade", 2)));
  EXPECT_TRUE(visible(named("skill_max", 2)));
}

TEST_F(HeroRows, SkillPurchasesTakeExactlyTheirPriceAndTheFirstSkillIsFree) {
  record().playerLevel = 1;
  // Exactly the price of one skill. Buying skill 3 empties the wallet, which then leaves skill 2
  // out of reach.
  record().Material_Have[147] = 10;
  enter_lobby();
  EXPECT_FLOAT_EQ(alpha("skill_buy", 3), 1.0f);
  click(named("skill_buy", 3));
  EXPECT_TRUE(record().Skill_Bool[3]);
  EXPECT_DOUBLE_EQ(lobby->Now_Material(147), 0);
  EXPECT_FLOAT_EQ(alpha("skill_buy", 2), Btn_Trainer_Skill::kShortAlpha) << "redrawn through the wallet";
  // A dimmed button still takes the click. The purchase is refused by the check of the price and
  // not by the look of the button.
  click(named("skill_buy", 2));
  EXPECT_FALSE(record().Skill_Bool[2]);
  // A price of nothing is met by an empty wallet, so the free skill's button stays at full alpha
  // with 0 of the material left.
  EXPECT_FLOAT_EQ(alpha("skill_buy", 1), 1.0f);
  click(named("skill_buy", 1));
  EXPECT_TRUE(record().Skill_Bool[1]);
}

// ---- orb rows -----------------------------------------------------------------------------------------

TEST_F(HeroRows, AnOrbRowOneGoldShortIsDimmedWithItsMaterialsGreen) {
  // The fraction is dropped in the text: 10.7 held is shown as 10/10.
  record().Material_Have[1] = 10.7;  // orb 1: 10 of material 1, 2 of 21, 1 of 26 and 500 gold
  record().Material_Have[21] = 2;
  record().Material_Have[26] = 1;
  record().gold = 499;
  enter_lobby();
  const eng::Color green{0, 1, 0, 1};
  const std::string expected[] = {"10/10", "2/2", "1/1"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(any_text(named("orb_mat", 1), i), expected[i]);
    // Each material is coloured by its own amount, so the missing gold dims the button without
    // turning these labels red.
    EXPECT_EQ(colour(named("orb_mat", 1), i), green);
  }
  EXPECT_EQ(any_text("orb_gold", 1), "500");
  EXPECT_FLOAT_EQ(alpha("orb_upgrade", 1), Btn_Skill_Orbs::kShortAlpha);
  EXPECT_EQ(any_text(named("orb_mat", 2), 0), "0/10") << "orb 2 asks for material 2";
  // Nothing of material 2 is held, so the label is red: the colour follows the row's own
  // materials.
  EXPECT_EQ(colour(named("orb_mat", 2), 0), (eng::Color{1, 0, 0, 1}));

  record().gold = 500;
  // Gold written straight into the record redraws nothing, so the row is sent SetUI by message.
  // Only the gold has changed, from 499 to 500, which shows that the one missing coin was what
  // dimmed the button.
  eng::send(engine.find_by_name("orb_1"), "SetUI");
  EXPECT_FLOAT_EQ(alpha("orb_upgrade", 1), 1.0f);
}

}  // namespace
}  // namespace rvd::testing
