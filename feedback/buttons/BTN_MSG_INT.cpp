/*
 * SetNum can arrive by name through the message map; LockThis is not registered, so locking needs
 * a direct call.
 */
#include "feedback/buttons/BTN_MSG_INT.hpp"

namespace rvd {

void BTN_MSG_INT::SetNum(int getnum_) { num = getnum_; }

void BTN_MSG_INT::LockThis() { lock_bool = true; }

const eng::MessageMap* BTN_MSG_INT::message_map() const {
  static const auto m = eng::MessageMap::of<BTN_MSG_INT>().on("SetNum", &BTN_MSG_INT::SetNum).done();
  return &m;
}

}  // namespace rvd
