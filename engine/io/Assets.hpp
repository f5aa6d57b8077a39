#pragma once
// Assets: the text assets shipped with the game (the CSV tables and other texts), read from the
// assets directory by relative name ("tables/RefStage1.csv"), with texts put in by tests first.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Assets {
 public:
  Assets() = default;
  explicit Assets(std::filesystem::path dir) : dir_(std::move(dir)) {}
  /// The text of `name` (bytes as stored), or nothing when it does not exist. A name that is
  /// absolute or climbs out of the assets directory ("..") is never read.
  std::optional<std::string> text(std::string_view name) const;
  /// Tests: serves `body` under `name` in place of any file.
  void put_text(std::string name, std::string body);
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::map<std::string, std::string, std::less<>> put_;
};

}  // namespace eng
