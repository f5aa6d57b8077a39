#pragma once
// Page_ShopPacks: the shop's level passes, the magic shop's goods and the coupon panel. Passes 1
// and 2 sit on the two pages of the shop's "UI_STATE_4_3" group, a claim button, a claimed mark and
// a locked mark per tier; passes 3 and 4 on the two pages of "UI_STATE_4_4", a row per tier with
// its two rewards and a claim button per track. The magic shop's rows sit on the shop's magic-shop
// tab beside its resets. The coupon panel's field and send button are on the option panel's second
// page; the panel's component and its client stand outside every panel, so a request goes on, and
// its reply is shown, while the page is shut.
#include <string>
#include <string_view>

#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Lobby_Main;
class Shop_Script;
}  // namespace rvd

namespace rvd::names::lobby {

// ---- level passes 1 and 2, by tier 0..4 ----------------------------------------------------------
inline constexpr Numbered kBtnGoalPackGet{"Btn_GoalPack_Get_"};
inline constexpr Numbered kGoalPackGetEnd{"GoalPack_Get_End_"};
inline constexpr Numbered kGoalPackLocked{"GoalPack_Locked_"};
inline constexpr Numbered kBtnGoalPack2Get{"Btn_GoalPack2_Get_"};
inline constexpr Numbered kGoalPack2GetEnd{"GoalPack2_Get_End_"};
inline constexpr Numbered kGoalPack2Locked{"GoalPack2_Locked_"};

// ---- level passes 3 and 4: a row per tier 0..9 ---------------------------------------------------
/// The parts of a tier row, named by pass_row(pass, part, tier): the row itself, its title, its two
/// item cells, the pass track's claim button and claimed look, the free track's.
inline constexpr std::string_view kPassRow = "Row";
inline constexpr std::string_view kPassRowName = "Label_Name";
inline constexpr std::string_view kPassRowItemFree = "Item_Free";
inline constexpr std::string_view kPassRowItemBuy = "Item_Buy";
inline constexpr std::string_view kPassRowGet = "Btn_Get";
inline constexpr std::string_view kPassRowGetted = "Btn_Getted";
inline constexpr std::string_view kPassRowGetFree = "Btn_Get_Free";
inline constexpr std::string_view kPassRowGettedFree = "Btn_Getted_Free";
/// "Lvpack_<pass>_<part>_<tier>", e.g. "Lvpack_3_Btn_Get_2".
inline std::string pass_row(int pass, std::string_view part, int tier) {
  return "Lvpack_" + std::to_string(pass) + "_" + std::string(part) + "_" + std::to_string(tier);
}

// ---- the magic shop, by good 1..MAX_MAGICSHOP_INDEX -----------------------------------------------
inline constexpr Numbered kMagicShopRow{"Magic_Shop_Row_"};
inline constexpr Numbered kLabelMagicShopNo{"Label_Magic_Shop_No_"};
inline constexpr Numbered kSpriteMagicShopMaterial{"Sprite_Magic_Shop_Material_"};
inline constexpr Numbered kSpriteMagicShopMonster{"Sprite_Magic_Shop_Monster_"};
inline constexpr Numbered kSpriteMagicShopSoul{"Sprite_Magic_Shop_Soul_"};
inline constexpr Numbered kLabelMagicShopNumb{"Label_Magic_Shop_Numb_"};
inline constexpr Numbered kLabelMagicShopPrice{"Label_Magic_Shop_Price_"};
inline constexpr Numbered kSpriteMagicShopPriceIcon{"Sprite_Magic_Shop_Price_Icon_"};
/// The buy button (its face is the button's sprite) and the bought look.
inline constexpr Numbered kBtnMagicShopBuy{"Btn_Magic_Shop_Buy_"};
inline constexpr Numbered kMagicShopBought{"Magic_Shop_Bought_"};
/// A row's two frames.
inline constexpr std::string_view kSpriteMagicShopFrame = "Sprite_Magic_Shop_Frame";

// ---- coupons -------------------------------------------------------------------------------------
/// The panel (Coupon_Tavrin) with its field and send button, the client (CouponManager) and the
/// connection questions (Connect_Manager).
inline constexpr std::string_view kCouponTavrin = "Coupon_Tavrin";
inline constexpr std::string_view kInputCoupon = "Input_Coupon";
inline constexpr std::string_view kLabelTextCoupon = "Label_Text_Coupon";
inline constexpr std::string_view kBtnCouponSend = "Btn_Coupon_Send";
inline constexpr std::string_view kCouponManager = "CouponManager";
inline constexpr std::string_view kConnectManager = "Connect_Manager";

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// The passes' buttons and rows and the magic shop's rows on the shop's pages, handed to the shop
/// counter, and the coupon panel with its client (built after the hub and the counter).
void build_shop_packs_page(eng::SceneBuilder& b, Lobby_Main& lobby_main, Shop_Script& counter);

}  // namespace rvd::scene
