#include "lobby/rows/UI_Ability_Manager.hpp"

namespace rvd {

eng::Ref<UI_Ability_Manager> UI_Ability_Manager::instance;

void UI_Ability_Manager::on_created() { instance = this; }

}  // namespace rvd
