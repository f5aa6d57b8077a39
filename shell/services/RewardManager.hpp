#pragma once
// RewardManager: the log of the texts the phone's native side sends about rewarded offers (the
// by-name message "GetData"). It keeps the ten newest, each stamped with the local date and time,
// in the settings "RM_01" (newest) to "RM_10" (oldest), so the log survives restarts; in test builds
// an overlay can show it.
#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class RewardManager : public eng::Component {
 public:
  /// Entries kept.
  static constexpr int kEntries = 10;
  /// Overlay placement in pixels from the top left: entry i at (50, 100 + 20 × i), 20 high.
  static constexpr float kLeft = 50.0f, kTop = 100.0f, kLineHeight = 20.0f;

  /// The log; set when its scene starts.
  static eng::Ref<RewardManager> instance;

  /// Draw the overlay (setting).
  bool ShowText = false;
  /// The entries, newest first.
  std::array<std::string, kEntries> DebugText{};

  /// Sets `instance` and reads the stored entries.
  void on_start() override;
  /// While ShowText: the entries as labels, as wide as the screen.
  void on_gui(eng::DebugGui& gui) override;
  const eng::MessageMap* message_map() const override;

  /// Moves every entry one place down (the oldest is dropped), puts "(<local date and time>) " +
  /// `Datastring` first and stores all ten.
  void GetData(const std::string& Datastring);
};

}  // namespace rvd
