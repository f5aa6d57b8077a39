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
  void write_beside(std::string_view name, std::string_view text) override;
  std::optional<std::string> read_beside(std::string_view name) const override;
  void remove_beside(std::string_view name) override;
  std::string beside_location(std::string_view name) const override;
  /// Number of commits so far (each flush with changes is one).
  int commits() const { return commits_; }
  /// Tests: the next commits throw std::runtime_error with `reason` until it is set empty again.
  std::string fail_commits_with;

 private:
  std::map<std::string, PrefsValue> entries_;
  std::map<std::string, std::string, std::less<>> beside_;
  int commits_ = 0;
};

}  // namespace eng
