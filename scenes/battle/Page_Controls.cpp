/*
 * Creates the widgets of a battle's controls and stores handles to them in the fields of the
 * manager and of the option panel, which is added here on an object of its own. The panel comes
 * first, as the helpers for the fighting HUD, the pause panel, the taming options and the end
 * buttons write into it. Taps go the other way, from a button back to a method of the manager or
 * the panel. The manager's panels and the controller's BTN_TAME[0] must be set before the build,
 * because widgets are hung below them or looked up there.
 */
#include "scenes/battle/Page_Controls.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/GameScript_Option_Game.hpp"
#include "collection/views/UI_EQUIPMENT_VIEW.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "engine/view/Camera.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "scenes/battle/Page_Taming.hpp"
#include "scenes/kit/SceneButton.hpp"

namespace rvd::scene {

namespace {

namespace n = names::battle;
using MMS = GameScript_Adv_MMS;
using Option = GameScript_Option_Game;

/// Option tabs: the settings page and the taming page. Quality steps 0..2.
constexpr int kOptionTabs = 2;
constexpr int kQualitySteps = 3;
/// Glow objects of the fighting HUD that have a plain replacement.
constexpr int kGlowReplacements = 2;

eng::Ref<eng::ui::Label> label(eng::SceneBuilder& b, std::string_view name, eng::Obj parent) {
  return &b.add<eng::ui::Label>(b.object(name, parent));
}

// Works on an object that exists already, so a button can carry its own look: the caller makes the
// button and passes the result in.
eng::Ref<eng::ui::Sprite> sprite_on(eng::SceneBuilder& b, eng::Obj o, const std::string& name) {
  eng::ui::Sprite& s = b.add<eng::ui::Sprite>(o);
  s.sprite_name = name;
  return &s;
}

// The one name serves both the new object and its sprite_name. Where the two must differ,
// sprite_on is used, as for the speed button with "Btn_Gray_Off".
eng::Ref<eng::ui::Sprite> sprite(eng::SceneBuilder& b, std::string_view name, eng::Obj parent) {
  return sprite_on(b, b.object(name, parent), std::string(name));
}

/// A pair of looks [0] and [1] under `parent`, named `name` + "_On" / "_Off".
std::array<eng::Obj, 2> pair(eng::SceneBuilder& b, const std::string& name, eng::Obj parent) {
  // Index 0 is the on look and starts shown, index 1 the off look and starts hidden: "GameSpeed"
  // gives "GameSpeed_On" at 0 and "GameSpeed_Off" at 1. Until the state is first applied, a pair
  // therefore reads as on.
  return {b.object(name + "_On", parent), b.object(name + "_Off", parent, false)};
}

/// A button whose click runs `op` of the manager.
eng::Obj manager_button(eng::SceneBuilder& b, std::string_view name, eng::Obj parent, MMS& m,
                        void (MMS::*op)()) {
  return scene_button(b, name, parent, eng::Ref<MMS>(&m), op);
}

/// A button whose click runs `op` of the option panel with `arg`.
eng::Obj option_button(eng::SceneBuilder& b, std::string_view name, eng::Obj parent, Option& o,
                       void (Option::*op)(int), int arg) {
  // The click handler outlives this call, so it holds a Ref by value instead of the reference `o`,
  // and a tap that finds no panel does nothing.
  const eng::Ref<Option> panel = &o;
  return scene_button(b, name, parent, [panel, op, arg] {
    if (Option* p = panel.get()) (p->*op)(arg);
  });
}

/// Three item icons of the drop preview under `parent`.
std::array<eng::Obj, MMS::kDropPreviewIcons> drop_icons(eng::SceneBuilder& b, eng::Obj parent) {
  std::array<eng::Obj, MMS::kDropPreviewIcons> icons;
  // Called for the HUD and again for the pause panel, so each icon name occurs twice in the scene.
  // Look an icon up below its preview, or use the returned handles.
  for (std::size_t i = 0; i < icons.size(); ++i) {
    icons[i] = b.object(n::kDropItem(static_cast<int>(i)), parent);
    UI_EQUIPMENT_VIEW& view = b.add<UI_EQUIPMENT_VIEW>(icons[i]);
    view.Label_No = label(b, "Label_No", icons[i]);
    view.Sprite_Equipment = sprite(b, "Sprite_Equipment", icons[i]);
    view.Sprite_Monster = sprite(b, "Sprite_Monster", icons[i]);
    for (std::size_t k = 0; k < view.Sprite_Color_Bg.size(); ++k)
      view.Sprite_Color_Bg[k] = sprite(b, "Sprite_Color_Bg_" + std::to_string(k), icons[i]);
    view.OB_GETTED = b.object("OB_GETTED", icons[i], false);
  }
  return icons;
}

/// The fighting HUD's buttons and top-right drop preview, the series' counter and checkmark.
void fighting_hud(eng::SceneBuilder& b, MMS& m, Option& o) {
  const eng::Obj hud = m.UI_GAME;
  manager_button(b, n::kBtnPause, hud, m, &MMS::topause);
  const eng::Obj speed = manager_button(b, n::kBtn15X, hud, m, &MMS::BTN_15X);
  m.Sprite_GameSpeed = sprite_on(b, speed, "Btn_Gray_Off");
  m.Sprite_GameSpeed_Arrow = sprite(b, "Sprite_GameSpeed_Arrow", speed);
  m.Label_GameSpeed = label(b, "Label_GameSpeed", speed);
  m.OB_ONOFF_GAMESPEED = pair(b, "GameSpeed", speed);
  // Reads the touch area that scene_button has put on the button, so this has to come after the
  // button is made.
  o.Collider_Spdup = speed->find<eng::ui::TouchArea>();
  // The lock and the hint hang on the HUD beside the speed button, not below it, so hiding the
  // button would leave them standing. The lock starts shown, the hint hidden.
  o.OB_LOCKED_SPDUP = b.object(n::kObLockedSpdup, hud);
  o.OB_TUTORIAL_SPDUP = b.object(n::kObTutorialSpdup, hud, false);
  const eng::Obj skill = manager_button(b, n::kBtnSkAuto, hud, m, &MMS::BTN_SK_AUTO);
  m.Sprite_AutoSkill = sprite_on(b, skill, "Btn_AutoSkill");
  m.Label_AutoSkill = label(b, "Label_AutoSkill", skill);
  for (int i = 0; i < kGlowReplacements; ++i)
    o.OFF_OB_UI_GLOW.push_back(b.object("OFF_OB_UI_GLOW_" + std::to_string(i), hud));
  o.Sprite_Trainer_Potion.push_back(sprite(b, "Sprite_Trainer_Potion", hud));

  // The series' counter and checkmark stand in the monster info, which every state of a run but
  // pause, taming and the end screens shows.
  const eng::Obj repeats = b.object(n::kUiRepeatsTop, m.UI_GAME_MONSTER_INFOR, false);
  // UI_REPEATS and Label_Repeats grow in step, here and again in end_buttons, so one index means
  // the same counter in both lists. Add to both or to neither.
  m.UI_REPEATS.push_back(repeats);
  m.Label_Repeats.push_back(label(b, n::kLabelRepeatsTop, repeats));
  const eng::Obj check = manager_button(b, n::kBtnRepeatOnOff, repeats, m, &MMS::torepeat_10x_onoff);
  m.Sprite_Onoff_Repeat_10x = sprite_on(b, check, "checkmark_on");
  m.UI_REPEATS_Drop_Item = b.object(n::kUiRepeatsDropItem, hud, false);
  // The icons hang below the preview object, so the line above must have set it; hidden at first,
  // it hides them too.
  m.Repeat_Battle_VIEW_ITEMS = drop_icons(b, m.UI_REPEATS_Drop_Item);
}

/// The pause panel: resume, exit, the drop preview and the option pages.
void pause_panel(eng::SceneBuilder& b, MMS& m, Option& o) {
  const eng::Obj pause = m.UI_PAUSE;
  manager_button(b, n::kBtnResume, pause, m, &MMS::toresume);
  // Restart stays off the pause panel: it sets the time scale to 1 before its ticket check, which
  // would let a paused battle run on behind the panel.
  manager_button(b, n::kBtnExitPause, pause, m, &MMS::toexit);
  m.UI_REPEATS_Drop_Item_Option = b.object(n::kUiRepeatsDropItemOption, pause, false);
  m.Repeat_Battle_VIEW_ITEMS_Option = drop_icons(b, m.UI_REPEATS_Drop_Item_Option);
  for (std::size_t i = 0; i < m.Label_Persent_Drop_Item_Option.size(); ++i)
    m.Label_Persent_Drop_Item_Option[i] =
        label(b, "Label_Persent_Drop_Item_" + std::to_string(i), m.UI_REPEATS_Drop_Item_Option);

  // Tab and page share the index: tab 1 calls totap_option(1), its look is Sprite_Tap_Top[1] and
  // its page UI_OPTION[1]. Both pages start hidden.
  for (int t = 0; t < kOptionTabs; ++t) {
    o.Sprite_Tap_Top.push_back(
        sprite_on(b, option_button(b, n::kBtnTab(t), pause, o, &Option::totap_option, t), "Btn_Tab"));
    o.UI_OPTION.push_back(b.object(n::kUiOption(t), pause, false));
  }
  // Holds only if UI_OPTION was empty before the loop, since push_back then puts the settings page
  // at 0 and the taming page at 1.
  const eng::Obj settings = o.UI_OPTION[0];
  const eng::Ref<Option> panel = &o;
  const eng::Obj cam = scene_button(b, n::kBtnCam, settings, panel, &Option::tocam);
  o.Label_Cam = label(b, n::kLabelCam, cam);
  // Button q passes q to Btn_Fps and its sprite lands at Sprite_Performance[q], so the position in
  // the list is the quality step. The loop has to keep counting up from 0.
  for (int q = 0; q < kQualitySteps; ++q)
    o.Sprite_Performance.push_back(
        sprite_on(b, option_button(b, n::kBtnFps(q), settings, o, &Option::Btn_Fps, q), "Btn_Fps"));
  o.Sprite_ONOFF_DAM_TEXT =
      sprite_on(b, scene_button(b, n::kBtnDamageText, settings, panel, &Option::Btn_DamageText), "Btn_On");
  // No sprite handle is kept for this button, unlike the switches around it; the panel only
  // receives its tap.
  scene_button(b, n::kBtnAutoskill, settings, panel, &Option::Btn_Autoskill);
  o.Sprite_ONOFF_SFX_BGM =
      sprite_on(b, scene_button(b, n::kBtnBgm, settings, panel, &Option::Btn_BGM), "Btn_On");
  o.Sprite_ONOFF_SFX_EFFECT =
      sprite_on(b, scene_button(b, n::kBtnEffectsound, settings, panel, &Option::Btn_EFFECTSOUND), "Btn_On");
  // Each move of the slider stores the threshold.
  eng::ui::ProgressBar& bar = b.add<eng::ui::ProgressBar>(b.object(n::kBarRedPotion, settings));
  // The callback hands over no value, and Bar_Red_Potion is set only after it is registered.
  // Moving the bar in between would run the method before the panel knows its bar.
  bar.on_change.push_back([panel] {
    if (Option* p = panel.get()) p->SetUI_Pause_Potion_Bar();
  });
  o.Bar_Red_Potion = &bar;

  const eng::Obj taming = o.UI_OPTION[1];
  // Both choices of an option stand side by side on the page, and v is what the tapped one passes
  // on, 0 or 1. The pairs below only show the state and take no taps.
  for (int v = 0; v < 2; ++v) {
    option_button(b, n::kBtnAutoTamingOption(v), taming, o, &Option::BTN_AUTO_TAMING_OPTION, v);
    option_button(b, n::kBtnAutoRareEgg(v), taming, o, &Option::BTN_AUTO_RARE_EGG, v);
  }
  o.ONOFF_AUTO_TAMING_OPTION = pair(b, "Auto_Taming_Option", taming);
  o.ONOFF_RARE_EGG_OPTION = pair(b, "Rare_Egg_Option", taming);
}

/// The taming panel's options: automatic taming, the egg kinds with their counts, the fruit counts,
/// the shown bonus; the give-up button and the throw button's look are the panel's own.
void taming_options(eng::SceneBuilder& b, MMS& m, GameScript_Adv_Battle& battle, Option& o) {
  const eng::Obj panel = m.UI_TAMING;
  o.ONOFF_AUTO_TAMING = pair(b, "Auto_Taming", panel);
  o.ONOFF_RARE_EGG = pair(b, "Rare_Egg", panel);
  // Unlike on the option page, each of the two buttons gets a group of its own. Button 0 sits in
  // the group shown at first and button 1 in the hidden one, so showing one group at a time leaves
  // one button to tap.
  o.UI_BTNS_AUTO_TAMING = {b.object("UI_BTNS_AUTO_TAMING_On", panel),
                           b.object("UI_BTNS_AUTO_TAMING_Off", panel, false)};
  option_button(b, n::kBtnAutoTaming(0), o.UI_BTNS_AUTO_TAMING[0], o, &Option::BTN_AUTO_TAMING, 0);
  option_button(b, n::kBtnAutoTaming(1), o.UI_BTNS_AUTO_TAMING[1], o, &Option::BTN_AUTO_TAMING, 1);
  // The egg kind is the index throughout: button 3 calls toselect_tame_egg(3), its mark is
  // OB_SELECTED_RARE_EGG[3] and its count Label_Numb_Have_Egg[3]. Mark and count are children of
  // the button and hide with it.
  for (int egg = 0; egg < MMS::kEggKinds; ++egg) {
    const std::string e = std::to_string(egg);
    const eng::Obj button =
        option_button(b, n::kBtnSelectEgg(egg), panel, o, &Option::toselect_tame_egg, egg);
    o.OB_SELECTED_RARE_EGG.push_back(b.object("Selected_Egg_" + e, button, false));
    o.Label_Numb_Have_Egg.push_back(label(b, "Label_Egg_Have_" + e, button));
  }
  for (int fruit = 0; fruit < GameScript_Adv_Battle::kFruitKinds; ++fruit)
    o.Label_Numb_Have_Fruit.push_back(label(b, "Label_Fruit_Have_" + std::to_string(fruit), panel));
  o.Label_Persent_View_Taming = label(b, n::kLabelPersentViewTaming, panel);
  // The give-up button and the egg are looked up here, not created, so whatever fills BTN_TAME[0]
  // has to run before this page.
  const eng::Obj choose = battle.BTN_TAME[0];
  o.UI_BTN_TAMING_GIVEUP = find_child(choose, n::kBtnGiveup);
  // Without a child of that name no sprite is added and Sprite_Alpha_Tame_Now keeps the value it
  // had.
  if (const eng::Obj egg = find_child(choose, n::kBtnEgg)) o.Sprite_Alpha_Tame_Now = sprite_on(b, egg, "Btn_Tame");
}

/// The end buttons of the cleared and the game-over screens.
void end_buttons(eng::SceneBuilder& b, MMS& m, Option& o) {
  // Shown along with the cleared screen, while both groups inside it start hidden: until one of
  // them is switched on, the exit button is the only one to tap.
  m.UI_BTNS_CLEAR = b.object(n::kUiBtnsClear, m.UI_CLEAR);
  const eng::Obj buttons = m.UI_BTNS_CLEAR;
  manager_button(b, n::kBtnExitClear, buttons, m, &MMS::toexit);
  // Mode 1 spends no ticket: its group alone offers the series.
  o.BTN_NEXT_RESTART_ALL = b.object(n::kBtnNextRestartAll, buttons, false);
  manager_button(b, n::kBtnRestartClear, o.BTN_NEXT_RESTART_ALL, m, &MMS::torestart_clear);
  o.BTN_NEXT = manager_button(b, n::kBtnNextClear, o.BTN_NEXT_RESTART_ALL, m, &MMS::tonext_clear);
  const eng::Obj repeat = manager_button(b, n::kBtnRepeat10x, o.BTN_NEXT_RESTART_ALL, m, &MMS::torestart_10x);
  m.Label_Max_Repeat_Btn = label(b, "Label_Max_Repeat_Btn", repeat);

  o.BTN_NEXT_RESTART_ALL_ETC_MODE = b.object(n::kBtnNextRestartAllEtcMode, buttons, false);
  const eng::Obj etc = o.BTN_NEXT_RESTART_ALL_ETC_MODE;
  // Restart and next run the same manager methods as in mode 1's group, so a change to
  // torestart_clear or tonext_clear reaches both groups. Only the handles kept for their looks
  // differ.
  o.BTN_RESTART_ETC_MODE = manager_button(b, n::kBtnRestartEtc, etc, m, &MMS::torestart_clear);
  o.Sprite_Btn_Restart_Etc_Mode = sprite_on(b, o.BTN_RESTART_ETC_MODE, "Btn_Restart");
  o.BTN_NEXT_ETC_MODE = manager_button(b, n::kBtnNextEtc, etc, m, &MMS::tonext_clear);
  o.Sprite_Btn_Next_Etc_Mode = sprite_on(b, o.BTN_NEXT_ETC_MODE, "Btn_Next");
  o.OB_TICKET_ETC = b.object(n::kObTicketEtc, etc, false);
  o.Label_Ticket_Etc_Mode = label(b, "Label_Ticket_Etc_Mode", o.OB_TICKET_ETC);
  o.Sprite_Ticket_Etc_Mode = sprite(b, "Sprite_Ticket_Etc_Mode", o.OB_TICKET_ETC);

  // Stands beside the button group under the cleared screen, not inside it, so either can be shown
  // without the other.
  const eng::Obj repeats = b.object(n::kUiRepeatsClear, m.UI_CLEAR, false);
  m.UI_REPEATS.push_back(repeats);
  m.Label_Repeats.push_back(label(b, n::kLabelRepeatsClear, repeats));

  manager_button(b, n::kBtnExitOver, m.UI_OVER, m, &MMS::toexit);
  // Runs torestart, not the torestart_clear of the cleared screen, and a lost battle gets neither
  // a next button nor a series.
  manager_button(b, n::kBtnRestartOver, m.UI_OVER, m, &MMS::torestart);
}

}  // namespace

void build_controls_page(eng::SceneBuilder& b, GameScript_Adv_MMS& m, GameScript_Adv_Battle& battle,
                         eng::Camera& camera) {
  Option& o = b.add<Option>(b.object(n::kGameScriptOptionGame));
  o.Cam_2D = &camera;
  o.Pos_Cam = camera.obj();
  o.OFF_OB_WEATHER = b.object("OFF_OB_WEATHER");
  // The HUD is built before the end buttons, which puts its series counter ahead of the cleared
  // screen's in UI_REPEATS and Label_Repeats. Swapping the two calls would swap those entries.
  fighting_hud(b, m, o);
  pause_panel(b, m, o);
  taming_options(b, m, battle, o);
  end_buttons(b, m, o);
}

}  // namespace rvd::scene
