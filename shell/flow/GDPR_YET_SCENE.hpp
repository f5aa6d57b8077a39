#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace eng {
class Engine;
}

namespace rvd {

/// The consent test on its own: loads `NextScne_Agreed` once consent is stored, else `NextScne`.
class GDPR_YET_SCENE : public eng::Component {
 public:
  /// The consent-test component; set when it is created.
  static eng::Ref<GDPR_YET_SCENE> instance;

  std::string NextScne;         ///< Scene while no consent is stored (setting).
  std::string NextScne_Agreed;  ///< Scene once consent is stored (setting).

  void on_created() override;
  void toscene_go();

  /// Reads "GDPR_COUNTY_AGREE" (0 by default) and loads `agreed` when it is not 0, else `not_yet`.
  static void consent_test(eng::Engine& e, const std::string& not_yet, const std::string& agreed);
};

}  // namespace rvd
