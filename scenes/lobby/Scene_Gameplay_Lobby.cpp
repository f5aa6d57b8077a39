// "Gameplay_Lobby": the lobby. Its pages, in the order they are built (the hub, the camera and the
// settings page's controller come before the pages that use them): the lobby's frame (Page_Lobby),
// the camera rig (Page_Input), the lobby's panels with the settings page (Page_Settings), the hub
// with its main bar, header and page groups (Page_Hub), the shop's draw counter on the hub's draw
// tab (Page_ShopDraws), the collection and proficiency panels (Page_Collections), the top-ten panel
// (Page_Rank), the weather
// with the tappable objects (Page_Input), the money bars (Page_Currency), the effect player
// (Page_Effects), the inventory panels (Page_Inventory), the monsters with the showcase
// (Page_Monsters), the hero screen's rows with the charm, sword-soul, secret-book and adventurer
// panels (Page_Hero) and the tutorial popups (Page_Tutorials).
// The info panels (Page_Info) follow the inventory panels; their components are made first, with
// the potion shop's manager, since the lobby's opening redraws them. The potion shop's widgets and the
// shop counter follow the effect player (Page_Shop), the check-in follows the hub (Page_CheckIn);
// the passes, the magic shop's rows and the coupon panel follow the counter (Page_ShopPacks).
// The quests with the fast-quest panel come after the tutorial popups (Page_Quests); the mine, the
// chests, the banner, the dummy and the badges with the level locks come last (Page_World), after the
// check-in, whose state the first badge pass reads.
#include "engine/core/SceneBuilder.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "scenes/SceneBuilders.hpp"
#include "scenes/lobby/Page_CheckIn.hpp"
#include "scenes/lobby/Page_Collections.hpp"
#include "scenes/lobby/Page_Craft.hpp"
#include "scenes/lobby/Page_Currency.hpp"
#include "scenes/lobby/Page_Effects.hpp"
#include "scenes/lobby/Page_Hero.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Input.hpp"
#include "scenes/lobby/Page_Info.hpp"
#include "scenes/lobby/Page_Inventory.hpp"
#include "scenes/lobby/Page_Lobby.hpp"
#include "scenes/lobby/Page_Quests.hpp"
#include "scenes/lobby/Page_Monsters.hpp"
#include "scenes/lobby/Page_Rank.hpp"
#include "scenes/lobby/Page_Settings.hpp"
#include "scenes/lobby/Page_Shop.hpp"
#include "scenes/lobby/Page_ShopDraws.hpp"
#include "scenes/lobby/Page_ShopPacks.hpp"
#include "scenes/lobby/Page_Tutorials.hpp"
#include "scenes/lobby/Page_World.hpp"

namespace rvd::scene {

void build_Gameplay_Lobby(eng::SceneBuilder& b) {
  Shop_Potion_Manager& potions = build_potion_shop_manager(b);
  const InfoPanels info = build_info_panels(b);
  Lobby_Main& lobby = build_lobby_page(b);
  const LobbyCamera camera = build_lobby_camera(b);
  Game_Option& option = build_settings_page(b, lobby, camera);
  build_hub_page(b, lobby);
  build_check_in_page(b, lobby);
  build_shop_draws_page(b, lobby);
  build_collections_page(b, lobby);
  build_craft_page(b, lobby);
  build_rank_page(b, lobby.obj());
  build_lobby_world(b, option);
  build_currency_page(b, lobby);
  UIEF_W_Script& effects = build_effects_page(b);
  build_inventory_page(b, lobby, effects);
  build_info_page(b, lobby, info, effects);
  build_hero_page(b, lobby, effects);
  Shop_Script& counter = build_shop_page(b, lobby, potions, effects);
  build_shop_packs_page(b, lobby, counter);
  build_monsters_page(b, lobby, effects);
  build_tutorials_page(b);
  build_quests_page(b, lobby);
  build_lobby_world_page(b, lobby);
}

}  // namespace rvd::scene
