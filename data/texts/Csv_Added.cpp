/*
 * Joins prefix, looked-up UI text and suffix into one string and hands it to show().
 */
#include "data/texts/Csv_Added.hpp"

namespace rvd {

void Csv_Added::on_start() { show(F_STRING + text(CSVNUM) + (Bool_Donw_B ? "\n" : "") + B_STRING); }

}  // namespace rvd
