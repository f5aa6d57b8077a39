// The draw counter's start, its redraws and the handlers of its buttons and video rewards.
#include "shop/draws/Shop_Draw.hpp"

#include <cstddef>
#include <string>

#include "data/record/DataManager.hpp"
#include "engine/core/Math.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "shell/services/FullAD_Ingame.hpp"
#include "shell/services/RewardHandlers.hpp"
#include "shop/cards/UI_TB_VIEW.hpp"

namespace rvd {

eng::Ref<Shop_Draw> Shop_Draw::instance;

namespace {

/// Draw kinds: the odds a draw rolls.
constexpr int kNormalDraw = 1;
// draw_kind picks this one when a handler's rare-card flag is set.
constexpr int kPremiumDraw = 2;
/// Items in a batch of 1, 11 and 55 (equipment batch numbers 0, 1, 2).
constexpr std::array<int, Shop_Draw::kBatches> kBatchSizes = {1, 11, 55};
/// The gem price of a batch of 11 and of 55, in single prices.
constexpr int kElevenPriceFactor = 10;
// A batch of 11 costs ten singles and one of 55 costs fifty, so a single price of 300 gives 3000
// and 15000.
constexpr int kFiftyFivePriceFactor = 50;
/// Item kinds with a gem price.
constexpr int kFirstPricedKind = 1;
// tobuy_eq_gem refuses kinds outside this range, and Set_Price_Down fills prices only within it.
constexpr int kLastPricedKind = 19;
/// Item kinds a draw can grant.
constexpr int kLastDrawnKind = 19;
/// The kinds whose gem buttons the dimming follows.
constexpr int kWeaponKind = 1;
constexpr int kSkinKind = 2;
/// A single secret book: 100 gems or 10 of material 148; batches of 11 cost 10 (gems) or 11
/// (material) single prices, batches of 55 cost 50 or 55.
constexpr int kBookGemPrice = 100;
constexpr int kBookMaterialPrice = 10;
constexpr std::array<int, Shop_Draw::kBookBatchEntries> kBookGemFactors = {0, 1, 10, 50};
// Indexed by book batch 1 to 3; entry 0 is a placeholder. With the single prices above, the gem
// prices come to 100, 1000 and 5000, and the material prices to 10, 110 and 550.
constexpr std::array<int, Shop_Draw::kBookBatchEntries> kBookMaterialFactors = {0, 1, 11, 55};
/// Entries of a mileage exchange's data: its price, its material and its count.
constexpr std::size_t kExchangePrice = 0;
// Entry 1 of the data is not used by this counter.
constexpr std::size_t kExchangeMaterial = 2;
constexpr std::size_t kExchangeCount = 3;
/// Alpha of a button the player cannot pay for.
constexpr eng::Color kLit{1, 1, 1, 1};
constexpr eng::Color kDimmed{1, 1, 1, 0.5f};

/// The video reward types (= cooldown slots) this counter pays, and their cooldowns in seconds.
constexpr int kSkinVideo = 1;
constexpr int kSkinVideo11 = 2;
constexpr int kBookVideo = 4;
constexpr int kBookVideo11 = 5;
constexpr int kWeaponVideo = 11;
constexpr int kWeaponVideo11 = 12;
constexpr int kRandomVideo = 13;
constexpr int kRandomVideo11 = 14;
constexpr float kShortCooldown = 600;
constexpr float kLongCooldown = 3600;
// Seven minutes, for the single skin video; the eleven-item skin video takes the long cooldown.
constexpr float kSkinCooldown = 420;
/// The kinds a random-kind video draws among: necklace, earring, ring, pet.
constexpr std::array<int, 4> kRandomVideoKinds = {9, 10, 11, 15};
/// Items in an eleven-item video.
constexpr int kElevenItems = 11;

// Equipment batches count from 0 and book batches from 1, so the two checks are not
// interchangeable.
bool batch_ok(int batch) { return batch >= 0 && batch < Shop_Draw::kBatches; }
bool book_batch_ok(int batch) { return batch >= 1 && batch <= 3; }
int draw_kind(bool rare_card) { return rare_card ? kPremiumDraw : kNormalDraw; }
// Only the colour changes here; the purchase handlers check the balance again themselves.
eng::Color alpha_for(bool dimmed) { return dimmed ? kDimmed : kLit; }

void click_sound() {
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

/// Entry `i` of a fixed list, 0 outside it.
template <class Array>
int price_at(const Array& prices, int i) {
  // The 0 for an index outside the list ends as a refusal, because the gem handler sells nothing
  // at a price of 0 or less.
  return i >= 0 && static_cast<std::size_t>(i) < prices.size() ? prices[static_cast<std::size_t>(i)] : 0;
}

}  // namespace

// ---- start and redraws -------------------------------------------------------------------------

void Shop_Draw::on_created() {
  instance = this;
  RewardHandlers& rewards = RewardHandlers::current();
  // Skin videos get their own ending because their single-item cooldown differs and they also save
  // to the cloud. The other six types share toend_ads_view, which tells them apart by number.
  for (const int type : {kSkinVideo, kSkinVideo11})
    rewards.add(type, *this, [this](int n) { toend_skin_ads(n); });
  for (const int type : {kBookVideo, kBookVideo11, kWeaponVideo, kWeaponVideo11, kRandomVideo, kRandomVideo11})
    rewards.add(type, *this, [this](int n) { toend_ads_view(n); });
}

void Shop_Draw::on_start() {
  // Prices come first: both redraws below compare balances with the tables this fills.
  Set_Price_Down();
  SetUI_Draw_UI();
  Check_Btns_Alpha();
}

void Shop_Draw::on_frame() { SetUI_Stream(); }

void Shop_Draw::Set_Price_Down() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  // Without the rules data the price tables and their labels stay as they were.
  if (!db) return;
  for (int kind = kFirstPricedKind; kind <= kLastPricedKind; ++kind) {
    const auto k = static_cast<std::size_t>(kind);
    Price_Equipments_Draw_1x[k] = db->Get_Price_Draw_Equipment(kind);
    // The product is formed wide and then clamped to int, so a very large single price tops out
    // instead of wrapping to a negative one.
    Price_Equipments_Draw_11x[k] = saturate_to_int(mul64(Price_Equipments_Draw_1x[k], kElevenPriceFactor));
    Price_Equipments_Draw_55x[k] = saturate_to_int(mul64(Price_Equipments_Draw_1x[k], kFiftyFivePriceFactor));
  }
  // Prices are filled for all the priced kinds, but only weapons and skins have their gem labels
  // written here.
  for (const int kind : {kWeaponKind, kSkinKind}) {
    const auto k = static_cast<std::size_t>(kind);
    set_text(Label_Price_Gem_Eq_1x[k], db->Get_String_Number_Gold(Price_Equipments_Draw_1x[k]));
    set_text(Label_Price_Gem_Eq_11x[k], db->Get_String_Number_Gold(Price_Equipments_Draw_11x[k]));
    set_text(Label_Price_Gem_Eq_55x[k], db->Get_String_Number_Gold(Price_Equipments_Draw_55x[k]));
  }
  // Starts at 1 because entry 0 of the book tables is not a batch.
  for (std::size_t batch = 1; batch < kBookBatchEntries; ++batch) {
    Price_TB_Draw[batch] = kBookGemPrice * kBookGemFactors[batch];
    Price_TB_Draw_Mat[batch] = kBookMaterialPrice * kBookMaterialFactors[batch];
  }
  for (int n = 1; n <= kExchanges; ++n) {
    const auto i = static_cast<std::size_t>(n);
    // The price is kept here for the dimming and for tobuy_mileage, which reads only the material
    // and count from the data again.
    Price_Mileage_Buy[i] = db->Get_Mileage_Data_Potion(n)[kExchangePrice];
    set_text(Label_Price_Mileage[i], db->Get_String_Number_Gold(Price_Mileage_Buy[i]));
  }
}

void Shop_Draw::SetUI_Draw_UI() {
  const DataStreamManager* slots = DataStreamManager::instance.get();
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    // Slots without a video button on this counter are skipped, so the loop can run over the whole
    // slot range.
    if (!BTN_ON_ADS[slot]) continue;
    // Without the slot manager nothing counts as cooling, and the video button is shown rather
    // than its locked twin.
    const bool cooling = slots && slots->BuffBool[slot];
    show(BTN_ON_ADS[slot], !cooling);
    show(BTN_LOCKED_ADS[slot], cooling);
  }
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  // A missing lobby counts as an empty wallet, which dims every button with a price above 0.
  const double gems = lobby ? lobby->Now_Gem() : 0;
  const double books = lobby ? lobby->Now_Material(kBookMaterial) : 0;
  for (std::size_t batch = 1; batch < kBookBatchEntries; ++batch) {
    set_text(Label_Price_TB[batch], int_text(Price_TB_Draw[batch]));
    // The comparison is strict, so an exact balance stays lit: 1000 gems light the batches at 100
    // and 1000 and dim the one at 5000.
    set_color(Sprite_Buy_TB[batch], alpha_for(gems < Price_TB_Draw[batch]));
    set_text(Label_Price_TB_MAT[batch], int_text(Price_TB_Draw_Mat[batch]));
    set_color(Sprite_Buy_TB_MAT[batch], alpha_for(books < Price_TB_Draw_Mat[batch]));
  }
  const double mileage = lobby ? lobby->Now_Mileage() : 0;
  for (std::size_t n = 1; n <= kExchanges; ++n)
    set_color(Sprite_Buy_Mileage[n], alpha_for(mileage < Price_Mileage_Buy[n]));
  // A slot that has just begun to cool shows its full time at once, not from the next frame.
  SetUI_Stream();
}

