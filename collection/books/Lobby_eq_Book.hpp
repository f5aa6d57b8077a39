#pragma once
// Lobby_eq_Book: one cell of a book grid, item `Numb` + `Plus_Numb` of kind `Eq_Type`. An owned
// item not yet registered offers its get-gem button; a registered or never-owned item its info
// button instead (never both). A number outside the kind's items hides the cell.
#include <array>

#include "collection/books/BookCell.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Lobby_eq_Book : public BookCell {
 public:
  int Eq_Type = 3;
  int Numb = 1;
  int Plus_Numb = 0;
  int EQ_INDEX_ = 1;
  int EQ_RARE_ = 1;
  int EQ_ELE_ = 1;
  int MAX_INDEX = 30;
  bool Bool_Infor_On = false;

  eng::Ref<eng::ui::Sprite> Sprite_Icon;
  eng::Ref<eng::ui::Label> Label_No_Numb;
  eng::Obj OB_LOCKED;
  eng::Obj OB_BOOK_GETGEM;
  eng::Obj OB_BTN_INFOR_BOOK;  ///< may be empty
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Elemental;  ///< may be empty
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Flame;

  void SetUI_Img() override;
  /// The get-gem button: registers the cell's item.
  void togetgem_book_eq();
  /// The info button: a monster cell opens the monster's codex page; other kinds nothing.
  void toinfor_book_eq();
};

}  // namespace rvd
