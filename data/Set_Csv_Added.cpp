/*
 * Writes one looked-up text between FOR and BAC, once, on start.
 */
#include "data/Set_Csv_Added.hpp"

#include "engine/ui/Label.hpp"

namespace rvd {

void Set_Csv_Added::on_start() {
  eng::ui::Label* l = label();
  if (!l) return;
  apply_font(*l, language());
  l->text = FOR + text(CSVNUM) + BAC;
}

}  // namespace rvd