void Shop_Draw::Check_Btns_Alpha() {
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  const double gems = lobby ? lobby->Now_Gem() : 0;
  // Pointers to the three tables in batch order let one loop serve all the sizes; the order must
  // match kBatchSizes.
  const std::array<const std::array<int, kPriceKinds>*, kBatches> prices = {
      &Price_Equipments_Draw_1x, &Price_Equipments_Draw_11x, &Price_Equipments_Draw_55x};
  for (std::size_t batch = 0; batch < kBatches; ++batch) {
    set_color(Sprite_Buy_Btn_Skin_Gem[batch], alpha_for(gems < (*prices[batch])[kSkinKind]));
    set_color(Sprite_Buy_Btn_Wp_Gem[batch], alpha_for(gems < (*prices[batch])[kWeaponKind]));
  }
  for (std::size_t box = 0; box < kBoxes; ++box) {
    // Box button i stands for material kFirstBox + i. The price is one box per item, so 11 held
    // boxes light the 1 and 11 buttons and dim the 55 one.
    const double held = lobby ? lobby->Now_Material(kFirstBox + static_cast<int>(box)) : 0;
    set_color(Sprite_Buy_Btn_Eq_Boxs_1x[box], alpha_for(held < kBatchSizes[0]));
    set_color(Sprite_Buy_Btn_Eq_Boxs_11x[box], alpha_for(held < kBatchSizes[1]));
    set_color(Sprite_Buy_Btn_Eq_Boxs_55x[box], alpha_for(held < kBatchSizes[2]));
  }
}

