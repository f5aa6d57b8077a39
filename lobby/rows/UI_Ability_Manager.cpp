/*
 * Keeps the panel reachable through a static instance and redraws either list of rows in order,
 * skipping references that no longer lead to a row.
 */
#include "lobby/rows/UI_Ability_Manager.hpp"

namespace rvd {

eng::Ref<UI_Ability_Manager> UI_Ability_Manager::instance;

void UI_Ability_Manager::on_created() { instance = this; }

void UI_Ability_Manager::SetUI_UI_Inven_Abilitys() {
  for (const auto& row : UI_INVENS_ABILITY_UPGRADE_DIV)
    if (Btn_1_Ability* r = row.get()) r->SetUI();
}

void UI_Ability_Manager::SetUI_UI_Inven_Trainer_Skill() {
  for (const auto& row : UI_INVENS_TRAINER_SKILL_DIV)
    if (Btn_Trainer_Skill* r = row.get()) r->SetUI();
}

}  // namespace rvd
