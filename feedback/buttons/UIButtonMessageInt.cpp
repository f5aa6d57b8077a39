/*
 * The message map is a function static, built on the first call and shared by all buttons of this
 * class.
 */
#include "feedback/buttons/UIButtonMessageInt.hpp"

namespace rvd {

void UIButtonMessageInt::SetNum(int numb_get) { num = numb_get; }

const eng::MessageMap* UIButtonMessageInt::message_map() const {
  static const auto m =
      eng::MessageMap::of<UIButtonMessageInt>().on("SetNum", &UIButtonMessageInt::SetNum).done();
  return &m;
}

}  // namespace rvd
