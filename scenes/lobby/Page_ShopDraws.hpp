#pragma once
// Page_ShopDraws: the shop's draw counter (Shop_Draw) on the draw tab's pages: on the equipment
// page the weapon and skin gem draws, a draw button per box material and batch, the video draws of
// skins, weapons and random jewellery with their locked twins and countdowns, and the mileage
// exchanges; on the secret-book page the book draws for gems and for material 148, the book videos
// and the secret-book panel (UI_TB_VIEW). The counter itself sits on the lobby's root, so its prices
// are set and its countdowns run whether the page is open or not. No button offers the free
// eleven-item draw or the quest draws: the quests hand those out.
#include <string>
#include <string_view>

#include "engine/core/Obj.hpp"
#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Lobby_Main;
class Shop_Draw;
}  // namespace rvd

namespace rvd::names::lobby {

/// The counter's object.
inline constexpr std::string_view kShopDraw = "Shop_Draw";
/// The premium gem draws of weapons and of skins, by batch size 1, 11 and 55.
inline constexpr Numbered kBtnWeaponGem{"Btn_Weapon_Gem_"};
inline constexpr Numbered kBtnSkinGem{"Btn_Skin_Gem_"};
/// Their gem prices ("2,000"), by batch size.
inline constexpr Numbered kLabelPriceWeaponGem{"Label_Price_Weapon_Gem_"};
inline constexpr Numbered kLabelPriceSkinGem{"Label_Price_Skin_Gem_"};
/// The draw paid with box material 151..161, by batch size: "Btn_Box_153_11".
inline std::string btn_box(int material, int batch_size) {
  return "Btn_Box_" + std::to_string(material) + "_" + std::to_string(batch_size);
}
/// A video draw's button, its locked twin shown while it cools down, and the countdown on the twin,
/// by cooldown slot (1, 2, 11 to 14 on the equipment page; 4 and 5 on the secret-book page).
inline constexpr Numbered kBtnAds{"Btn_Ads_"};
inline constexpr Numbered kBtnAdsLocked{"Btn_Ads_Locked_"};
inline constexpr Numbered kLabelLastTimeAds{"Label_LastTime_Ads_"};
/// The mileage exchanges 1 to 10 and their prices.
inline constexpr Numbered kBtnMileage{"Btn_Mileage_"};
inline constexpr Numbered kLabelPriceMileage{"Label_Price_Mileage_"};
/// The secret-book draws for gems and for material 148, by batch 1 to 3 (1, 11, 55 books), with
/// their prices.
inline constexpr Numbered kBtnTbGem{"Btn_TB_Gem_"};
inline constexpr Numbered kLabelPriceTb{"Label_Price_TB_"};
inline constexpr Numbered kBtnTbMat{"Btn_TB_Mat_"};
inline constexpr Numbered kLabelPriceTbMat{"Label_Price_TB_Mat_"};
/// The secret-book panel: the draw level ("Level 2"), its experience ("120 / 450") and bar, the
/// material 148 held, and a row per offset 1 to 6 with the book's number, chance and picture.
inline constexpr std::string_view kUiTbView = "UI_TB_VIEW";
inline constexpr std::string_view kLabelDrawLv = "Label_Draw_Lv";
inline constexpr std::string_view kLabelDrawExp = "Label_Draw_Exp";
inline constexpr std::string_view kBarDrawExp = "Bar_Draw_Exp";
inline constexpr std::string_view kLabelNowHaveM148 = "Label_Now_Have_m148";
inline constexpr Numbered kLabelTbNo{"Label_TB_No_"};
inline constexpr Numbered kLabelTbPersent{"Label_TB_Persent_"};
inline constexpr Numbered kSpriteTbBg{"Sprite_TB_Bg_"};
inline constexpr Numbered kSpriteTbRound{"Sprite_TB_Round_"};
inline constexpr Numbered kSpriteTbIcon{"Sprite_TB_Icon_"};

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// The draw tab's pages: 1 the equipment draws, 5 the secret-book draws.
inline constexpr int kDrawPageEquipment = 1;
inline constexpr int kDrawPageSecretBooks = 5;

/// Where the counter goes: its own object under `counter`, and its two pages' contents.
struct ShopDrawsPlaces {
  eng::Obj counter;
  eng::Obj equipment;
  eng::Obj books;
};

/// Builds the counter at `at`.
Shop_Draw& build_shop_draws_page(eng::SceneBuilder& b, const ShopDrawsPlaces& at);
/// Builds the counter on the lobby's root and the draw tab's pages of its hub (built before).
Shop_Draw& build_shop_draws_page(eng::SceneBuilder& b, Lobby_Main& lobby);

}  // namespace rvd::scene
