/*
 * Fills hub pages with the passes' rewards, the magic shop's goods and the coupon entry, and links
 * the widgets to the components that act on them. Passes 1 and 2 are plain tier buttons kept in
 * arrays on Shop_Script, which also handles their presses. Passes 3 and 4 and the magic shop use
 * row components that handle their own presses and are appended to the counter's lists. The hub's
 * page groups and the counter must exist before build_shop_packs_page runs.
 */
#include "scenes/lobby/Page_ShopPacks.hpp"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "collection/views/UI_EQ.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/rows/Btn_Lvpacks_Pass.hpp"
#include "lobby/rows/Btn_Shop_MagicShop2.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"
#include "shop/counter/Shop_Script.hpp"
#include "shop/coupons/Connect_Manager.hpp"
#include "shop/coupons/CouponManager.hpp"
#include "shop/coupons/Coupon_Tavrin.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;
using kit::ui_label;
using S = Shop_Script;

/// Page `page` of the hub's page group `group`.
eng::Obj group_page(const Lobby_Main& lobby, std::string_view group, int page) {
  // The name is matched in kPageGroupRows and the same index then read in Page_Groups. An unknown
  // group ends in the logic_error below, and a page number past the group's end throws from at(),
  // so a wrong page stops the build.
  for (std::size_t g = 0; g < Lobby_Main::kPageGroups; ++g)
    if (Lobby_Main::kPageGroupRows[g].name == group) return lobby.Page_Groups[g].pages.at(static_cast<std::size_t>(page));
  throw std::logic_error("the shop's passes need the hub's page group " + std::string(group));
}

/// A sprite object whose name is also its look.
eng::Ref<eng::ui::Sprite> sprite(eng::SceneBuilder& b, std::string_view name, eng::Obj parent) {
  return kit::ui_sprite(b, name, parent, std::string(name));
}

/// The tier buttons and marks of pass 1 or 2.
struct GoalPackNames {
  names::Numbered get, end, locked;
};

// The references pick one pass's arrays up front, so the loop writes straight into the counter.
// Any pass other than 1 is treated as 2.
void goal_pack(eng::SceneBuilder& b, S& counter, eng::Obj page, int pass) {
  const eng::Ref<S> c = &counter;
  const GoalPackNames names = pass == 1 ? GoalPackNames{n::kBtnGoalPackGet, n::kGoalPackGetEnd, n::kGoalPackLocked}
                                        : GoalPackNames{n::kBtnGoalPack2Get, n::kGoalPack2GetEnd, n::kGoalPack2Locked};
  auto& get = pass == 1 ? counter.BTN_GOALPACK_GET : counter.BTN_GOALPACK2_GET;
  auto& end = pass == 1 ? counter.BTN_GOALPACK_GET_END : counter.BTN_GOALPACK2_GET_END;
  auto& locked = pass == 1 ? counter.BTN_GOALPACK_LOCKED : counter.BTN_GOALPACK2_LOCKED;
  auto& faces = pass == 1 ? counter.SPRITE_BTN_GOALPACK_GET : counter.SPRITE_BTN_GOALPACK2_GET;
  for (int t = 0; t < S::kGoalPackTiers; ++t) {
    const auto i = static_cast<std::size_t>(t);
    // Pass and tier are captured by value, as the loop's variables are gone by the time of a
    // press. Tier 2 of pass 2 calls get_reward_goalpack2(2).
    get[i] = scene_button(b, names.get(t), page, [c, pass, t] {
      if (!c) return;
      if (pass == 1) c->get_reward_goalpack(t);
      else c->get_reward_goalpack2(t);
    });
    faces[i] = &b.add<eng::ui::Sprite>(get[i]);
    // The end mark starts hidden, while the locked mark keeps the default state of a new object.
    end[i] = b.object(names.end(t), page, false);
    locked[i] = b.object(names.locked(t), page);
  }
}

/// An item cell on a new object `name`.
eng::Ref<ItemCell> item_cell(eng::SceneBuilder& b, const std::string& name, eng::Obj parent) {
  // Each cell has its own object because the child names below, such as "No" and "Icon", repeat in
  // every cell and are told apart only by their parent.
  const eng::Obj o = b.object(name, parent);
  UI_EQ& cell = b.add<UI_EQ>(o);
  cell.Label_no = ui_label(b, "No", o);
  cell.Sprite_Icon_Eq = sprite(b, "Icon", o);
  cell.Sprite_Icon_Eq_Soul = sprite(b, "Soul", o);
  cell.Sprite_Round_Color = {sprite(b, "Frame_0", o), sprite(b, "Frame_1", o)};
  cell.Label_Numb = ui_label(b, "Numb", o);
  return &cell;
}

