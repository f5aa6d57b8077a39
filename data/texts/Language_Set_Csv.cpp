/*
 * Looks its text up once at start and shows it.
 */
#include "data/texts/Language_Set_Csv.hpp"

namespace rvd {

void Language_Set_Csv::on_start() { show(text(CSVNUM)); }

}  // namespace rvd
