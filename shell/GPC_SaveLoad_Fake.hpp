#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/GPC_SaveLoad.hpp"

namespace rvd {

/// A scripted stand-in for the game services in tests: the test sets whether the player is signed
/// in and whether signing in and opening succeed, and reads what was asked, uploaded and unlocked.
class GPC_SaveLoad_Fake : public GPC_SaveLoad {
 public:
  /// Whether the player counts as signed in.
  bool signed_in = false;
  /// Whether the saved game is open now.
  bool opened = false;
  /// Whether a started open succeeds (answered in the engine's next routine phase).
  bool open_succeeds = true;
  /// Whether a started sign-in succeeds (answered in the engine's next routine phase).
  bool sign_in_succeeds = false;
  /// Sign-ins started so far (by Init while signed out).
  int sign_ins_started = 0;
  /// Every achievement unlocked while signed in, by id, in order.
  std::vector<std::string> achievements;
  /// Opens started so far (by Check_Data_Opened or by Save_Cloud without an open game).
  int opens_started = 0;
  /// Every upload in order: the bytes written into the saved game.
  std::vector<std::vector<std::uint8_t>> uploads;

  bool IsLogined() const override { return signed_in; }
  void Init() override;
  void UnlockAchievement(std::string name_) override;
  bool Check_Bool_Opend() const override { return opened; }
  void Check_Data_Opened() override;
  void Save_Cloud(std::vector<std::uint8_t> data) override;

 private:
  void start_open();
  bool opening_ = false;
};

}  // namespace rvd
