// The popups of the level-up flow as the hub creates them from their templates: the level-up popup
// with its gift and refill notice, the tutorial it opens on close, the paged tutorial and the unlock
// notice, each holding the input gate closed while open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyScene.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/hub/UI_LV_Up.hpp"
#include "lobby/hub/UI_Tuto_Popup.hpp"
#include "lobby/hub/UI_UNLOCK_TUTO.hpp"
#include "scenes/kit/LobbyTemplates.hpp"

namespace rvd::testing {
namespace {

// Enters the lobby with all its neighbours and the unlock levels below. They are set while the
// scene is being built, before the hub and the lobby exist.
class LevelPopups : public LobbyScene {
 protected:
  void SetUp() override { enter_lobby({}, scene_levels); }

  // Static because enter_lobby takes a plain function pointer, which a member function or a
  // capturing lambda could not supply.
  static void scene_levels(Unlock_Lv_Manager& u) {
    u.LV_4_Shop_BTN = 5;
    u.LV_Potion_On = 3;
    // Distinct levels for the tutorial table; two fields share level 7.
    u.LV_2_Monster_BTN = 7;
    u.LV_0_Equipment_BTN = 7;
    // Levels 30 to 34 lie above every level reached in these tests, so these features cannot open
    // a tutorial by accident.
    u.LV_1_Trainer_BTN = 30;
    u.LV_3_CRAFT_BTN = 31;
    u.LV_5_Mine_BTN = 32;
    u.LV_8_Quets_BTN = 33;
    u.Tap_1_3_Trainer_Skill = 34;
    u.Tap_MagicShop = 11;
    u.LV_UNLOCK_MODE[2] = 9;
    u.LV_UNLOCK_MODE[12] = 13;
  }

  /// A level-up popup as the hub makes it.
  UI_LV_Up& level_up_popup() {
    // The reference is good only while the popup lives; a test that looks at it after closing must
    // hold an eng::Ref instead.
    return *engine.spawn_in_place(&LobbyTemplates::level_up_popup())->find<UI_LV_Up>();
  }

  bool gate() const { return State_Manager::instance->UI_ACTIVE; }
};

// Both notices depend on the new level, one above the number sent. Old level 2 becomes 3 and
// reaches the refill level 3 but not the shop level 5; old level 4 becomes 5 and reaches both.
TEST_F(LevelPopups, TheLevelUpPopupShowsTheGiftFromTheShopLevel) {
  struct Case {
    int old_level;
    bool gift, refill;
  };
  const Case cases[] = {{1, false, false}, {2, false, true}, {4, true, true}, {9, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.old_level);
    UI_LV_Up& p = level_up_popup();
    EXPECT_FALSE(gate());  // modal from its creation
    // The popup gets its number through a message sent by name, and the number is the level before
    // the rise.
    eng::send(p.obj(), "GetNum_", c.old_level, eng::Receiver::Required);
    EXPECT_EQ(p.Label_Lv_Now->text, "Lv." + std::to_string(c.old_level));
    EXPECT_EQ(p.Label_Lv_Next->text, "Lv." + std::to_string(c.old_level + 1));
    EXPECT_EQ(p.OB_GETITEM->active_self(), c.gift);
    EXPECT_EQ(p.OB_POTION_FULL->active_self(), c.refill);
    if (c.gift) {
      EXPECT_EQ(p.Label_GetItem->text, "+1");
      EXPECT_EQ(p.Sprite_Icon_GetItem->sprite_name, "m151");
      EXPECT_EQ(p.Sprite_Frame_GetItem[1]->color, db->Get_Color_By_Star(4));  // material 151 is rarity 4
      EXPECT_EQ(p.Sprite_Frame_GetItem_Glow->color, db->Get_Color_By_Star(4));
    }
    // Closed in every round, so that the next round's closed gate is the work of its own popup.
    p.DesThis();
    EXPECT_TRUE(gate());
  }
}

TEST_F(LevelPopups, ClosingTheLevelUpPopupOpensTheTutorialOfTheNewLevel) {
  struct Case {
    int new_level;
    int tutorial;  // 0: none
  };
  const Case cases[] = {{7, 1},    // the monster button before the equipment button at the same level
                        {9, 10},   // game mode 2
                        {11, 17},  // the magic shop
                        {13, 25},  // game mode 12
                        {4, 4},    // the charm tab's default level
                        {20, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.new_level);
    // A Ref turns false once its popup is destroyed, so the close can be checked without touching
    // a dead object.
    eng::Ref<UI_LV_Up> p(&level_up_popup());
    eng::send(p->obj(), "GetNum_", c.new_level - 1);
    const std::size_t clicks = played("sfx_click");
    back();  // the back key closes it
    EXPECT_FALSE(p);
    EXPECT_TRUE(gate());
    EXPECT_EQ(played("sfx_click"), clicks + 1);
    for (int n = 0; n < kTutorials; ++n) {
      const std::string name = "Tuto_" + std::to_string(n);
      // The test for 0 is needed because a template Tuto_0 exists: for level 20, where the table
      // says none, it too must be missing.
      EXPECT_EQ(shown(name).has_value(), n == c.tutorial && c.tutorial != 0) << name;
      // Removes the tutorial just opened; shown() would otherwise still find it in the next case.
      if (eng::Obj o = engine.find_by_name(name)) engine.destroy(o);
    }
    engine.step(kFrame);
  }
}

TEST_F(LevelPopups, TheTutorialTurnsItsPagesAndOpensItsPanelOnClose) {
  // Static so that the template outlives the test body: the engine is given its address and
  // belongs to the fixture, which is destroyed later.
  static const eng::Template tutorial{"SMSG_TUTO", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
                                        eng::Obj root = b.object("tuto");
                                        UI_Tuto_Popup& p = b.add<UI_Tuto_Popup>(root);
                                        p.Type_This = 6;
                                        for (int i = 0; i < 3; ++i)
                                          p.OB_INVENS.push_back(b.object("page", root));
                                        p.BTN_NEXT = b.object("next", root);
                                        p.BTN_END = b.object("end", root);
                                        return root;
                                      }};
  UI_Tuto_Popup& p = *engine.spawn_in_place(&tutorial)->find<UI_Tuto_Popup>();
  // Writes the visible state as text, one digit per page and then the visible buttons. "100 next"
  // means the first of three pages with only the next button.
  auto pages = [&p] {
    std::string s;
    for (const eng::Obj& page : p.OB_INVENS) s += page->active_self() ? "1" : "0";
    return s + (p.BTN_NEXT->active_self() ? " next" : "") + (p.BTN_END->active_self() ? " end" : "");
  };
  EXPECT_FALSE(gate());
  EXPECT_EQ(pages(), "100 next");

