#pragma once
// BTN_MonSummon: a row of the soul-piece list: one monster with the pieces held over the pieces its
// summon needs by rarity (10, 10, 10, 25, 100, 250, 1000 for rarity 1 to 7, 100 for any other), in
// red with none, white with some, and green, with the summon button lit, once they reach the need.
// The bar shows the share, held within 0.01 and 1, so an empty row still shows a sliver. The summon
// itself (pay, grant, card, save) is the shop's; the row redraws after it, and whenever it is shown.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class BTN_MonSummon : public eng::Component {
 public:
  /// Alpha of the summon button while the pieces fall short.
  static constexpr float kShortAlpha = 0.5f;
  /// The bar's least and greatest share.
  static constexpr float kBarLeast = 0.01f;
  static constexpr float kBarMost = 1.0f;
  /// Language texts of the pieces' caption.
  static constexpr int kPiecesText = 464;
  static constexpr int kSummonText = 487;

  /// The row's monster is SCL_Numb + Plus_Numb.
  int SCL_Numb = 0;
  int Plus_Numb = 1;
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_No;
  eng::Ref<eng::ui::Label> Label_Fragment;
  eng::Ref<eng::ui::Sprite> Sprite_Mon;
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Mon_Frame;
  eng::Ref<eng::ui::Sprite> Sprite_Elemental;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Monster;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Monster_Piece;
  /// Pieces " / " needed, coloured by how far they reach.
  eng::Ref<eng::ui::Label> Label_Fragment_Numb;
  /// The summon button; the upgrade button and the lock are never shown.
  eng::Obj BTN_SUMMON;
  eng::Obj BTN_UPGRADE;
  eng::Obj BTN_LOCK;
  /// The summon button's body, lit once the pieces reach the need.
  eng::Ref<eng::ui::Sprite> Sprite_btn_Summon;
  eng::Ref<eng::ui::ProgressBar> BAR_MON;
  eng::Ref<eng::ui::Sprite> Sprite_Bar_Color;

  /// Redraws the row from the record.
  void SETUI();
  /// Gated: the summon, when the pieces reach the need; then the redraw.
  void tosummon();

  /// The row's monster.
  int monster() const { return SCL_Numb + Plus_Numb; }

  void on_start() override;
  void on_enabled() override;

 private:
  bool FirstRun = false;
  int Send_Numb = 1;
  float bar_float = 1;
  int Mon_Index = 1;
  int Mon_Rare = 1;
  int Mon_Ele = 1;
  double Mon_Now_Piece_Num = 1;
  int Mon_Max_Piece = 100;
  bool Bool_Active_This = false;
};

}  // namespace rvd
