#pragma once
// MapKit: the small steps the world map's screens share: the click and success sounds, a page group
// that shows one page, the stage vector of a stage the tables may lack, and the numbers of a vector.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/tables/Map_Csv_Data.hpp"
#include "engine/core/Obj.hpp"

namespace rvd::map_kit {

/// The click sound 0 (nothing without the button-sound player).
void click();
/// The success sound 0.
void success();
/// Hides every page of `group`, then shows the one at `index` (none for an index outside it).
void show_only(const std::vector<eng::Obj>& group, int index);
/// The wave-0 vector of the stage; nothing when the scene has no stage vectors or the mode's table
/// lacks the stage (a map button must never stop the screen on a stage the content does not have).
std::optional<Map_Csv_Data> stage_vector(int mode, int stage);
/// A whole-number element as an int, truncated; held inside the int range, NaN reads 0.
int whole(float v);
/// Adds one to entry `i` of a record counter, held at the int limit; nothing outside the array.
void add_one(std::vector<std::int32_t>& counters, int i);

}  // namespace rvd::map_kit
