#pragma once
// Label_Message: the text of a label toast or notice, handed over by the message
// "SetLabelMessage" right after the hub makes the popup. A modal one (`With_UI_Active`) closes the
// input gate when it gets its text and opens it again when it closes.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

class Label_Message : public eng::Component {
 public:
  /// The label that shows the text.
  eng::Ref<eng::ui::Label> Label_This;
  /// The popup is modal: it holds the input gate while open.
  bool With_UI_Active = false;

  /// Receives "SetLabelMessage": a modal popup closes the gate first; then the label shows the text.
  void SetLabelMessage(std::string GetStringData);
  /// Closes the popup: the standard click, the gate opened again when modal, the object destroyed.
  void DesThis();

  /// True while this popup keeps the input gate closed (modal, given its text, not closed yet).
  bool holds_input_gate() const { return holds_gate_; }

  const eng::MessageMap* message_map() const override;

 private:
  bool holds_gate_ = false;
};

}  // namespace rvd
