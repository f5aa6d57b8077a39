/*
 * Each GetNumb_ message overwrites the stored number, so a send carries the latest one.
 */
#include "feedback/buttons/BtnMsg.hpp"

namespace rvd {

void BtnMsg::GetNumb_(int getnumber_) { num = getnumber_; }

const eng::MessageMap* BtnMsg::message_map() const {
  static const auto m = eng::MessageMap::of<BtnMsg>().on("GetNumb_", &BtnMsg::GetNumb_).done();
  return &m;
}

}  // namespace rvd
