// What the collection and proficiency rows show for the states of their entries: which buttons,
// the count's colour, the bar, the name's level and the proficiency row of an item not owned.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CollectionScene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/ProgressBar.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;

const eng::Color kRed{1, 0, 0, 1};
const eng::Color kGreen{0, 1, 0, 1};
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kBlack{0, 0, 0, 1};
const eng::Color kGray{0.5f, 0.5f, 0.5f, 1};

// The helpers take a row's name and read what is on screen, so the checks speak of what a player
// sees and not of the record behind it.
class CollectionRows : public CollectionScene {
 protected:
  bool buy(const std::string& r) const { return shows(r, n::kBtnBuy); }
  bool upgrade(const std::string& r) const { return shows(r, n::kBtnUpgrade); }
  // Either of two objects can mark the top level, depending on the kind of row, so both are
  // accepted.
  bool top_marker(const std::string& r) const { return shows(r, n::kBtnMax) || shows(r, n::kBtnOn); }
  float bar(const std::string& r) const {
    const eng::Obj o = part(r, n::kBarMoncl);
    // A row without a bar gives -1. None of the expected values is negative, so a missing bar
    // fails the comparison instead of passing for an empty one.
    return o ? o->find<eng::ui::ProgressBar>()->value() : -1.0f;
  }
};

