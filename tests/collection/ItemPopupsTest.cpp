// The item cell, the four-reward popup's reward cells and the ticker of gained items.
#include <gtest/gtest.h>

#include <string>

#include "ShippedScene.hpp"
#include "collection/views/UI_EQ.hpp"
#include "collection/views/UI_Manager_Get_Item.hpp"
#include "collection/views/UI_POPUP_ITEM_4.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/EffectManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "support/ScreenDriver.hpp"

namespace rvd {
namespace {

using testing::kFrame;

// Checks three displays of gained items: a single cell, the popup with four reward cells, and a
// ticker of recent gains. The cell and the ticker are wired by hand and called directly, while the
// popup is opened through the feedback hub and then found by its object name. The ticker's state
// is read as one string, and its timeout is reached by stepping the engine through the screen
// driver.
class ItemPopups : public testing::ShippedScene {
 protected:
  void SetUp() override {
    build([&](eng::SceneBuilder& b) {
      hub = &FeedbackTemplates::add_hub(b, b.object("hub"));
      const eng::Obj cell_object = b.object("Cell");
      cell = &b.add<UI_EQ>(cell_object);
      const auto sprite = [&](const char* name, bool on = true) {
        return b.ref(b.add<eng::ui::Sprite>(b.object(name, cell_object, on)));
      };
      const auto label = [&](const char* name) { return b.ref(b.add<eng::ui::Label>(b.object(name, cell_object))); };
      cell->Label_no = label("No");
      cell->Label_Numb = label("Numb");
      cell->Sprite_Icon_Eq = sprite("Icon");
      // Starts hidden, so the kind 97 case passes only if drawing the cell turns it on.
      cell->Sprite_Icon_Eq_Soul = sprite("Soul", false);
      cell->Sprite_Round_Color = {sprite("Frame_0"), sprite("Frame_1")};
      const eng::Obj t = b.object("Ticker");
      ticker = &b.add<UI_Manager_Get_Item>(t);
      for (std::size_t i = 0; i < UI_Manager_Get_Item::kSlots; ++i) {
        const eng::Obj line = ticker->OB_GET_ITEMS_UI[i] = b.object("Line_" + std::to_string(i), t);
        // Each ticker line has one sprite for a material and one for equipment, and the enabled
        // flag says which of them is in use.
        ticker->Sprite_Get_Item[i] = b.ref(b.add<eng::ui::Sprite>(b.object("Mat", line)));
        ticker->Sprite_Get_Item_Equipmnet[i] = b.ref(b.add<eng::ui::Sprite>(b.object("Eq", line)));
        ticker->Label_Get_Item[i] = b.ref(b.add<eng::ui::Label>(b.object("Count", line)));
        ticker->Sprite_Alpha[i] = b.ref(b.add<eng::ui::Sprite>(b.object("Alpha", line)));
      }
    });
    db = DataBaseScript::instance.get();
    qel = DataBaseScript_QEL::instance.get();
  }
  /// The lines shown, newest first, as "+count icon", or "-" for a hidden one.
  std::string lines() const {
    std::string s;
    for (std::size_t i = 0; i < UI_Manager_Get_Item::kSlots; ++i) {
      // Every slot adds at least "-", so the text is empty only before the first slot and the
      // separators fall between slots.
      if (!s.empty()) s += " | ";
      if (!ticker->OB_GET_ITEMS_UI[i]->active_self()) {
        s += "-";
        continue;
      }
      // The material sprite wins if it is enabled, so this text alone would not reveal an
      // equipment sprite left on beside it. The ticker test checks those flags separately.
      const bool material = ticker->Sprite_Get_Item[i]->enabled();
      s += ticker->Label_Get_Item[i]->text + " " +
           (material ? ticker->Sprite_Get_Item[i] : ticker->Sprite_Get_Item_Equipmnet[i])->sprite_name;
    }
    return s;
  }

