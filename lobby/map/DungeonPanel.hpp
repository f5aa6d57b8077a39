#pragma once
// DungeonPanel: what the four dungeon panels of the map share (UI_D_Mode for the common dungeons,
// UI_D_Mode_Adv for the adventurer trial, UI_D_Mode_Tower for the tower, UI_D_Mode_Arena for the
// arena). A panel pages through its mode's stages, names the stage, shows what it can drop and the
// tickets left today, and starts a run of a reachable stage while a ticket is left. Each class
// changes the steps of the redraw where it differs.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class UI_MOVE;

class DungeonPanel : public eng::Component {
 public:
  // ---- scene values -----------------------------------------------------------------------------
  /// The panel's mode.
  int MODE = 2;
  /// The stage on show.
  int NOW_STAGE = 1;
  /// The mode's name; the name with the stage; the stage counter (optional).
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_Dungeon_Name;
  eng::Ref<eng::ui::Label> Label_Stage;
  /// The start button and its image; the lock shown instead for a stage not yet reachable.
  eng::Obj BTN_GO;
  eng::Ref<eng::ui::Sprite> Sprite_Go_Btn;
  eng::Obj BTN_LOCK;
  /// The paging arrows.
  eng::Obj BTN_RIGHT;
  eng::Obj BTN_LEFT;
  /// Step of the long paging buttons.
  int PLUS_RIGHT_LEFT_NUMB = 5;
  /// Backgrounds tinted by the highest rarity the stage drops.
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Drop_Color_Bg;
  /// Decorative animations restarted on every redraw.
  std::vector<eng::Ref<UI_MOVE>> UI_MOVES;
  /// Tickets left today over tickets per day.
  eng::Ref<eng::ui::Label> Label_Key;
  /// The soul-piece drop: its monster picture, small icon, "no." label and rarity frames.
  bool Bool_With_Soul = false;
  eng::Ref<eng::ui::Sprite> Sprite_Boss;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Soul;
  eng::Ref<eng::ui::Label> Label_Soul_No;
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Frame_Soul_Color;
  /// The material drop: its icon and rarity frames.
  bool Bool_With_Material = false;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Material;
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Frame_Material_Color;
  /// Scene data the panel never changes.
  eng::Ref<eng::ui::Sprite> Sprite_Drop_Equipment;
  eng::Ref<eng::ui::Sprite> Sprite_Key;

  /// Sets the stage on show (the next one to play, or the last once all are cleared) unless a redraw
  /// of the map did so first, and redraws.
  void on_start() override;

  /// The full redraw. The first one sets the stage on show: the map redraws its panels before a
  /// hidden panel has started, and must not show a stage of nobody's choosing.
  virtual void SetUI_Mode();
  virtual void SetUI_Eqs();
  virtual void SetUI_Btns();
  virtual void SetUI_Tickets();
  void SetUI_UI_MOVE();

  /// One stage down or up while there is one, with the click; nothing at the ends.
  void toleft_mode();
  void toright_mode();
  /// The long step down or up, held at the ends; always with the click.
  void toleft_mode_10();
  void toright_mode_10();
  /// Starts a run of the stage on show while a ticket is left.
  void togo_mode();

  /// The mode's last stage and tickets, as last drawn.
  int max_stage() const { return MAX_STAGE; }
  int tickets_left() const { return Now_Ticket; }

 protected:
  /// The stage on show when the panel starts.
  virtual void start_stage();
  /// The long paging step.
  virtual int long_step() const { return PLUS_RIGHT_LEFT_NUMB; }
  /// Steps 2 and 3 of the redraw: the names and the stage counter.
  virtual void draw_names();
  /// The arrows for the stage on show.
  void draw_arrows();
  /// The start and lock buttons: a stage up to cleared + 1 can be started.
  void draw_go_or_lock();

  int MAX_STAGE = 10;
  bool stage_set_ = false;
  int MAX_CLEARED_STAGE = 1;
  int Max_Drop_Rare = 1;
  int Now_Ticket = 1;
  int Max_TIcket = 1;
  int Soul_Index = 0;
  int Soul_Numb = 0;
  int Soul_Rare = 1;
  int Material_Index = 0;
  int Material_Rare = 1;
};

}  // namespace rvd