/// The ten tier rows of pass 3 or 4.
void ladder(eng::SceneBuilder& b, S& counter, eng::Obj page, int pass) {
  // Rows are appended in tier order, so a row's index equals its tier only if the list was empty
  // at the start.
  auto& rows = pass == 3 ? counter.Invens_Goalpack_3 : counter.Invens_Goalpack_4;
  for (int t = 0; t < S::kLadderTiers; ++t) {
    const eng::Obj holder = b.object(n::pass_row(pass, n::kPassRow, t), page);
    Btn_Lvpacks_Pass& row = b.add<Btn_Lvpacks_Pass>(holder);
    const eng::Ref<Btn_Lvpacks_Pass> r = &row;
    // The buttons pass no argument to the row's methods, so these two fields are what identifies
    // the row: the third row of pass 4 holds 4 and 2.
    row.Lvpack_Numb = pass;
    row.Numb = t;
    row.Label_Name = ui_label(b, n::pass_row(pass, n::kPassRowName, t), holder);
    row.Item_Free = item_cell(b, n::pass_row(pass, n::kPassRowItemFree, t), holder);
    row.Item_Buy = item_cell(b, n::pass_row(pass, n::kPassRowItemBuy, t), holder);
    row.Btn_Get = scene_button(b, n::pass_row(pass, n::kPassRowGet, t), holder, r, &Btn_Lvpacks_Pass::get_reward_goalpack);
    row.Btn_Getted = b.object(n::pass_row(pass, n::kPassRowGetted, t), holder, false);
    row.Btn_Get_Free = scene_button(b, n::pass_row(pass, n::kPassRowGetFree, t), holder, r,
                                    &Btn_Lvpacks_Pass::get_reward_goalpack_free);
    row.Btn_Getted_Free = b.object(n::pass_row(pass, n::kPassRowGettedFree, t), holder, false);
    // Index 0 is the face of Btn_Get and index 1 that of Btn_Get_Free; both buttons must exist by
    // now, since the sprites are added to their objects.
    row.Sprite_Btn_Get = {&b.add<eng::ui::Sprite>(row.Btn_Get), &b.add<eng::ui::Sprite>(row.Btn_Get_Free)};
    rows.push_back(r);
  }
}

/// A row per magic-shop good.
void magic_shop_rows(eng::SceneBuilder& b, S& counter, eng::Obj page) {
  // Goods are numbered from 1 to the maximum inclusive, while the counter's list counts from 0: in
  // a list that began empty, good 1 sits at index 0.
  for (int g = 1; g <= editor::MAX_MAGICSHOP_INDEX; ++g) {
    const eng::Obj holder = b.object(n::kMagicShopRow(g), page);
    Btn_Shop_MagicShop2& row = b.add<Btn_Shop_MagicShop2>(holder);
    const eng::Ref<Btn_Shop_MagicShop2> r = &row;
    row.Numb = g;
    row.Label_No = ui_label(b, n::kLabelMagicShopNo(g), holder);
    row.Sprite_Item_Icon = {kit::ui_sprite(b, n::kSpriteMagicShopMaterial(g), holder, "m1"),
                            kit::ui_sprite(b, n::kSpriteMagicShopMonster(g), holder, "mm_1")};
    row.Sprite_Item_Soul = kit::ui_sprite(b, n::kSpriteMagicShopSoul(g), holder, "Icon_Soul_1");
    row.Label_Item_Numb = ui_label(b, n::kLabelMagicShopNumb(g), holder);
    // Both frames carry the same object name, so the plain one and the glowing one are told apart
    // by their place in this array, 0 and 1, and not by name.
    row.Sprite_RoundFlame = {kit::ui_sprite(b, n::kSpriteMagicShopFrame, holder, "frame"),
                             kit::ui_sprite(b, n::kSpriteMagicShopFrame, holder, "frame_glow")};
    row.Btn_Buy = scene_button(b, n::kBtnMagicShopBuy(g), holder, r, &Btn_Shop_MagicShop2::tobuy_ms2);
    row.Sprite_Buy = &b.add<eng::ui::Sprite>(row.Btn_Buy);
    // The price and its icon are children of the button, so it has to be made first and they move
    // and hide with it.
    row.Label_BuyPrice = ui_label(b, n::kLabelMagicShopPrice(g), row.Btn_Buy);
    row.Sprite_Buy_Icon = kit::ui_sprite(b, n::kSpriteMagicShopPriceIcon(g), row.Btn_Buy, "Icon_Gem");
    // Placed on the holder and not on the button, so it can be shown while the button is hidden.
    row.Btn_Buyed = b.object(n::kMagicShopBought(g), holder, false);
    counter.UI_BTNS_MAGICSHOPS.push_back(r);
  }
}

/// The coupon panel's widgets on `page`; the panel, its client and the connection questions
/// outside every panel, so that a reply finds the panel while its page is shut.
void coupons(eng::SceneBuilder& b, eng::Obj page) {
  Coupon_Tavrin& panel = b.add<Coupon_Tavrin>(b.object(n::kCouponTavrin));
  const eng::Ref<Coupon_Tavrin> p = &panel;
  // The field sits on the page but the panel does not, so this Ref, not the object tree, is what
  // connects them; the same goes for the text label.
  panel.Input_UIINPUT = &b.add<eng::ui::InputField>(b.object(n::kInputCoupon, page));
  panel.Label_Text_Coupon = ui_label(b, n::kLabelTextCoupon, page);
  scene_button(b, n::kBtnCouponSend, page, p, &Coupon_Tavrin::toinput_coupon);

  CouponManager& client = b.add<CouponManager>(b.object(n::kCouponManager));
  client.url = std::string(editor::kCouponUrl);
  client.secret = std::string(editor::kCouponSecret);
  b.add<Connect_Manager>(b.object(n::kConnectManager));
}

}  // namespace

// Meant to run once per counter: the ladders and the magic shop append to its lists, so a second
// run would leave every row in them twice. The calls do not depend on each other's order, as each
// fills a different page.
void build_shop_packs_page(eng::SceneBuilder& b, Lobby_Main& lobby_main, Shop_Script& counter) {
  goal_pack(b, counter, group_page(lobby_main, "UI_STATE_4_3", 0), 1);
  goal_pack(b, counter, group_page(lobby_main, "UI_STATE_4_3", 1), 2);
  ladder(b, counter, group_page(lobby_main, "UI_STATE_4_4", 0), 3);
  ladder(b, counter, group_page(lobby_main, "UI_STATE_4_4", 1), 4);
  magic_shop_rows(b, counter, group_page(lobby_main, "UI_STATE_4_SHOP", 3));
  coupons(b, group_page(lobby_main, "UI_STATE_6_OPTION", 1));
}

}  // namespace rvd::scene
