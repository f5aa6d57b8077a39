#pragma once
// Game_Option: the lobby's settings page and the lobby's input.
//
// As the settings page it keeps the player's options as plain settings and draws them, opens the
// web links, signs in, opens the platform's leaderboard and achievement screens, reports five
// leaderboard scores shortly after the lobby opens, shows the name, id, version, team power and
// rank, and runs the cloud save and cloud load of the whole save record. As the input controller it
// turns taps on the lobby's objects into actions, handles the back key over the lobby's panels and
// pans the lobby camera between its three views.
//
// The panels belong to the lobby controller: the page writes its UI_STATE_ALL (0 none, 1 the menu,
// 3 the cloud wait, 4 and 5 the cloud confirmations) and UI_STATE_MASTER (2 the quit confirmation)
// and has it redraw. Every partner is reached through its instance, so each may be missing.
//
// The cloud flow: menu (1) -> confirmation (4 or 5) -> wait (3, input gate closed) -> menu (1) with
// a message after a save or an error, or no panel (0) and the lobby rebuilt after a load. The wait
// has no time-out: the game services always answer. A confirmation's press that has to open the
// saved game first and cannot open it ends as that confirmation's error, back at the menu.
//
// Sources: Game_Option.cpp (the page, the options, the links, the services and the lobby's state),
// Game_Option_cloud.cpp (the cloud save and load), Game_Option_input.cpp (tap, back key, camera).
#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/view/Animator.hpp"
#include "engine/view/Camera.hpp"
#include "shell/services/CloudResultSink.hpp"

namespace rvd {

struct IntSetting;
class GPC_SaveLoad;

class Game_Option : public eng::Component, public CloudResultSink {
 public:
  /// The settings page of the lobby; set when it is created.
  static eng::Ref<Game_Option> instance;

  /// Lobby camera sizes of the camera-size option 0, 1 and 2.
  static constexpr std::array<float, 3> kCameraSizes = {18.0f, 20.0f, 23.0f};
  /// Camera views: 0 left, 1 main, 2 right.
  static constexpr int kCamLeft = 0;
  static constexpr int kCamMain = 1;
  static constexpr int kCamRight = 2;
  /// Languages of the language buttons (ids 0 to 9).
  static constexpr int kLanguages = 10;
  /// Seconds of game time between a cloud load and the lobby's rebuild.
  static constexpr float kReloadDelay = 0.5f;
  /// The start sequences, in seconds of game time.
  static constexpr float kRandomsWait = 0.5f;
  static constexpr float kNameWait = 1.0f;
  static constexpr float kScoresWait = 0.5f;
  static constexpr float kSavedTimeWait = 3.0f;
  /// System-message styles of the results.
  static constexpr int kStyleNotice = 1;
  static constexpr int kStyleError = 2;
  static constexpr int kStyleSaved = 4;
  /// Language text of the power line's name.
  static constexpr int kTextPower = 397;

