#include "shop/cards/Draw_Weapon.hpp"

#include "engine/core/SceneObject.hpp"
#include "feedback/InputGate.hpp"

namespace rvd {

void Draw_Weapon::on_start() {
  if (!Bool_11x) close_input_gate();
}

void Draw_Weapon::SetEquipment(eng::Shared<int> getdata_) {
  if (!getdata_) return;
  const std::vector<int>& d = *getdata_;
  SetEq(!d.empty() ? d[0] : type_, d.size() > 1 ? d[1] : eq_index_);
}

void Draw_Weapon::SetEq(int type, int index) {
  type_ = type;
  eq_index_ = index;
}

void Draw_Weapon::SetNew() {
  if (OB_NEW) OB_NEW->set_active(true);
}

void Draw_Weapon::Desthis() { close_popup(*this, true); }

const eng::MessageMap* Draw_Weapon::message_map() const {
  static const auto m = eng::MessageMap::of<Draw_Weapon>()
                            .on("SetEquipment", &Draw_Weapon::SetEquipment)
                            .on("SetNew", &Draw_Weapon::SetNew)
                            .done();
  return &m;
}

}  // namespace rvd
