// The currency bar's material counts: each of the ten labels of materials 111 to 120, and the five
// of the small bar (116 to 120), shows its own material.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "LobbyScene.hpp"

namespace rvd::testing {
namespace {

using CurrencyBarMaterials = LobbyScene;

TEST_F(CurrencyBarMaterials, EachMaterialLabelShowsItsOwnMaterial) {
  // Every count differs, so a label that reads a neighbour shows it.
  for (int m = 111; m <= 120; ++m) record().Material_Have[static_cast<std::size_t>(m)] = m - 100;
  enter_lobby();
  ASSERT_EQ(bar->Label_M_111_120.size(), 10u);
  for (std::size_t k = 0; k < bar->Label_M_111_120.size(); ++k) {
    SCOPED_TRACE(111 + k);
    EXPECT_EQ(bar->Label_M_111_120[k]->text, std::to_string(11 + k));
  }
  ASSERT_EQ(bar->Label_MS_116_120.size(), 5u);
  for (std::size_t k = 0; k < bar->Label_MS_116_120.size(); ++k) {
    SCOPED_TRACE(116 + k);
    EXPECT_EQ(bar->Label_MS_116_120[k]->text, std::to_string(16 + k));
  }
  // A change redraws them.
  lobby->Plus_Material(120, 5);
  EXPECT_EQ(bar->Label_M_111_120[9]->text, "25");
  EXPECT_EQ(bar->Label_MS_116_120[4]->text, "25");
}

}  // namespace
}  // namespace rvd::testing
