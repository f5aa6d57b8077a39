/*
 * Builds the label on start from two looked-up texts, with MID between them.
 */
#include "data/Set_Csv_Mix.hpp"

#include "engine/ui/Label.hpp"

namespace rvd {

void Set_Csv_Mix::on_start() {
  eng::ui::Label* l = label();
  if (!l) return;
  apply_font(*l, language());
  l->text = FOR + text(CSVNUM_1) + MID + text(CSVNUM_2) + BAC;
}

}  // namespace rvd
