// The draws themselves: an item of a rolled rarity through the lobby wallet with its cards and its
// count, the first-skin bonus, the secret books with their draw level, and the free draws that
// write straight into the record.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/record/DataManager.hpp"
#include "data/record/TrackingManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "shop/draws/Shop_Draw.hpp"

namespace rvd {

namespace {

constexpr int kNormalDraw = 1;
constexpr int kPremiumDraw = 2;
constexpr int kSkinKind = EquipmentType::Skin;
constexpr int kBookKind = EquipmentType::SecretBook;
/// The first-skin bonus: 3 stars on the normal draw, 3 or 4 on the premium draw.
constexpr int kBonusStars = 3;
constexpr int kBonusRareStarsLast = 4;
/// Items in the two batch sizes.
constexpr int kEleven = 11;
constexpr int kFiftyFive = 55;
/// Secret books in batches 1, 2 and 3.
constexpr std::array<int, 4> kBooksInBatch = {0, 1, 11, 55};
/// Free draws: `rare_` 99 asks for the normal free odds.
constexpr int kNormalFreeOdds = 99;
/// The kinds a free draw picks among, by its item type 0 and 1; types 2 and 3 are a ring and a pet,
/// any other a helmet.
constexpr std::array<int, 8> kFreeAnyKinds = {3, 4, 5, 6, 7, 8, 11, 15};
constexpr std::array<int, 6> kFreeArmourKinds = {3, 4, 5, 6, 7, 8};
constexpr int kRingKind = 11;
constexpr int kPetKind = 15;
constexpr int kHelmetKind = 3;

GameData& record() { return DataManager::Instance()->gameData; }

void upgrade_sound() {
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Upgrade(0);
}

void count_draw(int items) {
  if (TrackingManager* tracking = TrackingManager::instance.get()) tracking->TRK_DRAW_EQUIPMENT(items);
}

}  // namespace

// ---- draws through the lobby wallet ------------------------------------------------------------

Shop_Draw::Drawn Shop_Draw::draw_item(int kind, int draw_type, bool bonus) {
  Lobby_Main& lobby = *Lobby_Main::instance;
  int rare = lobby.Get_Equipments_Rare_Draw_by_Draw_Type(kind, draw_type);
  if (bonus && kind == kSkinKind) {
    // The first skin of a player's first batch is a good one, once for each draw kind.
    GameData& d = record();
    if (draw_type == kNormalDraw && !d.FIRST_GET_SKIN) {
      d.FIRST_GET_SKIN = true;
      rare = kBonusStars;
    } else if (draw_type == kPremiumDraw && !d.FIRST_GET_SKIN_RARE) {
      d.FIRST_GET_SKIN_RARE = true;
      rare = eng::random().range(kBonusStars, kBonusRareStarsLast + 1);
    }
  }
  const int index = lobby.Get_Equipments_Index_by_Rare_Random(kind, rare);
  const bool is_new = lobby.toGet_Equipments_in_Lobby(kind, index);
  return {kind, index, is_new};
}

void Shop_Draw::ToDraw_Equipment_1x(int EQ_TYPE_, int DRAW_TYPE_) {
  if (!Lobby_Main::instance) return;
  const Drawn d = draw_item(EQ_TYPE_, DRAW_TYPE_, false);
  if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GETEQ_1X(d.kind, d.index, d.is_new);
  count_draw(1);
}

void Shop_Draw::draw_batch(const std::vector<int>& kinds, int draw_type, bool fifty_five) {
  if (!Lobby_Main::instance) return;
  std::vector<int> drawn_kinds, indexes;
  std::vector<bool> news;
  for (const int kind : kinds) {
    const Drawn d = draw_item(kind, draw_type, true);
    drawn_kinds.push_back(d.kind);
    indexes.push_back(d.index);
    news.push_back(d.is_new);
  }
  if (EffectManager* hub = EffectManager::instance.get()) {
    auto k = eng::make_shared_array(drawn_kinds);
    auto i = eng::make_shared_array(indexes);
    auto n = eng::make_shared_array(news);
    if (fifty_five) hub->UIPOPUP_GETEQ_55X(k, i, n);
    else hub->UIPOPUP_GETEQ_11X(k, i, n);
  }
  count_draw(static_cast<int>(kinds.size()));
}

void Shop_Draw::ToDraw_Equipment_11x(const std::vector<int>& EQ_TYPES_, int DRAW_TYPE_) {
  draw_batch(EQ_TYPES_, DRAW_TYPE_, false);
}

void Shop_Draw::ToDraw_Equipment_55x(const std::vector<int>& EQ_TYPES_, int DRAW_TYPE_) {
  draw_batch(EQ_TYPES_, DRAW_TYPE_, true);
}

void Shop_Draw::ToDraw_Equipment_11x_OneType(int EQ_TYPE_, int DRAW_TYPE_) {
  ToDraw_Equipment_11x(std::vector<int>(kEleven, EQ_TYPE_), DRAW_TYPE_);
}

void Shop_Draw::ToDraw_Equipment_55x_OneType(int EQ_TYPE_, int DRAW_TYPE_) {
  ToDraw_Equipment_55x(std::vector<int>(kFiftyFive, EQ_TYPE_), DRAW_TYPE_);
}

// ---- secret books ------------------------------------------------------------------------------

std::vector<Shop_Draw::Drawn> Shop_Draw::draw_books(int count) {
  std::vector<Drawn> books;
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return books;
  GameData& d = record();
  const int last = db->max_item_index(kBookKind);
  for (int n = 0; n < count; ++n) {
    const int index = db->Get_Draw_TB_Index();
    // The draw level comes from the record: a level outside 0..9 must not reach past the books.
    const auto i = static_cast<std::size_t>(index);
    if (index < 1 || index > last || i >= d.Eq_18_Tb_Bool.size() || i >= d.Eq_18_Tb_Have.size()) {
      eng::log().warning("Shop_Draw: secret book " + std::to_string(index) + " is outside the books; none given");
      continue;
    }
    const bool is_new = !d.Eq_18_Tb_Bool[i];
    if (is_new) d.Eq_18_Tb_Bool[i] = true;
    else d.Eq_18_Tb_Have[i] += 1;
    books.push_back({kBookKind, index, is_new});
  }
  return books;
}

void Shop_Draw::Get_Eq_TB_1x() {
  const std::vector<Drawn> books = draw_books(1);
  upgrade_sound();
  if (books.empty()) return;
  if (EffectManager* hub = EffectManager::instance.get())
    hub->UIPOPUP_GETEQ_1X(kBookKind, books.front().index, books.front().is_new);
}

namespace {

/// The card popup of a batch of books.
template <class Books>
void book_cards(const Books& books, bool fifty_five) {
  EffectManager* hub = EffectManager::instance.get();
  if (!hub || books.empty()) return;
  std::vector<int> kinds, indexes;
  std::vector<bool> news;
  for (const auto& b : books) {
    kinds.push_back(b.kind);
    indexes.push_back(b.index);
    news.push_back(b.is_new);
  }
  auto k = eng::make_shared_array(kinds);
  auto i = eng::make_shared_array(indexes);
  auto n = eng::make_shared_array(news);
  if (fifty_five) hub->UIPOPUP_GETEQ_55X(k, i, n);
  else hub->UIPOPUP_GETEQ_11X(k, i, n);
}

}  // namespace

void Shop_Draw::Get_eq_TB_11x() {
  const std::vector<Drawn> books = draw_books(kEleven);
  upgrade_sound();
  book_cards(books, false);
}

void Shop_Draw::Get_eq_TB_55x() {
  const std::vector<Drawn> books = draw_books(kFiftyFive);
  upgrade_sound();
  book_cards(books, true);
}

void Shop_Draw::Get_Eq_Drawed_TB(int type_) {
  if (type_ < 1 || type_ > 3) return;
  if (type_ == 1) Get_Eq_TB_1x();
  else if (type_ == 2) Get_eq_TB_11x();
  else Get_eq_TB_55x();
  Check_Lvup_Draw_Lv(kBooksInBatch[static_cast<std::size_t>(type_)]);
}

void Shop_Draw::Check_Lvup_Draw_Lv(int draw_numb) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  GameData& d = record();
  if (d.TB_DRAW_LV >= db->Max_Draw_Lv_Tb()) return;
  d.TB_DRAW_EXP = saturate_to_int(static_cast<std::int64_t>(d.TB_DRAW_EXP) + draw_numb);
  const int need = DataBaseScript::Need_Exp_DRAW_TB(d.TB_DRAW_LV);
  if (d.TB_DRAW_EXP < need) return;
  // One level a call; the surplus counts toward the next level at the next call.
  d.TB_DRAW_LV += 1;
  d.TB_DRAW_EXP -= need;
}

// ---- free and quest draws ----------------------------------------------------------------------

void Shop_Draw::free_item(bool random_rare_, int rare_, int type_item_) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  int rare = rare_;
  if (random_rare_) rare = rare_ == kNormalFreeOdds ? db->Get_Draw_Eq_Normal() : db->Get_Draw_Wp_Rare();
  int kind = kHelmetKind;
  if (type_item_ == 0) kind = db->Random_Get_Select_One(kFreeAnyKinds);
  else if (type_item_ == 1) kind = db->Random_Get_Select_One(kFreeArmourKinds);
  else if (type_item_ == 2) kind = kRingKind;
  else if (type_item_ == 3) kind = kPetKind;
  const int index = db->Get_Eq_Index_By_Rare(kind, rare);
  ItemKindModel(record(), &eng::log()).grant(kind, index);
}

void Shop_Draw::Get_Eq_1(bool random_rare_, int rare_, int type_item_) {
  free_item(random_rare_, rare_, type_item_);
  upgrade_sound();
}

void Shop_Draw::Get_eq_11x(bool random_rare_, int rare_, int type_item_) {
  for (int n = 0; n < kEleven; ++n) free_item(random_rare_, rare_, type_item_);
  upgrade_sound();
}

}  // namespace rvd
