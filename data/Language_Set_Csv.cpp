/*
 * Writes one looked-up text into the label once, on start.
 */
#include "data/Language_Set_Csv.hpp"

#include "engine/ui/Label.hpp"

namespace rvd {

void Language_Set_Csv::on_start() {
  eng::ui::Label* l = label();
  if (!l) return;
  apply_font(*l, language());
  l->text = text(CSVNUM);
}

}  // namespace rvd
