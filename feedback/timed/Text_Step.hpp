#pragma once
// Text_Step: types `GETSTRING` into its label letter by letter, once, from the object's first
// frame: the empty text first, then one more letter every `delay` seconds up to the whole text.
// A letter is one character (a multi-byte character of the texts' encoding is never split).
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

class Text_Step : public eng::Component {
 public:
  /// Seconds of game time between letters.
  float delay = 0.2f;
  /// Where the text is written.
  eng::Ref<eng::ui::Label> Label_Text;
  /// The text to reveal.
  std::string GETSTRING;

  /// The text shown so far.
  const std::string& current_text() const { return curretText; }

  void on_start() override;

 private:
  eng::Routine type_text();
  std::string curretText;
};

}  // namespace rvd
