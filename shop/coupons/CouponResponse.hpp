#pragma once
// CouponResponse: the endpoint's answer, a result word and a reward number as text. Both come from
// the network, so the reading is strict: the reply must be one JSON object with nothing after it,
// and `result` and `reward`, when present, must be texts; a member that is missing stays empty.
#include <optional>
#include <string>
#include <string_view>

namespace rvd {

struct CouponResponse {
  std::string result;
  std::string reward;

  /// The reply read as a response; nothing when it is not one.
  static std::optional<CouponResponse> read(std::string_view reply);
  /// The reward text as a whole number: an optional minus and decimal digits that fit an int, and
  /// nothing else (no sign "+", no blanks, no fraction); nothing otherwise, also for "".
  static std::optional<int> reward_number(std::string_view text);
};

}  // namespace rvd
