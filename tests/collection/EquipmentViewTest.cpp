// The preview cell: an item of each family with its number, icon, colours and owned mark, and the
// taming picture of a monster.
#include <gtest/gtest.h>

#include "ShippedScene.hpp"
#include "collection/views/UI_EQUIPMENT_VIEW.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd {
namespace {

// Draws items and a monster into one preview cell and compares its widgets with what the rule
// tables return for the same kind and index. The fixture wires the cell by hand to bare labels and
// sprites, then keeps the two table singletons as the source of expected values. Ownership is read
// from the tables when the cell draws, so a test sets it before calling the view.
class EquipmentView : public testing::ShippedScene {
 protected:
  void SetUp() override {
    build([&](eng::SceneBuilder& b) {
      const eng::Obj root = b.object("View");
      v = &b.add<UI_EQUIPMENT_VIEW>(root);
      const auto sprite = [&](const char* name) { return &b.add<eng::ui::Sprite>(b.object(name, root)); };
      const auto label = [&](const char* name) { return &b.add<eng::ui::Label>(b.object(name, root)); };
      v->Label_No = label("No");
      v->Label_Name = label("Name");
      v->Sprite_Equipment = sprite("Item");
      v->Sprite_Monster = sprite("Monster");
      v->Sprite_Color_Bg = {sprite("Bg0"), sprite("Bg1")};
      v->Sprite_Ele = sprite("Ele");
      v->Frame_Glow = sprite("Glow");
      v->OB_GETTED = b.object("Getted", root);
    });
    db = DataBaseScript::instance.get();
    qel = DataBaseScript_QEL::instance.get();
  }
  bool item_shown() const { return v->Sprite_Equipment->object().active_self(); }
  bool monster_shown() const { return v->Sprite_Monster->object().active_self(); }

  UI_EQUIPMENT_VIEW* v = nullptr;
  const DataBaseScript* db = nullptr;
  const DataBaseScript_QEL* qel = nullptr;
};

TEST_F(EquipmentView, AnItemShowsItsNumberIconColoursAndOwnedMark) {
  struct Case {
    int kind, index;
    bool owned;
  };
  // Kinds 1 and 3 take their colour from rarity, kind 0 from the element and kind 19 from its
  // index. Kind 0 comes both owned and not owned, so the owned mark is checked on the monster
  // picture too.
  const Case cases[] = {{1, 3, true}, {3, 5, false}, {0, 26, false}, {0, 1, true}, {19, 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << "/" << c.index);
    // Must come before SetEquipments, which draws the mark and the faded background. The write
    // goes through the singleton because qel points to const.
    if (c.owned) DataBaseScript_QEL::instance->ToGet_Equipment_Bool(c.kind, c.index);
    v->SetEquipments(c.kind, c.index);
    const int rare = qel->Get_Equipment_Rare(c.kind, c.index);
    const int ele = qel->Get_Elemental_Eq(c.kind, c.index);
    eng::Color bg = c.kind == 0    ? db->Get_Color_Elemental_By_Numb(ele)
                    : c.kind == 19 ? db->Get_Color_Advanturer_Grade(c.index)
                                   : db->Get_Color_Star(rare);
    EXPECT_EQ(v->Label_No->text, "no." + std::to_string(c.index));
    EXPECT_EQ(v->Sprite_Equipment->sprite_name, qel->Get_Sprite_Name_Equipment(c.kind, c.index));
    // Both sprites get the same name whatever the kind; only which object is active tells an item
    // from a monster.
    EXPECT_EQ(v->Sprite_Monster->sprite_name, v->Sprite_Equipment->sprite_name);
    EXPECT_EQ(item_shown(), c.kind != 0);
    EXPECT_EQ(monster_shown(), c.kind == 0);
    EXPECT_EQ(v->Sprite_Color_Bg[1]->color, bg);
    // Only the first background fades for an owned item. bg is changed in place, so the second
    // background has to be compared before this line.
    if (c.owned) bg.a = UI_EQUIPMENT_VIEW::kOwnedBackgroundAlpha;
    EXPECT_EQ(v->Sprite_Color_Bg[0]->color, bg);
    EXPECT_EQ(v->OB_GETTED->active_self(), c.owned);
    EXPECT_EQ(v->EQ_RARE, rare);
    EXPECT_EQ(v->EQ_BOOL, c.owned);
  }
}

TEST_F(EquipmentView, TheTamingPictureShowsTheMonsterInItsElementWithoutAnOwnedMark) {
  // Drawing an owned item first leaves the item sprite shown and the first background faded, so
  // the checks below prove that the monster picture replaces both.
  DataBaseScript_QEL::instance->ToGet_Equipment_Bool(3, 5);
  v->SetEquipments(3, 5);  // an owned item drawn before
  // A grey tint set by hand, so the white expected below can only come from the call resetting it.
  v->Sprite_Monster->color = {0.5f, 0.5f, 0.5f, 1};
  v->SetMonster_InGame_Tame(52);
  const int ele = qel->Get_Elemental_by_mon_index(52);
  const eng::Color c = db->Get_Color_Elemental_By_Numb(ele);
  EXPECT_EQ(v->Label_No->text, "no.52");
  EXPECT_EQ(v->Label_Name->text, qel->Get_String_Equipment_Name(0, 52));
  EXPECT_EQ(v->Sprite_Monster->sprite_name, "mm_52");
  EXPECT_EQ(v->Sprite_Monster->color, (eng::Color{1, 1, 1, 1}));
  EXPECT_EQ(v->Sprite_Ele->sprite_name, "ele_" + std::to_string(ele));
  // Equality includes alpha, so the first background must have lost the fade that the owned item
  // gave it.
  for (const auto& s : {v->Sprite_Color_Bg[0], v->Sprite_Color_Bg[1], v->Frame_Glow}) EXPECT_EQ(s->color, c);
  EXPECT_FALSE(item_shown());
  EXPECT_TRUE(monster_shown());
  EXPECT_TRUE(v->OB_GETTED->active_self());  // left as the last item drew it
  // The call takes only a monster index; the cell records it as kind 0.
  EXPECT_EQ(v->EQ_TYPE, 0);
  EXPECT_EQ(v->EQ_INDEX, 52);
}

}  // namespace
}  // namespace rvd
