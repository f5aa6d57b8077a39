#pragma once
// QuestRow: what every row of the quest screen shares: it draws itself when it is first shown and
// again at every later showing, and its controller redraws it after every claim. Nothing lives in
// a row beyond what it last drew from the save record.
#include "engine/core/Component.hpp"

namespace rvd {

class QuestRow : public eng::Component {
 public:
  /// Draws the row from the save record.
  virtual void SetUI() = 0;

  /// The first drawing.
  void on_start() override {
    SetUI();
    StartBool = true;
  }
  /// Every later showing redraws; the first showing waits for the row's start.
  void on_enabled() override {
    if (StartBool) SetUI();
  }

 private:
  bool StartBool = false;
};

}  // namespace rvd
