/*
 * Writes the label once, on start: prefix, looked-up text, optional line break, suffix.
 */
#include "data/Csv_Added.hpp"

#include "engine/ui/Label.hpp"

namespace rvd {

void Csv_Added::on_start() {
  eng::ui::Label* l = label();
  if (!l) return;
  apply_font(*l, language());
  l->text = F_STRING + text(CSVNUM) + (Bool_Donw_B ? "\n" : "") + B_STRING;
}

}  // namespace rvd
