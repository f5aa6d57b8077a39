/*
 * Appends each message to a deque, stamped with the current frame, and drops from the front to
 * make room. Searches scan only the lines still held, so a dropped line is no longer found or
 * counted, although the running total keeps it.
 */
#include "engine/io/DebugLog.hpp"

#include <cstdio>

namespace eng {

namespace {
const char* level_name(Level l) {
  switch (l) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}
}  // namespace

void DebugLog::write(Level level, std::string text) {
  ++written_;
  if (echo_to_stderr) std::fprintf(stderr, "[%s] %s\n", level_name(level), text.c_str());
  // A capacity of 0 keeps nothing. Without this return the loop below would pop an empty deque,
  // since 0 >= 0 holds.
  if (capacity_ == 0) return;
  while (lines_.size() >= capacity_) lines_.pop_front();
  lines_.push_back({level, std::move(text), frame_});
}

bool DebugLog::contains(std::string_view part) const {
  for (const auto& l : lines_)
    if (l.text.find(part) != std::string::npos) return true;
  return false;
}

std::size_t DebugLog::count(std::string_view part) const {
  std::size_t n = 0;
  for (const auto& l : lines_)
    if (l.text.find(part) != std::string::npos) ++n;
  return n;
}

std::size_t DebugLog::count(Level level) const {
  std::size_t n = 0;
  for (const auto& l : lines_)
    if (l.level == level) ++n;
  return n;
}

void DebugLog::set_capacity(std::size_t lines) {
  capacity_ = lines;
  while (lines_.size() > capacity_) lines_.pop_front();
}

}  // namespace eng
