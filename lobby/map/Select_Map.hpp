#pragma once
// Select_Map: the world and dungeon selection of the "SelectMap" scene, as far as the way from the
// lobby to a battle needs it: the mode panel the lobby asked for, starting a stage, the world button
// and the back button.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class Select_Map : public eng::Component {
 public:
  /// The panel shown: 0 the top panel, else the mode whose panel is open.
  static constexpr int kTopPanel = 0;
  /// The lobby's request that opens a mode panel on arrival (the adventurer trials).
  static constexpr int kOpenOnArrival = 9;

  /// The selection screen; set when it is created.
  static eng::Ref<Select_Map> instance;

  /// While false the world chapters cannot be opened; true when created.
  bool Bool_Can_Go_Chapter = false;
  /// The panel shown (kTopPanel or a mode).
  int Open_Panel = kTopPanel;

  void on_created() override;
  /// Reads "LOBBY_MODE_SELECT": 9 opens that mode's panel; then stores 0.
  void on_start() override;

  /// While the input gate is open: click, store "MODE" and "STAGE_NUMB", load "Loading_togame".
  void toDungeon_Go(int mode_, int stage_);
  /// toDungeon_Go for mode 1.
  void togo_mode_1(int stage_);
  /// While the input gate is open: click, load "Loading_toworld".
  void toworld();
  /// Click; from the top panel load "Loading_tolobby", from a mode panel go back to the top panel.
  void toback();

 private:
  static bool gate_open();
  static void click();
};

}  // namespace rvd