  const std::size_t clicks = played("sfx_click");
  p.toleft();  // nothing before the first page
  EXPECT_EQ(p.page(), 0);
  EXPECT_EQ(played("sfx_click"), clicks);
  // tonext and toright both go one page forward, from 0 to 2 here, with one click each.
  p.tonext();
  p.toright();
  EXPECT_EQ(pages(), "001 end");
  EXPECT_EQ(played("sfx_click"), clicks + 2);
  p.tonext();  // nothing after the last page
  EXPECT_EQ(p.page(), 2);
  p.toleft();
  EXPECT_EQ(pages(), "010 next");

  eng::Ref<UI_Tuto_Popup> handle(&p);
  p.DesThis();
  EXPECT_FALSE(handle);
  EXPECT_TRUE(gate());
  EXPECT_EQ(played("sfx_button"), 1u);  // the hub's sound 0
}

// The notice holds the gate closed for its whole life and opens it when its time runs out, with no
// input from the player.
TEST_F(LevelPopups, TheUnlockNoticeClosesItselfAfterTwentySeconds) {
  static const eng::Template notice{"UNLOCK", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
                                      eng::Obj root = b.object("unlock");
                                      UI_UNLOCK_TUTO& n = b.add<UI_UNLOCK_TUTO>(root);
                                      n.Label_value = &b.add<eng::ui::Label>(b.object("value", root));
                                      return root;
                                    }};
  eng::Ref<UI_UNLOCK_TUTO> n(engine.spawn_in_place(&notice)->find<UI_UNLOCK_TUTO>());
  // A text set beforehand shows that the message clears the label.
  n->Label_value->text = "old";
  eng::send(n->obj(), "GetNum_", 8, eng::Receiver::Required);
  EXPECT_EQ(n->level(), 8);
  EXPECT_EQ(n->Label_value->text, "");
  EXPECT_FALSE(gate());

  // Twenty seconds at 64 frames a second are 1280 frames. The first 1279 must leave the notice
  // open, and the single step below is the 1280th.
  engine.run_frames(20 * 64 - 1, kFrame);
  ASSERT_TRUE(n);
  EXPECT_FALSE(gate());
  // Counted just before the last frame, so the one extra click belongs to the closing itself.
  const std::size_t clicks = played("sfx_click");
  engine.step(kFrame);
  EXPECT_FALSE(n);
  EXPECT_TRUE(gate());
  EXPECT_EQ(played("sfx_click"), clicks + 1);
}

}  // namespace
}  // namespace rvd::testing
