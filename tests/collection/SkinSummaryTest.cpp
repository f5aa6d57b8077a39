// The skin sets, complete as soon as their skins are owned, and the collection summary: its bonus
// lines in two columns, its count, bar and percentage by tab.
#include <gtest/gtest.h>

#include <string>

#include "CollectionScene.hpp"
#include "engine/core/SceneObject.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;

using SkinSets = CollectionScene;
using CollectionSummary = CollectionScene;

const eng::Color kGreen{0, 1, 0, 1};
const eng::Color kBlack{0, 0, 0, 1};
const eng::Color kWhite{1, 1, 1, 1};

// Set 1 holds skins 1 to 3 and leaves its last three slots unused. Ownership alone completes it,
// and the row shows the change only after it is redrawn.
TEST_F(SkinSets, ASetOfThreeWithTwoOwnedIsGrayUntilTheThirdIsOwnedAndTheRowRedrawn) {
  open([](GameData& g) {
    g.Skin_Bool[1] = true;
    g.Skin_Bool[2] = true;
    g.Skin_Have[3] = 5;  // spare copies of a skin not owned play no part
  });
  const std::string set = n::kSkinCL(1);
  const BTN_SkinCollect& row = *panel->UIOB_SKIN_6_SKINCL[1];
  EXPECT_EQ(text_of(set, n::kLabelName), "No.1 Set (2/3)");
  EXPECT_EQ(color_of(set, n::kLabelSpIndexValue), db->Get_Color_Gray());
  EXPECT_EQ(row.Sprite_Top_Color->color, db->Get_Color_Gray_Dark());
  for (int slot : {0, 1}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(row.Ob_Skin_Icon[slot]->Sprite_Icon->color, kWhite);
    EXPECT_EQ(row.Ob_Skin_Icon[slot]->Sprite_Flame[0]->color.a, 1.0f);
  }
  // A skin not owned is drawn as a black shape with its frame at half alpha. The frame keeps its
  // star colour, so only the red channel is compared with it and not the whole colour.
  EXPECT_EQ(row.Ob_Skin_Icon[2]->Sprite_Icon->color, kBlack);
  EXPECT_EQ(row.Ob_Skin_Icon[2]->Sprite_Flame[0]->color.a, 0.5f);
  EXPECT_EQ(row.Ob_Skin_Icon[2]->Sprite_Flame[0]->color.r, db->Get_Color_Star(3).r);
  for (int slot : {3, 4, 5}) EXPECT_FALSE(shows(set, n::kSkinIcon(slot)));
  EXPECT_FALSE(db->Check_Skin_Collection_Have(1));

  record().Skin_Bool[3] = true;
  EXPECT_EQ(text_of(set, n::kLabelName), "No.1 Set (2/3)") << "nothing redraws by itself";
  // Redraws this one row from the record. The count, the value's colour and the top colour all
  // change together.
  panel->SetUI_UIOB(Lobby_Collection::kSkin, 1);
  EXPECT_EQ(text_of(set, n::kLabelName), "No.1 Set (3/3)");
  EXPECT_EQ(color_of(set, n::kLabelSpIndexValue), kGreen);
  EXPECT_EQ(row.Sprite_Top_Color->color, db->Get_Color_Green_Dark());
  // The result is indexed by ability: the completed set now adds 7 to ability 1.
  EXPECT_EQ(db->Get_All_Collection_Data(Lobby_Collection::kSkin)[1], 7);
}

// Completeness is owned equal to needed, so 0 of 0 passes without a single skin. Set 2 therefore
// gives its 4 to ability 3 from the start.
TEST_F(SkinSets, ASetOfSixEmptySlotsCountsAsCompleteAndGivesItsBonus) {
  open();
  const std::string set = n::kSkinCL(2);
  EXPECT_EQ(text_of(set, n::kLabelName), "No.2 Set (0/0)");
  EXPECT_EQ(color_of(set, n::kLabelSpIndexValue), kGreen);
  for (int slot = 0; slot < BTN_SkinCollect::kSlots; ++slot) EXPECT_FALSE(shows(set, n::kSkinIcon(slot)));
  EXPECT_EQ(db->Get_All_Collection_Data(Lobby_Collection::kSkin)[3], 4);
}

