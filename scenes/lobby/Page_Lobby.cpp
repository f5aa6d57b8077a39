/*
 * Builds the root of the lobby scene and the services that stand beside it, and hands the
 * controller back so that other page builders can attach to it. The tutorial arrows are made
 * hidden and stored by level for the tutorial components. The hub made by FeedbackTemplates is
 * passed straight to LobbyTemplates, which adds its own templates to it.
 */
#include "scenes/lobby/Page_Lobby.hpp"

#include <cstddef>
#include <iterator>
#include <string_view>

#include "engine/core/SceneBuilder.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "scenes/kit/LobbyTemplates.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "shell/services/FullAD_Ingame.hpp"
#include "shell/services/Google_Login.hpp"
#include "shell/services/Google_Login_Auto.hpp"
#include "shell/tutorial/Tutorial_Lv_Active.hpp"
#include "shell/tutorial/Tutorial_On.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;

/// The tutorial arrows: at level 0 the way to the map, later the button each level opens.
void tutorial_arrows(eng::SceneBuilder& b, eng::Obj root) {
  struct LevelArrow {
    int level;
    std::string_view name;
  };
  // The rows need no order, since each arrow is stored under its own level.
  static constexpr LevelArrow kLevelArrows[] = {
      {editor::LV_2_Monster_BTN, n::kArrowMonsterBtn},     {editor::LV_12_Potion_BTN, n::kArrowPotionBtn},
      {editor::LV_0_Equipment_BTN, n::kArrowEquipmentBtn}, {editor::LV_1_Trainer_BTN, n::kArrowTrainerBtn},
      {editor::LV_4_Shop_BTN, n::kArrowShopBtn},           {editor::LV_3_CRAFT_BTN, n::kArrowCraftBtn},
      {editor::LV_5_Mine_BTN, n::kArrowMineBtn},           {editor::LV_8_Quets_BTN, n::kArrowQuestBtn}};
  // One button per level, none at level 0 (which has the arrow to the map).
  static_assert([] {
    // Each row is compared with the rows before it. Two arrows on one level would share a place in
    // ACTIVE_OB_LV and the later would replace the earlier, so the build fails instead.
    for (std::size_t i = 0; i < std::size(kLevelArrows); ++i) {
      if (kLevelArrows[i].level < 1) return false;
      for (std::size_t j = 0; j < i; ++j)
        if (kLevelArrows[i].level == kLevelArrows[j].level) return false;
    }
    return true;
  }());

  const eng::Obj tutorials = b.object(n::kTutorials, root);
  b.add<Tutorial_On>(tutorials).LV_0_ARROW = b.object(n::kArrowLv0World, tutorials, false);
  Tutorial_Lv_Active& by_level = b.add<Tutorial_Lv_Active>(tutorials);
  for (const LevelArrow& a : kLevelArrows) {
    const auto level = static_cast<std::size_t>(a.level);
    // Grows on demand: an arrow for level 12 needs 13 places. Levels without an arrow keep an
    // empty entry, which readers of the list must expect.
    if (by_level.ACTIVE_OB_LV.size() <= level) by_level.ACTIVE_OB_LV.resize(level + 1);
    by_level.ACTIVE_OB_LV[level] = b.object(a.name, tutorials, false);
  }
}

}  // namespace

Lobby_Main& build_lobby_page(eng::SceneBuilder& b) {
  const eng::Obj root = b.object(n::kLobbyMain);
  Lobby_Main& lobby_main = b.add<Lobby_Main>(root);
  // The button keeps this handle and tests it on each press, so a press with no lobby behind it
  // does nothing.
  const eng::Ref<Lobby_Main> lobby = &lobby_main;
  scene_button(b, n::kBtnWorld, root, [lobby] {
    if (lobby) lobby->toworld();
  });
  const eng::Obj login = b.object(n::kGoogleLogin);
  b.add<Google_Login>(login);
  b.add<Google_Login_Auto>(login);
  b.add<FullAD_Ingame>(b.object(n::kFullAdIngame));
  tutorial_arrows(b, root);

  // The hub also shows the hero's level-up popup.
  LobbyTemplates::set_templates(FeedbackTemplates::add_hub(b, b.object(n::kEffectManager)));
  FeedbackTemplates::add_click_player(b, b.object(n::kEffectManagerClick));
  FeedbackTemplates::add_music(b, b.object(n::kBgmManager));
  return lobby_main;
}

}  // namespace rvd::scene