void Shop_Draw::SetUI_Stream() {
  const DataStreamManager* slots = DataStreamManager::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!slots || !db) return;
  // Only cooling slots that have a time label are written. The remaining seconds are cut to a
  // whole number, so 59.9 is shown as 59.
  for (std::size_t slot = 0; slot < kSlots; ++slot)
    if (slots->BuffBool[slot] && Label_LastTime_Ads[slot])
      set_text(Label_LastTime_Ads[slot], db->SecondToTime_3(trunc_to_int(slots->TimeBuff[slot])));
}

// ---- the equipment handlers --------------------------------------------------------------------

void Shop_Draw::tobuy_eq_rare_gem_1X(int eq_type_) { tobuy_eq_gem(eq_type_, true, 0); }
// In these handlers the flag chooses premium or normal odds, and the last number is the batch: 0,
// 1 or 2 for 1, 11 or 55 items.
void Shop_Draw::tobuy_eq_rare_gem_11X(int eq_type_) { tobuy_eq_gem(eq_type_, true, 1); }
void Shop_Draw::tobuy_eq_rare_gem_55X(int eq_type_) { tobuy_eq_gem(eq_type_, true, 2); }
void Shop_Draw::tobuy_eq_normal_box_1X(int eq_type_) { tobuy_eq_box(eq_type_, false, 0); }
void Shop_Draw::tobuy_eq_normal_box_11X(int eq_type_) { tobuy_eq_box(eq_type_, false, 1); }
void Shop_Draw::tobuy_eq_normal_box_55X(int eq_type_) { tobuy_eq_box(eq_type_, false, 2); }
void Shop_Draw::tobuy_eq_rare_box_1X(int eq_type_) { tobuy_eq_box(eq_type_, true, 0); }
void Shop_Draw::tobuy_eq_rare_box_11X(int eq_type_) { tobuy_eq_box(eq_type_, true, 1); }
void Shop_Draw::tobuy_eq_rare_box_55X(int eq_type_) { tobuy_eq_box(eq_type_, true, 2); }
// The random handlers pass a draw type instead of an item kind; the kind is rolled separately for
// each item.
void Shop_Draw::tobuy_eq_random_normal_box_1X(int draw_type_) { tobuy_eq_box_Random(draw_type_, false, 0); }
void Shop_Draw::tobuy_eq_random_normal_box_11X(int draw_type_) { tobuy_eq_box_Random(draw_type_, false, 1); }
void Shop_Draw::tobuy_eq_random_normal_box_55X(int draw_type_) { tobuy_eq_box_Random(draw_type_, false, 2); }
void Shop_Draw::tobuy_eq_random_rare_box_1X(int draw_type_) { tobuy_eq_box_Random(draw_type_, true, 0); }
void Shop_Draw::tobuy_eq_random_rare_box_11X(int draw_type_) { tobuy_eq_box_Random(draw_type_, true, 1); }
void Shop_Draw::tobuy_eq_random_rare_box_55X(int draw_type_) { tobuy_eq_box_Random(draw_type_, true, 2); }

