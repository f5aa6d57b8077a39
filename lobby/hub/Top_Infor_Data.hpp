#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

/// A currency bar of the lobby and the map screens: gold, gems, rubies and material 147 as the save
/// record holds them, and for potion kinds 0 to 3 the count owned over how many the hero can carry,
/// red while below that and green from it on. It only reads; a label the scene leaves unset is
/// skipped.
class Top_Infor_Data : public eng::Component {
 public:
  /// The potion kinds the bar shows.
  static constexpr int kPotionKinds = 4;

  // ---- settings -----------------------------------------------------------------------------
  eng::Ref<eng::ui::Label> Label_Gold;
  eng::Ref<eng::ui::Label> Label_Gem;
  eng::Ref<eng::ui::Label> Label_Ruby;
  eng::Ref<eng::ui::Label> Label_M147;
  /// Potion kinds 0 to 3, in order.
  std::vector<eng::Ref<eng::ui::Label>> Label_Potion;

  /// Redraws every label from the save record. The capacity is the carry weight divided by the
  /// kind's weight, truncated: unlike the refill's, it may show 0.
  void SetUI_Enable();

  /// Redraws whenever the bar is shown.
  void on_enabled() override;
};

}  // namespace rvd
