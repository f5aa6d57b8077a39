/*
 * Asks the rules service to refresh its language data, if one exists.
 */
#include "shell/flow/Main_Screen_Script.hpp"

#include "rules/DataBaseScript_QEL.hpp"

namespace rvd {

void Main_Screen_Script::on_start() {
  if (DataBaseScript_QEL* q = DataBaseScript_QEL::instance.get()) q->Check_Language_Data();
}

}  // namespace rvd