void Shop_Draw::tobuy_eq_gem(int eq_type_, bool bool_rare_card_, int Draw_Numb_Type) {
  // Every refusal comes before Minus_Gem, so a purchase that is turned down costs nothing.
  if (!input_gate_open() || !batch_ok(Draw_Numb_Type)) return;
  // Only the kinds with a gem price are sold for gems: a kind without one would draw for nothing.
  if (eq_type_ < kFirstPricedKind || eq_type_ > kLastPricedKind) return;
  Lobby_Main* lobby = Lobby_Main::instance.get();
  if (!lobby) return;
  const std::array<const std::array<int, kPriceKinds>*, kBatches> prices = {
      &Price_Equipments_Draw_1x, &Price_Equipments_Draw_11x, &Price_Equipments_Draw_55x};
  const int price = price_at(*prices[static_cast<std::size_t>(Draw_Numb_Type)], eq_type_);
  // A price of 0 or less means the table has no entry for this kind, and it must not turn into a
  // free draw.
  if (price <= 0 || lobby->Now_Gem() < price) return;
  lobby->Minus_Gem(price);
  // The flag affects only the odds; the gem price is the same with or without it.
  const int kind = draw_kind(bool_rare_card_);
  if (Draw_Numb_Type == 0) ToDraw_Equipment_1x(eq_type_, kind);
  else if (Draw_Numb_Type == 1) ToDraw_Equipment_11x_OneType(eq_type_, kind);
  else ToDraw_Equipment_55x_OneType(eq_type_, kind);
  // Runs after both the payment and the draw, so one save holds the two together.
  after_purchase(true);
}

