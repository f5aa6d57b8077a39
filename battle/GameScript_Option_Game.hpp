#pragma once
// GameScript_Option_Game: the battle's option panel. It holds the settings a player may change
// during a battle (camera zoom, graphics quality, floating numbers, music and effect sounds, the
// health threshold of the automatic monster potion), the taming options (automatic taming, which egg
// to throw) with the egg and fruit counts and the shown taming bonus, the level locks of the
// game-speed and taming give-up buttons, and the end buttons of the result panels by mode. Every
// setting is a plain preference entry written at once, so it holds in later battles too.
//
// When the scene starts (after the manager, whose start step sets the camera to size 24): the
// slider, the quality's objects, the tabs, the zoom, the end buttons and the give-up button, the
// automatic taming, the trainer potion's icon, the speed button's lock. Nothing runs each frame.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "engine/view/Camera.hpp"

namespace rvd {

struct IntSetting;

class GameScript_Option_Game : public eng::Component {
 public:
  /// Zoom steps of "WideCam": camera size and how far down the camera's anchor moves.
  static constexpr int kZoomSteps = 3;
  /// The taming button while no egg of the chosen kind is left.
  static constexpr float kEmptyEggAlpha = 0.5f;
  /// The end buttons of the other modes while no ticket is left.
  static constexpr float kNoTicketAlpha = 0.5f;

  /// The panel of the running battle; empty outside the battle scene.
  static eng::Ref<GameScript_Option_Game> instance;

  // ---- camera, quality, switches, slider ------------------------------------------------------------
  eng::Ref<eng::Camera> Cam_2D;
  /// The camera's anchor, moved down by the zoom (a world position).
  eng::Obj Pos_Cam;
  /// The automatic-potion threshold, 0..1 ("Potion_float").
  eng::Ref<eng::ui::ProgressBar> Bar_Red_Potion;
  /// Plain replacements shown while the weather, respectively the UI glow, is switched off.
  eng::Obj OFF_OB_WEATHER;
  std::vector<eng::Obj> OFF_OB_UI_GLOW;
  /// The open tab; its sprite and page, one per tab.
  int State_Option = 0;
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Tap_Top;
  std::vector<eng::Obj> UI_OPTION;
  /// One sprite per quality 0..2, the switches and the zoom step's label ("1" to "3").
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Performance;
  eng::Ref<eng::ui::Sprite> Sprite_ONOFF_DAM_TEXT;
  eng::Ref<eng::ui::Sprite> Sprite_ONOFF_SFX_BGM;
  eng::Ref<eng::ui::Sprite> Sprite_ONOFF_SFX_EFFECT;
  eng::Ref<eng::ui::Label> Label_Cam;

  // ---- taming ----------------------------------------------------------------------------------------
  /// [0] element eggs on, [1] off, on the taming panel and on the option page.
  std::array<eng::Obj, 2> ONOFF_RARE_EGG;
  std::array<eng::Obj, 2> ONOFF_RARE_EGG_OPTION;
  /// One marker and one count per egg kind; the fruit counts (entries 1 and 2 used).
  std::vector<eng::Obj> OB_SELECTED_RARE_EGG;
  std::vector<eng::Ref<eng::ui::Label>> Label_Numb_Have_Egg;
  std::vector<eng::Ref<eng::ui::Label>> Label_Numb_Have_Fruit;
  /// [0] automatic taming on, [1] off: the switches and the taming panel's buttons.
  std::array<eng::Obj, 2> ONOFF_AUTO_TAMING;
  std::array<eng::Obj, 2> ONOFF_AUTO_TAMING_OPTION;
  std::array<eng::Obj, 2> UI_BTNS_AUTO_TAMING;
  /// The shown bonus of the chosen egg, the give-up button and the throw button's look.
  eng::Ref<eng::ui::Label> Label_Persent_View_Taming;
  eng::Obj UI_BTN_TAMING_GIVEUP;
  eng::Ref<eng::ui::Sprite> Sprite_Alpha_Tame_Now;
  /// The taming bonus of the chosen egg in percent: 0, 25 or 100.
  float Persent_up_Taming = 0;

