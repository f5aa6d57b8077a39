#pragma once
#include "shell/flow/SceneFade.hpp"

namespace rvd {

/// The general scene fade: fades the sprite on its own object; every value is a setting. A FadeIn
/// loads `NextScne` as soon as it ends; a FadeOut waits `WaitTime` first.
class NextScene_Alpha : public SceneFade {
 public:
  void on_start() override;

 protected:
  void on_fade_in_end() override;
  void leave() override;
};

}  // namespace rvd
