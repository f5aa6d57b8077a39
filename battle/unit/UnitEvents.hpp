#pragma once
// UnitEvents: what the battle units did since a follower last looked (a condition switched on or
// off, a damage-over-time tick, a heal, a skill cast), for the headless runner's event lines. The
// units write only while a follower has opened the list on their engine; otherwise an event costs
// one lookup and is dropped. Between two looks the list keeps at most kMaxEvents, the oldest.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {
class Engine;
}

namespace rvd {

struct UnitEvent {
  enum class Kind { ConditionOn, ConditionOff, Tick, Heal, Cast };
  Kind kind = Kind::Cast;
  std::uint64_t unit = 0;  ///< the unit's creation number
  int slot = 0;            ///< the condition slot (conditions and ticks)
  double value = 0;        ///< seconds (a condition on), damage (a tick), hit points (a heal)
  double hp = 0;           ///< the unit's HP after the event
};

class UnitEvents {
 public:
  static constexpr std::size_t kMaxEvents = 4096;

  /// The list of `e`, opened for following: from now on the units of `e` write into it.
  static UnitEvents& follow(eng::Engine& e);
  /// The list of `e` once a follower has opened it, else nullptr.
  static UnitEvents* followed(eng::Engine& e);

  void add(const UnitEvent& event);
  /// The events since the last take, oldest first; the list is empty afterwards.
  std::vector<UnitEvent> take();

 private:
  std::vector<UnitEvent> events_;
};

}  // namespace rvd
