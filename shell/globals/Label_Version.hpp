#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

/// Shows "v " and the stored "VERSION" on its label when its scene starts.
class Label_Version : public eng::Component {
 public:
  eng::Ref<eng::ui::Label> Label_This_Version;  ///< The label (setting).

  void on_start() override;
};

}  // namespace rvd
