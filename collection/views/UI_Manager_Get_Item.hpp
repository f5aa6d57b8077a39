#pragma once
// UI_Manager_Get_Item: the ticker of the last three items gained, newest first. Every gain shows
// them all again for 5 s; after that all lines go together. Reached through its static `instance`.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class UI_Manager_Get_Item : public eng::Component {
 public:
  static constexpr int kSlots = 3;
  template <class T>
  using Slots = std::array<T, kSlots>;

  static eng::Ref<UI_Manager_Get_Item> instance;

  /// The gains shown, newest in slot 0; a slot with index 0 is empty.
  Slots<int> Index_Get_Item{};
  Slots<int> Num_Get_Item{};
  Slots<int> Type_Get_Item{};
  /// Each slot's line, material icon, item icon, count and faded sprite.
  Slots<eng::Obj> OB_GET_ITEMS_UI;
  Slots<eng::Ref<eng::ui::Sprite>> Sprite_Get_Item;
  Slots<eng::Ref<eng::ui::Sprite>> Sprite_Get_Item_Equipmnet;
  Slots<eng::Ref<eng::ui::Label>> Label_Get_Item;
  Slots<eng::Ref<eng::ui::Sprite>> Sprite_Alpha;
  /// Seconds the lines stay after the last gain, the seconds left, and whether the countdown runs.
  float Time_Stream = 5;
  float Time_Stream_Down = 5;
  bool Bool_Streaming = false;

  /// Adds `numb` of item `index` of kind `type` (type 0 a material) as the newest line.
  void Get_Item(int type, int index, int numb);
  /// Empties and hides the three slots.
  void Reset_Data();

  void on_created() override;
  void on_start() override;
  void on_frame() override;
};

}  // namespace rvd
