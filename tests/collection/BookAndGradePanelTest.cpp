// The secret-book and adventurer panels in the game's lobby: the merge of spare copies into the next
// book, the break into material, the health line with its level's growth, the level cap and price,
// the last book that does not merge, and the adventurer grades' names, their markers and the worn
// grade.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

#include "InventoryLobby.hpp"
#include "collection/inventory/INVEN_UI_EQ_18.hpp"
#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Hero.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;
/// The inventory lobby, with the worn marker of a slot read.
class MarkedSlots : public InventoryLobby {
 protected:
  /// Whether the worn marker of slot `index` of `kind` shows.
  bool slot_marked(int kind, int index) const {
    // A missing marker child counts as not shown, so a false result also covers a slot that has no
    // such child. The tests therefore pair it with a true result on another slot or at another
    // moment.
    const eng::Obj marker = find_child(object(n::inventory_slot(kind, index)), "UI_EQUIP_Eq");
    return marker && marker->active_self();
  }
};
using Books = MarkedSlots;
using Grades = MarkedSlots;

constexpr int kBook = EquipmentType::SecretBook;
constexpr int kGrade = EquipmentType::AdventurerGrade;
constexpr std::size_t kBreakMaterial = 146;
const eng::Color kRed{1, 0, 0, 1};

// The old row is erased before the new one goes in, so the key holds the replacement alone. The
// row is passed by value: callers edit a copy taken with at(), and the table stays as it was until
// this call. One edited copy can also be stored under several keys.
template <class Row>
void replace_row(RefTable<Row>& table, int key, Row row) {
  table.erase(key);
  table.add(key, std::move(row));
}

DataTableManager& tables() { return *DataTableManager::Instance; }


// ---- secret books ---------------------------------------------------------------------------------

TEST_F(Books, EveryFiveSpareCopiesMergeIntoTheNextBookTheFirstMakingItOwned) {
  // The third argument is the number of spare copies, held apart from ownership of the book.
  // Twelve spares pay for two merges of five and leave 12 - 2 * 5 = 2.
  own(kBook, 3, 12);
  // The dot is put out first, so that finding it out after the merge says something about the
  // merge.
  record().Red_On_Equipments[kBook] = false;
  open_kind(kBook, 3);
  EXPECT_EQ(label(of(n::kLabelPriceMerge, kBook)), "12 / 5");
  click(of(n::kBtnMerge, kBook));
  EXPECT_EQ(record().Eq_18_Tb_Have[3], 2);
  EXPECT_TRUE(record().Eq_18_Tb_Bool[4]);
  // Two copies of book 4 were made. The first became the ownership flag above and is not counted
  // as a spare, so the count is 2 - 1 = 1.
  EXPECT_EQ(record().Eq_18_Tb_Have[4], 1);
  EXPECT_TRUE(record().Eq_18_Tb_Bool[3]) << "the book itself stays owned";
  EXPECT_FALSE(record().Red_On_Equipments[kBook]) << "a merge raises no dot";
  EXPECT_EQ(stored().Eq_18_Tb_Have[4], 1) << "the merge is saved";
}

TEST_F(Books, FewerThanFiveSparesShowTheMergeRedAndDimmedAndMergeNothing) {
  own(kBook, 3, 4);
  open_kind(kBook, 3);
  EXPECT_EQ(label(of(n::kLabelPriceMerge, kBook)), "4 / 5");
  EXPECT_EQ(object(of(n::kLabelPriceMerge, kBook))->find<eng::ui::Label>()->color, kRed);
  EXPECT_FLOAT_EQ(sprite(n::kBtnMerge, kBook).color.a, INVEN_UI_EQ_18::kShortAlpha);
  // The dimmed button is clicked all the same: the unchanged count and flag below show that the
  // merge is refused, not just drawn as unavailable.
  click(of(n::kBtnMerge, kBook));
  EXPECT_EQ(record().Eq_18_Tb_Have[3], 4);
  EXPECT_FALSE(record().Eq_18_Tb_Bool[4]);
}

TEST_F(Books, TheLastBookOffersNoMergeAndItsMergeChangesNothing) {
  const int last = editor::MAX_EQ_INDEX[kBook];
  // Ten spares would pay for two merges, so a shortage of copies cannot be what stops this one.
  own(kBook, last, 10);
  open_kind(kBook, last);
  EXPECT_FALSE(shown(of(n::kBtnMerge, kBook)));
  // With the button hidden, the merge is called directly to show that it also refuses by itself.
  INVEN_UI_EQ_18::instance->tomerge_eq();
  EXPECT_EQ(record().Eq_18_Tb_Have[static_cast<std::size_t>(last)], 10);
  // This reads one entry past the last book, so the ownership list in the record has to be longer
  // than the highest book number.
  EXPECT_FALSE(record().Eq_18_Tb_Bool[static_cast<std::size_t>(last + 1)]);
}

