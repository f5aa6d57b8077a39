#pragma once
// BtnMsg_Array: a message button carrying a pair of ints. It sends its own array, not a copy, so a
// receiver that keeps it sees the pair change when the row gives the button a new one.
#include "engine/core/MessageMap.hpp"
#include "feedback/buttons/MessageButton.hpp"

namespace rvd {

class BtnMsg_Array : public MessageButton {
 public:
  /// The pair sent; made with two entries when the button is constructed.
  eng::Shared<int> num = eng::make_shared_array<int>({0, 0});

  /// Receives "GetNumb_Array": copies entries 0 and 1 (those the array has) into `num`.
  void GetNumb_Array(eng::Shared<int> getnumber_);

  const eng::MessageMap* message_map() const override;

 protected:
  eng::MsgArg value() const override { return num; }
};

}  // namespace rvd
