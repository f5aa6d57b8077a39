/*
 * Stateless helpers for the map screens that turn a missing sound player, table, stage or counter
 * entry into no action or an empty result.
 */
#include "lobby/map/MapKit.hpp"

#include <climits>
#include <cmath>
#include <cstddef>
#include <exception>

#include "data/tables/Map_Csv_Manager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/widgets/ScreenKit.hpp"

namespace rvd::map_kit {

void click() {
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}

void success() {
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Success(0);
}

void show_only(const std::vector<eng::Obj>& group, int index) {
  for (const eng::Obj& page : group) show(page, false);
  if (index >= 0 && static_cast<std::size_t>(index) < group.size()) show(group[static_cast<std::size_t>(index)], true);
}

std::optional<Map_Csv_Data> stage_vector(int mode, int stage) {
  const Map_Csv_Manager* stages = Map_Csv_Manager::instance.get();
  if (!stages) return std::nullopt;
  try {
    return stages->Get_Map_Csv_Datas(mode, stage, 0);
  } catch (const std::exception&) {
    return std::nullopt;  // a stage key the mode's table lacks
  }
}

int whole(float v) {
  if (std::isnan(v)) return 0;
  // The limits are tested before the cast because converting a float outside the int range is
  // undefined. INT_MAX has no exact float, so the upper test uses the power of two just above it;
  // 3e9 gives INT_MAX.
  if (v >= 2147483648.0f) return INT_MAX;
  if (v <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(v);
}

void add_one(std::vector<std::int32_t>& counters, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= counters.size()) return;
  std::int32_t& n = counters[static_cast<std::size_t>(i)];
  // Stopping at the limit avoids signed overflow.
  if (n < INT32_MAX) ++n;
}

}  // namespace rvd::map_kit
