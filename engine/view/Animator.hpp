#pragma once
// Animator: records the parameters game code sets (triggers, bools, floats, ints) with no state
// machine behind them; triggers are fire-and-forget and kept in a bounded log for tests and a renderer.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"

namespace eng {

class Animator : public Component {
 public:
  /// Default size of the trigger log in entries.
  static constexpr std::size_t kDefaultLogCapacity = 10000;

  /// Fires a trigger ("attack", "hit", "TOLEFT" ...): logged, then on_trigger is called.
  void set_trigger(std::string_view name);
  void set_bool(std::string_view name, bool v);
  void set_float(std::string_view name, float v);
  void set_int(std::string_view name, int v);
  /// Last value set; false / 0 for a parameter never set.
  bool get_bool(std::string_view name) const;
  float get_float(std::string_view name) const;
  int get_int(std::string_view name) const;

  /// Triggers fired, oldest first (bounded).
  const std::deque<std::string>& trigger_log() const { return triggers_; }
  /// Number of logged firings of `name`.
  std::size_t trigger_count(std::string_view name) const;
  void clear_trigger_log() { triggers_.clear(); }
  /// Log size in entries; the oldest go first.
  void set_log_capacity(std::size_t n);

  /// Optional scene hook run at each trigger (e.g. a camera rig that moves on "TOLEFT").
  std::function<void(std::string_view)> on_trigger;

 private:
  std::deque<std::string> triggers_;
  std::size_t capacity_ = kDefaultLogCapacity;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, int, std::less<>> ints_;
};

}  // namespace eng
