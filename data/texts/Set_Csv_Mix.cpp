/*
 * Joins three fixed strings and two looked-up texts at start.
 */
#include "data/texts/Set_Csv_Mix.hpp"

namespace rvd {

void Set_Csv_Mix::on_start() { show(FOR + text(CSVNUM_1) + MID + text(CSVNUM_2) + BAC); }

}  // namespace rvd
