#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

/// The global state of every scene: the input gate, the managers' ready flags and the scene kind.
/// Its fields are read and written directly by the scenes' components; it has no operations.
class State_Manager : public eng::Component {
 public:
  /// The kind of the running scene.
  enum class STATE_SCENE { LOADING = 0, LOBBY = 1, GAME_BATTLE = 2, GAME_SURVIVAL = 3 };

  /// The state component of the loaded scene; set when it is created.
  static eng::Ref<State_Manager> instance;

  /// The global input gate: popups clear it while open; button handlers do nothing while false.
  bool UI_ACTIVE = true;
  /// Set by the record owner at the end of its start-up, with a loaded, a new or no record; not
  /// when the stored record does not decode.
  bool ON_DataManager = false;
  /// Set by the countdown component when created; saves then copy its timers into the record.
  bool ON_DataStreamManager = false;
  /// Set by the rules service when created; nothing reads it.
  bool ON_DataBaseManager = false;
  /// 0 in the lobby, 1 in a battle; nothing reads it.
  int State_Scene = 0;
  /// True in the lobby, false in a battle; units and pickups tell the lobby display by it.
  bool Bool_Lobby = true;
  /// The kind of the running scene; the countdown component reads it on pause.
  STATE_SCENE State_Scene_This = STATE_SCENE::LOADING;

  /// Sets `instance` and writes 0 to the settings "play10x" and "LOBBY_INVEN".
  void on_created() override;
};

}  // namespace rvd
