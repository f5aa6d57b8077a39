#pragma once
// UI_Ability_Manager: the hero screen's ability and trainer-skill panel. It holds the two lists of
// rows and redraws either list after every purchase; the lobby's effects find a row's icon through
// the lists by its number.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "lobby/rows/Btn_1_Ability.hpp"
#include "lobby/rows/Btn_Trainer_Skill.hpp"

namespace rvd {

class UI_Ability_Manager : public eng::Component {
 public:
  /// The panel of the lobby scene; set when it is created.
  static eng::Ref<UI_Ability_Manager> instance;

  /// The ability-upgrade rows, by ability number.
  std::vector<eng::Ref<Btn_1_Ability>> UI_INVENS_ABILITY_UPGRADE_DIV;
  /// The trainer-skill rows, by skill number.
  std::vector<eng::Ref<Btn_Trainer_Skill>> UI_INVENS_TRAINER_SKILL_DIV;

  /// Every ability row redraws.
  void SetUI_UI_Inven_Abilitys();
  /// Every trainer-skill row redraws.
  void SetUI_UI_Inven_Trainer_Skill();

  void on_created() override;
};

}  // namespace rvd
