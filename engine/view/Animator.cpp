/*
 * Keeps the last value of each named parameter in one map per type and the fired triggers in a
 * bounded queue. A trigger is logged, the log is trimmed, and only then does the hook run, so the
 * hook already finds its trigger in the log.
 */
#include "engine/view/Animator.hpp"

#include <algorithm>

namespace eng {
namespace {

template <class M>
auto read(const M& m, std::string_view name) -> typename M::mapped_type {
  // The maps compare with std::less<>, so a string_view is looked up without building a string.
  const auto it = m.find(name);
  return it == m.end() ? typename M::mapped_type{} : it->second;
}

template <class M, class V>
void write(M& m, std::string_view name, V v) {
  const auto it = m.find(name);
  if (it == m.end()) {
    m.emplace(std::string(name), v);
  } else {
    it->second = v;
  }
}

}  // namespace

void Animator::set_trigger(std::string_view name) {
  triggers_.emplace_back(name);
  while (triggers_.size() > capacity_) triggers_.pop_front();
  if (on_trigger) on_trigger(name);
}

void Animator::set_bool(std::string_view name, bool v) { write(bools_, name, v); }
void Animator::set_float(std::string_view name, float v) { write(floats_, name, v); }
void Animator::set_int(std::string_view name, int v) { write(ints_, name, v); }
bool Animator::get_bool(std::string_view name) const { return read(bools_, name); }
float Animator::get_float(std::string_view name) const { return read(floats_, name); }
int Animator::get_int(std::string_view name) const { return read(ints_, name); }

std::size_t Animator::trigger_count(std::string_view name) const {
  // Firings already pushed out of the log are not counted.
  return static_cast<std::size_t>(std::count(triggers_.begin(), triggers_.end(), name));
}

void Animator::set_log_capacity(std::size_t n) {
  // At least one entry is kept, so the newest trigger survives a capacity of 0.
  capacity_ = std::max<std::size_t>(n, 1);
  while (triggers_.size() > capacity_) triggers_.pop_front();
}

}  // namespace eng
