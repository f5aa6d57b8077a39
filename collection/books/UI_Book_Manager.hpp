#pragma once
// UI_Book_Manager: the book panel. Its summary shows, per item kind, the items owned out of the
// kind's items ("[99FF66]12[-] / 40") with a get-all button, bright while an entry of the kind waits
// for registration. The summary covers kinds 0 to 18: kinds 19 and 20 keep no registration flags,
// so an owned adventurer grade would wait, and pay, on every get-all press. The grids of kinds 0 to
// 11 are redrawn after every registration, the summary after every save of the lobby.
#include <array>
#include <vector>

#include "collection/books/BookCell.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class UI_Book_Manager : public eng::Component {
 public:
  /// The book panel of the lobby scene; set when it is created.
  static eng::Ref<UI_Book_Manager> instance;
  /// Kinds the summary covers: 0 to 18.
  static constexpr int kSummaryKinds = 19;
  /// Grids redrawn after a registration: kinds 0 to 11.
  static constexpr int kRedrawnGrids = 12;
  static constexpr int kGridKinds = 20;

  /// One label per kind, index = kind.
  std::vector<eng::Ref<eng::ui::Label>> Label_Book_Infor_Datas;
  /// Each kind's cells; element 0 is not a cell.
  std::array<std::vector<eng::Ref<BookCell>>, kGridKinds> Btns_Eq;
  /// The get-all buttons' sprites, index = kind (an empty slot is skipped).
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Btns_Gem_All;
  int Now_Have = 0;
  int Max_Index = 0;

  void on_created() override;
  void on_start() override;

  void SetUI_Infor_Book();
  /// The get-all button of kind `type`: while the input gate is open, the lobby registers the kind.
  void togetgem_book_all(int type);
  /// Redraws every cell of the grid of kind 0..11; other kinds nothing.
  void SetUI_SETUI_INVENS(int eq_type);
  /// SetUI_SETUI_INVENS for kinds 0 to 11.
  void SetUI_OnOff_Inven_Books();
};

}  // namespace rvd
