#pragma once
// MemoryPrefs: a preference backend that keeps its committed entries in memory (tests).
#include <map>
#include <string>

#include "engine/io/PrefsBackend.hpp"

namespace eng {

class MemoryPrefs : public PrefsBackend {
 public:
  std::vector<std::pair<std::string, PrefsValue>> load() override;
  void commit(const std::vector<PrefsChange>& changes) override;
  void erase_all() override { entries_.clear(); }
  /// Number of commits so far (each flush with changes is one).
  int commits() const { return commits_; }

 private:
  std::map<std::string, PrefsValue> entries_;
  int commits_ = 0;
};

}  // namespace eng
