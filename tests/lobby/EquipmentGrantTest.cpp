// An equipment grant through the lobby: the item is the player's, and its popup card names the kind
// and the index granted, marked new only the first time.
#include <gtest/gtest.h>

#include "LobbyScene.hpp"
#include "shop/cards/Draw_Weapon.hpp"

namespace rvd::testing {
namespace {

class EquipmentGrant : public LobbyScene {
 protected:
  /// The newest living single-item card, or nullptr.
  Draw_Weapon* card() {
    Draw_Weapon* found = nullptr;
    for (const auto& o : engine.objects())
      if (o->alive())
        if (Draw_Weapon* d = o->find<Draw_Weapon>()) found = d;
    return found;
  }
  int cards() {
    int n = 0;
    for (const auto& o : engine.objects())
      if (o->alive() && o->find<Draw_Weapon>()) ++n;
    return n;
  }
};

TEST_F(EquipmentGrant, TheCardNamesTheKindAndIndexGrantedAndIsNewOnlyTheFirstTime) {
  constexpr int kWeapon = 1;
  constexpr int kIndex = 7;  // unlike the kind, so a card that swaps them shows
  enter_lobby();
  ASSERT_FALSE(qel->Get_Equipment_Bool(kWeapon, kIndex));
  struct Case {
    const char* what;
    bool is_new;
  };
  for (const Case c : {Case{"first", true}, Case{"again", false}}) {
    SCOPED_TRACE(c.what);
    const int before = cards();
    lobby->Plus_Equipment(kWeapon, kIndex, true);
    EXPECT_TRUE(qel->Get_Equipment_Bool(kWeapon, kIndex));
    ASSERT_EQ(cards(), before + 1);
    const Draw_Weapon& shown = *card();
    EXPECT_EQ(shown.type_, kWeapon);
    EXPECT_EQ(shown.eq_index_, kIndex);
    EXPECT_EQ(shown.OB_NEW->active_self(), c.is_new);
  }
  // Without the popup the item is still granted, and no card shows.
  const int before = cards();
  lobby->Plus_Equipment(kWeapon, kIndex + 1, false);
  EXPECT_TRUE(qel->Get_Equipment_Bool(kWeapon, kIndex + 1));
  EXPECT_EQ(cards(), before);
}

}  // namespace
}  // namespace rvd::testing
