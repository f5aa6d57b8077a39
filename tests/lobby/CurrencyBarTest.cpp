// The lobby's currency bar and its item cells: the bar reads the save record (the potions over how
// many the hero carries, red below that and green from it on) and the cells tint, label and hide
// their parts by the item they are sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyScene.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/hub/Item_Mat.hpp"
#include "lobby/hub/Top_Infor_Data.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd::testing {
namespace {

const eng::Color kRed{1, 0, 0, 1};
const eng::Color kGreen{0, 1, 0, 1};

/// A scene with the rules, a bar with every label and one item cell with every part.
class CurrencyBar : public LobbyScene {
 protected:
  void SetUp() override {
    engine.scenes().define("Cells", [this](eng::SceneBuilder& b) {
      const eng::Obj rules = b.object("rules");
      b.add<DataTableManager>(rules);
      db = &b.add<DataBaseScript>(rules);
      qel = &b.add<DataBaseScript_QEL>(rules);
      bar_object = b.object("bar");
      bar = &b.add<Top_Infor_Data>(bar_object);
      bar->Label_Gold = &label(b, "gold");
      bar->Label_Gem = &label(b, "gem");
      bar->Label_Ruby = &label(b, "ruby");
      bar->Label_M147 = &label(b, "m147");
      for (int k = 0; k < Top_Infor_Data::kPotionKinds; ++k)
        bar->Label_Potion.push_back(&label(b, "potion_" + std::to_string(k)));
      const eng::Obj cell_object = b.object("cell");
      cell = &b.add<Item_Mat>(cell_object);
      for (int i = 0; i < 3; ++i) cell->Sprite_Frame.push_back(&b.add<eng::ui::Sprite>(b.object("frame", cell_object)));
      cell->Sprite_Glow = &b.add<eng::ui::Sprite>(b.object("glow", cell_object));
      cell->Sprite_Icon_Material = &b.add<eng::ui::Sprite>(b.object("icon", cell_object));
      cell->Label_Numb = &b.add<eng::ui::Label>(b.object("numb", cell_object));
      cell->Label_No = &b.add<eng::ui::Label>(b.object("no", cell_object));
    });
    engine.scenes().load_now("Cells");
    engine.step(kFrame);
  }

  static eng::ui::Label& label(eng::SceneBuilder& b, const std::string& name) {
    return b.add<eng::ui::Label>(b.object(name));
  }

  /// Shows the bar again, as a screen opening over it does.
  void reshow_bar() {
    bar_object->set_active(false);
    bar_object->set_active(true);
  }

  void send(const char* message, std::vector<int> data) {
    eng::send(cell->obj(), message, eng::make_shared_array<int>(std::move(data)), eng::Receiver::Required);
  }

  /// Whether every frame part and the glow show `color`.
  bool tinted(eng::Color color) const {
    for (const auto& part : cell->Sprite_Frame)
      if (!(part->color == color)) return false;
    return cell->Sprite_Glow->color == color;
  }
  bool glow_shown() const { return cell->Sprite_Glow->object().active_self(); }

  eng::Obj bar_object;
  Top_Infor_Data* bar = nullptr;
  Item_Mat* cell = nullptr;
};

TEST_F(CurrencyBar, PotionsShowOwnedOverWhatTheCarryWeightHoldsRedOnlyBelowIt) {
  record().Staus_Abiliy[0] = 7;  // strength 7: 5 x 7 + 30
  ASSERT_EQ(db->Get_Total_13_Weight(), 65);
  struct Case {
    int kind;
    int owned;
    const char* text;
    eng::Color color;
  };
  const Case cases[] = {
      {0, 21, "21/21", kGreen}, {0, 25, "25/21", kGreen}, {0, 20, "20/21", kRed},
      {1, 0, "0/6", kRed},      {2, 4, "4/4", kGreen},    {3, 1, "1/2", kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " owning " + std::to_string(c.owned));
    record().Potion_Have[static_cast<std::size_t>(c.kind)] = c.owned;
    reshow_bar();
    const eng::ui::Label& l = *bar->Label_Potion[static_cast<std::size_t>(c.kind)];
    EXPECT_EQ(l.text, c.text);
    EXPECT_EQ(l.color, c.color);
  }
}

TEST_F(CurrencyBar, ALightHeroCarriesNoneOfTheHeavyKindsAndTheMoneyComesFromTheRecord) {
  // A new hero's weight of 30 holds one potion of kind 3.
  record().Staus_Abiliy[0] = 0;
  record().gold = 0;
  record().gem = 1234567;
  record().ruby = 0;
  record().Material_Have[147] = 3;
  bar->SetUI_Enable();
  EXPECT_EQ(bar->Label_Potion[3]->text, "0/1");
  EXPECT_EQ(bar->Label_Gold->text, "0");
  EXPECT_EQ(bar->Label_Gem->text, db->Get_String_Number_Gold(1234567));
  EXPECT_NE(bar->Label_Gem->text, "1234567");  // grouped
  EXPECT_EQ(bar->Label_Ruby->text, "0");
  EXPECT_EQ(bar->Label_M147->text, "3");
}

TEST_F(CurrencyBar, AMaterialCellHidesTheGlowOfGrayAndWhiteMaterials) {
  struct Case {
    const char* what;
    int material;
    bool glow;
  };
  const Case cases[] = {
      {"no material (gray)", 0, false},
      {"a common material (white)", 5, false},
      {"a rarity-4 box", 151, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cell->Sprite_Glow->object().set_active(true);
    cell->Label_Numb->color = kRed;
    send("SetUI_Mat", {c.material, 12});
    EXPECT_TRUE(tinted(db->Get_Color_Material(c.material)));
    EXPECT_EQ(glow_shown(), c.glow);
    EXPECT_EQ(cell->Label_Numb->text, "x12");
    EXPECT_EQ(cell->Label_Numb->color, (eng::Color{1, 1, 1, 1}));
    EXPECT_EQ(cell->Sprite_Icon_Material->sprite_name, "m" + std::to_string(c.material));
  }
}

TEST_F(CurrencyBar, EquipmentAndArtifactCellsShowTheirNumberAndKeepTheGlowAsItWas) {
  cell->Label_Numb->text = "x3";
  cell->Sprite_Glow->object().set_active(false);
  send("SetUI_Equipment", {25, 1});  // weapon 25, of rarity 4
  EXPECT_EQ(cell->Sprite_Icon_Material->sprite_name, qel->Get_Sprite_Name_Equipment(1, 25));
  EXPECT_TRUE(tinted(db->Get_Color_Star(4)));
  EXPECT_EQ(cell->Label_No->text, "no.25");
  EXPECT_EQ(cell->Label_Numb->text, "");
  EXPECT_FALSE(glow_shown());

  cell->Sprite_Glow->object().set_active(true);
  cell->Label_Numb->text = "x3";
  send("SetUI_Artipact", {7});  // the fixture has no artifact rows: the lowest colour
  EXPECT_EQ(cell->Sprite_Icon_Material->sprite_name, "arti_7");
  EXPECT_TRUE(tinted(db->Get_Color_Star(0)));
  EXPECT_EQ(cell->Label_No->text, "no.7");
  EXPECT_EQ(cell->Label_Numb->text, "");
  EXPECT_TRUE(glow_shown());
}

}  // namespace
}  // namespace rvd::testing
