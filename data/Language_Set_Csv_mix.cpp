/*
 * Joins two looked-up texts with strings before, between and after them, on start.
 */
#include "data/Language_Set_Csv_mix.hpp"

#include "engine/ui/Label.hpp"

namespace rvd {

void Language_Set_Csv_mix::on_start() {
  eng::ui::Label* l = label();
  if (!l) return;
  apply_font(*l, language());
  l->text = F_STRING + text(F_CSV) + M_STRING + text(B_CSV) + B_STRING;
}

}  // namespace rvd
