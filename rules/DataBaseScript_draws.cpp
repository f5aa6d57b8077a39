// Draw odds and random picks: the rarity of every draw kind, the item of a wanted rarity, the
// secret-book offset, the skin merge, the box materials and the uniform picks from a list. The
// operations only roll and return numbers; the shop, the merge screen and the battle grant them.
#include <array>
#include <cstddef>
#include <cstdint>

#include "data/record/Random_Manager.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"
#include "rules/ChanceRoll.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {
namespace {

/// The line a pick by rarity writes when it gives up.
constexpr const char* kGaveUpLine = "Unlimit Bug";
/// What a pick by rarity returns when it gives up.
constexpr int kGaveUpIndex = 1;

// Rarity bands, rarest first.
constexpr std::array<ChanceBand, 3> kNormalFreeDraw{{{0, 1, 4}, {1, 6, 3}, {6, 31, 2}}};
constexpr int kNormalFreeDrawOtherwise = 1;
constexpr std::array<ChanceBand, 3> kMonsterDraw{{{0, 1, 5}, {1, 10, 4}, {10, 100, 3}}};
constexpr std::array<ChanceBand, 2> kEquipmentDrawNormal{{{0, 1, 3}, {1, 11, 2}}};
constexpr std::array<ChanceBand, 3> kEquipmentDrawPremium{{{0, 1, 4}, {1, 20, 3}, {20, 100, 2}}};
constexpr int kShopDrawOtherwise = 1;
constexpr int kDrawTypeNormal = 1;
constexpr int kDrawTypePremium = 2;
// Secret-book offsets: 6 (3 %), 5 (6 %), 4 (9 %), 3 (15 %), 2 (27 %), 1 (40 %).
constexpr std::array<ChanceBand, 5> kSecretBookOffsets{
    {{0, 3, 6}, {3, 9, 5}, {9, 18, 4}, {18, 33, 3}, {33, 60, 2}}};
constexpr int kSecretBookOffsetOtherwise = 1;
constexpr int kHighestSecretBookDrawLevel = 9;

// Premium free draw before the VIP shift: 4 below 3, 3 below 20, 2 below 100.
constexpr float kPremiumTop = 3.0f;
constexpr float kPremiumSecond = 20.0f;
constexpr float kPremiumThird = 100.0f;
constexpr int kPremiumOtherwise = 1;  // only a roll of exactly 100 without bonus

// VIP bonus: percentage points from each VIP total on.
struct VipStep {
  int from;
  float bonus;
};
constexpr std::array<VipStep, 5> kVipSteps{{{200, 4.0f}, {100, 3.0f}, {50, 2.0f}, {10, 1.0f}, {3, 0.3f}}};

// Displayed odds.
constexpr std::array<float, 3> kShownEquipmentNormal{89, 10, 1};   // rarities 1..3
constexpr std::array<float, 3> kShownEquipmentPremium{80, 19, 1};  // rarities 2..4
constexpr std::array<float, 3> kShownMonster{90, 9, 1};            // rarities 3..5
constexpr std::array<float, 5> kShownSecretBook{27, 15, 9, 6, 3};  // offsets 2..6
constexpr float kShownSecretBookOffsetOne = 40;
constexpr std::array<float, 6> kShownSkinMerge{40, 30, 10, 5, 4, 3};  // stars 1..6
constexpr float kShownSkinMergeOther = 5;

// Skin merge: stars 1 and 2 roll fresh; stars 3..6 take the pre-rolled number, which a reload
// before the next save repeats, so the player cannot retry a costly merge by restarting.
constexpr std::array<float, 6> kSkinMergeSuccess{40, 30, 10, 5, 4, 3};
constexpr int kFirstPreRolledStar = 3;
constexpr int kLastVipStar = 3;     // the VIP bonus helps stars 1..3 only
constexpr int kFirstDrawnSkin = 2;  // skin 1, the starting skin, is never a merge result

// Box materials.
constexpr int kBoxMonster = 161;
constexpr int kBoxWeapon = 153;
constexpr int kBoxSkin = 151;
constexpr int kBoxArmour = 155;
constexpr int kBoxNecklace = 159;
constexpr int kBoxEarring = 160;
constexpr int kBoxRing = 158;
constexpr int kBoxPet = 157;
constexpr int kBoxOther = 151;
constexpr int kDrawKindArmour = 3;

// The kinds an armour box holds: helmet, glove, armor, belt, wing, shoes.
constexpr std::array<int, 6> kArmourBoxKinds{3, 4, 5, 6, 7, 8};
constexpr int kArmourBoxDrawType = 3;
constexpr int kBoxKindOther = 3;

constexpr int kMagicshopSlot = 1;

/// Draws candidates until one passes; after kMaxDrawRetries failures gives up. `found` tells which.
struct Pick {
  int index = 0;
  bool found = false;
};
template <class Draw, class Test>
Pick pick_with_retries(Draw draw, Test pass) {
  Pick p;
  for (int tries = 0; tries < DataBaseScript::kMaxDrawRetries; ++tries) {
    p.index = draw();
    if (pass(p.index)) {
      p.found = true;
      return p;
    }
  }
  return p;
}

/// One uniform index from `first` to `last`, both included.
int uniform_index(int first, int last) { return eng::random().range(first, add_saturating_int(last, 1)); }

/// The next pre-rolled number; a fresh roll (logged) in a scene without the pre-rolled randoms.
float pre_rolled_number() {
  if (Random_Manager* r = Random_Manager::intance.get()) return r->Get_Random_Number();
  eng::log().warning("Random_Manager is missing; the skin merge rolls afresh");
  return roll_percent();
}

}  // namespace