TEST_F(Books, BreakingASpareCopyOfBookSevenGivesFourteenOfMaterial146) {
  own(kBook, 7, 1);
  // The stock is read before the break and the result compared with it, so the test does not
  // depend on how much material a new record starts with.
  const double before = record().Material_Have[kBreakMaterial];
  open_kind(kBook, 7);
  click(of(n::kBtnBreak, kBook));
  EXPECT_EQ(record().Eq_18_Tb_Have[7], 0);
  EXPECT_DOUBLE_EQ(record().Material_Have[kBreakMaterial], before + 14);
  EXPECT_EQ(label("Material_Line"), "+14");
  EXPECT_DOUBLE_EQ(stored().Material_Have[kBreakMaterial], before + 14) << "the break is saved";
  // The break leaves its result on display, and it is closed before the page's own button is read
  // and clicked again.
  close_popups();
  EXPECT_FLOAT_EQ(sprite(n::kBtnBreak, kBook).color.a, INVEN_UI_EQ_18::kShortAlpha);
  click(of(n::kBtnBreak, kBook));
  EXPECT_DOUBLE_EQ(record().Material_Have[kBreakMaterial], before + 14) << "no spare copy is left";
}

TEST_F(Books, TheHealthLineAddsTheLevelsGrowthInGreen) {
  // Base and growth are overwritten with round numbers, so the expected text does not depend on
  // the shipped table. At level 10 the growth is 10 * 20 = 200, shown beside the base of 500 and
  // not added into it.
  RefTB row = tables().refTB.at(5);
  row.ITME_HP = 500;
  row.ITME_HP_UP = 20;
  replace_row(tables().refTB, 5, row);
  replace_row(tables().refTB, 6, row);
  own(kBook, 5, 0, 10);
  // Book 6 has the same row at level 0, where the growth would be 0 and the whole bracket is left
  // out.
  own(kBook, 6, 0, 0);
  open_kind(kBook, 5);
  EXPECT_EQ(label(of(n::kLabelHp, kBook)), "+500([99FF66]+200[-])");
  click(n::inventory_slot(kBook, 6));
  EXPECT_EQ(label(of(n::kLabelHp, kBook)), "+500");
}

TEST_F(Books, TheLevelUpGivesWayAtTheRaritysCap) {
  // Both books are moved to rarity 7 before the panel opens, one to stand just below that rarity's
  // cap and the other on it.
  for (const int book : {2, 3}) {
    RefTB rarity7 = tables().refTB.at(book);
    rarity7.ITEM_RARE = 7;
    replace_row(tables().refTB, book, rarity7);
  }
  struct Case {
    int book, level;
    bool offered;
  };
  // Books 16 and 17 are of rarity 6 (cap 100), 2 and 3 now of rarity 7 (cap 50), 1 of rarity 1.
  const Case cases[] = {{16, 99, true}, {17, 100, false}, {2, 49, true}, {3, 50, false}, {1, 25, false}};
  // The fourth argument is the level. All five books are prepared before the single opening, and
  // the loop below then just moves the selection between slots.
  for (const Case& c : cases) own(kBook, c.book, 0, c.level);
  open_kind(kBook);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "book " << c.book << " level " << c.level);
    click(n::inventory_slot(kBook, c.book));
    EXPECT_EQ(shown(of(n::kBtnUpgrade, kBook)), c.offered);
  }
}

TEST_F(Books, LevelTwoCostsSevenThousandGoldAndOneShortIsRefused) {
  own(kBook, 1, 0, 2);
  // The price at level 2 is 7,000, so this is the largest whole amount that must still be refused.
  record().gold = 6999;
  open_kind(kBook, 1);
  EXPECT_EQ(label(of(n::kLabelPriceUpgrade, kBook)), "7,000");
  EXPECT_FLOAT_EQ(sprite(n::kBtnUpgrade, kBook).color.a, INVEN_UI_EQ_18::kShortAlpha);
  click(of(n::kBtnUpgrade, kBook));
  EXPECT_EQ(record().Eq_18_Tb_Plus[1], 2);
  EXPECT_DOUBLE_EQ(record().gold, 6999);

  // One more gold makes exactly 7,000, which must be enough. The amount changes while the panel is
  // open, so SetUI_Equipments is called to redraw it before the button's alpha is read.
  lobby().Plus_Gold(1);
  lobby().SAVE_DATA();
  lobby().SetUI_Equipments(kBook);
  EXPECT_FLOAT_EQ(sprite(n::kBtnUpgrade, kBook).color.a, 1.0f);
  click(of(n::kBtnUpgrade, kBook));
  EXPECT_EQ(record().Eq_18_Tb_Plus[1], 3);
  EXPECT_DOUBLE_EQ(record().gold, 0);
  // The label has moved on to the price at level 3 without the test asking for another redraw.
  EXPECT_EQ(label(of(n::kLabelPriceUpgrade, kBook)), "14,500");
}

