#pragma once
// How the effect players place their copies on the UI layer: a flash seated on the card, slot or
// icon it marks, an effect seated under the object that shows it, and the tap effect that appears
// under the pointer and then stays where it was made. Spawners never keep or remove these copies;
// each template removes itself.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"

namespace rvd {

/// Attaches `copy` under `parent` keeping its world placement, then puts it on the parent's origin
/// at local scale (1, 1, 1). Nothing for a copy that was not made.
void seat_under(const eng::Obj& copy, const eng::Obj& parent);

/// Copies `t` at its own placement and seats it under `parent` (a root copy when `parent` is gone).
eng::Obj copy_under(eng::TemplateRef t, const eng::Obj& parent);

/// Copies `t` at `anchor`'s world position with rotation `rot` and seats it under `anchor`. An
/// anchor that is not set spawns nothing and writes an error line naming `player`.
eng::Obj flash_at(eng::TemplateRef t, const eng::Obj& anchor, eng::Quat rot, std::string_view player);

/// The tap effect: moves `pos_effect` to the world point under the pointer (through the UI camera
/// that handles input), copies `t` at its own placement seated under `pos_effect`, then hands the
/// copy to `pos_up` keeping its world placement, so later taps leave it where it is. Without a UI
/// camera the anchor stays where it is (a warning line); without anchors nothing is made.
eng::Obj tap_effect(eng::TemplateRef t, const eng::Obj& pos_effect, const eng::Obj& pos_up, std::string_view player);

/// The component in entry `i` of an editor list; nullptr, with an error line naming `player` and
/// `list`, for an index outside the list or an entry that is not set (callers pass indexes the
/// scene gives them, so a miss is a fault of the scene).
template <class T>
T* listed(const std::vector<eng::Ref<T>>& refs, int i, std::string_view player, std::string_view list);

/// Writes "<player>: no entry <i> in <list>" to the error log.
void report_missing_entry(std::string_view player, std::string_view list, int i);

template <class T>
T* listed(const std::vector<eng::Ref<T>>& refs, int i, std::string_view player, std::string_view list) {
  T* c = i >= 0 && static_cast<std::size_t>(i) < refs.size() ? refs[static_cast<std::size_t>(i)].get() : nullptr;
  if (!c) report_missing_entry(player, list, i);
  return c;
}

}  // namespace rvd
