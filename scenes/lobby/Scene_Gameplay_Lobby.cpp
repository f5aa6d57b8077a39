// "Gameplay_Lobby": the lobby, with its world button to the selection screen, the sign-in at its
// start, the rewarded offers' controller, the tutorial arrows, and the settings page with the
// lobby's panels, camera and tappable objects.
//
// Object names of the settings block that tests and the autoplay click or look at:
//   EffectManager, EffectManager_Click, BGM_MANAGER   the hub, the click player and the music
//   Cam_Rig / Cam_2D                the camera rig (its triggers move it) and the lobby camera
//   Bird, Mine, Potion_Object, AutoAttack_Object      the tappable objects (tags CHEST, CHEST,
//                                   POTION_UI, AUTOATTACK_UI)
//   OB_WEATHER                      the weather, shown while the quality keeps it
//   UI_Master_Normal, UI_Master_Loading, UI_Master_Exit (tox_exit, toexit)   the full-screen layer
//   UI_All_None                     the lobby view: Btn_Option (the settings page), Btn_Rank,
//                                   CAM_BTN_LEFT, CAM_BTN_RIGHT
//   UI_All_Menu                     the menu: tox_close and the pages UI_Page_0 .. UI_Page_15
//   UI_All_Review                   Review_toreview, Review_tox_close
//   UI_All_Cloud_Wait               the wait panel
//   UI_All_Cloud_Save               tosave, Cloud_Save_tox
//   UI_All_Cloud_Load               toload_btn, Cloud_Load_tox
//   UI_Page_6                       the settings page (Game_Option): Btn_Fps_0..2, Btn_Text_1,
//                                   Btn_Text_2, Btn_Popup_Power, Btn_Effect2d, Btn_BGM,
//                                   Btn_EFFECTSOUND, BTN_L_AUTOATTACK, Btn_wide, Btn_wide_type_0..2,
//                                   BTN_LANGUAGE_0..9, tofacebook, tocommunity, toreview,
//                                   tomoregame, toyoutube, BTN_SOCIAL_LOGIN, BTN_SOCIAL_LOGINED,
//                                   toachieve, toleader, UI_Cloud_Live (to_s_save, to_s_load),
//                                   UI_Cloud_Locked, the labels Label_Player_Name, Label_UserId,
//                                   Label_Version, Label_CLOUD_Delay_Time, Label_SavedTime,
//                                   Label_Power_Rank, Label_Player_Advanturer; in test builds
//                                   toreset and totest
//   Rank_Manager                    the top-ten panel: Btn_Top_Rank (asks for the list),
//                                   Rank_Active (rows Rank_Numb_<n>, Rank_ID_<n>, Rank_Value_<n>,
//                                   n 0..10), Rank_Deactive
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/SceneBuilder.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/view/Animator.hpp"
#include "engine/view/Camera.hpp"
#include "lobby/world/Bird_Script.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/world/Object_Clieck.hpp"
#include "lobby/hub/Rank_Manager.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "scenes/kit/LobbyTemplates.hpp"
#include "scenes/SceneBuilders.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "shell/services/FullAD_Ingame.hpp"
#include "shell/services/Google_Login.hpp"
#include "shell/services/Google_Login_Auto.hpp"
#include "shell/settings/Game_Option.hpp"
#include "shell/tutorial/Tutorial_Lv_Active.hpp"
#include "shell/tutorial/Tutorial_On.hpp"

