/*
 * Serves a text from the entries put in memory first, and otherwise from a file under the assets
 * directory.
 */
#include "engine/io/Assets.hpp"

#include <fstream>
#include <iterator>

namespace eng {

namespace {
bool safe_relative(const std::filesystem::path& p) {
  if (p.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  // Whole path parts are compared, so "a..b" passes while "x/../y" is refused.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}
}  // namespace

std::optional<std::string> Assets::text(std::string_view name) const {
  if (const auto it = put_.find(name); it != put_.end()) return it->second;
  // Without a directory, the relative name would be resolved against the process's working
  // directory.
  if (dir_.empty()) return std::nullopt;
  const std::filesystem::path rel{std::string(name)};
  if (!safe_relative(rel)) return std::nullopt;
  const std::filesystem::path file = dir_ / rel;
  // The error code overload reports a file system error as a missing text instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Assets::put_text(std::string name, std::string body) { put_.insert_or_assign(std::move(name), std::move(body)); }

}  // namespace eng
