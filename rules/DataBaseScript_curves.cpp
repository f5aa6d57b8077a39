// Experience curves and level caps: what a level of the trainer, a monster, a pet or the secret-book
// draw needs, and how far a level or an upgrade may go by grade or rarity.
#include <cstdint>

#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {
namespace {

/// From this level on the monster curve turns quadratic (and jumps: 300 at 29, 2250 at 30).
constexpr int kMonsterQuadraticFromLv = 30;
/// Monster grades with a level cap of their own; any other grade is capped at kOtherGradeCap.
constexpr int kMinCappedGrade = 1;
constexpr int kMaxCappedGrade = 8;
constexpr int kOtherGradeCap = 10;
/// Rarities whose items have caps of their own; any other rarity takes the base cap.
constexpr int kMinCappedRare = 2;
constexpr int kMaxCappedRare = 7;
/// Levels are clamped to this size before a power is formed: every curve has left the int range
/// long before, so the result saturates the same, and the int64 product cannot overflow.
constexpr std::int64_t kLevelClamp = 100'000;
/// The material every late hero level-up pays, and how many of it.
constexpr int kLevelUpMaterial = 151;
constexpr int kLevelUpMaterialCount = 1;

std::int64_t clamp_lv(std::int64_t lv) {
  return lv > kLevelClamp ? kLevelClamp : lv < -kLevelClamp ? -kLevelClamp : lv;
}

}  // namespace

int DataBaseScript::Need_Exp(int lv_now) {
  const std::int64_t lv = clamp_lv(lv_now);
  return saturate_to_int(200 * lv * lv + 200);
}

int DataBaseScript::Need_Exp_Monster(int lv_now) {
  if (lv_now < kMonsterQuadraticFromLv) return saturate_to_int(10 * static_cast<std::int64_t>(lv_now) + 10);
  // Single precision in the written order: (L x 2.5) x L, then truncated.
  const float lv = static_cast<float>(lv_now);
  return trunc_to_int(lv * 2.5f * lv);
}

int DataBaseScript::Get_Max_Level_Monster(int mon_grade_) {
  if (mon_grade_ < kMinCappedGrade || mon_grade_ > kMaxCappedGrade) return kOtherGradeCap;
  return 10 * mon_grade_ + 20;
}

int DataBaseScript::Need_Exp_Pet(int lv_now) {
  const std::int64_t lv = clamp_lv(lv_now);
  return saturate_to_int(100 * lv * lv * lv + 100);
}

int DataBaseScript::Get_Max_Lv_Equipment(int eq_type_, int eq_index_) const {
  constexpr int kBaseCap = 5;
  if (eq_index_ < 1) return kBaseCap;
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const int rare = qel ? qel->Get_Equipment_Rare(eq_type_, eq_index_) : 1;
  if (rare < kMinCappedRare || rare > kMaxCappedRare) return kBaseCap;
  return 5 * rare;
}

int DataBaseScript::Get_Max_Plus_Equipment(int Rare_, int /*eq_type_*/) {
  if (Rare_ < kMinCappedRare || Rare_ > kMaxCappedRare) return 10;
  return 5 * Rare_ + 5;
}

int DataBaseScript::Need_Exp_DRAW_TB(int lv_now) {
  const std::int64_t next = clamp_lv(static_cast<std::int64_t>(lv_now) + 1);
  return saturate_to_int(50 * next * next);
}

std::array<int, 2> DataBaseScript::Get_Reward_Level_Up_mat(int /*lv_*/) {
  return {kLevelUpMaterial, kLevelUpMaterialCount};
}

int DataBaseScript::exp_by_player_level_base(int getexp_, int player_level_) {
  const std::int64_t e = getexp_;
  std::int64_t paid = 0;
  if (player_level_ <= 10) {
    paid = e * 3000;
  } else if (player_level_ <= 20) {
    paid = e * 100;
  } else if (player_level_ <= 30) {
    paid = e * 50;
  } else if (player_level_ <= 40) {
    paid = e * 10;
  } else if (player_level_ <= 50) {
    paid = e;
  } else if (player_level_ <= 60) {
    paid = e / 10;
  } else if (player_level_ <= 70) {
    paid = e / 100;
  } else {
    paid = e / 1000;
  }
  // Every battle pays at least 1.
  return paid < 2 ? 1 : saturate_to_int(paid);
}

bool DataBaseScript::Check_Lvup_Trainer_by_PlusExp(int getexp_) const {
  const GameData& g = player_record();
  if (g.playerLevel >= MAX_HERO_LV) return false;
  const std::int64_t total = static_cast<std::int64_t>(trunc_to_int(g.playerExp)) + getexp_;
  return total >= Need_Exp(g.playerLevel);
}

}  // namespace rvd