// ---- rarity rolls ----

int DataBaseScript::Get_Draw_Eq_Normal() const {
  return pick_band(roll_percent(), kNormalFreeDraw, kNormalFreeDrawOtherwise);
}

int DataBaseScript::Get_Draw_Wp_Rare() const {
  // The VIP bonus moves every boundary up: rarity 4 gains v points, rarity 2 loses them.
  const float v = Get_Plus_Persent_Vip();
  const std::array<ChanceBand, 3> bands{{
      {0, kPremiumTop + v, 4},
      {kPremiumTop + v, kPremiumSecond + v, 3},
      {kPremiumSecond + v, kPremiumThird + v, 2},
  }};
  return pick_band(roll_percent(), bands, kPremiumOtherwise);
}

int DataBaseScript::Get_Rare_Draw_Equipments(int eq_type, int draw_type_) const {
  const float r = roll_percent();
  if (eq_type == EquipmentType::Monster) return pick_band(r, kMonsterDraw, kShopDrawOtherwise);
  if (draw_type_ == kDrawTypeNormal) return pick_band(r, kEquipmentDrawNormal, kShopDrawOtherwise);
  if (draw_type_ == kDrawTypePremium) return pick_band(r, kEquipmentDrawPremium, kShopDrawOtherwise);
  return kShopDrawOtherwise;
}

int DataBaseScript::Get_Draw_TB_Index() const {
  const int offset = pick_band(roll_percent(), kSecretBookOffsets, kSecretBookOffsetOtherwise);
  return saturate_to_int(static_cast<std::int64_t>(player_record().TB_DRAW_LV) + offset);
}

int DataBaseScript::Get_Index_Draw_Magicshop() const { return kMagicshopSlot; }

// ---- displayed odds ----

float DataBaseScript::Get_Draw_Persent_Equipment(int rare_per, int type_) const {
  if (type_ == kDrawTypeNormal) return table_entry(kShownEquipmentNormal, 1, rare_per, 0.0f);
  if (type_ == kDrawTypePremium) return table_entry(kShownEquipmentPremium, 2, rare_per, 0.0f);
  return 0;
}

float DataBaseScript::Get_Draw_Persent_Monster(int rare_per, int /*type_*/) const {
  return table_entry(kShownMonster, 3, rare_per, 0.0f);
}

float DataBaseScript::Get_Draw_Tb_Persent(int index_) const {
  return table_entry(kShownSecretBook, 2, index_, kShownSecretBookOffsetOne);
}

int DataBaseScript::Get_TB_INDEX_By_Rare(int rare_, int draw_lv) const {
  return saturate_to_int(static_cast<std::int64_t>(rare_) + draw_lv);
}

int DataBaseScript::Max_Draw_Lv_Tb() const { return kHighestSecretBookDrawLevel; }

float DataBaseScript::Get_Persent_Merge_Skin(int rare_) const {
  return table_entry(kShownSkinMerge, 1, rare_, kShownSkinMergeOther);
}

