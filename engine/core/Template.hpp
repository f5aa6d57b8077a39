#pragma once
// Template: an immutable recipe for a copy of some objects (a popup, an effect, a unit), owned by
// the game's template catalogues. Spawning builds the copy two-phase: the recipe constructs every
// object and sets every value with the lifecycle held back, the placement is applied, then every
// component of the active objects wakes (on_created, on_enabled) in creation order, so the caller's
// set-up messages arrive before the copy's first frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"

namespace eng {

class SceneBuilder;

struct Template {
  std::string name;                         ///< For log lines.
  Vec3 position{};                          ///< The template's own local position.
  Quat rotation{};                          ///< The template's own local rotation.
  Vec3 scale{1, 1, 1};                      ///< The template's own local scale.
  std::function<Obj(SceneBuilder&)> build;  ///< Creates the root, children and values; returns the root.
};

/// A template chosen in the editor data; nullptr = not set.
using TemplateRef = const Template*;
using TemplateList = std::vector<TemplateRef>;

/// The template at `index`; nullptr plus an error line when the index is outside the list or unset.
TemplateRef pick(const TemplateList& list, int index);
/// Copies `t` at world position `pos` and rotation `rot` (the template's scale), under `parent`
/// if given. A null template spawns nothing, writes an error line and returns an empty handle.
Obj spawn(TemplateRef t, Vec3 pos, Quat rot, Obj parent = {});
/// Copies `t` at its own local placement under `parent` (or as a root).
Obj spawn_in_place(TemplateRef t, Obj parent = {});

}  // namespace eng
