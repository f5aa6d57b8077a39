#include "scenes/lobby/Page_Settings.hpp"

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/lobby/Page_Input.hpp"
#include "shell/settings/Game_Option.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;

/// Pages of the lobby menu (UI_STATE 0 to 15).
constexpr int kMenuPages = 16;

eng::ui::Label* label(eng::SceneBuilder& b, std::string_view name, eng::Obj parent) {
  return &b.add<eng::ui::Label>(b.object(name, parent));
}

/// A button whose face is a sprite the page draws.
eng::ui::Sprite* sprite_button(eng::SceneBuilder& b, std::string_view name, eng::Obj parent,
                               std::function<void()> on_click) {
  return &b.add<eng::ui::Sprite>(scene_button(b, name, parent, std::move(on_click)));
}

/// The settings page's options: quality, texts, notices, effects, sound, the lobby's auto attack,
/// the camera width and the language.
void options(eng::SceneBuilder& b, eng::Obj page, Game_Option& option) {
  const eng::Ref<Game_Option> go = &option;
  using G = Game_Option;
  for (std::size_t i = 0; i < option.Sprite_Performance.size(); ++i)
    option.Sprite_Performance[i] = sprite_button(b, n::kBtnFps(static_cast<int>(i)), page, [go, i] {
      if (go) go->Btn_Fps(static_cast<int>(i));
    });
  const auto face = [&](std::string_view name, void (G::*op)()) {
    return sprite_button(b, name, page, [go, op] {
      if (G* g = go.get()) (g->*op)();
    });
  };
  option.Sprite_ONOFF_TEXT1 = face(n::kBtnText1, &G::Btn_Text_1);
  option.Sprite_ONOFF_TEXT2 = face(n::kBtnText2, &G::Btn_Text_2);
  option.Sprite_ONOFF_POPUP_POWER = face(n::kBtnPopupPower, &G::Btn_Popup_Power);
  option.Sprite_ONOFF_EFFECT2D = face(n::kBtnEffect2d, &G::Btn_Effect2d);
  option.Sprite_ONOFF_SFX_BGM = face(n::kBtnBgm, &G::Btn_BGM);
  option.Sprite_ONOFF_SFX_EFFECT = face(n::kBtnEffectsound, &G::Btn_EFFECTSOUND);
  option.Sprite_AutoAttack = face(n::kBtnLAutoattack, &G::BTN_L_AUTOATTACK);
  scene_button(b, n::kBtnWide, page, go, &G::Btn_wide);
  for (std::size_t i = 0; i < option.Sprite_ONOFF_Cams.size(); ++i)
    option.Sprite_ONOFF_Cams[i] = sprite_button(b, n::kBtnWideType(static_cast<int>(i)), page, [go, i] {
      if (go) go->Btn_wide_type(static_cast<int>(i));
    });
  for (std::size_t i = 0; i < option.Language_Selected.size(); ++i)
    option.Language_Selected[i] = sprite_button(b, n::kBtnLanguage(static_cast<int>(i)), page, [go, i] {
      if (go) go->BTN_LANGUAGE(static_cast<int>(i));
    });

}

/// The settings page's links, game services, cloud and labels.
void links_and_labels(eng::SceneBuilder& b, eng::Obj page, Game_Option& option) {
  const eng::Ref<Game_Option> go = &option;
  using G = Game_Option;
  scene_button(b, n::kTofacebook, page, go, &G::tofacebook);
  scene_button(b, n::kTocommunity, page, go, &G::tocommunity);
  scene_button(b, n::kToreview, page, go, &G::toreview);
  scene_button(b, n::kTomoregame, page, go, &G::tomoregame);
  scene_button(b, n::kToyoutube, page, go, &G::toyoutube);
  option.BTN_SOCIAL_LOGIN = scene_button(b, n::kBtnSocialLogin, page, go, &G::tologin);
  option.BTN_SOCIAL_LOGINED = b.object(n::kBtnSocialLogined, page, false);
  scene_button(b, n::kToachieve, page, go, &G::toachieve);
  scene_button(b, n::kToleader, page, go, &G::toleader);
  option.UI_CLOUD_ONEDAY = {b.object(n::kUiCloudLive, page, false), b.object(n::kUiCloudLocked, page)};
  scene_button(b, n::kToSSave, option.UI_CLOUD_ONEDAY[0], go, &G::to_s_save);
  scene_button(b, n::kToSLoad, option.UI_CLOUD_ONEDAY[0], go, &G::to_s_load);
  option.Label_Player_Name = label(b, n::kLabelPlayerName, page);
  option.Label_UserId = label(b, n::kLabelUserId, page);
  option.Label_Version = label(b, n::kLabelVersion, page);
  option.Label_CLOUD_Delay_Time = label(b, n::kLabelCloudDelayTime, page);
  option.Label_SavedTime = label(b, n::kLabelSavedTime, page);
  option.Label_Power_Rank = label(b, n::kLabelPowerRank, page);
  option.Label_Player_Advanturer = label(b, n::kLabelPlayerAdvanturer, page);
  if (editor::TestMode) {
    scene_button(b, n::kToreset, page, go, &G::toreset);
    scene_button(b, n::kTotest, page, go, &G::totest);
  }
}

}  // namespace