  // ---- scene references (settings) -------------------------------------------------------------
  eng::Ref<eng::Camera> Cam_2D;    ///< the lobby camera; the camera-size option sets its size
  eng::Ref<eng::Animator> Cam_Ani; ///< the camera rig: "TOLEFT", "TOMAIN", "TORIGHT" pan it
  eng::Obj CAM_BTN_RIGHT;          ///< the pan arrows
  eng::Obj CAM_BTN_LEFT;
  /// The camera view: 0 left, 1 main, 2 right; no bounds (the arrows keep it inside).
  int State_Cam = kCamMain;
  /// The quality buttons 0, 1, 2.
  std::array<eng::Ref<eng::ui::Sprite>, 3> Sprite_Performance;
  /// The switches: text 1 ("texton"), text 2 ("texton2"), power notice ("popup_power"), 2D effects
  /// ("effect2d"), music ("bgmoff"), sound effects ("effectoff").
  eng::Ref<eng::ui::Sprite> Sprite_ONOFF_TEXT1;
  eng::Ref<eng::ui::Sprite> Sprite_ONOFF_TEXT2;
  eng::Ref<eng::ui::Sprite> Sprite_ONOFF_POPUP_POWER;
  eng::Ref<eng::ui::Sprite> Sprite_ONOFF_EFFECT2D;
  eng::Ref<eng::ui::Sprite> Sprite_ONOFF_SFX_BGM;
  eng::Ref<eng::ui::Sprite> Sprite_ONOFF_SFX_EFFECT;
  /// The camera-size buttons 0, 1, 2.
  std::array<eng::Ref<eng::ui::Sprite>, 3> Sprite_ONOFF_Cams;
  eng::Ref<eng::ui::Label> Label_Player_Name;
  eng::Ref<eng::ui::Label> Label_UserId;
  eng::Ref<eng::ui::Label> Label_Version;
  /// The language buttons, by language id.
  std::array<eng::Ref<eng::ui::Sprite>, kLanguages> Language_Selected;
  /// The lobby auto-attack switch ("LOBBY_ATTACK").
  eng::Ref<eng::ui::Sprite> Sprite_AutoAttack;
  /// Shown while "Ef_Weather" is 0.
  eng::Obj OB_WEATHER;
  eng::Obj BTN_SOCIAL_LOGIN;    ///< the sign-in button
  eng::Obj BTN_SOCIAL_LOGINED;  ///< the signed-in mark
  /// 0: the live cloud buttons; 1: their locked look.
  std::array<eng::Obj, 2> UI_CLOUD_ONEDAY;
  /// Time left until the cloud buttons unlock.
  eng::Ref<eng::ui::Label> Label_CLOUD_Delay_Time;
  /// That time in seconds (0 once it has passed).
  float Time_Cloud_Last = 0;
  /// The cloud saved game's modification time.
  eng::Ref<eng::ui::Label> Label_SavedTime;
  eng::Ref<eng::ui::Label> Label_Power_Rank;         ///< team power, with the rank once known
  eng::Ref<eng::ui::Label> Label_Player_Advanturer;  ///< the power line, with the rank once known
  /// The power line: language text 397, " : " and the team power.
  std::string String_Power;

  // ---- lifecycle -------------------------------------------------------------------------------
  /// Sets `instance`, applies the stored quality and caches the rules' language words.
  void on_created() override;
  /// The lobby's start: the page drawn, the sign-in mark, the cloud buttons; the name-and-rank and
  /// saved-time sequences; the player's rank asked; the saved game opened early; "Auto_Login".
  void on_start() override;
  /// While the input gate is open the tap and then the back key; in every frame the cloud countdown.
  void on_frame() override;

  // ---- options (each stores, redraws the page and clicks; see the source for the exceptions) --
  /// Quality `numb_` ("Performance") with its derived effect settings.
  void Btn_Fps(int numb_);
  void Btn_Text_1();
  void Btn_Text_2();
  void Btn_Popup_Power();
  void Btn_Effect2d();
  /// The music switch; the lobby music follows after the click.
  void Btn_BGM();
  void Btn_EFFECTSOUND();
  void BTN_L_AUTOATTACK();
  /// Camera size: 0 becomes 1, anything else 0.
  void Btn_wide();
  /// Camera size `numb_`.
  void Btn_wide_type(int numb_);
  /// Click, then "Language" = `i`, then the lobby is rebuilt at once in that language (no redraw).
  void BTN_LANGUAGE(int i);

  // ---- links (through the app's web opener) ----------------------------------------------------
  void tofacebook();
  void tocommunity();
  void toreview();
  void tomoregame();
  void toyoutube();

