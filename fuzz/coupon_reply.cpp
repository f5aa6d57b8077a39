// Arbitrary bytes as the coupon endpoint's reply: read it as a reply record, read its reward text
// as a whole number, and check that what was read holds together: a record written again reads
// back the same, and a number reads back from its own digits.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "shop/coupons/CouponResponse.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The bytes as a reward text on their own, too: the endpoint's text reaches the reading as is.
  if (const std::optional<int> n = rvd::CouponResponse::reward_number(bytes)) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, *n).ptr;
    if (rvd::CouponResponse::reward_number(std::string_view(digits, static_cast<std::size_t>(end - digits))) != n)
      std::abort();
  }
  const std::optional<rvd::CouponResponse> reply = rvd::CouponResponse::read(bytes);
  if (!reply) return 0;
  (void)rvd::CouponResponse::reward_number(reply->reward);
  const std::string again = nlohmann::json{{"result", reply->result}, {"reward", reply->reward}}.dump();
  const std::optional<rvd::CouponResponse> back = rvd::CouponResponse::read(again);
  if (!back || back->result != reply->result || back->reward != reply->reward) std::abort();
  return 0;
}
