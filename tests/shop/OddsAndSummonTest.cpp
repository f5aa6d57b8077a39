// The odds views, the secret-book panel and the summon of a monster from its soul pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopScene.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "shop/cards/Draw_Weapon.hpp"
#include "shop/cards/Monster_Summon_Lobby.hpp"
#include "shop/cards/UI_Infor_DrawPersent.hpp"
#include "shop/cards/UI_TB_VIEW.hpp"

namespace rvd {
namespace {

using testing::kFrame;

// Checks what the two odds panels print and what a summon changes in the record, the saved game,
// the sounds and the screen. Both fixtures build a small scene through ShopScene's open(), handing
// it a callback that places the objects. The odds helpers catch the view's address inside that
// callback and return it, so each call gives the view of the scene just opened. Record values go
// in before a panel opens, and the labels are read straight after with no frame stepped between.
// The summon cases share one record and run in order, the later ones building on what the earlier
// ones left.
class Odds : public testing::ShopScene {
 protected:
  /// An odds view of `draw_type` and `rare_type` with six labels (entry 0 unused).
  UI_Infor_DrawPersent& odds_view(int draw_type, int rare_type) {
    // Filled inside the callback, which has to run before open() returns, or the dereference at
    // the end would be of a null pointer. The two types are set there too, so they are in place
    // when the view first draws.
    UI_Infor_DrawPersent* view = nullptr;
    open([&](eng::SceneBuilder& b) {
      const eng::Obj o = b.object("Odds");
      view = &b.add<UI_Infor_DrawPersent>(o);
      view->Draw_Type = draw_type;
      view->Rare_Type = rare_type;
      // Six labels for five stars: the view finds a label by its star number, so a filler at
      // position 0 keeps star 1 at position 1.
      for (int i = 0; i <= 5; ++i)
        view->Label_Persents.push_back(b.ref(b.add<eng::ui::Label>(b.object("Persent_" + std::to_string(i), o))));
    });
    return *view;
  }
  UI_TB_VIEW& book_panel() {
    UI_TB_VIEW* view = nullptr;
    open([&](eng::SceneBuilder& b) {
      const eng::Obj o = b.object("Books");
      view = &b.add<UI_TB_VIEW>(o);
      const auto label = [&](const std::string& name) { return b.ref(b.add<eng::ui::Label>(b.object(name, o))); };
      const auto sprite = [&](const std::string& name) { return b.ref(b.add<eng::ui::Sprite>(b.object(name, o))); };
      view->Label_Draw_Lv = label("Lv");
      view->Label_Draw_Exp = label("Exp");
      view->Label_Now_Have_m148 = label("Have");
      view->Bar_Exp = b.ref(b.add<eng::ui::ProgressBar>(b.object("Bar", o)));
      // The builder names each row's objects by its number from 0, while the books shown are
      // counted from 1, so row 0 belongs to the first book.
      for (int k = 0; k < UI_TB_VIEW::kRows; ++k) {
        const std::string n = std::to_string(k);
        view->Label_No_Items[k] = label("No_" + n);
        view->Label_Persent_Items[k] = label("Persent_" + n);
        view->Sprite_Bg_Items[k] = sprite("Bg_" + n);
        view->Sprite_Round_Items[k] = sprite("Round_" + n);
        view->Sprite_Icon_Items[k] = sprite("Icon_" + n);
      }
    });
    return *view;
  }
};

TEST_F(Odds, TheViewsShowEachStarsChanceInGreenOrRed) {
  struct Case {
    int draw_type, rare_type;
    std::vector<std::string> texts;  // labels 1 to 5; an empty text is a label left alone
  };
  // Each drawn row adds up to 100, as in 0 + 80 + 19 + 1 for types 1/2. "0%" is a text the view
  // wrote, while "" means it wrote nothing: draw type 3 leaves all five labels alone.
  const Case cases[] = {{1, 2, {"0%", "80%", "19%", "1%", ""}},
                        {2, 1, {"89%", "10%", "1%", "0%", ""}},
                        {0, 2, {"0%", "0%", "90%", "9%", "1%"}},
                        {3, 1, {"", "", "", "", ""}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.draw_type << "/" << c.rare_type);
    const UI_Infor_DrawPersent& view = odds_view(c.draw_type, c.rare_type);
    for (std::size_t star = 1; star <= 5; ++star) {
      const eng::ui::Label& label = *view.Label_Persents[star];
      const std::string& want = c.texts[star - 1];
      EXPECT_EQ(label.text, want) << "star " << star;
      // A label left alone was given no colour either, so only its empty text is checked.
      if (want.empty()) continue;
      EXPECT_EQ(label.color, want == "0%" ? UI_Infor_DrawPersent::kNoChance : db->Get_Color_Green()) << star;
    }
  }
}

TEST_F(Odds, TheViewDrawsAgainEachTimeItIsShown) {
  UI_Infor_DrawPersent& view = odds_view(1, 2);
  // Label 1 reads 0% for types 1/2 and 89% for 1/1, so a text kept from the first drawing would
  // fail. Changing the field alone is not relied on to redraw; switching the object off and on is.
  view.Rare_Type = 1;
  view.obj()->set_active(false);
  view.obj()->set_active(true);
  EXPECT_EQ(view.Label_Persents[1]->text, "89%");
}

TEST_F(Odds, TheSecretBookPanelAtTheTopLevel) {
  // At level 9 the stored 77 must not show: the experience text is empty and the bar reads 1
  // instead of a share.
  record().TB_DRAW_LV = 9;
  record().TB_DRAW_EXP = 77;
  const UI_TB_VIEW& view = book_panel();
  EXPECT_EQ(view.Label_Draw_Lv->text, "Level MAX");
  EXPECT_EQ(view.Label_Draw_Exp->text, "");
  EXPECT_FLOAT_EQ(view.Bar_Exp->value(), 1);
}

TEST_F(Odds, TheSecretBookPanelShowsTheLevelItsExperienceAndTheSixBooks) {
  // Level 2 needs 450, so 120 gives a bar of about 0.267. The six chances add up to 100.
  record().TB_DRAW_LV = 2;
  record().TB_DRAW_EXP = 120;
  const UI_TB_VIEW& view = book_panel();
  EXPECT_EQ(view.Label_Draw_Lv->text, "Level 2");
  EXPECT_EQ(view.Label_Draw_Exp->text, "120 / 450");
  EXPECT_FLOAT_EQ(view.Bar_Exp->value(), 120.0f / 450.0f);
  const char* chances[] = {"40%", "27%", "15%", "9%", "6%", "3%"};
  // The books' numbers start one above the level: at level 2, k from 1 to 6 gives no.3 to no.8, in
  // rows 0 to 5.
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    const auto row = static_cast<std::size_t>(k - 1);
    EXPECT_EQ(view.Label_No_Items[row]->text, "no." + std::to_string(2 + k));
    EXPECT_EQ(view.Label_Persent_Items[row]->text, chances[row]);
    EXPECT_EQ(view.Sprite_Icon_Items[row]->sprite_name, qel->Get_Sprite_Name_Equipment(18, 2 + k));
  }
}

class Summon : public testing::ShopScene {
 protected:
  void SetUp() override {
    open([&](eng::SceneBuilder& b) {
      b.add<Lobby_Main>(b.object("lobby"));
      b.add<Monster_Summon_Lobby>(b.object("summon"));
    });
    // The helpers below index the record with this number, so the assertion stops the test before
    // an unset 0 could make them read another entry.
    monster = item_of_rarity(0, 4);
    ASSERT_GT(monster, 0);
  }
  // Returned by reference so that a case can set the count held; the other two helpers return
  // plain copies taken at the moment of the call.
  double& pieces() { return record().Mon_Soul[static_cast<std::size_t>(monster)]; }
  int copies() { return record().Eq_0_Mon_Have[static_cast<std::size_t>(monster)]; }
  bool owned() { return record().Eq_0_Mon_Bool[static_cast<std::size_t>(monster)]; }
  int monster = 0;
};

TEST_F(Summon, TheCostsByRarity) {
  // The position in the list is the rarity, so rarity 4 costs 25, the price the next test works
  // with.
  const int costs[] = {100, 10, 10, 10, 25, 100, 250, 1000, 100};
  for (int rare = 0; rare <= 8; ++rare) EXPECT_EQ(db->Get_Summon_Number_By_Rare(rare), costs[rare]) << rare;
}

TEST_F(Summon, ARarityFourMonsterTakesTwentyFivePieces) {
  struct Case {
    double held;
    bool gate_open;
    double left;
    bool summoned;
  };
  // First one piece short, then enough pieces with the gate closed, then two summons that each
  // leave 30 - 25 = 5. The last two rows are equal on purpose: the first of them brings a new
  // monster, the second a copy of one already owned.
  const Case cases[] = {{24, true, 24, false}, {30, false, 30, false}, {30, true, 5, true}, {30, true, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.held << (c.gate_open ? " open" : " closed"));
    pieces() = c.held;
    const bool was_owned = owned();
    const int copies_before = copies();
    State_Manager::instance->UI_ACTIVE = c.gate_open;
    // With the saved record removed, finding the key again after the call shows that this summon
    // saved.
    PlayerPrefsPro2::DeleteKey(DataManager::kRecordKey);
    // The count covers the whole run, so the sound of an earlier case has to be taken off.
    const std::size_t items_before = engine.audio().count(eng::AudioEvent::OneShot, "sfx_item_0");
    Monster_Summon_Lobby::instance->toSummon_Monster_By_Piece(monster);
    EXPECT_DOUBLE_EQ(pieces(), c.left);
    EXPECT_EQ(PlayerPrefsPro2::HasKey(DataManager::kRecordKey), c.summoned);
    EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_item_0"), items_before + (c.summoned ? 1 : 0));
    Draw_Weapon* card = newest<Draw_Weapon>("Card_1x");
    EXPECT_EQ(card != nullptr, c.summoned);
    // A refused summon has no card to look at, so the case must end here, before the card is
    // dereferenced.
    if (!c.summoned) {
      EXPECT_EQ(owned(), was_owned);
      EXPECT_EQ(copies(), copies_before);
      continue;
    }
    EXPECT_TRUE(owned());
    // The first summon only sets the owned flag; the copy count grows from the second one on.
    EXPECT_EQ(copies(), was_owned ? copies_before + 1 : copies_before);
    EXPECT_EQ(card->type_, 0);
    EXPECT_EQ(card->eq_index_, monster);
    EXPECT_EQ(card->OB_NEW->active_self(), !was_owned);
    engine.step(kFrame);
    // Closing the card keeps the next case from taking this one for its own newest card.
    screen.click(names::feedback::kBtnClose);
  }
}

}  // namespace
}  // namespace rvd
