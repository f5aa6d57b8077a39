#include "engine/io/MemoryPrefs.hpp"

namespace eng {

std::vector<std::pair<std::string, PrefsValue>> MemoryPrefs::load() { return {entries_.begin(), entries_.end()}; }

void MemoryPrefs::commit(const std::vector<PrefsChange>& changes) {
  ++commits_;
  for (const auto& c : changes) {
    if (c.value)
      entries_.insert_or_assign(c.key, *c.value);
    else
      entries_.erase(c.key);
  }
}

}  // namespace eng
