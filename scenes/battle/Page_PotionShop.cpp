/*
 * Builds the potion panel's widgets and stores references to them in a Shop_Battle_Manager. The
 * manager sits on an object of its own, created without the panel as parent, so hiding the panel
 * does not hide it. Buttons reach the manager through a captured reference, and the two fold
 * buttons ask it to switch looks.
 */
#include "scenes/battle/Page_PotionShop.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"
#include "shop/potions/Shop_Battle_Manager.hpp"

namespace rvd::scene {

namespace {

namespace n = names::battle;
using kit::ui_label;

/// A sprite object whose name is also its look.
eng::Ref<eng::ui::Sprite> sprite(eng::SceneBuilder& b, std::string_view name, eng::Obj parent) {
  return kit::ui_sprite(b, name, parent, std::string(name));
}

}  // namespace

void build_potion_shop_page(eng::SceneBuilder& b, eng::Obj panel) {
  Shop_Battle_Manager& shop = b.add<Shop_Battle_Manager>(b.object(n::kShopBattleManager));
  // The order is the contract: entry i names the label stored at index i, so 0 is monster potions,
  // 1 trainer potions and 2 eggs. The loop runs to the size of the manager's field, so a larger
  // field needs more names here.
  const std::string_view counts[] = {n::kLabelPotionMonster, n::kLabelPotionTrainer, n::kLabelEgg};
  for (std::size_t i = 0; i < shop.Label_Potion_EGG_Have.size(); ++i)
    shop.Label_Potion_EGG_Have[i] = ui_label(b, counts[i], panel);
  shop.Sprite_Icon_Trainer_Potion = sprite(b, n::kSpriteIconTrainerPotion, panel);
  shop.Label_Gem = ui_label(b, n::kLabelGem, panel);
  shop.BTN_POTION_FULL_CHARGE = b.object(n::kBtnPotionFullCharge, panel);
  shop.BTN_POTION_FULL_CHARGED_END = b.object(n::kBtnPotionFullChargedEnd, panel, false);
  shop.Sprite_Alpha_Potion_Full_Charge =
      sprite(b, n::kSpriteAlphaPotionFullCharge, shop.BTN_POTION_FULL_CHARGE);
  shop.Label_Price_Potion_Full_Charge =
      ui_label(b, n::kLabelPricePotionFullCharge, shop.BTN_POTION_FULL_CHARGE);
  shop.BTN_POTION_BUY_GEM = b.object(n::kBtnPotionBuyGem, panel);
  shop.BTN_POTION_BUY_LOCK = b.object(n::kBtnPotionBuyLock, panel, false);
  // Index 0 is the open look and 1 the folded one, which starts hidden. Each look carries its own
  // button, which passes the other look's index: the one under 0 sends 1, the one under 1 sends 0.
  shop.UI_POTION_SHOP_OPEN = {b.object(n::kPotionShopOpen, panel),
                              b.object(n::kPotionShopFolded, panel, false)};

  const eng::Ref<Shop_Battle_Manager> manager = &shop;
  scene_button(b, n::kBtnPotionFullAds, shop.BTN_POTION_FULL_CHARGE, manager, &Shop_Battle_Manager::tobuy_potion_full_ads);
  scene_button(b, n::kBtnPotionShopFold, shop.UI_POTION_SHOP_OPEN[0], [manager] {
    if (manager) manager->toopen_potion_shop(1);
  });
  scene_button(b, n::kBtnPotionShopUnfold, shop.UI_POTION_SHOP_OPEN[1], [manager] {
    if (manager) manager->toopen_potion_shop(0);
  });
}

}  // namespace rvd::scene
