#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

/// The analytics hooks: called at a few moments of play; no analytics service is attached, so
/// they change nothing. The hero's levels and the first clears are kept as reported, for the tests
/// to read.
class Event_Analy : public eng::Component {
 public:
  /// The analytics facade; set when it is created.
  static eng::Ref<Event_Analy> instance;

  void on_created() override;

  /// The hero reached level `lv_`.
  void Level_Up_Event(int lv_) { levels_reached_.push_back(lv_); }
  /// The first clear of stage `numb_` of mode 0, 1 or 2.
  void Mode_0_Clear_Event(int numb_) { clears_.push_back({0, numb_}); }
  void Mode_1_Clear_Event(int numb_) { clears_.push_back({1, numb_}); }
  void Mode_2_Clear_Event(int numb_) { clears_.push_back({2, numb_}); }
  void Ads_View_Start_INGAME() {}
  void Ads_View_End_INGAME() {}
  void Ads_View_Start() {}
  void Ads_View_End() {}
  void Ads_View_FULLADS() {}

  /// Every level Level_Up_Event was given, in order.
  const std::vector<int>& levels_reached() const { return levels_reached_; }
  /// A first clear as a clear event reported it.
  struct Clear {
    int mode = 0;
    int stage = 0;
    friend bool operator==(const Clear&, const Clear&) = default;
  };
  /// Every first clear the clear events were given, in order.
  const std::vector<Clear>& clears() const { return clears_; }

 private:
  std::vector<int> levels_reached_;
  std::vector<Clear> clears_;
};

}  // namespace rvd
