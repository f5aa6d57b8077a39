#pragma once
// InputField: a text entry box; the game reads and empties `value`.

#include <string>

#include "engine/ui/Widget.hpp"

namespace eng::ui {

class InputField : public Widget {
 public:
  std::string value;   ///< the typed text (UTF-8)
  int max_length = 0;  ///< characters accepted by typing; 0 = no limit
};

}  // namespace eng::ui
