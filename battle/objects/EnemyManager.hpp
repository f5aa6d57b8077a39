#pragma once
// EnemyManager: holds two lists of enemy templates for the scene, the normal ones and the bosses.
// Nothing reads them; the spawn factory holds the templates the battle uses.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"

namespace rvd {

class EnemyManager : public eng::Component {
 public:
  /// The holder of the running scene; set when it is created.
  static eng::Ref<EnemyManager> instance;

  eng::TemplateList EnemyOb;
  eng::TemplateList EnemyOb_Boss;

  void on_created() override;
};

}  // namespace rvd
