/*
 * Joins three fixed strings around two looked-up texts, adding no separators.
 */
#include "data/texts/Language_Set_Csv_mix.hpp"

namespace rvd {

void Language_Set_Csv_mix::on_start() { show(F_STRING + text(F_CSV) + M_STRING + text(B_CSV) + B_STRING); }

}  // namespace rvd
