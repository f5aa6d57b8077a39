// The trainer experience a battle pays: the base amount scaled by the trainer's level band, plus the
// bonus of the experience-gain ability total.
#include <cstdint>

#include "rules/DataBaseScript.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

int DataBaseScript::Get_Exp_by_PlayerLv(int getexp_) const {
  const int paid = exp_by_player_level_base(getexp_, player_record().playerLevel);
  return saturate_to_int(static_cast<std::int64_t>(paid) + Plus_Exp_Passive(paid));
}

}  // namespace rvd
