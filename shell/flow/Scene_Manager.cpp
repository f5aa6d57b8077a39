/*
 * Gives callers one named request per destination, so they need not know the scene names. Every
 * request passes through the private load, which hands the name to the engine's scene service.
 * Loading screens use the instance to reach the lobby, battle or world when their wait ends.
 */
#include "shell/flow/Scene_Manager.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Scenes.hpp"

namespace rvd {

eng::Ref<Scene_Manager> Scene_Manager::instance;

void Scene_Manager::on_created() { instance = this; }

void Scene_Manager::load(const std::string& name) { eng::scenes().load(name); }

// The caller's name is passed on unchecked; the methods below use the fixed names instead.
void Scene_Manager::toLoadScene_Auto(const std::string& string_name_) { load(string_name_); }
void Scene_Manager::toLoadScene_Btn(const std::string& string_name_) { load(string_name_); }
void Scene_Manager::toLoadScene_tolobby() { load(Scene_Name_Lobby); }
void Scene_Manager::toLoadScene_togame() { load(Scene_Name_Game); }
void Scene_Manager::toLoadScene_togame_World() { load(Scene_Name_World); }
void Scene_Manager::toLoadScene_Loading_toworld() { load(Scene_Name_Loading_to_World); }
void Scene_Manager::toLoadScene_SelectMap() { load(Scene_Name_SelectMap); }
void Scene_Manager::toLoadScene_Loading_tolobby() { load(Scene_Name_Loading_to_Lobby); }
void Scene_Manager::toLoadScene_Loading_tolobby_by_GameScene() { load(Scene_Name_Loading_to_Lobby_by_Game); }
void Scene_Manager::toLoadScene_Loading_togame() { load(Scene_Name_Loading_to_Game); }

}  // namespace rvd
