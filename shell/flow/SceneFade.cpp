#include "shell/flow/SceneFade.hpp"

#include "engine/core/Current.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {

namespace {
constexpr const char* kFadeInEnded = "페이드인 끝.";
constexpr const char* kFadeOutEnded = "페이드아웃 끝.";
}  // namespace

void SceneFade::on_start() {
  if (ThisSprite) ThisColor = ThisSprite->color;
  UseIt = false;
  if (ThisType == TYPE::FadeIn) AlphaFloat = 0;
  if (ThisType == TYPE::FadeOut) AlphaFloat = 1;
}

void SceneFade::on_frame() {
  // A fade of no length ends on its first frame instead of dividing by zero (a paused clock would
  // make it 0/0, which never ends).
  const float step = TransTime > 0.0f ? eng::time().delta() / TransTime : 1.0f;
  if (ThisType == TYPE::FadeIn && !UseIt) {
    AlphaFloat += step;
    if (AlphaFloat >= 1.0f) {
      eng::log().info(kFadeInEnded);
      UseIt = true;
      on_fade_in_end();
    }
  } else if (ThisType == TYPE::FadeOut && !UseIt) {
    AlphaFloat -= step;
    if (AlphaFloat <= 0.0f) {
      eng::log().info(kFadeOutEnded);
      UseIt = true;
      close();
    }
  }
  if (ThisSprite) ThisSprite->color = {ThisColor.r, ThisColor.g, ThisColor.b, AlphaFloat};
}

void SceneFade::close() {
  ThisType = TYPE::R3;
  start_routine(closing(WaitTime), "closing");
}

eng::Routine SceneFade::closing(float wait) {
  co_await eng::seconds(wait);
  leave();
}

}  // namespace rvd
