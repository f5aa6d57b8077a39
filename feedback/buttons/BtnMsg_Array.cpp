/*
 * Copies the pair in place, so the button keeps its own array.
 */
#include "feedback/buttons/BtnMsg_Array.hpp"

#include <algorithm>

namespace rvd {

void BtnMsg_Array::GetNumb_Array(eng::Shared<int> getnumber_) {
  if (!getnumber_ || !num) return;
  // One entry given changes num[0] and keeps num[1]; a third is ignored.
  const std::size_t n = std::min({getnumber_->size(), num->size(), std::size_t{2}});
  std::copy_n(getnumber_->begin(), n, num->begin());
}

const eng::MessageMap* BtnMsg_Array::message_map() const {
  static const auto m =
      eng::MessageMap::of<BtnMsg_Array>().on("GetNumb_Array", &BtnMsg_Array::GetNumb_Array).done();
  return &m;
}

}  // namespace rvd
