/*
 * Builds the draw counter and wires it both ways: each button calls a Shop_Draw method with one
 * int, and the sprites, labels and objects made here are stored in that component's members. The
 * overload taking ShopDrawsPlaces does the work and adds the component first, since the helpers
 * write into it; the Lobby_Main overload finds the two pages and delegates. Indexing differs by
 * group: batches of gem and box draws count from 0, while item kinds, exchanges, book batches and
 * cooldown slots are used directly as indexes.
 */
#include "scenes/lobby/Page_ShopDraws.hpp"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"
#include "shop/cards/UI_TB_VIEW.hpp"
#include "shop/draws/Shop_Draw.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;
using D = Shop_Draw;
using Handler = void (D::*)(int);

/// The batch sizes, by equipment batch number 0, 1, 2.
constexpr std::array<int, D::kBatches> kBatchSizes = {1, 11, 55};
/// The item kinds of the two gem draws.
constexpr int kWeaponKind = 1;
constexpr int kSkinKind = 2;

/// What a box's three buttons call (by batch), and the kind or random-box kind they pass.
struct BoxButtons {
  // Names the buttons and, less D::kFirstBox, gives the index into the counter's box arrays, so
  // the order of the table's rows does not matter.
  int material;
  // Must keep the order 1, 11, 55, because box_draws pairs entries 0, 1 and 2 with those sizes in
  // the button names.
  std::array<Handler, D::kBatches> draw;
  int argument;
};
constexpr std::array<Handler, D::kBatches> kNormalBox = {&D::tobuy_eq_normal_box_1X, &D::tobuy_eq_normal_box_11X,
                                                         &D::tobuy_eq_normal_box_55X};
constexpr std::array<Handler, D::kBatches> kRareBox = {&D::tobuy_eq_rare_box_1X, &D::tobuy_eq_rare_box_11X,
                                                       &D::tobuy_eq_rare_box_55X};
constexpr std::array<Handler, D::kBatches> kRandomNormalBox = {
    &D::tobuy_eq_random_normal_box_1X, &D::tobuy_eq_random_normal_box_11X, &D::tobuy_eq_random_normal_box_55X};
constexpr std::array<Handler, D::kBatches> kRandomRareBox = {
    &D::tobuy_eq_random_rare_box_1X, &D::tobuy_eq_random_rare_box_11X, &D::tobuy_eq_random_rare_box_55X};
/// The random-box kind of the armour box.
constexpr int kArmourBox = 3;
// The row for material 152 makes "Btn_Box_152_11" call tobuy_eq_rare_box_11X(2). The array's
// length is D::kBoxes, so a row left out would still compile, as an entry with material 0 and null
// handlers.
constexpr std::array<BoxButtons, D::kBoxes> kBoxButtons = {{
    {151, kNormalBox, 2},          // skins
    {152, kRareBox, 2},            // skins, premium
    {153, kNormalBox, 1},          // weapons
    {154, kRareBox, 1},            // weapons, premium
    {155, kRandomNormalBox, kArmourBox},
    {156, kRandomRareBox, kArmourBox},
    {157, kNormalBox, 15},         // pets
    {158, kNormalBox, 11},         // rings
    {159, kNormalBox, 9},          // necklaces
    {160, kNormalBox, 10},         // earrings
    {161, kNormalBox, 0},          // monsters
}};

/// The video draws of each page, by cooldown slot; the skin videos ask through tobuy_skin_ads.
constexpr std::array<int, 6> kEquipmentVideos = {1, 2, 11, 12, 13, 14};
constexpr std::array<int, 2> kBookVideos = {4, 5};
// Slots 1 and 2 fall under this bound and call tobuy_skin_ads; higher ones, such as 4 or 11, call
// toads_view. A new skin video with a higher slot would need this test changed.
constexpr int kLastSkinVideo = 2;

/// A button `name` under `parent` calling `op` (`argument`) on the counter, with its sprite.
eng::Ref<eng::ui::Sprite> draw_button(eng::SceneBuilder& b, const std::string& name, eng::Obj parent,
                                      const eng::Ref<D>& draw, Handler op, int argument) {
  // The lambda keeps its own copies of the Ref, the method pointer and the argument, and tests the
  // Ref at each press, so a press does nothing when the Ref is null.
  const eng::Obj button = scene_button(b, name, parent, [draw, op, argument] {
    if (D* d = draw.get()) (d->*op)(argument);
  });
  // The sprite sits on the button's own object, so callers can use the returned Ref's obj() as the
  // parent for a price label.
  return &b.add<eng::ui::Sprite>(button);
}

