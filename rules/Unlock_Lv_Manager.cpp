#include "rules/Unlock_Lv_Manager.hpp"

namespace rvd {

eng::Ref<Unlock_Lv_Manager> Unlock_Lv_Manager::instance;

void Unlock_Lv_Manager::on_created() { instance = this; }

}  // namespace rvd
