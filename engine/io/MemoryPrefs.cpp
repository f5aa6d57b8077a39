/*
 * Holds entries and beside texts in two separate maps that live as long as the object, so erasing
 * all entries leaves the beside texts in place.
 */
#include "engine/io/MemoryPrefs.hpp"

#include <stdexcept>

namespace eng {

std::vector<std::pair<std::string, PrefsValue>> MemoryPrefs::load() { return {entries_.begin(), entries_.end()}; }

void MemoryPrefs::commit(const std::vector<PrefsChange>& changes) {
  // Thrown before anything is touched, so a scripted failure changes neither the entries nor the
  // count.
  if (!fail_commits_with.empty()) throw std::runtime_error(fail_commits_with);
  ++commits_;
  for (const auto& c : changes) {
    if (c.value)
      entries_.insert_or_assign(c.key, *c.value);
    else
      entries_.erase(c.key);
  }
}

void MemoryPrefs::write_beside(std::string_view name, std::string_view text) {
  // Applies the same name rule as the SQLite store, so a bad name fails with either backend.
  if (!valid_beside_name(name)) throw std::runtime_error("prefs: not a plain name: " + std::string(name));
  beside_.insert_or_assign(std::string(name), std::string(text));
}

std::optional<std::string> MemoryPrefs::read_beside(std::string_view name) const {
  const auto it = beside_.find(name);
  if (it == beside_.end()) return std::nullopt;
  return it->second;
}

void MemoryPrefs::remove_beside(std::string_view name) {
  if (const auto it = beside_.find(name); it != beside_.end()) beside_.erase(it);
}

std::string MemoryPrefs::beside_location(std::string_view name) const { return "memory:" + std::string(name); }

}  // namespace eng
