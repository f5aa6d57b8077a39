#pragma once
// Map_Manager: the scene's background, weather and obstacle decorations, one shown of each list.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class Map_Manager : public eng::Component {
 public:
  /// The decoration switch of the scene; set when it is created.
  static eng::Ref<Map_Manager> instance;

  std::vector<eng::Obj> OB_MAP_BG;    ///< backgrounds
  std::vector<eng::Obj> OB_WEATHER;   ///< weather effects
  std::vector<eng::Obj> OB_OBSTACLE;  ///< obstacles

  /// In each list hides every object, then shows the entry given (an entry outside a list shows none).
  void SetOB_Maps(int MAP_BG, int MAP_WEATHER, int MAP_OBSTACLE);

  void on_created() override;
};

}  // namespace rvd
