/*
 * Wraps the store's flush in a small state: a failure sets the reason, count and retry time, and a
 * success clears the reason and count.
 */
#include "engine/io/PrefsFlusher.hpp"

#include <exception>

namespace eng {

namespace {
std::string times(int n) { return n == 1 ? "once" : std::to_string(n) + " times"; }
}  // namespace

void PrefsFlusher::flush(Prefs& prefs, DebugLog& log, double now_seconds, bool force) {
  if (!prefs.dirty()) return;
  // After a failure at 4.0 seconds, a call at 4.6 returns here and one at 5.0 tries again.
  if (failing() && !force && now_seconds < retry_at_) return;
  try {
    prefs.flush();
  } catch (const std::exception& e) {
    const std::string why = e.what();
    retry_at_ = now_seconds + kRetrySeconds;
    if (failing() && why == reason_) {
      ++failures_;
      return;
    }
    // The old reason's count is logged before the new reason overwrites it.
    if (failing()) log.error("prefs flush failed " + times(failures_) + ": " + reason_);
    reason_ = why;
    failures_ = 1;
    log.error("prefs flush failed: " + reason_ + " (changes kept, tried again at most once a second)");
    return;
  }
  if (failing()) log.warning("prefs written again after the flush failed " + times(failures_) + ": " + reason_);
  reason_.clear();
  failures_ = 0;
}

void PrefsFlusher::report_end(const Prefs& prefs, DebugLog& log) const {
  // Without pending changes nothing is lost, so an earlier failure is not reported.
  if (!failing() || !prefs.dirty()) return;
  log.error("prefs not stored: the flush failed " + times(failures_) + ": " + reason_);
}

}  // namespace eng
