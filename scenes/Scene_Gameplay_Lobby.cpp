// "Gameplay_Lobby": the lobby, with its world button to the selection screen, the sign-in at its
// start, the rewarded offers' controller and the tutorial arrows.
#include <cstddef>
#include <iterator>

#include "engine/core/SceneBuilder.hpp"
#include "lobby/Lobby_Main.hpp"
#include "scenes/EditorValues.hpp"
#include "scenes/SceneBuilders.hpp"
#include "scenes/SceneButton.hpp"
#include "shell/services/FullAD_Ingame.hpp"
#include "shell/services/Google_Login.hpp"
#include "shell/services/Google_Login_Auto.hpp"
#include "shell/tutorial/Tutorial_Lv_Active.hpp"
#include "shell/tutorial/Tutorial_On.hpp"

namespace rvd::scene {

void build_Gameplay_Lobby(eng::SceneBuilder& b) {
  const eng::Obj root = b.object("Lobby_Main");
  const eng::Ref<Lobby_Main> lobby = &b.add<Lobby_Main>(root);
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
}

}  // namespace rvd::scene