TEST_F(CollectionSummary, MoreThanNineteenBonusesGoOnInASecondColumnAndNoneAbove29IsListed) {
  open();
  summary->totap(Lobby_Collection::kSkin);
  // The empty sets give abilities 3 to 23 (21 lines) and 30; the set of three is not complete.
  int shown = 0;
  for (int a = 1; a <= SkinCL_Infor::kLastListed; ++a) {
    SCOPED_TRACE(a);
    const eng::ui::Label& line = *summary->Label_Datas[static_cast<std::size_t>(a)];
    const bool listed = a >= 3 && a <= 23;
    EXPECT_EQ(line.object().active_self(), listed);
    if (!listed) continue;
    const int k = a - 3;
    // A column holds 19 lines, 35 apart. Ability 21 has k = 18 and ends the first column at -630;
    // ability 22 has k = 19 and starts the second at x 340, y 0.
    EXPECT_EQ(line.transform().local_position(), (eng::Vec3{k < 19 ? 0.0f : 340.0f, (k % 19) * -35.0f, 0}));
    // Ability 3 gets 4 from set 2, while each of the other listed abilities gets 1.
    EXPECT_EQ(line.text, db->Get_String_Skin_Collection_Data(a, a == 3 ? 4 : 1));
    EXPECT_EQ(line.color, kGreen);
    ++shown;
  }
  EXPECT_EQ(shown, 21);
  EXPECT_GT(db->Get_All_Collection_Data(Lobby_Collection::kSkin)[30], 0) << "positive, yet never listed";
  // The count covers sets and not lines: the 21 behind the listed abilities and the one behind
  // ability 30 make 22, and the set of three is the one missing.
  EXPECT_EQ(label(n::kLabelCollectionNumb), "22 / 23");
}

// The two entries switched on here join the 22 empty skin sets, so kind 0 counts 1 + 1 + 22 = 24
// of 32, which is 75%.
TEST_F(CollectionSummary, EachTabCountsItsKindsActiveEntriesAndKindZeroCountsThemAll) {
  open([](GameData& g) {
    g.MONSTER_COLLECTION[1] = true;
    g.Skin_Break_COLLECTION[2] = true;
  });
  const struct {
    int tab;
    const char* count;
    const char* percent;
    float bar;
  } tabs[] = {
      // Every kind together: 1 monster + 22 skin sets + 1 hero of 2 + 1 + 0 + 0 + 2 + 23 + 3 + 1 = 32.
      {Lobby_Collection::kAllKinds, "24 / 32", "75%", 0.75f},
      {Lobby_Collection::kMonster, "1 / 2", "50%", 0.5f},
      {Lobby_Collection::kHero, "1 / 3", "33.33%", 1.0f / 3.0f},
      // A kind without entries reads 0 of 0, an empty bar and 0%.
      {Lobby_Collection::kEquipmentSet1 + 1, "0 / 0", "0%", 0.0f},
  };
  for (const auto& t : tabs) {
    SCOPED_TRACE(t.tab);
    click(n::kSummaryTap(t.tab));
    EXPECT_EQ(label(n::kLabelCollectionNumb), t.count);
    EXPECT_EQ(label(n::kLabelCollectionPersent), t.percent);
    EXPECT_EQ(summary->Bar_Collection->value(), t.bar);
    // Every tab button is checked and not just the one tapped, so a tab that stayed lit after the
    // change would fail.
    for (int k = 0; k < SkinCL_Infor::kTabs; ++k)
      EXPECT_EQ(summary->Sprite_Tap[static_cast<std::size_t>(k)]->sprite_name, db->Get_String_Btn_Tap_On_Off(k == t.tab));
  }
  // One click sound for each of the four tabs. It is counted before the further tap below, which
  // would make it five.
  EXPECT_EQ(played("sfx_click"), 4u);
  // Kind 0 adds the bonuses of every kind: monster entry 1's attack 5, hero entry 2's ability 3.
  click(n::kSummaryTap(Lobby_Collection::kAllKinds));
  EXPECT_EQ(summary->Label_Datas[1]->text, db->Get_String_Skin_Collection_Data(1, 5));
  // Ability 3 adds up across kinds: 4 from skin set 2 and 1 from the hero entry.
  EXPECT_EQ(summary->Label_Datas[3]->text, db->Get_String_Skin_Collection_Data(3, 4 + 1));
}

// The totals are indexed by kind: 0 for monsters, 2 for skins. The new skin level shows only once
// the save has run, and total 1, whose levels were not touched, stays at "+0%".
TEST_F(CollectionSummary, TheLobbysSaveRedrawsTheProficiencyTotals) {
  open([](GameData& g) {
    g.Pro_Level_Monster[1] = 3;
  });
  EXPECT_EQ(panel->Label_Pro_Damup_Total[0]->text, "+3%");
  record().Pro_Level_Skin[1] = 2;
  lobby->SAVE_DATA();
  EXPECT_EQ(panel->Label_Pro_Damup_Total[2]->text, "+2%");
  EXPECT_EQ(panel->Label_Pro_Damup_Total[2]->color, kGreen);
  EXPECT_EQ(panel->Label_Pro_Damup_Total[1]->text, "+0%");
}

}  // namespace
}  // namespace rvd::testing