  EffectManager* hub = nullptr;
  UI_EQ* cell = nullptr;
  UI_Manager_Get_Item* ticker = nullptr;
  const DataBaseScript* db = nullptr;
  const DataBaseScript_QEL* qel = nullptr;
  testing::ScreenDriver screen{engine};
};

TEST_F(ItemPopups, TheItemCellShowsTheItemInItsColour) {
  struct Case {
    int kind, index, count;
    std::string no, numb;
    bool soul;
  };
  // One cell is reused for all the cases, so each draw must also clear the one before: kind 98 has
  // to empty the "no.151" label. A count of 0 gives an empty text, and 12000 goes through the gold
  // formatter.
  const Case cases[] = {{1, 3, 0, "no.3", "", false},
                        {99, 151, 12000, "no.151", db->Get_String_Number_Gold(12000), false},
                        {98, 1, 5, "", "5", false},
                        {97, 52, 2, "no.52", "2", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << "/" << c.index);
    cell->Set_Eq(c.kind, c.index, c.count);
    const eng::Color colour = qel->Get_Color_Equipment(c.kind, c.index);
    EXPECT_EQ(cell->Label_no->text, c.no);
    EXPECT_EQ(cell->Label_Numb->text, c.numb);
    EXPECT_EQ(cell->Sprite_Icon_Eq->sprite_name, qel->Get_Sprite_Name_Equipment(c.kind, c.index));
    EXPECT_EQ(cell->Sprite_Round_Color[0]->color, colour);
    EXPECT_EQ(cell->Sprite_Round_Color[1]->color, colour);
    EXPECT_EQ(cell->Sprite_Icon_Eq_Soul->object().active_self(), c.soul);
    if (c.soul) {
      EXPECT_EQ(cell->Sprite_Icon_Eq_Soul->sprite_name, qel->Get_Sprite_Name_Soul_by_Monster(52));
    }
  }
  // Ties the frame to a second source: for kind 1 the colour must equal the star colour of the
  // item's rarity, not just what Get_Color_Equipment returns.
  cell->Set_Eq(1, 3, 0);
  EXPECT_EQ(cell->Sprite_Round_Color[1]->color, db->Get_Color_Star(qel->Get_Equipment_Rare(1, 3)));
}

TEST_F(ItemPopups, TheFourRewardPopupDrawsTheCountedRewardsInItsCells) {
  // The three arrays are read by position, so the third reward is (0, 151, 22) and the fourth (0,
  // 0, 0). The third is shown despite its leading 0, while the fourth, with a count of 0, stays
  // hidden.
  hub->UIPOPUP_GET_ITEM_4_FULL(eng::make_shared_array<int>({1, 2, 0, 0}), eng::make_shared_array<int>({0, 0, 151, 0}),
                               eng::make_shared_array<int>({200, 10000, 22, 0}));
  const UI_POPUP_ITEM_4& p = *engine.find_by_name("Get_Items_4")->find<UI_POPUP_ITEM_4>();
  std::string shown;
  for (const auto& c : p.Items_Result) shown += c->object().active_self() ? "1" : "0";
  EXPECT_EQ(shown, "1110");
  // The popup puts a plus before the count, which the plain cell does not.
  EXPECT_EQ(p.Items_Result[1]->Label_Numb->text, "+" + db->Get_String_Number_Gold(10000));
  EXPECT_EQ(p.Items_Result[2]->Label_Numb->text, "+22");
}

TEST_F(ItemPopups, TheTickerShowsTheLastThreeGainsNewestFirst) {
  EXPECT_EQ(lines(), "- | - | -");
  ticker->Get_Item(0, 5, 12);
  EXPECT_EQ(lines(), "+12 m5 | - | -");
  ticker->Get_Item(1, 3, 1);
  ticker->Get_Item(0, 151, 2);
  // The fourth gain for three lines: "+12 m5" drops out and the equipment gain moves to the last
  // line.
  ticker->Get_Item(0, 7, 4);
  EXPECT_EQ(lines(), "+4 m7 | +2 m151 | +1 " + qel->Get_Sprite_Name_Equipment(1, 3));
  // The first line showed the equipment when it was newest, so its equipment sprite must be
  // switched off again once a material takes that line, and the last line's switched on.
  EXPECT_FALSE(ticker->Sprite_Get_Item_Equipmnet[0]->enabled());
  EXPECT_TRUE(ticker->Sprite_Get_Item_Equipmnet[2]->enabled());
}

TEST_F(ItemPopups, TheLinesGoFiveSecondsAfterTheLastGain) {
  ticker->Get_Item(0, 5, 12);
  // The gains come at 0 s and 4 s. At 8.9 s both lines still show, although the first is older
  // than five seconds, and at 9.1 s both are gone: each gain restarts one shared wait.
  screen.step(4);
  ticker->Get_Item(0, 6, 1);
  screen.step(4.9);
  EXPECT_EQ(lines(), "+1 m6 | +12 m5 | -");
  screen.step(0.2);
  EXPECT_EQ(lines(), "- | - | -");
  // The line's stored index is reset as well, not only its object hidden.
  EXPECT_EQ(ticker->Index_Get_Item[1], 0);
}

}  // namespace
}  // namespace rvd
