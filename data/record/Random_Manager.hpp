#pragma once
// Random numbers rolled in advance and kept in the save record, so that restarting the game does not
// give a new roll for an upgrade or a merge: a reload before the next save repeats the same number.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class Random_Manager : public eng::Component {
 public:
  /// Numbers in the pre-rolled table of the record.
  static constexpr int kTableSize = 100;
  /// Lower bound of entry 0 after a refill, so that a filled table never starts with 0.
  static constexpr float kFirstEntryMin = 0.01f;

  /// The pre-rolled randoms of the running game (spelled so); set when the component is created.
  static eng::Ref<Random_Manager> intance;

  /// The next pre-rolled number (0 to 100); advances the record's index, then Check_Reset().
  float Get_Random_Number();
  /// Refills the table when it was never filled (entry 0 is 0) or every number has been used.
  void Check_Reset();
  /// Rolls 100 fresh numbers from 0 to 100 (entry 0 from 0.01), sets the index to 0 and saves.
  void Reset_Random();

  void on_created() override;
};

}  // namespace rvd