  // ---- page and services -----------------------------------------------------------------------
  /// Draws the page: name, id, version, quality, the six switches, languages, auto attack, camera
  /// size (which also sizes the camera) and the weather object.
  void SetUI_Option();
  /// Camera size from "WideCam" (0, 1, 2: 18, 20, 23; others leave the camera) and its buttons.
  void SetUI_WideCam();
  /// Signed in: the mark instead of the button, and the record's Logined_Once (not saved); else the
  /// button.
  void Check_Login_Btn();
  /// The sign-in button.
  void tologin();
  /// "Auto_Login" = 1 the first time the player is seen signed in here.
  void Check_Auto_Login_Lobby();
  void toachieve();
  /// Also the lobby's ranking button.
  void toleader();
  /// Asks for the player's rank, then redraws the power labels.
  void Start_Score_Rank_Load();
  void Get_OnLocalUserScoreLoaded(int rank);
  /// The power labels, with the rank once it is known; the lobby calls it after every change.
  void SetUI_Score_Rank();
  /// The saved game's modification time; then the lobby's top-ten panel.
  void SetUI_Social_Saved_Time();
  /// Reports team power (slot 0), arena points (10), adventurer grade (11), level (12) and VIP
  /// points with the secret books (13).
  void Social_Rank_Go();
  /// Takes the game-services name into an empty record name (saved), then the name and id labels.
  void SetUI_Once();
  /// The live or the locked cloud buttons.
  void SetUI_Cloud_ONOFF();
  /// The cloud countdown label; unlocks the buttons once the delay has passed.
  void SetUI_Stream();
  /// The cloud buttons are live: no cloud load today and the delay since the last one has passed.
  bool cloud_available() const;

  // ---- cloud save and load (Game_Option_cloud.cpp) ---------------------------------------------
  /// The save confirmation (not gated); the saved game is opened meanwhile.
  void to_s_save();
  /// The load confirmation (not gated); the saved game is opened meanwhile.
  void to_s_load();
  /// The save confirmation's button.
  void tosave();
  /// The load confirmation's button (no click).
  void toload();
  void toload_btn();
  void saveend() override;
  void saveend_error() override;
  /// Decodes a non-empty text into the record first: only a success says so and rebuilds the lobby;
  /// a text that does not decode is load_fail. An empty saved game rebuilds the lobby untouched.
  void loadend(const std::string& getdata_) override;
  void loadend_error() override;
  /// When a press of the confirmation still shown had to open the saved game: that confirmation's
  /// error (saveend_error or loadend_error). Other opens that fail change nothing here.
  void open_failed() override;
  void load_fail();

  // ---- lobby controls (Game_Option_input.cpp) --------------------------------------------------
  void tox();
  void tox_close();
  void tox_exit();
  /// Quits the app.
  void toexit();
  void toleft_cam();
  void toright_cam();
  /// The arrows and the camera rig's trigger from State_Cam.
  void SetUI_Cam_Move();
  /// The lobby tap: in the frame the touch goes down, with no panel open, the tagged object under it.
  void CheckRay();
  /// The back key over the lobby's panels; it does not test the input gate (its caller does).
  void Check_BackBtn();

  // ---- developer buttons (placed only in test builds) ------------------------------------------
  /// Erases every setting and the record, then quits.
  void toreset();
  /// Gems, tickets and gold for testing, saved, then the developer scene.
  void totest();

 private:
  // The lobby controller's state (Game_Option.cpp); -1 without a lobby.
  int state_all() const;
  int state_master() const;
  /// Sets the state (nothing without a lobby) and redraws.
  void show_all(int state);
  void show_master(int state);
  void redraw() const;
  void open_potion_craft() const;
  /// Rebuilds the lobby with the record as it is now.
  void reload_lobby();
  /// Opens or closes the input gate.
  static void set_gate(bool open);
  static bool gate_open();
  /// A button click: the click player's click 0, or the hub's.
  static void click();
  static void hub_click();
  /// A system message of the hub.
  static void message(const std::string& text, int style);
  /// Flips a switch setting (0 becomes 1, anything else 0), then redraws and clicks.
  void flip(const IntSetting& setting);
  /// Opens `url` through the app (http and https only).
  void open_link(const std::string& url);

  /// The services when a cloud request can be sent now; otherwise starts the sign-in or opens the
  /// saved game for `confirmation` (the player presses again) and gives nothing.
  GPC_SaveLoad* ready_cloud(int confirmation);

  eng::Routine name_and_rank();
  eng::Routine saved_time();
  eng::Routine reload_after_load();

  /// The confirmation (4 or 5) whose press is opening the saved game; 0 when none is.
  int opening_for_ = 0;
};

}  // namespace rvd
