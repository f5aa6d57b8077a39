#pragma once
// The builders of the game's scenes, one per scene name, each in scenes/<family>/Scene_<Name>.cpp; the
// registry (scenes/SceneRegistry.cpp) lists them.

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd::scene {

/// "0_Logo", the first scene: brings up the carried managers and fades the logo out.
void build_0_Logo(eng::SceneBuilder& b);
/// "GDPR_TAVRIN": the consent screen.
void build_GDPR_TAVRIN(eng::SceneBuilder& b);
/// "1_AD": the intro with the remote sheet.
void build_1_AD(eng::SceneBuilder& b);
/// "2_Main": the first-partner test on the way to the lobby.
void build_2_Main(eng::SceneBuilder& b);
/// "3_SelectMon": the first-partner choice.
void build_3_SelectMon(eng::SceneBuilder& b);
/// "Loading_tolobby_main": the first way into the lobby.
void build_Loading_tolobby_main(eng::SceneBuilder& b);
/// "Gameplay_Lobby": the lobby.
void build_Gameplay_Lobby(eng::SceneBuilder& b);
/// "SelectMap": the world and dungeon selection.
void build_SelectMap(eng::SceneBuilder& b);
/// "Loading_togame": the loader into a battle.
void build_Loading_togame(eng::SceneBuilder& b);
/// "Loading_toworld": the loader into the world.
void build_Loading_toworld(eng::SceneBuilder& b);
/// "Loading_tolobby": the loader from the selection back to the lobby.
void build_Loading_tolobby(eng::SceneBuilder& b);
/// "Loading_tolobby_game": the loader from a battle back to the lobby.
void build_Loading_tolobby_game(eng::SceneBuilder& b);
/// "Gameplay_Qel": the battle.
void build_Gameplay_Qel(eng::SceneBuilder& b);
/// "GamePlay_World": the walkable world.
void build_GamePlay_World(eng::SceneBuilder& b);
/// "GamePlay": a developer test scene.
void build_GamePlay(eng::SceneBuilder& b);

}  // namespace rvd::scene
