#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

/// The game's wrapper over the phone's game services, as far as the game uses them so far: sign-in
/// state and sign-in, the one cloud saved game and writing it, and achievements. Implementations answer on
/// the engine's thread; a component that derives from this one sets `instance` when it is created (a derived
/// on_created must call GPC_SaveLoad::on_created first).
class GPC_SaveLoad : public eng::Component {
 public:
  /// The wrapper of the loaded scene; empty when no scene holds one (then nothing is uploaded).
  static eng::Ref<GPC_SaveLoad> instance;

  /// Sets `instance`.
  void on_created() override;

  /// Whether the game services are initialised, which is the signed-in state; no side effect.
  virtual bool IsLogined() const = 0;
  /// When not signed in, starts the sign-in; nothing when signed in. No answer is awaited: callers
  /// read IsLogined when they next need it.
  virtual void Init() = 0;
  /// When signed in, unlocks the achievement of id `name_`; otherwise nothing. No answer is awaited.
  virtual void UnlockAchievement(std::string name_) = 0;
  /// Whether a cloud saved game has been opened and is still open.
  virtual bool Check_Bool_Opend() const = 0;
  /// When signed in and no saved game has been chosen yet, starts opening it (the answer comes later).
  virtual void Check_Data_Opened() = 0;
  /// Writes `data` as the open saved game's whole content; when none is open, starts opening it
  /// instead and writes nothing.
  virtual void Save_Cloud(std::vector<std::uint8_t> data) = 0;
};

}  // namespace rvd
