#pragma once
// Small pieces the template catalogues share: a world sprite effect that removes itself, numbered
// series of templates, the list of pointers an editor list holds, and numbered sound clips.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"

namespace eng {
class BoxCollider;
class SceneBuilder;
}  // namespace eng

namespace rvd::kit {

/// A sprite effect in the world named `name` (its sprite too), drawn at the order "Set_Depth"
/// names, gone after `seconds`.
eng::Template world_effect(const std::string& name, float seconds);

/// A new root object named `name` drawing the sprite of that name; attack objects and trainer skills
/// draw themselves so.
eng::Obj drawn(eng::SceneBuilder& b, const std::string& name);

/// A trigger box of `size` on `o`, in the flat world.
eng::BoxCollider& trigger_box(eng::SceneBuilder& b, eng::Obj o, eng::Vec2 size);

/// `n` templates made by `make` from "<prefix>_<i>".
template <class Make>
std::vector<eng::Template> series(const std::string& prefix, int n, Make make) {
  std::vector<eng::Template> out;
  for (int i = 0; i < n; ++i) out.push_back(make(prefix + "_" + std::to_string(i)));
  return out;
}

/// Pointers to every template of `ts`, in order: an editor list of them.
eng::TemplateList list_of(const std::vector<eng::Template>& ts);

/// A label on a new object `name` under `parent`.
eng::Ref<eng::ui::Label> ui_label(eng::SceneBuilder& b, std::string_view name, eng::Obj parent);
/// A sprite drawing `look` on a new object `name` under `parent`.
eng::Ref<eng::ui::Sprite> ui_sprite(eng::SceneBuilder& b, std::string_view name, eng::Obj parent,
                                    const std::string& look);
/// A progress bar `name` under `parent` whose fill sprite looks `look`.
eng::Ref<eng::ui::ProgressBar> ui_bar(eng::SceneBuilder& b, std::string_view name, eng::Obj parent,
                                      const std::string& look);

/// `n` clips "<name>_0" ... "<name>_<n-1>".
std::vector<eng::SoundRef> clips(const std::string& name, int n);

}  // namespace rvd::kit