Game_Option& build_settings_page(eng::SceneBuilder& b, Lobby_Main& lobby_main, const LobbyCamera& camera) {
  const eng::Obj root = lobby_main.obj();
  const eng::Ref<Lobby_Main> lobby = &lobby_main;
  const eng::Obj master_normal = b.object(n::kUiMasterNormal, root);
  const eng::Obj exit = b.object(n::kUiMasterExit, root, false);
  lobby_main.UI_MASTER = {master_normal, b.object(n::kUiMasterLoading, root, false), exit};
  const eng::Obj none = b.object(n::kUiAllNone, master_normal);
  const eng::Obj menu = b.object(n::kUiAllMenu, master_normal, false);
  const eng::Obj review = b.object(n::kUiAllReview, master_normal, false);
  const eng::Obj cloud_save = b.object(n::kUiAllCloudSave, master_normal, false);
  const eng::Obj cloud_load = b.object(n::kUiAllCloudLoad, master_normal, false);
  const eng::Obj cloud_wait = b.object(n::kUiAllCloudWait, master_normal, false);
  lobby_main.UI_ALL = {none, menu, review, cloud_wait, cloud_save, cloud_load};
  for (int page = 0; page < kMenuPages; ++page)
    lobby_main.UI_INVENS.push_back(b.object(n::kUiPage(page), menu, page == 0));
  const eng::Obj page = lobby_main.UI_INVENS[static_cast<std::size_t>(Lobby_Main::kPageOption)];

  Game_Option& option = b.add<Game_Option>(b.object(n::kGameOption, root));
  const eng::Ref<Game_Option> go = &option;
  option.Cam_2D = &camera.camera;
  option.Cam_Ani = &camera.rig;
  using G = Game_Option;

  // The lobby view, the menu, the review request, the confirmations and the quit confirmation.
  scene_button(b, n::kBtnOption, none, [lobby] {
    if (lobby) lobby->SelectBot_BTN(Lobby_Main::kPageOption);
  });
  scene_button(b, n::kBtnRank, none, lobby, &Lobby_Main::SelectBot_Rank);
  option.CAM_BTN_LEFT = scene_button(b, n::kCamBtnLeft, none, go, &G::toleft_cam);
  option.CAM_BTN_RIGHT = scene_button(b, n::kCamBtnRight, none, go, &G::toright_cam);
  scene_button(b, n::kToxClose, menu, go, &G::tox_close);
  scene_button(b, n::kReviewToreview, review, go, &G::toreview);
  scene_button(b, n::kReviewToxClose, review, go, &G::tox_close);
  scene_button(b, n::kTosave, cloud_save, go, &G::tosave);
  scene_button(b, n::kCloudSaveTox, cloud_save, go, &G::tox);
  scene_button(b, n::kToloadBtn, cloud_load, go, &G::toload_btn);
  scene_button(b, n::kCloudLoadTox, cloud_load, go, &G::tox);
  scene_button(b, n::kToxExit, exit, go, &G::tox_exit);
  scene_button(b, n::kToexit, exit, go, &G::toexit);

  options(b, page, option);
  links_and_labels(b, page, option);
  return option;
}

}  // namespace rvd::scene
