// "Gameplay_Qel": the battle. Its set-up: the scene manager comes first, so that its start step (the
// camera at size 24) runs before the option panel's, which applies the zoom preference; then the
// controller, the spawn factory with its templates, the scenery and sound, the feedback players and
// the sounds of the fight. Then its pages, in the order they are built: the field with its anchors
// and trainers (Page_Field), the manager's panels (Page_Hud), the taming panel (Page_Taming), the
// HUD with its UI effect player (Page_Hud), the potion panel (Page_PotionShop), the result's widgets
// (Page_Result), the controls with the option panel (Page_Controls, whose start, after the
// manager's, applies the zoom preference), and the tutorial arrows (Page_Tutorials); the god mode
// and the rewarded offers' controller close the set-up.
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/objects/God_Mode.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/UiRoot.hpp"
#include "engine/view/Camera.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "feedback/sound/EffectManager_Death.hpp"
#include "feedback/sound/EffectManager_Hit.hpp"
#include "feedback/sound/EffectManager_Hit_Player.hpp"
#include "scenes/SceneBuilders.hpp"
#include "scenes/battle/Page_Controls.hpp"
#include "scenes/battle/Page_Field.hpp"
#include "scenes/battle/Page_Hud.hpp"
#include "scenes/battle/Page_PotionShop.hpp"
#include "scenes/battle/Page_Result.hpp"
#include "scenes/battle/Page_Taming.hpp"
#include "scenes/battle/Page_Tutorials.hpp"
#include "scenes/kit/BattleFxTemplates.hpp"
#include "scenes/kit/BattleTemplates.hpp"
#include "scenes/kit/EffectTemplates.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "shell/services/FullAD_Ingame.hpp"

namespace rvd::scene {

namespace {

/// A one-shot player of `T` on an object of its own with its sound source.
template <class T>
T& sound_player(eng::SceneBuilder& b, const char* name) {
  const eng::Obj o = b.object(name);
  T& player = b.add<T>(o);
  player.Audio_This = &b.add<eng::AudioSource>(o);
  return player;
}

/// The sounds of the fight: hits on either side and deaths.
void fight_sounds(eng::SceneBuilder& b) {
  sound_player<EffectManager_Hit>(b, "EffectManager_Hit").SFX_Hit = {{"sfx_hit"}};
  sound_player<EffectManager_Hit_Player>(b, "EffectManager_Hit_Player").SFX_Hit = {{"sfx_hit_player"}};
  sound_player<EffectManager_Death>(b, "EffectManager_Death").SFX_Death = {{"sfx_death"}};
}

}  // namespace

void build_Gameplay_Qel(eng::SceneBuilder& b) {
  const eng::Obj world = b.object("Cam_2D");
  eng::Camera& camera = b.add<eng::Camera>(world);
  camera.is_main = true;
  camera.ortho_size = GameScript_Adv_MMS::kCameraSize;
  const eng::Obj ui = b.object("UI_Root");
  b.add<eng::ui::UiRoot>(ui);
  eng::Camera& ui_camera = b.add<eng::Camera>(b.object("Cam_UI", ui));
  ui_camera.is_ui = true;

  GameScript_Adv_MMS& manager = b.add<GameScript_Adv_MMS>(b.object("GameScript_Adv_MMS"));
  manager.Cam_2D = &camera;
  GameScript_Adv_Battle& battle = b.add<GameScript_Adv_Battle>(b.object("GameScript_Adv_Battle"));

  const BattleFx fx = BattleFxTemplates::build(b);
  if (fx.factory) BattleTemplates::set_templates(*fx.factory);
  battle.Bg_Sprite_Manager = fx.scenery;

  BattleTemplates::set_templates(FeedbackTemplates::add_hub(b, b.object("EffectManager")));
  FeedbackTemplates::add_click_player(b, b.object("EffectManager_Click"));
  EffectTemplates::set_templates(b.add<EffectManager_Battle>(b.object("EffectManager_Battle")));
  fight_sounds(b);

  build_field_page(b, battle);
  build_battle_panels(b, manager, ui);
  build_taming_page(b, battle, manager.UI_TAMING);
  build_hud_page(b, manager, battle);
  build_potion_shop_page(b, manager.UI_POTION_SHOP);
  build_result_page(b, manager);
  build_controls_page(b, manager, battle, camera);
  b.add<God_Mode>(b.object("God_Mode"));
  build_battle_tutorials_page(b);

  // Rewarded offers: the battle shop's refill pays through this controller.
  b.add<FullAD_Ingame>(b.object("FullAD_Ingame"));
}

}  // namespace rvd::scene
