#pragma once
// CloudResultSink: where the results of a cloud save or load started from the settings screen
// go. The settings screen's component implements it beside eng::Component; the game-services
// wrapper finds the first such component of the loaded scenes when a result arrives, and tells
// nobody when there is none.
#include <string>

namespace rvd {

class CloudResultSink {
 public:
  virtual ~CloudResultSink() = default;
  /// The cloud save went through.
  virtual void saveend() = 0;
  /// The cloud save failed.
  virtual void saveend_error() = 0;
  /// The cloud load gave `text`, the encrypted save text ("" for an empty saved game).
  virtual void loadend(const std::string& text) = 0;
  /// The cloud load failed or found no data.
  virtual void loadend_error() = 0;
  /// Opening the cloud saved game failed (whoever asked for it), so nothing can be saved or
  /// loaded until another open goes through.
  virtual void open_failed() = 0;
};

}  // namespace rvd
