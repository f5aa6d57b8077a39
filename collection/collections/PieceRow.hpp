#pragma once
// PieceRow: the rows that ask for several pieces at once (four equipment items, five materials),
// each shown with its icon, frames, number and held-versus-needed count. The last draw records
// whether every piece covers the enable and the upgrade counts; the buttons act only then. The
// effect of a step is seated under the background frame of every piece.
#include <array>
#include <cstddef>

#include "collection/collections/CollectionRow.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

template <std::size_t N>
class PieceRow : public CollectionRow {
 public:
  static constexpr std::size_t kPieces = N;

  int SCL_Numb = 1;   ///< the entry shown, with Plus_Numb
  int Plus_Numb = 0;
  int Send_Numb = 0;  ///< the entry of the last draw, which the buttons send
  eng::Obj BTN_ON;    ///< the marker shown at the highest level

  std::array<eng::Ref<eng::ui::Sprite>, N> Sprite_Items;         ///< the pieces' icons
  std::array<eng::Ref<eng::ui::Sprite>, N> Sprite__Frame_Round;  ///< their frames
  std::array<eng::Ref<eng::ui::Sprite>, N> Sprite__Frame_Bg;
  std::array<eng::Ref<eng::ui::Label>, N> Label_No;   ///< "no." + the piece's item
  std::array<eng::Ref<eng::ui::Label>, N> Label_Num;  ///< held / needed
  std::array<int, N> need_eq_idex{};  ///< the item or material of each piece
  std::array<int, N> need_eq_rare{};
  std::array<int, N> need_eq_num{};   ///< the enable counts
  std::array<int, N> now_eq_have{};   ///< what is held of each
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Buy;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Upgrade;
  bool Bool_Can_Buy_Collection = false;      ///< every piece covers its enable count
  bool Bool_Can_Upgrade_Collection = false;  ///< every piece covers its upgrade count

  void UIEF_ON(int efnumb) override {
    for (const auto& frame : Sprite__Frame_Bg) play_frame_effect(efnumb, frame.object());
  }
};

}  // namespace rvd