namespace rvd::scene {

namespace {

// ---- Settings page and lobby input ----------------------------------------------------------------

/// The lobby camera's size before the settings page applies the stored one.
constexpr float kLobbyCameraSize = 20.0f;
/// How far the camera rig moves for the left and right views, in world units.
constexpr float kPanOffset = 40.0f;
/// Pages of the lobby menu (UI_STATE 0 to 15).
constexpr int kMenuPages = 16;
/// The tappable objects: name, tag, centre and size in world units.
struct Tappable {
  const char* name;
  const char* tag;
  eng::Vec2 at;
};
constexpr Tappable kBird{"Bird", "CHEST", {-8, 6}};
constexpr Tappable kMine{"Mine", "CHEST", {8, 6}};
constexpr Tappable kPotionObject{"Potion_Object", "POTION_UI", {-8, -6}};
constexpr Tappable kAutoAttackObject{"AutoAttack_Object", "AUTOATTACK_UI", {8, -6}};
constexpr eng::Vec2 kTappableSize{4, 4};

eng::Obj tappable(eng::SceneBuilder& b, const Tappable& t) {
  const eng::Obj o = b.object(t.name);
  b.tag(o, t.tag);
  o->transform().set_position({t.at.x, t.at.y, 0});
  b.add<eng::BoxCollider>(o).size = kTappableSize;
  return o;
}

eng::ui::Label* label(eng::SceneBuilder& b, std::string name, eng::Obj parent) {
  return &b.add<eng::ui::Label>(b.object(std::move(name), parent));
}

/// A button whose face is a sprite the page draws.
eng::ui::Sprite* sprite_button(eng::SceneBuilder& b, std::string name, eng::Obj parent,
                               std::function<void()> on_click) {
  return &b.add<eng::ui::Sprite>(scene_button(b, std::move(name), parent, std::move(on_click)));
}

/// The hub, the click player and the music the page and the lobby use; the lobby camera with its
/// rig; the panels of the lobby controller; the settings page with Game_Option; the top-ten panel;
/// the tappable objects.
void settings_page_and_input(eng::SceneBuilder& b, eng::Obj root, Lobby_Main& lobby_main) {
  // The hub also shows the hero's level-up popup.
  LobbyTemplates::set_templates(FeedbackTemplates::add_hub(b, b.object("EffectManager")));
  FeedbackTemplates::add_click_player(b, b.object("EffectManager_Click"));
  FeedbackTemplates::add_music(b, b.object("BGM_MANAGER"));

  const eng::Obj rig = b.object("Cam_Rig");
  eng::Animator& rig_animator = b.add<eng::Animator>(rig);
  rig_animator.on_trigger = [rig](std::string_view trigger) {
    const float x = trigger == "TOLEFT" ? -kPanOffset : trigger == "TORIGHT" ? kPanOffset : 0.0f;
    if (rig) rig->transform().set_position({x, 0, 0});
  };
  eng::Camera& camera = b.add<eng::Camera>(b.object("Cam_2D", rig));
  camera.is_main = true;
  camera.ortho_size = kLobbyCameraSize;

  const eng::Ref<Lobby_Main> lobby = &lobby_main;
  const eng::Obj master_normal = b.object("UI_Master_Normal", root);
  const eng::Obj exit = b.object("UI_Master_Exit", root, false);
  lobby_main.UI_MASTER = {master_normal, b.object("UI_Master_Loading", root, false), exit};
  const eng::Obj none = b.object("UI_All_None", master_normal);
  const eng::Obj menu = b.object("UI_All_Menu", master_normal, false);
  const eng::Obj review = b.object("UI_All_Review", master_normal, false);
  const eng::Obj cloud_save = b.object("UI_All_Cloud_Save", master_normal, false);
  const eng::Obj cloud_load = b.object("UI_All_Cloud_Load", master_normal, false);
  lobby_main.UI_ALL = {none, menu, review, b.object("UI_All_Cloud_Wait", master_normal, false), cloud_save,
                       cloud_load};
  for (int page = 0; page < kMenuPages; ++page)
    lobby_main.UI_INVENS.push_back(b.object("UI_Page_" + std::to_string(page), menu, page == 0));
  const eng::Obj page = lobby_main.UI_INVENS[static_cast<std::size_t>(Lobby_Main::kPageOption)];

  Game_Option& option = b.add<Game_Option>(b.object("Game_Option", root));
  const eng::Ref<Game_Option> go = &option;
  option.Cam_2D = &camera;
  option.Cam_Ani = &rig_animator;
  using G = Game_Option;

  // The lobby view, the menu, the review request, the confirmations and the quit confirmation.
  scene_button(b, "Btn_Option", none, [lobby] {
    if (lobby) lobby->SelectBot_BTN(Lobby_Main::kPageOption);
  });
  scene_button(b, "Btn_Rank", none, lobby, &Lobby_Main::SelectBot_Rank);
  option.CAM_BTN_LEFT = scene_button(b, "CAM_BTN_LEFT", none, go, &G::toleft_cam);
  option.CAM_BTN_RIGHT = scene_button(b, "CAM_BTN_RIGHT", none, go, &G::toright_cam);
  scene_button(b, "tox_close", menu, go, &G::tox_close);
  scene_button(b, "Review_toreview", review, go, &G::toreview);
  scene_button(b, "Review_tox_close", review, go, &G::tox_close);
  scene_button(b, "tosave", cloud_save, go, &G::tosave);
  scene_button(b, "Cloud_Save_tox", cloud_save, go, &G::tox);
  scene_button(b, "toload_btn", cloud_load, go, &G::toload_btn);
  scene_button(b, "Cloud_Load_tox", cloud_load, go, &G::tox);
  scene_button(b, "tox_exit", exit, go, &G::tox_exit);
  scene_button(b, "toexit", exit, go, &G::toexit);

  // The settings page: options.
  for (std::size_t i = 0; i < option.Sprite_Performance.size(); ++i)
    option.Sprite_Performance[i] = sprite_button(b, "Btn_Fps_" + std::to_string(i), page, [go, i] {
      if (go) go->Btn_Fps(static_cast<int>(i));
    });
  const auto face = [&](const char* name, void (G::*op)()) {
    return sprite_button(b, name, page, [go, op] {
      if (G* g = go.get()) (g->*op)();
    });
  };
  option.Sprite_ONOFF_TEXT1 = face("Btn_Text_1", &G::Btn_Text_1);
  option.Sprite_ONOFF_TEXT2 = face("Btn_Text_2", &G::Btn_Text_2);
  option.Sprite_ONOFF_POPUP_POWER = face("Btn_Popup_Power", &G::Btn_Popup_Power);
  option.Sprite_ONOFF_EFFECT2D = face("Btn_Effect2d", &G::Btn_Effect2d);
  option.Sprite_ONOFF_SFX_BGM = face("Btn_BGM", &G::Btn_BGM);
  option.Sprite_ONOFF_SFX_EFFECT = face("Btn_EFFECTSOUND", &G::Btn_EFFECTSOUND);
  option.Sprite_AutoAttack = face("BTN_L_AUTOATTACK", &G::BTN_L_AUTOATTACK);
  scene_button(b, "Btn_wide", page, go, &G::Btn_wide);
  for (std::size_t i = 0; i < option.Sprite_ONOFF_Cams.size(); ++i)
    option.Sprite_ONOFF_Cams[i] = sprite_button(b, "Btn_wide_type_" + std::to_string(i), page, [go, i] {
      if (go) go->Btn_wide_type(static_cast<int>(i));
    });
  for (std::size_t i = 0; i < option.Language_Selected.size(); ++i)
    option.Language_Selected[i] = sprite_button(b, "BTN_LANGUAGE_" + std::to_string(i), page, [go, i] {
      if (go) go->BTN_LANGUAGE(static_cast<int>(i));
    });

  // The settings page: links, services, the cloud and the labels.
  scene_button(b, "tofacebook", page, go, &G::tofacebook);
  scene_button(b, "tocommunity", page, go, &G::tocommunity);
  scene_button(b, "toreview", page, go, &G::toreview);
  scene_button(b, "tomoregame", page, go, &G::tomoregame);
  scene_button(b, "toyoutube", page, go, &G::toyoutube);
  option.BTN_SOCIAL_LOGIN = scene_button(b, "BTN_SOCIAL_LOGIN", page, go, &G::tologin);
  option.BTN_SOCIAL_LOGINED = b.object("BTN_SOCIAL_LOGINED", page, false);
  scene_button(b, "toachieve", page, go, &G::toachieve);
  scene_button(b, "toleader", page, go, &G::toleader);
  option.UI_CLOUD_ONEDAY = {b.object("UI_Cloud_Live", page, false), b.object("UI_Cloud_Locked", page)};
  scene_button(b, "to_s_save", option.UI_CLOUD_ONEDAY[0], go, &G::to_s_save);
  scene_button(b, "to_s_load", option.UI_CLOUD_ONEDAY[0], go, &G::to_s_load);
  option.Label_Player_Name = label(b, "Label_Player_Name", page);
  option.Label_UserId = label(b, "Label_UserId", page);
  option.Label_Version = label(b, "Label_Version", page);
  option.Label_CLOUD_Delay_Time = label(b, "Label_CLOUD_Delay_Time", page);
  option.Label_SavedTime = label(b, "Label_SavedTime", page);
  option.Label_Power_Rank = label(b, "Label_Power_Rank", page);
  option.Label_Player_Advanturer = label(b, "Label_Player_Advanturer", page);
  if (editor::TestMode) {
    scene_button(b, "toreset", page, go, &G::toreset);
    scene_button(b, "totest", page, go, &G::totest);
  }

  // The top-ten panel.
  const eng::Obj ranks = b.object("Rank_Manager", root);
  Rank_Manager& rank = b.add<Rank_Manager>(ranks);
  rank.OB_ACTIVE = b.object("Rank_Active", ranks, false);
  rank.OB_DEACTIVE = b.object("Rank_Deactive", ranks);
  // The panel's own button asks for the list and shows it once it is in.
  scene_button(b, "Btn_Top_Rank", ranks, eng::Ref<Rank_Manager>(&rank), &Rank_Manager::ask_top_rank);
  for (std::size_t row = 0; row < rank.Label_Rank_Numb.size(); ++row) {
    const std::string n = std::to_string(row);
    rank.Label_Rank_Numb[row] = label(b, "Rank_Numb_" + n, rank.OB_ACTIVE);
    rank.Label_Rank_ID[row] = label(b, "Rank_ID_" + n, rank.OB_ACTIVE);
    rank.Label_Rank_Value[row] = label(b, "Rank_Value_" + n, rank.OB_ACTIVE);
  }

  // The lobby's world: the weather and the tappable objects.
  option.OB_WEATHER = b.object("OB_WEATHER");
  b.add<Bird_Script>(tappable(b, kBird));
  b.add<Object_Clieck>(tappable(b, kMine)).Object_Type = Object_Clieck::kMine;
  tappable(b, kPotionObject);
  tappable(b, kAutoAttackObject);
}

}  // namespace

void build_Gameplay_Lobby(eng::SceneBuilder& b) {
  const eng::Obj root = b.object("Lobby_Main");
  Lobby_Main& lobby_main = b.add<Lobby_Main>(root);
  const eng::Ref<Lobby_Main> lobby = &lobby_main;
  scene_button(b, "Btn_World", root, [lobby] {
    if (lobby) lobby->toworld();
  });
  const eng::Obj login = b.object("Google_Login");
  b.add<Google_Login>(login);
  b.add<Google_Login_Auto>(login);
  b.add<FullAD_Ingame>(b.object("FullAD_Ingame"));

  // ---- Tutorial arrows: at level 0 the way to the map, later the button each level opens ----
  {
    struct LevelArrow {
      int level;
      const char* name;
    };
    static constexpr LevelArrow kLevelArrows[] = {
        {editor::LV_2_Monster_BTN, "Arrow_Monster_BTN"},     {editor::LV_12_Potion_BTN, "Arrow_Potion_BTN"},
        {editor::LV_0_Equipment_BTN, "Arrow_Equipment_BTN"}, {editor::LV_1_Trainer_BTN, "Arrow_Trainer_BTN"},
        {editor::LV_4_Shop_BTN, "Arrow_Shop_BTN"},           {editor::LV_3_CRAFT_BTN, "Arrow_Craft_BTN"},
        {editor::LV_5_Mine_BTN, "Arrow_Mine_BTN"},           {editor::LV_8_Quets_BTN, "Arrow_Quest_BTN"}};
    // One button per level, none at level 0 (which has the arrow to the map).
    static_assert([] {
      for (std::size_t i = 0; i < std::size(kLevelArrows); ++i) {
        if (kLevelArrows[i].level < 1) return false;
        for (std::size_t j = 0; j < i; ++j)
          if (kLevelArrows[i].level == kLevelArrows[j].level) return false;
      }
      return true;
    }());

    const eng::Obj tutorials = b.object("Tutorials", root);
    b.add<Tutorial_On>(tutorials).LV_0_ARROW = b.object("Arrow_Lv0_World", tutorials, false);
    Tutorial_Lv_Active& by_level = b.add<Tutorial_Lv_Active>(tutorials);
    for (const LevelArrow& a : kLevelArrows) {
      const auto level = static_cast<std::size_t>(a.level);
      if (by_level.ACTIVE_OB_LV.size() <= level) by_level.ACTIVE_OB_LV.resize(level + 1);
      by_level.ACTIVE_OB_LV[level] = b.object(a.name, tutorials, false);
    }
  }

  settings_page_and_input(b, root, lobby_main);
}

}  // namespace rvd::scene