// Weapons and skins share the three handlers, and only the kind passed tells them apart. At batch
// 1 the size is 11: the weapon button calls tobuy_eq_rare_gem_11X(1) and its price goes to
// Label_Price_Gem_Eq_11x[1].
void gem_draws(eng::SceneBuilder& b, D& d, eng::Obj page) {
  const eng::Ref<D> draw = &d;
  constexpr std::array<Handler, D::kBatches> gem = {&D::tobuy_eq_rare_gem_1X, &D::tobuy_eq_rare_gem_11X,
                                                    &D::tobuy_eq_rare_gem_55X};
  // The counter has one label array per batch size as separate members; pointers to them let the
  // loop choose by batch and still write into the counter itself.
  std::array<std::array<eng::Ref<eng::ui::Label>, D::kPriceLabelKinds>*, D::kBatches> labels = {
      &d.Label_Price_Gem_Eq_1x, &d.Label_Price_Gem_Eq_11x, &d.Label_Price_Gem_Eq_55x};
  for (std::size_t batch = 0; batch < D::kBatches; ++batch) {
    const int size = kBatchSizes[batch];
    // Stored before the label is made, because the label's parent is read back from this entry.
    d.Sprite_Buy_Btn_Wp_Gem[batch] = draw_button(b, n::kBtnWeaponGem(size), page, draw, gem[batch], kWeaponKind);
    (*labels[batch])[kWeaponKind] =
        kit::ui_label(b, n::kLabelPriceWeaponGem(size), d.Sprite_Buy_Btn_Wp_Gem[batch]->obj());
    d.Sprite_Buy_Btn_Skin_Gem[batch] = draw_button(b, n::kBtnSkinGem(size), page, draw, gem[batch], kSkinKind);
    (*labels[batch])[kSkinKind] =
        kit::ui_label(b, n::kLabelPriceSkinGem(size), d.Sprite_Buy_Btn_Skin_Gem[batch]->obj());
  }
}

void box_draws(eng::SceneBuilder& b, D& d, eng::Obj page) {
  const eng::Ref<D> draw = &d;
  for (const BoxButtons& box : kBoxButtons) {
    // No material may lie below D::kFirstBox: the cast would turn a negative difference into a
    // huge index, and the arrays are not bounds-checked here.
    const auto i = static_cast<std::size_t>(box.material - D::kFirstBox);
    d.Sprite_Buy_Btn_Eq_Boxs_1x[i] = draw_button(b, n::btn_box(box.material, 1), page, draw, box.draw[0], box.argument);
    d.Sprite_Buy_Btn_Eq_Boxs_11x[i] =
        draw_button(b, n::btn_box(box.material, 11), page, draw, box.draw[1], box.argument);
    d.Sprite_Buy_Btn_Eq_Boxs_55x[i] =
        draw_button(b, n::btn_box(box.material, 55), page, draw, box.draw[2], box.argument);
  }
}

/// A video button for `slot` and its locked twin with the countdown.
void video(eng::SceneBuilder& b, D& d, eng::Obj page, int slot) {
  const eng::Ref<D> draw = &d;
  // The slot is the index itself, so the counter's video arrays need at least 15 entries to hold
  // slot 14, with gaps for the slots that have no button.
  const auto s = static_cast<std::size_t>(slot);
  const Handler ask = slot <= kLastSkinVideo ? &D::tobuy_skin_ads : &D::toads_view;
  d.BTN_ON_ADS[s] = draw_button(b, n::kBtnAds(slot), page, draw, ask, slot)->obj();
  // The twin is hidden as the scene is saved; the counter shows it while the slot cools.
  d.BTN_LOCKED_ADS[s] = b.object(n::kBtnAdsLocked(slot), page, false);
  b.add<eng::ui::Sprite>(d.BTN_LOCKED_ADS[s]).sprite_name = "btn_locked";
  // Placed under the twin rather than the page, so the countdown is shown and hidden along with
  // it.
  d.Label_LastTime_Ads[s] = kit::ui_label(b, n::kLabelLastTimeAds(slot), d.BTN_LOCKED_ADS[s]);
}

void mileage(eng::SceneBuilder& b, D& d, eng::Obj page) {
  const eng::Ref<D> draw = &d;
  // Exchanges run from 1 to kExchanges inclusive and entry 0 stays unset, so the arrays need one
  // entry more than there are exchanges.
  for (int x = 1; x <= D::kExchanges; ++x) {
    const auto i = static_cast<std::size_t>(x);
    d.Sprite_Buy_Mileage[i] = draw_button(b, n::kBtnMileage(x), page, draw, &D::tobuy_mileage, x);
    d.Label_Price_Mileage[i] = kit::ui_label(b, n::kLabelPriceMileage(x), d.Sprite_Buy_Mileage[i]->obj());
  }
}

