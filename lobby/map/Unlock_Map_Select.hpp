#pragma once
// Unlock_Map_Select: the level locks and red dots of the map's mode buttons. A mode's button stays
// locked, labelled with the level it needs, until the hero reaches that level; an open mode with a
// ticket left today gets a red dot, and so does the adventurer trial until its first grade is
// earned. Two special buttons lead into the dungeon group (open at mode 2's level, dotted while any
// common dungeon is) and into the trial. Every redraw starts from everything locked and unlit.
#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"

namespace rvd {

class Unlock_Map_Select : public eng::Component {
 public:
  static constexpr int kRedFlags = 100;

  /// The locks of the scene; set when it is created.
  static eng::Ref<Unlock_Map_Select> instance;

  // ---- scene values: per mode, entries 0 and 1 unused ----------------------------------------
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Map_Mode_Icon_Gray;
  std::vector<eng::Ref<eng::ui::Label>> Label_Unlock_Lv_Mode;
  std::vector<eng::Obj> RedIcon_Map_Mode;
  std::vector<eng::Obj> OB_LOCK_BTN_Map_Mode;
  std::vector<eng::Ref<eng::ui::TouchArea>> Collider_BTN_Map_Mode;
  /// The special button into the dungeon group.
  eng::Obj OB_LOCK_Sp1_Btn;
  eng::Ref<eng::ui::TouchArea> Collider_Sp1_Btn;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Sp1_Btn;
  eng::Ref<eng::ui::Label> Label_Lv_Sp1;
  eng::Obj RedIcon_Sp_Dungeon;
  /// The special button into the adventurer trial.
  eng::Obj OB_LOCK_Sp2_Btn;
  eng::Ref<eng::ui::TouchArea> Collider_Sp2_Btn;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Sp2_Btn;
  eng::Ref<eng::ui::Label> Label_Lv_Sp2;
  eng::Obj RedIcon_Sp2_Dungeon;

  void on_created() override;
  void on_start() override;
  /// The full redraw of the locks and dots.
  void Check_Unlock();

  /// Whether mode `mode`'s red dot is wanted, as last drawn.
  bool red(int mode) const;

 private:
  int Unlock_Lv_Sp_1 = 0;
  int Unlock_Lv_Sp_2 = 0;
  std::array<bool, kRedFlags> Bool_RedOn_Map_Mode{};
  bool Bool_Sp_Dungeon_Redon = false;
  bool Bool_Sp2_Dungeon_Redon = false;
  int nowlv_ = 0;
  int unlock_lv_ins = 0;
};

}  // namespace rvd
