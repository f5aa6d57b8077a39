#pragma once
#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

/// The five-line debug overlay of test builds; line 0 is the newest.
class DebugManager : public eng::Component {
 public:
  static constexpr int kLines = 5;
  /// Height of one line in pixels.
  static constexpr float kLineHeight = 20.0f;

  /// The overlay; set when its scene starts.
  static eng::Ref<DebugManager> instance;

  bool TestMode = false;                         ///< Draw the overlay (setting).
  std::array<std::string, kLines> DebugText{};   ///< The lines, newest first.

  void on_start() override;
  void on_gui(eng::DebugGui& gui) override;
  /// Shifts the lines down (the oldest is dropped) and puts "(<local date and time>) " +
  /// `Datastring` on line 0; recorded whether or not the overlay is drawn.
  void GetData(const std::string& Datastring);
};

}  // namespace rvd
