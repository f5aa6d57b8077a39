#pragma once
// SkinCL_Infor: the collection summary page: one tab per collection kind (0 every kind together,
// 1 to 8 each kind), and for the selected one every ability bonus its collections give, in two
// columns of 19 lines, and how many of its entries are active out of how many exist, as a count, a
// bar and a percentage. It opens on the tab last chosen during this lobby visit.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class SkinCL_Infor : public eng::Component {
 public:
  /// The abilities the summary lists: 1 to 29; a higher one is never listed.
  static constexpr int kLastListed = 29;
  /// Lines per column, and the step between lines and between columns, in UI units.
  static constexpr int kLinesPerColumn = 19;
  static constexpr float kLineStep = -35.0f;
  static constexpr float kColumnStep = 340.0f;
  /// The tabs: every kind together, then kinds 1 to 8.
  static constexpr int kTabs = 9;

  /// The selected tab, a collection kind 0 to 8.
  int Collection_Type = 0;
  /// One label per ability index; positions 1 to 29 are used.
  std::vector<eng::Ref<eng::ui::Label>> Label_Datas;
  eng::Ref<eng::ui::ProgressBar> Bar_Collection;
  float Float_Bar_Collection = 0;
  eng::Ref<eng::ui::Label> Label_Collection_Numb;
  eng::Ref<eng::ui::Label> Label_Collection_Persent;
  /// The tab sprites, by kind.
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Tap;
  int max_collection = 0;  ///< entries of the selected kind
  int now_collection = 0;  ///< active entries among them

  /// Redraws the tabs and the summary of the selected kind.
  void SetUI_Collection();
  /// A tab button: selects kind `index`, redraws, and clicks.
  void totap(int index);
  /// Draws the summary of kind `Type`.
  void SETUI_ALLCL(int Type);

  void on_created() override { Collection_Type = 0; }
  void on_enabled() override { SetUI_Collection(); }
};

}  // namespace rvd
