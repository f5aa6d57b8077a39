#pragma once
// BTN_MSG_INT: a message button carrying one int (the skill rows' buy and upgrade buttons get their
// row by "SetNum"), with a lock that, once set, keeps it from ever sending again.
#include "engine/core/MessageMap.hpp"
#include "feedback/buttons/MessageButton.hpp"

namespace rvd {

class BTN_MSG_INT : public MessageButton {
 public:
  /// The number sent.
  int num = 0;
  /// Once set the button never sends again; there is no unlock.
  bool lock_bool = false;

  /// Receives "SetNum": the number to send from now on.
  void SetNum(int getnum_);
  /// Locks the button for good.
  void LockThis();

  const eng::MessageMap* message_map() const override;

 protected:
  eng::MsgArg value() const override { return num; }
  bool locked() const override { return lock_bool; }
};

}  // namespace rvd
