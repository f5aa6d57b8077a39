#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

/// The names of the scenes other code switches to, and one load per way between the lobby, the map
/// selection, the battle and the world. Each operation requests the load (the first load of a frame
/// wins) and returns at once.
class Scene_Manager : public eng::Component {
 public:
  /// The scene manager; set when it is created.
  static eng::Ref<Scene_Manager> instance;

  void on_created() override;

  /// Loads `string_name_` (for controls and scene objects).
  void toLoadScene_Auto(const std::string& string_name_);
  /// Loads `string_name_` (for controls).
  void toLoadScene_Btn(const std::string& string_name_);
  void toLoadScene_tolobby();
  void toLoadScene_togame();
  void toLoadScene_togame_World();
  void toLoadScene_Loading_toworld();
  void toLoadScene_SelectMap();
  void toLoadScene_Loading_tolobby();
  void toLoadScene_Loading_tolobby_by_GameScene();
  void toLoadScene_Loading_togame();


 private:
  void load(const std::string& name);

  // Fixed when the object is created; no scene overrides them.
  std::string Scene_Name_Lobby = "Gameplay_Lobby";
  std::string Scene_Name_Game = "Gameplay_Qel";
  std::string Scene_Name_SelectMap = "SelectMap";
  std::string Scene_Name_Loading_to_Game = "Loading_togame";
  std::string Scene_Name_Loading_to_Lobby = "Loading_tolobby";
  std::string Scene_Name_Loading_to_Lobby_by_Game = "Loading_tolobby_game";
  std::string Scene_Name_World = "GamePlay_World";
  std::string Scene_Name_Loading_to_World = "Loading_toworld";
};

}  // namespace rvd
