#pragma once
#include <string>

#include "shell/flow/SceneFade.hpp"

namespace rvd {

/// The logo scene's fade: fades out over 2.5 s, waits 1.5 s and applies the consent test.
class NextScene_Alpha_Main : public SceneFade {
 public:
  NextScene_Alpha_Main();

  /// The scene once consent is stored.
  std::string NextScne_Agreed = "1_AD";

  /// The consent test: "GDPR_COUNTY_AGREE" not 0 loads NextScne_Agreed, else NextScne.
  void toscene_go();

 protected:
  void on_fade_in_end() override;
  void leave() override;
};

}  // namespace rvd