void Shop_Draw::tobuy_eq_box(int eq_type_, bool bool_rare_card_, int Draw_Numb_Type) {
  if (!input_gate_open() || !batch_ok(Draw_Numb_Type)) return;
  // Kind 0 is accepted here, while the gem handler starts at kind 1 because it needs a price.
  if (eq_type_ < 0 || eq_type_ > kLastDrawnKind) return;
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  // The box depends on both the kind and the flag, so premium odds are paid for with the box that
  // belongs to them.
  const int box = db->Get_Box_Index_Eq_Type(eq_type_, bool_rare_card_);
  const int count = kBatchSizes[static_cast<std::size_t>(Draw_Numb_Type)];
  // One box is paid per item, without the gem batches' discount: batch 1 needs and takes 11 boxes,
  // batch 2 takes 55.
  if (lobby->Now_Material(box) < count) return;
  lobby->Minus_Material(box, count);
  const int kind = draw_kind(bool_rare_card_);
  if (Draw_Numb_Type == 0) ToDraw_Equipment_1x(eq_type_, kind);
  else if (Draw_Numb_Type == 1) ToDraw_Equipment_11x_OneType(eq_type_, kind);
  else ToDraw_Equipment_55x_OneType(eq_type_, kind);
  after_purchase(true);
}

void Shop_Draw::tobuy_eq_box_Random(int Draw_Type_, bool bool_rare_card_, int Draw_Numb_Type) {
  if (!input_gate_open() || !batch_ok(Draw_Numb_Type)) return;
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  const int box = db->Get_Box_Index_Eq_Type(Draw_Type_, bool_rare_card_);
  const int count = kBatchSizes[static_cast<std::size_t>(Draw_Numb_Type)];
  if (lobby->Now_Material(box) < count) return;
  lobby->Minus_Material(box, count);
  std::vector<int> kinds;
  // One roll per item, so a batch can mix kinds. The list must have exactly count entries, since
  // the 11 and 55 draws take their kinds from it.
  for (int i = 0; i < count; ++i) kinds.push_back(db->Get_Eq_Type_By_Random_Draw(Draw_Type_));
  const int kind = draw_kind(bool_rare_card_);
  // front() is valid because count is at least 1.
  if (Draw_Numb_Type == 0) ToDraw_Equipment_1x(kinds.front(), kind);
  else if (Draw_Numb_Type == 1) ToDraw_Equipment_11x(kinds, kind);
  else ToDraw_Equipment_55x(kinds, kind);
  after_purchase(true);
}

// ---- secret books and mileage ------------------------------------------------------------------

void Shop_Draw::tobuy_tb_gem(int type_) {
  if (!input_gate_open()) return;
  // The click comes before the checks, so it is heard even when the purchase is then refused for
  // lack of gems.
  click_sound();
  Lobby_Main* lobby = Lobby_Main::instance.get();
  if (!lobby || !book_batch_ok(type_)) return;
  // Safe to index because book_batch_ok has limited the type to 1 to 3.
  const int price = Price_TB_Draw[static_cast<std::size_t>(type_)];
  if (price <= 0 || lobby->Now_Gem() < price) return;
  lobby->Minus_Gem(price);
  Get_Eq_Drawed_TB(type_);
  // Passing false leaves out the cloud save, which this handler makes itself at the end, after the
  // book panel has been redrawn.
  after_purchase(false);
  if (UI_TB_VIEW* panel = UI_TB_INVEN.get()) panel->SetUI();
  if (DataManager* data = DataManager::Instance()) data->SaveData_Cloud_Draw();
}

