#include "shell/services/GameServices.hpp"

#include <cstdint>
#include <utility>

#include "engine/core/Engine.hpp"

namespace rvd {

void GameServices::post(std::function<void()> fn) { eng::current().post(std::move(fn)); }

void GameServices::post_on_later_frame(std::function<void()> fn) {
  // A post runs in this frame's routine phase when it is made before it; one more post then moves
  // it on, since work posted while the posted callbacks run waits for the next frame.
  const std::uint64_t asked = eng::current().time().frame();
  post([asked, fn = std::move(fn)]() mutable {
    if (eng::current().time().frame() > asked) {
      fn();
    } else {
      eng::current().post(std::move(fn));
    }
  });
}

}  // namespace rvd
