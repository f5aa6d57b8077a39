#pragma once
// UIButtonMessageInt: a message button carrying one int, given by the message "SetNum" (a skill
// row gives its button the row number).
#include "engine/core/MessageMap.hpp"
#include "feedback/buttons/MessageButton.hpp"

namespace rvd {

class UIButtonMessageInt : public MessageButton {
 public:
  /// The number sent.
  int num = 0;

  /// Receives "SetNum": the number to send from now on.
  void SetNum(int numb_get);

  const eng::MessageMap* message_map() const override;

 protected:
  eng::MsgArg value() const override { return num; }
};

}  // namespace rvd