TEST_F(Books, WearingABookMovesTheWornMarker) {
  own(kBook, 1);
  own(kBook, 2);
  // The worn book is a single number in the record, so wearing book 2 replaces book 1 and nothing
  // has to be taken off first.
  record().Equiped_18_Tb = 1;
  open_kind(kBook, 2);
  click(of(n::kBtnEquip, kBook));
  EXPECT_EQ(record().Equiped_18_Tb, 2);
  EXPECT_TRUE(shown(of(n::kBtnEquiped, kBook)));
  EXPECT_TRUE(slot_marked(kBook, 2));
  EXPECT_FALSE(slot_marked(kBook, 1));
}

// ---- adventurer grades ----------------------------------------------------------------------------

TEST_F(Grades, NamesRepeatInCyclesOfElevenWithTheirMarksUpToGradeThirtyThree) {
  // The lobby is opened before DataBaseScript::instance is dereferenced on the next line.
  open_lobby();
  const DataBaseScript& db = *DataBaseScript::instance;
  // The expected names are put together from grade 1's name and the language table, so the test
  // holds whatever text is loaded.
  const std::string first = db.Get_String_Advanturer_Grade(1);
  const std::string mark2 = "(" + tables().GetLanguageData(99) + ")";
  const std::string mark3 = "(" + tables().GetLanguageData(116) + ")";
  struct Case {
    int grade;
    std::string name;
  };
  // Each grade is the first of a later cycle: 12 = 11 + 1, 23 = 22 + 1 and 34 = 33 + 1. All three
  // therefore carry grade 1's name, and from 34 on the mark is gone again.
  const Case cases[] = {{12, first + mark2}, {23, first + mark3}, {34, first}};
  show_kind(kGrade);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    lobby().Select_Eq(kGrade, c.grade);
    EXPECT_EQ(label(of(n::kLabelSelectedName, kGrade)), "(no." + std::to_string(c.grade) + ") " + c.name);
    // The colour follows the cycle as the name does, so all three grades are compared with grade
    // 1's colour.
    EXPECT_EQ(object(of(n::kLabelSelectedName, kGrade))->find<eng::ui::Label>()->color, db.Get_Color_Advanturer_Grade(1));
  }
}

TEST_F(Grades, WearingGradeThreeMovesTheMarkerFromFiveAndUnequipLeavesNone) {
  // Owned grades are flags, while the worn one is a single number in which 0 stands for none. The
  // test starts with 5 worn so that the move to 3 has a marker to clear.
  for (const int g : {3, 5}) record().Bool_Advanturer[static_cast<std::size_t>(g)] = true;
  record().Now_Advanturer = 5;
  open_kind(kGrade, 3);
  click(of(n::kBtnEquip, kGrade));
  EXPECT_EQ(record().Now_Advanturer, 3);
  EXPECT_TRUE(slot_marked(kGrade, 3));
  EXPECT_FALSE(slot_marked(kGrade, 5));
  close_popups();
  click(of(n::kBtnEquiped, kGrade));
  EXPECT_EQ(record().Now_Advanturer, 0);
  EXPECT_FALSE(slot_marked(kGrade, 3));
  EXPECT_TRUE(shown(of(n::kBtnEquip, kGrade)));
}

TEST_F(Grades, ALockedGradeShowsOnlyItsLockedMarker) {
  // Grade 4 is opened without its ownership flag being set, which is what makes it locked.
  open_kind(kGrade, 4);
  EXPECT_TRUE(shown(of(n::kBtnLocked, kGrade)));
  EXPECT_FALSE(shown(of(n::kBtnEquip, kGrade)));
  EXPECT_FALSE(shown(of(n::kBtnEquiped, kGrade)));
}

}  // namespace
}  // namespace rvd::testing