void Shop_Draw::tobuy_tb_mat(int type_) {
  if (!input_gate_open()) return;
  click_sound();
  Lobby_Main* lobby = Lobby_Main::instance.get();
  if (!lobby || !book_batch_ok(type_)) return;
  const int price = Price_TB_Draw_Mat[static_cast<std::size_t>(type_)];
  // Paid in kBookMaterial instead of gems: batch 2 needs 110 of it and yields the same books as
  // the 1000-gem purchase.
  if (price <= 0 || lobby->Now_Material(kBookMaterial) < price) return;
  lobby->Minus_Material(kBookMaterial, price);
  Get_Eq_Drawed_TB(type_);
  // The same ending as the gem purchase: save and redraw here, then the book panel, then the
  // cloud.
  after_purchase(false);
  if (UI_TB_VIEW* panel = UI_TB_INVEN.get()) panel->SetUI();
  if (DataManager* data = DataManager::Instance()) data->SaveData_Cloud_Draw();
}

void Shop_Draw::tobuy_mileage(int numb_) {
  // Exchanges count from 1 to kExchanges; entry 0 of the price table is not for sale.
  if (!input_gate_open() || numb_ < 1 || numb_ > kExchanges) return;
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  // This is the price Set_Price_Down stored, the same one the label shows.
  const int price = Price_Mileage_Buy[static_cast<std::size_t>(numb_)];
  if (price <= 0 || lobby->Now_Mileage() < price) return;
  lobby->Minus_Mileage(price);
  const std::array<int, 4> goods = db->Get_Mileage_Data_Potion(numb_);
  lobby->Plus_Material(goods[kExchangeMaterial], goods[kExchangeCount]);
  // This handler does its own ending instead of calling after_purchase, and it makes no cloud
  // save.
  lobby->SAVE_DATA();
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Success(0);
  // Redrawn after the payment so that the exchange buttons dim against the mileage that is left.
  SetUI_Draw_UI();
  if (EffectManager* hub = EffectManager::instance.get())
    hub->UIPOPUP_GET_MATERIAL_FULL(goods[kExchangeMaterial], goods[kExchangeCount]);
}

// ---- videos, free and quest draws --------------------------------------------------------------

void Shop_Draw::toads_view(int numb_) {
  if (!input_gate_open()) return;
  click_sound();
  // Nothing is granted here. The number is the video's reward type, and the draw is made by the
  // handler that on_created registered under it.
  if (FullAD_Ingame* ads = FullAD_Ingame::instance.get()) ads->Show_Video_Ads_Admob(numb_, 0);
}

void Shop_Draw::tobuy_skin_ads(int numb_) { toads_view(numb_); }

void Shop_Draw::toend_skin_ads(int numb_) {
  // Any other number returns before the cooldown and the save, so it changes nothing.
  if (numb_ == kSkinVideo) ToDraw_Equipment_1x(kSkinKind, kNormalDraw);
  else if (numb_ == kSkinVideo11) ToDraw_Equipment_11x_OneType(kSkinKind, kNormalDraw);
  else return;
  // Must come before after_purchase, whose redraw reads the slot's flag and swaps the button for
  // its locked form. Type 1 cools for 420 seconds, type 2 for 3600.
  cool_down(numb_, numb_ == kSkinVideo ? kSkinCooldown : kLongCooldown);
  after_purchase(true);
}

