/*
 * Switches the scene's decorations by running the same hide-all, show-one step over three
 * independent lists.
 */
#include "feedback/Map_Manager.hpp"

#include "engine/core/SceneObject.hpp"

namespace rvd {

eng::Ref<Map_Manager> Map_Manager::instance;

namespace {

void show_only(const std::vector<eng::Obj>& list, int index) {
  for (const eng::Obj& o : list)
    if (o) o->set_active(false);
  // The hiding is already done here, so an index such as -1 works as a way to clear the list.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
  if (const eng::Obj& o = list[static_cast<std::size_t>(index)]) o->set_active(true);
}

}  // namespace

void Map_Manager::on_created() { instance = this; }

void Map_Manager::SetOB_Maps(int MAP_BG, int MAP_WEATHER, int MAP_OBSTACLE) {
  show_only(OB_MAP_BG, MAP_BG);
  show_only(OB_WEATHER, MAP_WEATHER);
  show_only(OB_OBSTACLE, MAP_OBSTACLE);
}

}  // namespace rvd
