#pragma once
// ResultWatch: reads a battle's result from outside, for the headless runner and the tests, as the
// player sees it on the result panel: once the result is computed, the stars, the gold and its
// bonus, every item and material cell shown, and the experience given; then one line per save of
// the record the result makes (two after a clear: the result's and the refill's 2 s later).
#include <string>
#include <vector>

namespace rvd {

class GameScript_Adv_MMS;

class ResultWatch {
 public:
  /// The result lines of the frame just run, each after `prefix` ("frame 900 t=15.000").
  std::vector<std::string> after_frame(const GameScript_Adv_MMS* manager, const std::string& prefix);

 private:
  bool shown_ = false;
  int saves_ = 0;
};

}  // namespace rvd
