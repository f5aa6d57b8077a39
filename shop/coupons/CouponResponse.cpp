#include "shop/coupons/CouponResponse.hpp"

#include <charconv>
#include <system_error>

#include <nlohmann/json.hpp>

namespace rvd {

namespace {

/// Member `name` of `object` into `out`: false when it is there but is not a text.
bool read_text(const nlohmann::json& object, const char* name, std::string& out) {
  const auto it = object.find(name);
  if (it == object.end()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

}  // namespace

std::optional<CouponResponse> CouponResponse::read(std::string_view reply) {
  // Without exceptions: a reply that is no JSON, or has anything but blanks after its value, reads
  // as discarded.
  const nlohmann::json j = nlohmann::json::parse(reply.begin(), reply.end(), nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  CouponResponse r;
  if (!read_text(j, "result", r.result) || !read_text(j, "reward", r.reward)) return std::nullopt;
  return r;
}

std::optional<int> CouponResponse::reward_number(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int n = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, n);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return n;
}

}  // namespace rvd
