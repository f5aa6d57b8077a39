/*
 * Puts one looked-up text between two fixed strings, without spaces.
 */
#include "data/texts/Set_Csv_Added.hpp"

namespace rvd {

void Set_Csv_Added::on_start() { show(FOR + text(CSVNUM) + BAC); }

}  // namespace rvd
