#pragma once
// PrefsFlusher: writes the preference store's pending changes for the engine, and keeps a store
// that cannot be written (read-only, full, locked) from flooding the log or the disk: a failure is
// logged once per reason, repeats of the same reason are only counted, and after a failure the store
// is tried again at most once a second (a pause or the quit tries at once). The count is logged when
// the reason changes, when a write succeeds again, and at the end.
#include <string>

#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"

namespace eng {

class PrefsFlusher {
 public:
  /// Seconds between two tries of a store whose last write failed.
  static constexpr double kRetrySeconds = 1.0;

  /// Writes pending changes unless a failed store waits for its retry; `force` tries at once.
  /// `now_seconds` is a monotonic clock.
  void flush(Prefs& prefs, DebugLog& log, double now_seconds, bool force = false);
  /// Logs how often the store failed, when its last write failed (the end of a run).
  void report_end(const Prefs& prefs, DebugLog& log) const;
  /// True when the last write failed, so changes are not stored.
  bool failing() const { return failures_ > 0; }
  /// Why the last write failed; empty when it did not.
  const std::string& reason() const { return reason_; }
  /// Failed writes in a row with this reason.
  int failures() const { return failures_; }

 private:
  std::string reason_;
  int failures_ = 0;
  double retry_at_ = 0;
};

}  // namespace eng
