/*
 * Puts a touch area and a button on a new child object and moves the handler into its click list;
 * the header's member-function overload ends here too.
 */
#include "scenes/kit/SceneButton.hpp"

#include <utility>

#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/TouchArea.hpp"

namespace rvd::scene {

eng::Obj scene_button(eng::SceneBuilder& b, std::string_view name, eng::Obj parent,
                      std::function<void()> on_click) {
  const eng::Obj o = b.object(name, parent);
  b.add<eng::ui::TouchArea>(o);
  b.add<eng::ui::Button>(o).on_click.push_back(std::move(on_click));
  return o;
}

}  // namespace rvd::scene
