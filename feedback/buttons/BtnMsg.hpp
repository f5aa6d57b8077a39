#pragma once
// BtnMsg: a message button carrying one int, given by the message "GetNumb_" (a stage page gives
// its star-reward buttons the chapter number, a book row its buttons the row number).
#include "engine/core/MessageMap.hpp"
#include "feedback/buttons/MessageButton.hpp"

namespace rvd {

class BtnMsg : public MessageButton {
 public:
  /// The number sent.
  int num = 0;

  /// Receives "GetNumb_": the number to send from now on.
  void GetNumb_(int getnumber_);

  const eng::MessageMap* message_map() const override;

 protected:
  eng::MsgArg value() const override { return num; }
};

}  // namespace rvd