void book_draws(eng::SceneBuilder& b, D& d, eng::Obj page) {
  const eng::Ref<D> draw = &d;
  // Batches start at 1 here, and kBookBatchEntries counts the unused entry 0 as well, hence the
  // strict comparison. Batch 2 gets a gem button calling tobuy_tb_gem(2) and a material button
  // calling tobuy_tb_mat(2).
  for (int batch = 1; batch < D::kBookBatchEntries; ++batch) {
    const auto i = static_cast<std::size_t>(batch);
    d.Sprite_Buy_TB[i] = draw_button(b, n::kBtnTbGem(batch), page, draw, &D::tobuy_tb_gem, batch);
    d.Label_Price_TB[i] = kit::ui_label(b, n::kLabelPriceTb(batch), d.Sprite_Buy_TB[i]->obj());
    d.Sprite_Buy_TB_MAT[i] = draw_button(b, n::kBtnTbMat(batch), page, draw, &D::tobuy_tb_mat, batch);
    d.Label_Price_TB_MAT[i] = kit::ui_label(b, n::kLabelPriceTbMat(batch), d.Sprite_Buy_TB_MAT[i]->obj());
  }
}

UI_TB_VIEW& book_panel(eng::SceneBuilder& b, eng::Obj page) {
  const eng::Obj o = b.object(n::kUiTbView, page);
  UI_TB_VIEW& view = b.add<UI_TB_VIEW>(o);
  view.Label_Draw_Lv = kit::ui_label(b, n::kLabelDrawLv, o);
  view.Label_Draw_Exp = kit::ui_label(b, n::kLabelDrawExp, o);
  view.Bar_Exp = kit::ui_bar(b, n::kBarDrawExp, o, "bar_exp");
  view.Label_Now_Have_m148 = kit::ui_label(b, n::kLabelNowHaveM148, o);
  // The arrays count from 0 but the object names from 1: k = 0 fills entry 0 with the widgets
  // numbered 1.
  for (int k = 0; k < UI_TB_VIEW::kRows; ++k) {
    const auto row = static_cast<std::size_t>(k);
    view.Sprite_Bg_Items[row] = kit::ui_sprite(b, n::kSpriteTbBg(k + 1), o, "bg_item");
    view.Sprite_Round_Items[row] = kit::ui_sprite(b, n::kSpriteTbRound(k + 1), o, "round_item");
    view.Sprite_Icon_Items[row] = kit::ui_sprite(b, n::kSpriteTbIcon(k + 1), o, "");
    view.Label_No_Items[row] = kit::ui_label(b, n::kLabelTbNo(k + 1), o);
    view.Label_Persent_Items[row] = kit::ui_label(b, n::kLabelTbPersent(k + 1), o);
  }
  return view;
}

}  // namespace

Shop_Draw& build_shop_draws_page(eng::SceneBuilder& b, const ShopDrawsPlaces& at) {
  D& d = b.add<D>(b.object(n::kShopDraw, at.counter));
  gem_draws(b, d, at.equipment);
  box_draws(b, d, at.equipment);
  for (const int slot : kEquipmentVideos) video(b, d, at.equipment, slot);
  mileage(b, d, at.equipment);
  book_draws(b, d, at.books);
  for (const int slot : kBookVideos) video(b, d, at.books, slot);
  d.UI_TB_INVEN = &book_panel(b, at.books);
  return d;
}

Shop_Draw& build_shop_draws_page(eng::SceneBuilder& b, Lobby_Main& lobby) {
  const Lobby_Main::PageGroup* draws = nullptr;
  // Finds the draw tab by which Lobby_Main member its row points to, not by position. This relies
  // on kPageGroupRows[g] and Page_Groups[g] describing the same group.
  for (std::size_t g = 0; g < Lobby_Main::kPageGroups; ++g)
    if (Lobby_Main::kPageGroupRows[g].state == &Lobby_Main::UI_STATE_4_2) draws = &lobby.Page_Groups[g];
  // The secret-book page has the higher index, 5, so this one test covers both lookups below: six
  // pages pass, five throw. It also stops a build where the hub has not filled its pages yet.
  if (!draws || draws->pages.size() <= static_cast<std::size_t>(kDrawPageSecretBooks))
    throw std::logic_error("the draw counter needs the hub's draw tab with its pages");
  return build_shop_draws_page(b, {lobby.obj(), draws->pages[kDrawPageEquipment], draws->pages[kDrawPageSecretBooks]});
}

}  // namespace rvd::scene
