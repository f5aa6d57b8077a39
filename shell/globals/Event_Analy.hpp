#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

/// The analytics hooks: called at a few moments of play; no analytics service is attached.
class Event_Analy : public eng::Component {
 public:
  /// The analytics facade; set when it is created.
  static eng::Ref<Event_Analy> instance;

  void on_created() override;

  void Level_Up_Event(int /*lv_*/) {}
  void Mode_0_Clear_Event(int /*numb_*/) {}
  void Mode_1_Clear_Event(int /*numb_*/) {}
  void Mode_2_Clear_Event(int /*numb_*/) {}
  void Ads_View_Start_INGAME() {}
  void Ads_View_End_INGAME() {}
  void Ads_View_Start() {}
  void Ads_View_End() {}
  void Ads_View_FULLADS() {}
};

}  // namespace rvd
