#include "shop/coupons/CouponRequest.hpp"

#include <nlohmann/json.hpp>

namespace rvd {

std::optional<std::string> CouponRequest::to_json() const {
  // The endpoint reads the members in this order; an ordered object keeps it.
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["userId"] = userId;
  body["coupon"] = coupon;
  body["appId"] = appId;
  body["hash"] = hash;
  try {
    return body.dump();
  } catch (const nlohmann::ordered_json::type_error&) {
    return std::nullopt;  // a text that is not UTF-8
  }
}

}  // namespace rvd
