/*
 * Looks up the name at start and passes it to show() for display.
 */
#include "data/texts/Language_Name_Csv.hpp"

namespace rvd {

void Language_Name_Csv::on_start() { show(name(CSVNUM)); }

}  // namespace rvd