  // ---- trainer potion and the speed button's lock --------------------------------------------------
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Trainer_Potion;
  eng::Obj OB_LOCKED_SPDUP;
  eng::Ref<eng::ui::TouchArea> Collider_Spdup;
  eng::Obj OB_TUTORIAL_SPDUP;

  // ---- end buttons ---------------------------------------------------------------------------------
  /// Mode 1's group and its next button; the other modes' group with its next and restart buttons,
  /// their sprites, and the ticket counter.
  eng::Obj BTN_NEXT_RESTART_ALL;
  eng::Obj BTN_NEXT;
  eng::Obj BTN_NEXT_RESTART_ALL_ETC_MODE;
  eng::Obj BTN_NEXT_ETC_MODE;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Next_Etc_Mode;
  eng::Obj BTN_RESTART_ETC_MODE;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Restart_Etc_Mode;
  eng::Obj OB_TICKET_ETC;
  eng::Ref<eng::ui::Label> Label_Ticket_Etc_Mode;
  eng::Ref<eng::ui::Sprite> Sprite_Ticket_Etc_Mode;

  // ---- the controls' handlers ---------------------------------------------------------------------
  /// Opens tab `numb_`; a tab the panel does not have is ignored.
  void totap_option(int numb_);
  /// "WideCam" 0 -> 1 -> 2 -> 0.
  void tocam();
  /// Quality `numb_` and the effect switches it implies.
  void Btn_Fps(int numb_);
  /// Flip "texton1", "autoskill", "bgmoff" (the music follows), "effectoff".
  void Btn_DamageText();
  void Btn_Autoskill();
  void Btn_BGM();
  void Btn_EFFECTSOUND();
  /// Stores the slider's value as "Potion_float".
  void SetUI_Pause_Potion_Bar();
  /// "AUTO_TAME" = `numb_`; the taming panel's buttons follow, and with the option's variant also the
  /// option page's.
  void BTN_AUTO_TAMING(int numb_);
  void BTN_AUTO_TAMING_OPTION(int numb_);
  /// "EGG_USE_ON" = `numb_`: 1 chooses the basic egg, 0 the egg of the monster's element, each when
  /// one is left.
  void BTN_AUTO_RARE_EGG(int numb_);
  /// Chooses egg kind `egg_index_`, refused with the error sound while a throw is under way.
  void toselect_tame_egg(int egg_index_);

  // ---- called by the battle ------------------------------------------------------------------------
  /// The chosen egg's marker, the egg counts, its bonus and the throw button's look.
  void SetUI_Taming_Rare_Egg(int egg_index_);
  /// The fruit counts.
  void SetUI_Fruit();
  /// The end buttons of the mode and stage; again after every result save (a ticket may be spent).
  void Check_Restart_Next_Btns_Ets_Mode();

  /// The end buttons' ticket state: tickets left, the allowance, and whether restart and next work.
  int now_ticket() const { return Now_Ticket; }
  int max_ticket() const { return Max_Ticket; }
  bool can_play_next() const { return Bool_Can_Play_Next; }

  void on_created() override;
  void on_start() override;

 private:
  void SetUI();
  void SetUI_WideCam();
  void Set_Quality();
  void SetUI_Potion();
  void Check_Unlock();
  void Potion_Bar_Start();
  void SetUI_Taming_Auto(bool bool_with_btns);
  void SetUI_Taming_Auto_Btns();
  void SetUI_Taming_Rare_Egg_OnOff();
  void SetUI_Unlock_Btns();
  /// Flips a switch, redraws and clicks.
  void flip_switch(const IntSetting& setting);

  int Equiped_Trainer_Potion = 1;
  std::string Persent_up_Taming_Text;
  std::string string_color_taming_persent;
  int NOWLV = 0;
  int Now_Ticket = 0;
  int Max_Ticket = 0;
  bool Bool_Ticket_On = false;
  bool Bool_Can_Play_Next = false;
  int NOW_STAGE_INS = 1;
  int MAX_STAGE_INS = 1;
  int NOW_MODE_INS = 1;
  bool Bool_Etc_Restart_Btn = false;
  bool Bool_Etc_Next_Btn = false;
};

}  // namespace rvd
