/*
 * Carries a point from the world to the UI layer in two steps, with viewport coordinates as the
 * link between the cameras, and logs the point and its viewport coordinates as text.
 */
#include "feedback/scene/UIPos_PTES.hpp"

#include <array>
#include <charconv>
#include <string>
#include <system_error>

#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {

namespace {

/// "(x, y, z)" with two decimals, independent of the locale.
std::string vec_text(eng::Vec3 v) {
  std::string out = "(";
  const std::array<float, 3> parts{v.x, v.y, v.z};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::array<char, 48> buf{};
    // The buffer fits even the largest float: sign, 39 digits, point and two decimals make 43
    // characters.
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), parts[i], std::chars_format::fixed, 2);
    if (r.ec == std::errc())
      out.append(buf.data(), r.ptr);
    else
      out += "?";
    out += i + 1 < parts.size() ? ", " : ")";
  }
  return out;
}

}  // namespace

void UIPos_PTES::on_frame() {
  const eng::Camera* world = Worldcam.get();
  const eng::Camera* ui = UIcam.get();
  // With the object or either camera gone, the UI object keeps its last position and nothing is
  // logged.
  if (!OB_OBB || !world || !ui) return;
  const eng::Vec3 at = OB_OBB->transform().position();
  const eng::Vec3 v = world->world_to_viewport(at);
  transform().set_position(ui->viewport_to_world(v));
  eng::log().info("position 3d: " + vec_text(at));
  eng::log().info("position ui: " + vec_text(v));
}

}  // namespace rvd
