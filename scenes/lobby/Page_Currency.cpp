/*
 * Builds two separate bars, each an object created without a parent, with one child object and
 * label per amount shown. The wallet's view component is filled first and then handed to the lobby
 * through Item_View_Script; the record bar's component is not passed to the lobby. Numbered labels
 * take their material number from a first number plus the array index.
 */
#include "scenes/lobby/Page_Currency.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Label.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/hub/Top_Infor_Data.hpp"
#include "lobby/hub/UI_Lobby_Item_Views.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;

/// The first material of each of the wallet's numbered label rows.
constexpr int kMainFirstMaterial = 111;
constexpr int kMainFirstBox = 151;
// Materials from 116 on also appear in the main bar's row; the name prefixes keep the two apart,
// as in "Label_M_m116" and "Label_MS_m116".
constexpr int kMagicShopFirstMaterial = 116;

void wallet_labels(eng::SceneBuilder& b, UI_Lobby_Item_Views& v) {
  const eng::Obj root = v.obj();
  // Takes the field by reference, so creating the label and binding it to the component happen in
  // one step.
  const auto label = [&](eng::Ref<eng::ui::Label>& field, std::string_view name) {
    field = &b.add<eng::ui::Label>(b.object(name, root));
  };
  label(v.Label_M_Gold, n::kLabelMGold);
  label(v.Label_M_Gem, n::kLabelMGem);
  label(v.Label_M_Ruby, n::kLabelMRuby);
  label(v.Label_M_Mileage, n::kLabelMMileage);
  label(v.Label_M_Sp, n::kLabelMSp);
  label(v.Label_M_Bosscoin, n::kLabelMBosscoin);
  label(v.Label_M_ExpStone, n::kLabelMExpStone);
  label(v.Label_M_147, n::kLabelM147);
  // Index 3 gives 111 + 3 = 114. The array's size sets the last material, so resizing the array
  // changes which labels exist.
  for (std::size_t i = 0; i < v.Label_M_111_120.size(); ++i)
    label(v.Label_M_111_120[i], n::kLabelMMaterial(kMainFirstMaterial + static_cast<int>(i)));
  for (std::size_t i = 0; i < v.Label_M_151_160.size(); ++i)
    label(v.Label_M_151_160[i], n::kLabelMMaterial(kMainFirstBox + static_cast<int>(i)));
  label(v.Label_MS_Ruby, n::kLabelMSRuby);
  label(v.Label_MS_BCoin, n::kLabelMSBCoin);
  label(v.Label_MS_m147, n::kLabelMSm147);
  label(v.Label_MS_m171, n::kLabelMSm171);
  label(v.Label_MS_m172, n::kLabelMSm172);
  for (std::size_t i = 0; i < v.Label_MS_116_120.size(); ++i)
    label(v.Label_MS_116_120[i], n::kLabelMSMaterial(kMagicShopFirstMaterial + static_cast<int>(i)));
  label(v.Label_MS_m150, n::kLabelMSm150);
  label(v.Label_EQ17_Ruby, n::kLabelEQ17Ruby);
  label(v.Label_EQ17_BCoin, n::kLabelEQ17BCoin);
}

void record_bar(eng::SceneBuilder& b) {
  const eng::Obj root = b.object(n::kTopInforData);
  Top_Infor_Data& bar = b.add<Top_Infor_Data>(root);
  const auto label = [&](std::string_view name) { return &b.add<eng::ui::Label>(b.object(name, root)); };
  bar.Label_Gold = label(n::kTopGold);
  bar.Label_Gem = label(n::kTopGem);
  bar.Label_Ruby = label(n::kTopRuby);
  bar.Label_M147 = label(n::kTopM147);
  // Appended in order of kind, so the list index is the potion kind.
  for (int k = 0; k < Top_Infor_Data::kPotionKinds; ++k) bar.Label_Potion.push_back(label(n::kTopPotion(k)));
}

}  // namespace

void build_currency_page(eng::SceneBuilder& b, Lobby_Main& lobby) {
  UI_Lobby_Item_Views& views = b.add<UI_Lobby_Item_Views>(b.object(n::kItemViews));
  wallet_labels(b, views);
  lobby.Item_View_Script = &views;
  record_bar(b);
}

}  // namespace rvd::scene
