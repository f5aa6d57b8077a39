#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

/// The analytics hooks: called at a few moments of play; no analytics service is attached, so
/// they change nothing. The hero's levels are kept as reported, for the tests to read.
class Event_Analy : public eng::Component {
 public:
  /// The analytics facade; set when it is created.
  static eng::Ref<Event_Analy> instance;

  void on_created() override;

  /// The hero reached level `lv_`.
  void Level_Up_Event(int lv_) { levels_reached_.push_back(lv_); }
  void Mode_0_Clear_Event(int /*numb_*/) {}
  void Mode_1_Clear_Event(int /*numb_*/) {}
  void Mode_2_Clear_Event(int /*numb_*/) {}
  void Ads_View_Start_INGAME() {}
  void Ads_View_End_INGAME() {}
  void Ads_View_Start() {}
  void Ads_View_End() {}
  void Ads_View_FULLADS() {}

  /// Every level Level_Up_Event was given, in order.
  const std::vector<int>& levels_reached() const { return levels_reached_; }

 private:
  std::vector<int> levels_reached_;
};

}  // namespace rvd