// ---- skin merge ----

int DataBaseScript::Get_Skin_Mix_Success(int skin_star_) const {
  // The fresh roll and the bonus are always taken, whatever the star.
  const float r = roll_percent();
  const float v = Get_Plus_Persent_Vip();
  if (skin_star_ < 1 || skin_star_ > static_cast<int>(kSkinMergeSuccess.size())) return 0;
  const float limit =
      kSkinMergeSuccess[static_cast<std::size_t>(skin_star_ - 1)] + (skin_star_ <= kLastVipStar ? v : 0.0f);
  const float n = skin_star_ < kFirstPreRolledStar ? r : pre_rolled_number();
  return n <= limit ? 1 : 0;
}

int DataBaseScript::Get_Index_Skin_By_Star(int getstar_) const {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const int skins = max_item_index(EquipmentType::Skin);
  // The last candidate stands even when no skin of the star turned up.
  return pick_with_retries([&] { return uniform_index(kFirstDrawnSkin, skins); },
                           [&](int n) { return qel && qel->Get_Rare_by_trainer_index(n) == getstar_; })
      .index;
}

// ---- picks ----

int DataBaseScript::Get_Eq_Index_By_Rare(int EQ_TYPE_, int RARE_INT_) const {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const int last = max_item_index(EQ_TYPE_);
  const Pick p =
      pick_with_retries([&] { return uniform_index(1, last); },
                        [&](int n) { return qel && qel->Get_Equipment_Rare(EQ_TYPE_, n) == RARE_INT_; });
  if (p.found) return p.index;
  eng::log().info(kGaveUpLine);
  return kGaveUpIndex;
}

int DataBaseScript::Get_Monster_Index_By_Rare_Elemental(int RARE_INT_, int ELE_INT_) const {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const int last = max_item_index(EquipmentType::Monster);
  const Pick p = pick_with_retries([&] { return uniform_index(1, last); },
                                   [&](int n) {
                                     return qel &&
                                            qel->Get_Equipment_Rare(EquipmentType::Monster, n) == RARE_INT_ &&
                                            qel->Get_Elemental_by_mon_index(n) == ELE_INT_;
                                   });
  if (p.found) return p.index;
  eng::log().info(kGaveUpLine);
  return kGaveUpIndex;
}

int DataBaseScript::Get_Eq_Type_By_Random_Draw(int draw_type_) const {
  if (draw_type_ != kArmourBoxDrawType) return kBoxKindOther;
  return Random_Get_Select_One(kArmourBoxKinds);
}

int DataBaseScript::Random_Get_Select_One(std::span<const int> select_index_) const {
  if (select_index_.empty()) return 0;
  return select_index_[static_cast<std::size_t>(pick_position(static_cast<int>(select_index_.size())))];
}

std::array<int, 2> DataBaseScript::Random_Get_Select(std::span<const int> select_index_,
                                                     std::span<const int> select_numb_) const {
  if (select_index_.empty()) return {0, 0};
  const auto k = static_cast<std::size_t>(pick_position(static_cast<int>(select_index_.size())));
  return {select_index_[k], k < select_numb_.size() ? select_numb_[k] : 0};
}

float DataBaseScript::Get_Plus_Persent_Vip() const {
  const int vip = player_record().VIP_IAP;
  for (const VipStep& s : kVipSteps) {
    if (vip >= s.from) return s.bonus;
  }
  return 0;
}

// ---- box materials ----

int DataBaseScript::Get_Box_Index_Eq_Type(int eq_type_, bool bool_rare_card_) const {
  // The rare card opens the next box where a kind has two.
  const int rare_step = bool_rare_card_ ? 1 : 0;
  switch (eq_type_) {
    case EquipmentType::Monster:
      return kBoxMonster;
    case EquipmentType::Weapon:
      return kBoxWeapon + rare_step;
    case EquipmentType::Skin:
      return kBoxSkin + rare_step;
    case kDrawKindArmour:
      return kBoxArmour + rare_step;
    case 9:
      return kBoxNecklace;
    case 10:
      return kBoxEarring;
    case 11:
      return kBoxRing;
    case EquipmentType::Pet:
      return kBoxPet;
    default:
      return kBoxOther;
  }
}

}  // namespace rvd
