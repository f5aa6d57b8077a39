/*
 * Writes a looked-up name into the label once, on start.
 */
#include "data/Language_Name_Csv.hpp"

#include "engine/ui/Label.hpp"

namespace rvd {

void Language_Name_Csv::on_start() {
  eng::ui::Label* l = label();
  if (!l) return;
  apply_font(*l, language());
  l->text = name(CSVNUM);
}

}  // namespace rvd