// Each case pairs a setup, which fills the record before the scene opens, with a check that reads
// the rows afterwards. A new state needs just one more entry in the list.
TEST_F(CollectionRows, EachRowShowsWhatItsEntrysStateAllows) {
  struct Case {
    const char* what;
    std::function<void(GameData&)> setup;
    std::function<void()> check;
  };
  // The checks capture these names by reference, so they must stay alive until the loop at the end
  // has run.
  const std::string mon = n::kMonCL(1);
  const std::string mat1 = n::kMatCL(1);
  const std::string mat2 = n::kMatCL(2);
  const std::string eq = n::kEqCL1(1);
  const std::string wp = n::kProWp(1);
  const Case cases[] = {
      {"a monster entry at its top level shows the max marker and no upgrade",
       [](GameData& g) {
         g.MONSTER_COLLECTION[1] = true;
         // At the top level there is no next need: the count stands alone as 3, and the bar is
         // full however few the kills.
         g.MONSTER_COLLECTION_LV[1] = 10;
         g.KILL_MON[1] = 3;
       },
       [&] {
         EXPECT_TRUE(top_marker(mon));
         EXPECT_FALSE(upgrade(mon));
         EXPECT_FALSE(buy(mon));
         EXPECT_EQ(text_of(mon, n::kLabelKillNumb), "3");
         EXPECT_EQ(bar(mon), 1.0f);
       }},
      {"a monster entry not enabled offers only its enable button; red and a sliver of bar at 0 kills",
       [](GameData&) {},
       [&] {
         EXPECT_TRUE(buy(mon));
         EXPECT_FALSE(upgrade(mon));
         EXPECT_FALSE(top_marker(mon));
         EXPECT_EQ(text_of(mon, n::kLabelKillNumb), "0 / 10");
         EXPECT_EQ(color_of(mon, n::kLabelKillNumb), kRed);
         // Without progress the bar stands at 0.01 and not at 0.
         EXPECT_EQ(bar(mon), 0.01f);
       }},
      {"white below the need, and its price in plain numbers",
       [](GameData& g) {
         // Five of the ten kills needed fill half the bar: 5 / 10 = 0.5. White is the middle
         // state, between red at none and green once the need is met.
         g.KILL_MON[1] = 5;
         // The material amount is written without a thousands separator, unlike the kill count of
         // 2,500 in the next case.
         g.Material_Have[50] = 12345;
       },
       [&] {
         EXPECT_EQ(color_of(mon, n::kLabelKillNumb), kWhite);
         EXPECT_EQ(bar(mon), 0.5f);
         EXPECT_EQ(text_of(mon, n::kLabelPriceMat), "12345 / 3");
       }},
      {"green from the need on, held past it",
       [](GameData& g) {
         g.MONSTER_COLLECTION[1] = true;
         g.MONSTER_COLLECTION_LV[1] = 1;
         // At level 1 the need is 20, where it was 10 before enabling. 2500 / 20 is far above 1,
         // so the bar is held at 1 while the label keeps the true count.
         g.KILL_MON[1] = 2500;
       },
       [&] {
         EXPECT_EQ(text_of(mon, n::kLabelKillNumb), "2,500 / 20");
         EXPECT_EQ(color_of(mon, n::kLabelKillNumb), kGreen);
         EXPECT_EQ(bar(mon), 1.0f);
         EXPECT_TRUE(upgrade(mon));
         EXPECT_EQ(text_of(mon, n::kLabelLv), "Lv.1");
       }},
      {"a material entry at its top level shows empty counts",
       [](GameData& g) {
         g.MATERIAL_COLLECTION[2] = true;
         // Level 1 is already the top for this entry, whereas the monster entry above could still
         // be upgraded at level 1.
         g.MATERIAL_COLLECTION_LV[2] = 1;
       },
       [&] {
         EXPECT_TRUE(top_marker(mat2));
         EXPECT_FALSE(upgrade(mat2));
         for (int p = 0; p < 5; ++p) EXPECT_EQ(piece_text(mat2, p), "");
         EXPECT_EQ(text_of(mat2, n::kLabelName), "no.2 Set (Lv.1)");
       }},
      {"a material entry enabled at level 0 names its level; not enabled, none; empty slots hidden",
       [](GameData& g) { g.MATERIAL_COLLECTION[1] = true; },
       [&] {
         EXPECT_EQ(text_of(mat1, n::kLabelName), "no.1 Set (Lv.0)");
         EXPECT_EQ(text_of(mat2, n::kLabelName), "no.2 Set");
         // Pieces are counted from 0, so this is the set's second piece. The next one is an unused
         // slot and stays hidden.
         EXPECT_TRUE(shows(mat1, n::kPiece(1)));
         EXPECT_FALSE(shows(mat1, n::kPiece(2)));
         EXPECT_TRUE(upgrade(mat1));
         EXPECT_FALSE(buy(mat1));
       }},
      {"an equipment set names no level at 0",
       [](GameData& g) { g.EQ_1_COLLECTION[1] = true; },
       [&] {
         EXPECT_EQ(text_of(eq, n::kLabelName), "no.1 Set");
         // The need grows with the level: 2 copies at level 0 here, 4 at level 1 in the next case.
         EXPECT_EQ(piece_text(eq, 0), "0/2");
       }},
      {"an equipment set names its level in green from level 1",
       [](GameData& g) {
         g.EQ_1_COLLECTION[1] = true;
         g.EQ_1_COLLECTION_LV[1] = 1;
       },
       [&] {
         EXPECT_EQ(text_of(eq, n::kLabelName), "no.1 Set [99ff00](Lv.1)[-]");
         EXPECT_EQ(piece_text(eq, 0), "0/4");
       }},
      {"a proficiency item not owned: black, locked, no buttons, the level-1 bonus in gray",
       [](GameData&) {},
       [&] {
         // The picture's colour is read from the row object itself, since the helpers cover
         // labels, bars and whether a part is shown.
         const BTN_WpPro& row = *panel->UIOB_PRO_1_WP[1];
         EXPECT_EQ(row.Sprite_Mon->color, kBlack);
         EXPECT_TRUE(shows(wp, n::kBtnLocked));
         EXPECT_FALSE(upgrade(wp));
         EXPECT_FALSE(top_marker(wp));
         EXPECT_EQ(color_of(wp, n::kLabelSpIndexValue), kGray);
         // Although the item has no level yet, the row previews the bonus of level 1. The last
         // argument is false here and true for the level reached in the final case.
         EXPECT_EQ(text_of(wp, n::kLabelSpIndexValue), pro->Get_String_Collection_Data_One(2, 1, false));
         EXPECT_EQ(bar(wp), 0.01f);
       }},
      {"a proficiency without experience reads 0% in red",
       [](GameData& g) { g.Eq_1_Wp_Bool[1] = true; },
       [&] {
         EXPECT_EQ(text_of(wp, n::kLabelKillNumb), "0%");
         EXPECT_EQ(color_of(wp, n::kLabelKillNumb), kRed);
         EXPECT_TRUE(upgrade(wp));
         EXPECT_FALSE(shows(wp, n::kBtnLocked));
       }},
      {"a proficiency at level 10 shows MAX LEVEL and its bonus in green brackets",
       [](GameData& g) {
         g.Eq_1_Wp_Bool[1] = true;
         g.Pro_Level_Wp[1] = 10;
       },
       [&] {
         EXPECT_EQ(text_of(wp, n::kLabelKillNumb), "MAX LEVEL");
         EXPECT_TRUE(top_marker(wp));
         EXPECT_FALSE(upgrade(wp));
         EXPECT_EQ(color_of(wp, n::kLabelSpIndexValue), kWhite);
         EXPECT_EQ(text_of(wp, n::kLabelSpIndexValue), pro->Get_String_Collection_Data_One(2, 10, true));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The record is reset before the setup runs, or flags and counts from an earlier case would
    // carry over into this one. The order matters: reset, open with the setup, then check.
    record() = GameData{};
    open(c.setup);
    c.check();
  }
}

}  // namespace
}  // namespace rvd::testing
