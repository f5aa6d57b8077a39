#pragma once
// What the app's tests share: the autoplay started as a child program, its transcript read line by
// line, and the record of a profile read or changed between runs as the game would have by playing on.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Program.hpp"
#include "data/record/GameData.hpp"

namespace rvd::testing {

/// Real seconds a run series of six runs or more is given.
constexpr double kLongSeries = 900;

/// Runs `rividudo autoplay args` to its end.
RunResult autoplay(const std::vector<std::string>& args, double limit_seconds = kRunLimit);

bool has(const std::string& text, const std::string& part);
/// How often `part` occurs in `text`.
int count_of(const std::string& text, const std::string& part);
/// The lines of `out`, in order.
std::vector<std::string> lines_of(const std::string& out);
/// The lines of `out` that contain `part`, each from `part` on.
std::vector<std::string> lines_with(const std::string& out, const std::string& part);
/// The index of the first of `lines` from `from` on that contains `part`; npos when none does.
std::size_t line_index(const std::vector<std::string>& lines, const std::string& part, std::size_t from = 0);

/// The bytes of `file`; empty when it can't be read.
std::string bytes_of(const std::filesystem::path& file);

/// The record kept in the profile.
GameData stored_record(const std::filesystem::path& profile);
/// Changes the record kept in the profile, as the game would have by playing on.
void edit_record(const std::filesystem::path& profile, const std::function<void(GameData&)>& change);

}  // namespace rvd::testing
