#pragma once
// CouponRequest: what a coupon redemption sends: the player, the code as typed, the application and
// the request's hash, all texts, written as one compact JSON object in exactly this member order.
#include <optional>
#include <string>

namespace rvd {

struct CouponRequest {
  std::string userId;
  std::string coupon;
  std::string appId;
  std::string hash;

  /// The body: {"userId":..,"coupon":..,"appId":..,"hash":..} with no spaces, every text escaped by
  /// the JSON writer; nothing when a text is not valid UTF-8, which the writer refuses.
  std::optional<std::string> to_json() const;
};

}  // namespace rvd