void Shop_Draw::toend_ads_view(int numb_) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  switch (numb_) {
    case kBookVideo:
      Get_Eq_TB_1x();
      // The book cases report their item count to the draw level themselves: 1 here, 11 for the
      // larger video.
      Check_Lvup_Draw_Lv(1);
      break;
    case kBookVideo11:
      Get_eq_TB_11x();
      Check_Lvup_Draw_Lv(kElevenItems);
      break;
    case kWeaponVideo:
      ToDraw_Equipment_1x(kWeaponKind, kNormalDraw);
      break;
    case kWeaponVideo11:
      ToDraw_Equipment_11x_OneType(kWeaponKind, kNormalDraw);
      break;
    case kRandomVideo:
      // Leaving here skips the cooldown too, so a video that could not be paid out does not lock
      // its slot.
      if (!db) return;
      ToDraw_Equipment_1x(db->Random_Get_Select_One(kRandomVideoKinds), kNormalDraw);
      break;
    case kRandomVideo11: {
      if (!db) return;
      std::vector<int> kinds;
      // Eleven separate rolls among the four kinds, so the same kind can come up several times.
      for (int i = 0; i < kElevenItems; ++i) kinds.push_back(db->Random_Get_Select_One(kRandomVideoKinds));
      ToDraw_Equipment_11x(kinds, kNormalDraw);
      break;
    }
    default:
      // An unknown type must not reach the cooldown below, which would lock a slot for a video
      // that paid nothing.
      return;
  }
  // The single-item videos cool for 600 seconds and the eleven-item ones for 3600; type 4 is
  // short, type 5 long.
  const bool short_one = numb_ == kBookVideo || numb_ == kWeaponVideo || numb_ == kRandomVideo;
  cool_down(numb_, short_one ? kShortCooldown : kLongCooldown);
  // These videos save through the lobby and redraw, without the cloud save that the skin videos
  // make.
  after_purchase(false);
  // The secret-book panel follows the level the video's books raised, as after a purchase.
  if (numb_ == kBookVideo || numb_ == kBookVideo11)
    if (UI_TB_VIEW* panel = UI_TB_INVEN.get()) panel->SetUI();
}

void Shop_Draw::toopen_free_equipments() {
  if (!input_gate_open()) return;
  click_sound();
  // The same grant as the daily quest's and as types 2 and 9 of Get_Eq_Drawed; only this one is
  // followed by a save and a redraw here.
  Get_eq_11x(true, 99, 0);
  after_purchase(false);
}

void Shop_Draw::Get_Eq_Drawed(int type_) {
  // Types 0 and 1 give a single item and differ in the second argument; 2 and 9 give eleven, and
  // other types give nothing. There is no save or redraw in here.
  switch (type_) {
    case 0:
      Get_Eq_1(true, 1, 0);
      break;
    case 1:
      Get_Eq_1(true, 99, 0);
      break;
    case 2:
    case 9:
      Get_eq_11x(true, 99, 0);
      break;
    default:
      break;
  }
}

// Neither the input gate nor a cost is checked here, and the save is left to whoever calls it.
void Shop_Draw::to_open_daily_quest_11x() { Get_eq_11x(true, 99, 0); }

// ---- shared endings ----------------------------------------------------------------------------

void Shop_Draw::after_purchase(bool cloud) {
  // Callers must have finished paying and granting by now, since this saves the state as it
  // stands. The cloud save comes last, after the local one.
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA();
  SetUI_Draw_UI();
  if (!cloud) return;
  if (DataManager* data = DataManager::Instance()) data->SaveData_Cloud_Draw();
}

void Shop_Draw::cool_down(int slot, float seconds) {
  DataStreamManager* slots = DataStreamManager::instance.get();
  // The slot comes from a video type, so the range is checked before it is used as an index.
  if (!slots || slot < 0 || slot >= kSlots) return;
  // Time and flag belong together: the flag locks the button, and SetUI_Stream shows the time only
  // while the flag is set.
  slots->TimeBuff[static_cast<std::size_t>(slot)] = seconds;
  slots->BuffBool[static_cast<std::size_t>(slot)] = true;
  slots->Save_Time_Data_no_Save();
}

}  // namespace rvd
