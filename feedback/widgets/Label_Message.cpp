/*
 * Fills a popup's label on a message and keeps the input gate's state in step with the popup's
 * opening and closing.
 */
#include "feedback/widgets/Label_Message.hpp"

#include <utility>

#include "feedback/InputGate.hpp"

namespace rvd {

void Label_Message::SetLabelMessage(std::string GetStringData) {
  // The gate closes even when no label is set.
  if (With_UI_Active) {
    close_input_gate();
    holds_gate_ = true;
  }
  if (eng::ui::Label* label = Label_This.get()) label->text = std::move(GetStringData);
}

void Label_Message::DesThis() {
  holds_gate_ = false;
  close_popup(*this, With_UI_Active);
}

const eng::MessageMap* Label_Message::message_map() const {
  static const auto m =
      eng::MessageMap::of<Label_Message>().on("SetLabelMessage", &Label_Message::SetLabelMessage).done();
  return &m;
}

}  // namespace rvd
