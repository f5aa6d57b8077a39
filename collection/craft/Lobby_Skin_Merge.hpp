#pragma once
// Lobby_Skin_Merge: the skin merge of the hero panel. The player picks a star on the star tabs and
// one of three modes; a mode's fill takes spare copies of skins of that star (lower skin numbers
// first, a skin with several spares filling several slots) and, once full, its merge spends them:
//
//   mode   copies   result
//   4x     4        one skin of star S + 1 on success, else of star S
//   44x    44       eleven skins, each rolled as a 4x merge
//   20x    20       one skin of star S + 1, always
//
// A selection lives only here: it is cleared after every merge, on every star-tab change and on
// every change of merge page, and never saved. Merges spend spare copies only, so the first copy
// of every skin stays owned; a merge whose selected copies are no longer all held (spent on another
// panel since the fill) is refused and spends nothing.
#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Lobby_Skin_Merge : public eng::Component {
 public:
  /// The merge of the lobby scene; set when it is created.
  static eng::Ref<Lobby_Skin_Merge> instance;

  static constexpr int kSlots4x = 4;
  static constexpr int kSlots44x = 44;
  static constexpr int kSlots20x = 20;
  /// Results of a 44x merge.
  static constexpr int kResults44x = 11;
  /// The star tabs: stars 1 to 6. A star-7 tab would spend 20 copies on a random skin of any star,
  /// since no skin is of star 8.
  static constexpr int kStarTabs = 6;
  /// From this star on only the 20x mode (merge page 2) is offered.
  static constexpr int kFirstTwentyOnlyStar = 4;
  /// From this star on a merge needs a signed-in player.
  static constexpr int kFirstSignInStar = 3;
  /// The merge page the lobby shows for the stars that only offer 20x.
  static constexpr int kTwentyPage = 2;
  /// The text shown when a fill finds too few spares, and its message style.
  static constexpr int kTextTooFew = 218;
  static constexpr int kTooFewStyle = 2;

  /// The selected star tab, 0-based (star S = tab + 1).
  int State_UI_SKIN_2_star = 0;
  /// The success percent shown for the selected star (without the VIP bonus).
  float Persent_Merge = 0;

  // The 4x page, per slot.
  std::array<eng::Obj, kSlots4x> Ob_Skin_Mix_4x_Lock;
  std::array<eng::Ref<eng::ui::Sprite>, kSlots4x> Sprite_Skin_Mix_4x;
  std::array<eng::Ref<eng::ui::Sprite>, kSlots4x> Sprite_Skin_Mix_4x_Frame_Back;
  std::array<eng::Ref<eng::ui::Sprite>, kSlots4x> Sprite_Skin_Mix_4x_Frame_Round;
  std::array<eng::Obj, 2> FX_ON_Skin_Mix_4x;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Mix_4x;
  // The 44x page.
  std::array<eng::Obj, 2> Ob_Skin_Mix_44x_On;
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Skin_Mix_44x_Frame;
  eng::Ref<eng::ui::Label> Label_numb_Mix_44x;
  std::array<eng::Obj, 2> FX_ON_Skin_Mix_44x;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Mix_44x;
  // The 20x page.
  std::array<eng::Obj, 2> Ob_Skin_Mix_20x_On;
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Skin_Mix_20x_Frame;
  eng::Ref<eng::ui::Label> Label_numb_Mix_20x;
  std::array<eng::Obj, 1> FX_ON_Skin_Mix_20x;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Mix_20x;
  // The star tabs and the odds.
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Rare_Tap;
  std::array<eng::Ref<eng::ui::Sprite>, 4> Sprite_Color_Mix_4x;
  std::array<eng::Ref<eng::ui::Label>, 2> Label_Rare_Mix_4x;
  std::array<eng::Ref<eng::ui::Sprite>, 6> Sprite_Color_Mix_4x_NEXT;
  std::array<eng::Ref<eng::ui::Label>, 3> Label_Rare_Mix_4x_NEXT;
  std::array<eng::Ref<eng::ui::Label>, 2> Label_Persent_Next;
  /// The buttons of the merge modes, in the order of the lobby's merge pages 0, 1, 2.
  std::array<eng::Obj, 3> BTN_TAPS;

  void on_created() override;
  void on_start() override;

  void SetUI_Skin_Mix();
  void SetUI_Tap();
  void select_skin_top_2_skin_star(int numb);
  void toreset_skin_mix();
  void to_into_skinmix();
  void to_into_skinmix_44x();
  void to_into_skinmix_20x();
  void tomix_skin();
  void tomix_skin_44x();
  void tomix_skin_20x();

  /// The selections, read by the page's tests.
  const std::array<int, kSlots4x>& selection_4x() const { return Index_Skin_Mix_4x_Array; }
  bool can_mix_4x() const { return Can_Mix_Skin_4x; }

 private:
  int star() const { return State_UI_SKIN_2_star + 1; }
  template <std::size_t N>
  void fill(std::array<int, N>& slots, bool& can_mix);
  template <std::size_t N>
  bool ready(const std::array<int, N>& slots, bool can_mix);
  template <std::size_t N>
  void spend(const std::array<int, N>& slots);
  /// Grants a skin of star `star_` and returns it.
  int grant_of_star(int star_);
  void finish(int results);
  template <std::size_t N>
  void draw_count_page(const std::array<int, N>& slots, bool can_mix, const std::array<eng::Obj, 2>& on,
                       const std::array<eng::Ref<eng::ui::Sprite>, 2>& frames, const eng::Ref<eng::ui::Label>& label,
                       const eng::Obj* fx, std::size_t fx_count, const eng::Ref<eng::ui::Sprite>& button);

  std::array<int, kSlots4x> Index_Skin_Mix_4x_Array{};
  bool Can_Mix_Skin_4x = false;
  std::array<int, kSlots44x> Index_Skin_Mix_44x_Array{};
  bool Can_Mix_Skin_44x = false;
  std::array<int, kSlots20x> Index_Skin_Mix_20x_Array{};
  bool Can_Mix_Skin_20x = false;
};

}  // namespace rvd
